#include "editor/editor_commands.h"

#include "editor/editor_env.h"

namespace veltro {

void Button_Kontak(const EditorEnv&, int) {}
void Button_del(const EditorEnv&) {}
void Deselect(const EditorEnv& w) {
    w.ui.button(kTbDelete).Enabled = false;
}
void Line_Nd(const EditorEnv&) {}

} // namespace veltro
