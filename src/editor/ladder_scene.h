#pragma once
// What the ladder drawing shows: the circuit's drawn objects, the editor's
// boxes and pointer, and the surface's size and offset.

#include "editor/editor_state.h"
#include "model/circuit.h"
#include "model/ui_state.h"

namespace veltro {

struct LadderScene {
    const Circuit& c;
    const EditorState& ed;
    const UiState& ui;
    const int& running; // -1 in run mode: the cross-references show the contacts' states
};

} // namespace veltro
