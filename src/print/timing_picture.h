#pragma once
// The timing diagram of the last run as a printed picture: a lane per
// component with its name, the whole run along a time axis in seconds, and
// the title under it as under the circuits. It scales to its box.

#include <string>

#include "sim/timing_diagram.h"

namespace veltro {

struct TimingPicture {
    TimingDiagram diagram;
    float width = 0, height = 0; // grid units; zero when no run was recorded
    // The size the diagram is drawn at, in its own pixels; the box scales it.
    int paint_width = 0, paint_height = 0;
    int lang = 0;
    std::string title;
};

enum class TimingPrintText {
    Title,  // under the printed diagram
    OnPage, // the print layout's switch that puts it on the page
};

// The text in language `lang` (0 English, 1 Turkish; others give English).
const std::string& Timing_Print_Text(TimingPrintText id, int lang);

// The picture of the run `d` follows; empty when it holds none.
TimingPicture Draw_Timing_Picture(const TimingDiagram& d, int lang);

} // namespace veltro
