#pragma once
// Fitting the drawing to the view: what it covers, and the zoom step at
// which that fits.

#include <optional>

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

// What a fault box points at: its outlined components and segments; nullopt
// when nothing is outlined.
std::optional<UnitRect> Outline_Bounds(const Circuit& c);

// The scroll value that shows [low, high] in a view `visible` units long
// starting at `value`: `value` itself when it shows already, else a unit of
// margin before `low`; within [0, max].
int Scroll_To_Show(int value, int max, float low, float high, float visible);

// The largest step at which `r`, with a unit of margin round it, fits a view
// of view_w x view_h pixels; the first step when nothing fits.
double Fit_Zoom(const UnitRect& r, double view_w, double view_h, double px_per_unit_at_1);

} // namespace veltro
