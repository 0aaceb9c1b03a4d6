// The name box Text1: naming coils, buttons, limit switches and lamps.
#include <algorithm>

#include "editor/editor_env.h"
#include "editor/editor_texts.h"
#include "editor/name_rules.h"
#include "editor/properties.h"
#include "model/coil_links.h"
#include "model/cp1254.h"
#include "model/program_info.h"

namespace veltro {

namespace {

void close_box(const EditorEnv& w) {
    w.ed.Text1.Visible = w.ed.Text1.HasFocus = false;
    w.ed.edit_k = 0;
}

// The box stays open with the focus after a refusal.
void refuse(const EditorEnv& w, const std::string& text) {
    w.desktop.message(text, kAppTitle);
    w.ed.Text1.HasFocus = true;
}

// Contacts may share their coil's name; nothing else may share a name.
bool name_taken(const EditorEnv& w, const std::string& name) {
    const Circuit& c = w.c;
    for (int j = 1; j <= c.k_top(); ++j)
        if (c.k_in_use(j) && !Is_Contact(c.k_info[j].k_type) && c.Label1.exists(j) &&
            c.Label1[j].Caption == name)
            return true;
    return false;
}

void rename_coil(const EditorEnv& w, int i, const std::string& name) {
    Circuit& c = w.c;
    auto& items = w.ed.Combo1.items;
    const std::string old = c.Label1[i].Caption;
    const CoilLinks links(c);
    int p = -1;
    for (std::size_t n = 0; n < items.size(); ++n)
        if (items[n] == old) p = static_cast<int>(n);
    w.host.Rename_Motor_Slots(old, name);
    c.Label1[i].Caption = name;
    if (p < 0) {
        items.push_back(name);
        return;
    }
    items[static_cast<std::size_t>(p)] = name;
    // Only contacts that bear the old name follow: an unlinked contact keeps
    // position 0 without belonging to the first coil.
    for (int j : links.contacts_named(old))
        if (c.k_info[j].coil_pos == p) c.Label1[j].Caption = name;
    w.host.Motor_Slots_Follow_Coil_List();
    w.host.Motor_Ok();
}

} // namespace

void Text1_Change(const EditorEnv& w, const std::string& typed) {
    EditBoxCtl& box = w.ed.Text1;
    if (!cp1254_representable(typed)) {
        // The file could not store it; the box keeps what it held.
        w.desktop.message(Editor_Text(EditorText::NameNotInCodePage, w.texts), kAppTitle);
        box.HasFocus = box.Visible;
        return;
    }
    box.Text = box.MaxLength > 0 ? Utf8_Prefix(typed, box.MaxLength) : typed;
}

void Text1_KeyDown(const EditorEnv& w, int KeyCode, int) {
    if (KeyCode == kKeyReturn) Focus_Plane(w);
}

void Text1_LostFocus(const EditorEnv& w) {
    EditorState& ed = w.ed;
    Circuit& c = w.c;
    if (!ed.Text1.Visible) return;
    // A run is under way: the drawing is not edited.
    if (w.running != 0) return close_box(w);
    const std::string text = ed.Text1.Text;
    if (text.empty()) return refuse(w, "Please give the name.");
    if (!cp1254_representable(text))
        return refuse(w, Editor_Text(EditorText::NameNotInCodePage, w.texts));
    const int i = ed.edit_k;
    if (!c.k_in_use(i) || !c.Label1.exists(i)) return close_box(w);
    const std::string name = Upper_Name(text);
    if (name == c.Label1[i].Caption || text == "Label") return close_box(w);
    const int t = c.k_info[i].k_type;
    if (name_taken(w, name))
        return refuse(w, "This NAME is used by an other control please enter different name.");
    if (Is_Coil(t))
        rename_coil(w, i, name);
    else
        c.Label1[i].Caption = name;
    close_box(w);
    w.mark.Mark_Changed();
}

} // namespace veltro
