#include "editor/editor_commands.h"

#include "app/workbench.h"

namespace veltro {

void Button_Kontak(Workbench&, int) {}
void Button_del(Workbench&) {}
void Deselect(Workbench& w) {
    w.ui.button(kTbDelete).Enabled = false;
}
void Line_Nd(Workbench&) {}

} // namespace veltro
