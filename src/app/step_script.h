#pragma once
// The operator steps of veltro-check --steps, read and tied to the components
// they name before anything is played.

#include <optional>
#include <string>
#include <vector>

#include "sim/meter.h"

namespace veltro {

class Workbench;

// One step of a script. Steps are separated by ";":
//   press NAME left|right, release NAME left|right   (NAME or NAME#index)
//   cycle      one simulation cycle
//   second     one relay tick
//   wait S     S times: ten cycles, then one relay tick
//   stop, run  leave run mode, or compile and enter it anew
//   pause, resume, step   stop the run's clock, let it go on, one tick while paused
//   speed X    the clock's speed, X one of 0.25, 0.5, 1, 2, 4 (no state changes)
//   why NAME   why a coil, relay or lamp is on or off (NAME or NAME#index)
//   measure A B   the meter between two points (app/meter_steps.h)
//   power off, power on   the run's supply
struct Step {
    enum Verb {
        Press,
        Release,
        Cycle,
        Second,
        Wait,
        Stop,
        Run,
        Pause,
        Resume,
        OneStep,
        Speed,
        Why,
        Measure,
        PowerOff,
        PowerOn
    };
    std::string text; // as written, without the blanks around it
    Verb verb = Cycle;
    std::string target;          // press and release: NAME or NAME#index
    int button = 0;              // 1 left, 2 right
    int seconds = 0;             // wait
    int speed = 0;               // speed: index into the clock's speeds
    int k = 0;                   // the component target names, once resolved
    std::string target_b;        // measure: the second point as written
    MeterPoint point_a, point_b; // measure: the points, once resolved
    bool seen_only = false;      // why: tells only what the drawing shows
};

// How each step a script can hold begins, as --help names it: "press NAME",
// "wait S", "power off".
std::vector<std::string> Step_Forms();

// Reads a script; the reason for the first step that cannot be read.
std::optional<std::string> Parse_Steps(const std::string& text, std::vector<Step>& steps);

// Finds the component each press, release and why names: NAME#index exactly,
// else the shown component of that name that can be operated. The reason
// for the first that names none, or one the window cannot press.
std::optional<std::string> Resolve_Steps(const Workbench& w, std::vector<Step>& steps);

} // namespace veltro
