#pragma once
// Button_Print and what the picture buttons do.

#include "model/texts.h"
#include "model/ui_state.h"
#include "print/page_output.h"

namespace veltro {

class Circuit;
class Desktop;
struct MotorState;
struct PrintState;
class TimingDiagram;

// What Button_Print takes its pictures from.
struct PrintSource {
    const Circuit& c;
    const MotorState& motor;
    Texts texts;
    ViewLayers layers = kNoLayers;         // what the view shows of the schematic's layers
    const TimingDiagram* timing = nullptr; // the last run's, if any
};

// What the dialog's buttons reach.
struct PrintEnv {
    PrintState& d;
    Texts texts;
    Desktop& desktop;
    PageOutput& out;
};

// Draws the pictures, puts them on the page and shows the dialog.
void Button_Print(PrintState& d, const PrintSource& src);

// Mouse-up on a picture button: 0 Close, 1 Print, 2 Save as BMP.
void Image2_MouseUp(PrintEnv& e, int n);
// Print through the system's print dialog.
void Print_Choose(PrintEnv& e);
// Save the page as a file of another format (dpi: for PNG).
void Save_Page(PrintEnv& e, PageFormat format, int dpi = 0);

// The resolutions offered for PNG files.
inline constexpr int kPngDpis[] = {150, 300, 600};

} // namespace veltro
