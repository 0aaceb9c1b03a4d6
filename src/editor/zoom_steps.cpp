/*
 * Moves a zoom factor along the fixed steps by first snapping it to the nearest one.
 */
#include "editor/zoom_steps.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace veltro {

namespace {

std::size_t Nearest_Step(double zoom) {
    std::size_t best = 0;
    // The strict comparison lets the lower step win a tie: 1.75 gives 1.5, so Zoom_In then returns
    // 2.0.
    for (std::size_t i = 1; i < kZoomSteps.size(); ++i)
        if (std::abs(kZoomSteps[i] - zoom) < std::abs(kZoomSteps[best] - zoom)) best = i;
    return best;
}

} // namespace

double Zoom_In(double zoom) {
    return kZoomSteps[std::min(Nearest_Step(zoom) + 1, kZoomSteps.size() - 1)];
}

double Zoom_Out(double zoom) {
    std::size_t i = Nearest_Step(zoom);
    // The index is unsigned, so subtracting from 0 would wrap round.
    return kZoomSteps[i == 0 ? 0 : i - 1];
}

double Nearest_Zoom(double zoom) {
    return kZoomSteps[Nearest_Step(zoom)];
}

} // namespace veltro
