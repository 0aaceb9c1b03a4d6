#pragma once
// Fitting the drawing to the view: what it covers, and the zoom step at
// which that fits.

#include "editor/zoom_steps.h"

namespace veltro {

class Circuit;
struct MotorPanel;

struct UnitRect {
    float left = 0, top = 0, right = 0, bottom = 0;
};

// What the drawing covers in grid units: rails, wires, components, their
// labels and the motor panel when it is shown.
UnitRect Drawing_Bounds(const Circuit& c, const MotorPanel& panel);

// The largest step at which `r`, with a unit of margin round it, fits a view
// of view_w x view_h pixels; the first step when nothing fits.
double Fit_Zoom(const UnitRect& r, double view_w, double view_h, double px_per_unit_at_1);

} // namespace veltro
