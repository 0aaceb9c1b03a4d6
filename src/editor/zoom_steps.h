#pragma once
// The zoom steps of the drawing on screen.

#include <array>

namespace veltro {

// Each step gives a whole number of pixels per grid unit at 10 px per unit,
// so whole-unit positions land on whole pixels and every stroke stays sharp.
inline constexpr std::array<double, 10> kZoomSteps{0.5, 0.6, 0.8, 1.0, 1.2,
                                                   1.5, 2.0, 2.5, 3.0, 4.0};

// The step after (before) the one nearest to `zoom`; the last (first) step stays.
double Zoom_In(double zoom);
double Zoom_Out(double zoom);
// The step nearest to `zoom`, for a zoom read back from the settings.
double Nearest_Zoom(double zoom);

} // namespace veltro
