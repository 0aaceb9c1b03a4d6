/*
 * Turns off the tool bar's Delete button when Deselect runs.
 */
#include "editor/editor_commands.h"

#include "editor/editor_env.h"

namespace veltro {

void Button_del(const EditorEnv&) {}
void Deselect(const EditorEnv& w) {
    w.ui.button(kTbDelete).Enabled = false;
}

} // namespace veltro
