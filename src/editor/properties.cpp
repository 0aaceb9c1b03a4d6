/*
 * Opens the in-place editors over component labels while running is 0: a coil list for a contact's
 * name, a text box for other names, another for the value of the two time relays. An editor of the
 * same kind that is already open first loses the focus, and the click is dropped if its lost-focus
 * handler leaves it visible. Only then is the box filled and laid on the label, with edit_k naming
 * its component.
 */
#include "editor/properties.h"

#include "editor/editor_texts.h"

#include "editor/editor_env.h"

namespace veltro {

namespace {

template <class Box> void open_on(Box& box, const LabelCtl& label) {
    box.Left = label.Left;
    box.Top = label.Top;
    box.Visible = true;
    box.HasFocus = true;
}

// The coil list offers the contact's own coil first.
int current_coil(const EditorEnv& w, int i) {
    const auto& items = w.ed.Combo1.items;
    const int pos = w.c.k_info[i].coil_pos;
    // A position outside the list, or one whose entry differs from the contact's caption, gives
    // -1, so a stale coil_pos does not select another coil.
    if (pos >= 0 && pos < static_cast<int>(items.size()) &&
        items[static_cast<std::size_t>(pos)] == w.c.Label1[i].Caption)
        return pos;
    return -1;
}

} // namespace

void Focus_Plane(const EditorEnv& w) {
    EditorState& ed = w.ed;
    if (ed.Text1.Visible) {
        ed.Text1.HasFocus = false;
        Text1_LostFocus(w);
    } else if (ed.Combo1.Visible) {
        ed.Combo1.HasFocus = false;
        Combo1_LostFocus(w);
    } else if (ed.Text2.Visible) {
        ed.Text2.HasFocus = false;
        Text2_LostFocus(w);
    }
}

void Close_Property_Editors(const EditorEnv& w) {
    EditorState& ed = w.ed;
    // This comes first because the lost-focus handlers run while edit_k still names the component;
    // it is cleared last.
    Focus_Plane(w);
    // A list still open here is closed by force, so the contact's label, if it still exists, is
    // shown again.
    if (ed.Combo1.Visible && w.c.Label1.exists(ed.edit_k)) w.c.Label1[ed.edit_k].Visible = true;
    for (EditBoxCtl* box : {&ed.Text1, &ed.Text2})
        box->Visible = box->HasFocus = false;
    ed.Combo1.Visible = ed.Combo1.HasFocus = false;
    ed.edit_k = 0;
}

void Label1_Click(const EditorEnv& w, int Index) {
    EditorState& ed = w.ed;
    if (w.running != 0) return;
    if (ed.Text1.Visible || ed.Combo1.Visible) Focus_Plane(w);
    if (ed.Text1.Visible || ed.Combo1.Visible || ed.drawing != 0) return;
    if (!w.c.k_in_use(Index) || !w.c.Label1.exists(Index)) return;
    const LabelCtl& label = w.c.Label1[Index];
    if (Is_Contact(w.c.k_info[Index].k_type)) {
        ed.Combo1.ListIndex = current_coil(w, Index);
        open_on(ed.Combo1, label);
    } else {
        ed.Text1.Text = label.Caption;
        open_on(ed.Text1, label);
    }
    ed.edit_k = Index;
}

void label2_Click(const EditorEnv& w, int Index) {
    EditorState& ed = w.ed;
    if (w.running != 0 || !w.c.k_in_use(Index) || !w.c.label2.exists(Index)) return;
    const int t = w.c.k_info[Index].k_type;
    if (t != kTimeDelayRelay && t != kInverseTimeDelayRelay) return;
    if (ed.Text2.Visible) Focus_Plane(w);
    if (ed.Text2.Visible) return;
    const LabelCtl& label = w.c.label2[Index];
    ed.Text2.Text = label.Caption;
    ed.Text2.ToolTipText = Editor_Text(EditorText::TimeBoxTip, w.texts);
    ed.edit_k = Index;
    open_on(ed.Text2, label);
}

} // namespace veltro
