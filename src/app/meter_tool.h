#pragma once
// The meter as the student holds it in a run: Voltage or Continuity, the
// red probe and the black one set down on points of the drawing, and the
// reading once both touch. Ended by Esc and by leaving run mode.

#include <optional>
#include <string>

#include "sim/meter.h"

namespace veltro {

class Circuit;
class Workbench;

struct MeterTool {
    bool active = false;
    MeterMode mode = MeterMode::Voltage;
    int probes = 0; // set down: 0 none, 1 the red one, 2 both
    MeterPoint red, black;
    // Where each probe touches, in grid units: a rail is touched where it was clicked.
    float red_x = 0, red_y = 0, black_x = 0, black_y = 0;
    std::optional<MeterReading> reading;
};

// How near to a point a probe must be set down, in grid units.
inline constexpr float kMeterReach = 0.6f;

// The point a probe set down at (x, y) in grid units touches: the nearest
// terminal, junction dot or rail within `reach`; nullopt for none.
std::optional<MeterPoint> Meter_Point_At(const Circuit& c, float x, float y,
                                         float reach = kMeterReach);
// Where p lies; a rail at the height y given.
bool Meter_Point_Xy(const Circuit& c, const MeterPoint& p, float& x, float& y);

// Takes the meter up (only in a run) or puts it away.
void Start_Meter(Workbench& w);
void End_Meter(Workbench& w);
void Set_Meter_Mode(Workbench& w, MeterMode mode);
// A probe set down at (x, y): the red one first, then the black one, which
// measures; the next one starts again with the red.
void Meter_Click(Workbench& w, float x, float y);
// The pointer at (x, y) while the meter is out: a cross where a probe would
// touch a point, the arrow elsewhere.
void Meter_Hover(Workbench& w, float x, float y);
// The run's supply switch; what the meter showed no longer holds.
void Toggle_Power(Workbench& w);
// After every event: outside a run the meter is put away.
void Follow_Run_Meter(Workbench& w);

// The display's reading ("230 V", "OL", "- - -" before both probes touch)
// and the line under it: what to do next, or why the meter refused.
std::string Meter_Reading_Text(const Workbench& w);
std::string Meter_Hint_Text(const Workbench& w);

} // namespace veltro
