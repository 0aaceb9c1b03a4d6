#pragma once
// A recorded moment of the run on the drawing, read only: the component
// pictures, lit lamps, countdowns, magenta paths and the motor circuit
// picture as the run showed them
// at a run time, taken from the record's film (nothing is simulated). The
// present comes back exactly as it was.

#include <string>
#include <utility>
#include <vector>

#include "model/rgb.h"
#include "motor/motor_look.h"

namespace veltro {

struct SimEnv;

struct RunReplay {
    bool shown = false;
    long tick = 0;
    // The present, to come back to.
    std::vector<int> picture;
    std::vector<char> lamp_lit;
    std::vector<std::string> caption;
    std::vector<std::pair<Rgb, int>> line; // colour and width
    MotorLook motor;
};

// Shows the run at `tick`; false (and the present) when the film holds no look then.
bool Show_Recorded(const SimEnv& w, long tick);
// Brings back the present; nothing when it shows.
void Show_Present(const SimEnv& w);

} // namespace veltro
