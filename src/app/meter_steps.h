#pragma once
// veltro-check's meter steps: "measure A B" between two points, and the
// supply switched off and on with "power off" and "power on".

#include <optional>
#include <string>

#include "sim/meter.h"

namespace veltro {

class Workbench;
struct Step;

// A point as the steps write it: NAME#index.L or NAME#index.R (NAME.L when
// one component bears the name), dot#N a junction dot, R0 the left rail,
// R1 the right rail. The reason when it names nothing.
std::optional<std::string> Read_Meter_Point(const Workbench& w, const std::string& text,
                                            MeterPoint& p);

bool Is_Meter_Step(const Step& step);

// Plays a meter step. The note for a step that could not act, else nullptr;
// a measure step's reading goes to `reading` as JSON ({"volts": 230},
// {"ohms": 1000}, {"ohms": "OL"}).
const char* Play_Meter_Step(Workbench& w, const Step& step, std::string& reading);

} // namespace veltro
