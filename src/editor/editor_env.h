#pragma once
// What the editor's gestures reach: the circuit, the editor's own state, the
// window's tool bar, menus and pointer, the texts, the message boxes, the
// document's unsaved mark, the motor panel's share of the coil list, and
// whether the window is in run mode.

#include "editor/editor_host.h"
#include "editor/editor_state.h"
#include "model/change_mark.h"
#include "model/circuit.h"
#include "model/desktop.h"
#include "model/texts.h"
#include "model/ui_state.h"

namespace veltro {

struct EditorEnv {
    Circuit& c;
    EditorState& ed;
    UiState& ui;
    Desktop& desktop;
    Texts texts;
    ChangeMark& mark;
    EditorHost& host;
    const int& running; // -1 in run mode

    const std::string& str(int n) const { return texts.str(n); }
};

} // namespace veltro
