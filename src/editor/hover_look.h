#pragma once
// Everything a hover tick (Line_Nd) may change: the three hover indices, the
// hot junction's dot and the junction preview. A tick whose look afterwards
// equals its look before changed nothing on screen, and another tick with the
// same pointer and drawing would change nothing either.

#include "model/circuit.h"
#include "model/controls.h"

namespace veltro {

struct EditorState;

struct HoverLook {
    int hot_nd = 0, hot_k = 0, hot_line = 0;
    ShapeCtl hot_dot;
    ShapeCtl preview;

    bool operator==(const HoverLook& o) const;
};

HoverLook Hover_Look(const Circuit& c, const EditorState& ed);

} // namespace veltro
