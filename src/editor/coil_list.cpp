// The coil list Combo1: linking a contact to the coil whose name it bears.
#include "editor/editor_env.h"
#include "editor/properties.h"
#include "model/coil_links.h"

namespace veltro {

void Combo1_Click(const EditorEnv& w, int ListIndex) {
    ListCtl& list = w.ed.Combo1;
    list.ListIndex =
        ListIndex >= 0 && ListIndex < static_cast<int>(list.items.size()) ? ListIndex : -1;
}

void Combo1_LostFocus(const EditorEnv& w) {
    EditorState& ed = w.ed;
    Circuit& c = w.c;
    if (!ed.Combo1.Visible) return;
    const int i = ed.edit_k;
    const std::string chosen = ed.Combo1.selectedText();
    const bool present = c.k_in_use(i) && c.Label1.exists(i) && c.label2.exists(i);
    if (w.running == 0 && present && !chosen.empty() && chosen != c.Label1[i].Caption) {
        c.Label1[i].Caption = chosen;
        c.label2[i].Visible = false;
        if (const int relay = CoilLinks(c).relay_named(chosen)) {
            // The contact shows its relay's countdown.
            c.label2[i].Caption = c.label2[relay].Caption;
            c.label2[i].Visible = true;
        }
        c.k_info[i].coil_pos = static_cast<std::int16_t>(ed.Combo1.ListIndex);
        // The file stores the link; leaving without saving must ask.
        w.mark.Mark_Changed();
    }
    ed.Combo1.Visible = ed.Combo1.HasFocus = false;
    if (present) c.Label1[i].Visible = true;
    ed.edit_k = 0;
}

} // namespace veltro
