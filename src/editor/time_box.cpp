// The time box Text2: a time relay's set time in seconds.
#include <algorithm>

#include "editor/editor_env.h"
#include "editor/editor_texts.h"
#include "editor/name_rules.h"
#include "editor/properties.h"
#include "model/coil_links.h"
#include "model/program_info.h"
#include "model/val.h"

namespace veltro {

namespace {

// Hiding the box also makes a later Text2_LostFocus return at its first check, so one edit is not
// handled twice.
void close_box(const EditorEnv& w) {
    w.ed.Text2.Visible = w.ed.Text2.HasFocus = false;
    w.ed.edit_k = 0;
}

} // namespace

void Text2_Change(const EditorEnv& w, const std::string& typed) {
    w.ed.Text2.Text = typed;
}

void Text2_KeyDown(const EditorEnv& w, int KeyCode, int) {
    // Return stores nothing itself; the text is checked and stored in Text2_LostFocus.
    if (KeyCode == kKeyReturn) Focus_Plane(w);
}

void Text2_LostFocus(const EditorEnv& w) {
    EditorState& ed = w.ed;
    Circuit& c = w.c;
    if (!ed.Text2.Visible) return;
    if (w.running != 0) return close_box(w);
    const int i = ed.edit_k;
    const std::string& text = ed.Text2.Text;
    if (text.empty() || !c.k_in_use(i) || !c.label2.exists(i)) return close_box(w);
    // A text with no digit at all would read as 0 s without a word.
    const bool letters =
        std::none_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
    const auto time = Typed_Time(text);
    if (!time || letters) {
        w.desktop.message(
            Editor_Text(letters ? EditorText::TimeNotANumber : EditorText::TimeTooLarge, w.texts),
            kAppTitle);
        // The box stays visible and edit_k keeps its relay, so the typed text can be corrected and
        // the next loss of focus checks it again.
        ed.Text2.HasFocus = true;
        return;
    }
    // Numbers are compared, not texts: 5.0 typed over a caption of 5 closes the box without
    // marking the circuit changed.
    if (*time == static_cast<float>(Val(c.label2[i].Caption))) return close_box(w);
    const std::string shown = Shortest_Time(*time);
    c.label2[i].Caption = shown;
    const std::string& name = c.Label1.exists(i) ? c.Label1[i].Caption : std::string("Label");
    // The caption "Label" counts as no name, so such a relay passes its time to no contacts.
    if (name != "Label") {
        const CoilLinks links(c);
        for (int j : links.contacts_named(name))
            if (LabelCtl* count = c.label2.find(j)) count->Caption = shown;
    }
    close_box(w);
    w.mark.Mark_Changed();
}

} // namespace veltro
