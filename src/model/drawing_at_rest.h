#pragma once
// The drawing as it is at rest: what Save, the undo history and print take
// from the drawn objects. The pointer enlarges the junction under it, a
// Ctrl-press marks items red with a border, a run paints its colours and
// pictures; none of these looks belongs to the circuit.

#include "model/controls.h"

namespace veltro {

inline constexpr float kJunctionDotSize = 0.4f;

// A junction's dot at its true place and size: an enlarged dot (under the
// pointer or marked) shrinks about its centre, as the hover puts it back.
ShapeCtl Junction_At_Rest(const ShapeCtl& dot);

// A component image without the selection border, a shown one with its idle
// picture.
ImageCtl Image_At_Rest(const ImageCtl& img, int k_type);

// A wire segment or rail as a finished wire looks: black, thin, solid.
LineCtl Line_At_Rest(const LineCtl& line);

} // namespace veltro
