#include "editor/placement.h"

#include <cmath>
#include <string>

#include "editor/editor_env.h"
#include "editor/editor_texts.h"
#include "editor/paste.h"
#include "editor/set_down_room.h"
#include "model/drawing_at_rest.h"
#include "model/program_info.h"

namespace veltro {

int Free_Component_Indices(const Circuit& c) {
    int n = 0;
    for (int i = 1; i <= kMaxComponents; ++i)
        if (c.k_eleman[i] == 0 && !c.k.exists(i)) ++n;
    return n;
}

void Set_Component_Buttons(const EditorEnv& w, bool enabled) {
    for (int t = 0; t < 10; ++t)
        w.ui.button(kTbFirstComponent + t).Enabled = enabled;
}

void Forget_Hover(const EditorEnv& w) {
    Circuit& c = w.c;
    EditorState& ed = w.ed;
    if (ShapeCtl* hot = ed.hot_nd > 0 ? c.nd.find(ed.hot_nd) : nullptr)
        *hot = Junction_At_Rest(*hot);
    ed.hot_nd = ed.hot_line = 0;
    c.dot.Visible = false;
    if (ShapeCtl* preview = c.nd.find(0)) preview->Visible = false;
}

namespace {

// The image and its two labels as copies of their templates.
void create_controls(Circuit& c, int i) {
    c.k.load(i);
    c.Label1.load(i);
    c.label2.load(i);
}

// The hidden second contact of a jog button or limit switch; its index, or
// 0 when no record is left for it.
int create_partner(const EditorEnv& w, int kk, int TYP) {
    Circuit& c = w.c;
    const int p = c.Load_K();
    if (p == 0) return 0;
    create_controls(c, p);
    c.k[p].ToolTipText = std::to_string(p);
    if (!c.Create_K_Record(p, TYP)) {
        c.Release_K(p);
        return 0;
    }
    c.Label1[p].Left = c.Label1[p].Top = 0;
    c.label2[p].Left = c.label2[p].Top = 0;
    c.label2[p].Caption = std::to_string(kk);
    c.label2[kk].Caption = std::to_string(p);
    c.k[p].Left = c.k[p].Top = 0;
    c.k[p].Picture = TYP;
    c.k[p].Visible = false;
    return p;
}

void refuse_full(const EditorEnv& w) {
    w.desktop.message(Editor_Text(EditorText::ComponentTableFull, w.texts), kAppTitle);
}

} // namespace

void Place_Component_Labels(const EditorEnv& w, int i) {
    Circuit& c = w.c;
    const ImageCtl* img = c.k.find(i);
    if (!img) return;
    const float L = img->Left, T = img->Top;
    if (LabelCtl* name = c.Label1.find(i)) name->Left = L - 0.5f, name->Top = T - 1.5f;
    if (LabelCtl* value = c.label2.find(i)) value->Left = L - 0.5f, value->Top = T + 2;
    if (ShapeCtl* disc = c.lamp.find(i)) disc->Left = L + 0.5f, disc->Top = T + 0.5f;
}

void Button_Kontak(const EditorEnv& w, int TYP) {
    Circuit& c = w.c;
    EditorState& ed = w.ed;
    if (TYP < 1 || TYP > 10 || w.running != 0 || ed.placing_k != 0) return;
    // Both halves of a two-contact device or none: a half-made pair would
    // leave a partner that names no component.
    if (Free_Component_Indices(c) < (Has_Partner(TYP) ? 2 : 1)) {
        refuse_full(w);
        return;
    }
    const int kk = c.Load_K();
    create_controls(c, kk);
    c.Label1[kk].Enabled = false;
    c.label2[kk].Enabled = false;
    if (Is_Relay(TYP)) c.label2[kk].Visible = true;
    if (TYP == kLamp) c.lamp.load(kk).Visible = false;
    if (TYP == kContactor) c.k_info[kk].forced = 0;
    const int p = Has_Partner(TYP) ? create_partner(w, kk, TYP) : 0;
    if ((Has_Partner(TYP) && p == 0) || !c.Create_K_Record(kk, TYP)) {
        if (p != 0) c.Release_K(p);
        c.Release_K(kk);
        refuse_full(w);
        return;
    }
    w.mark.Mark_Changed();

    ImageCtl& img = c.k[kk];
    img.Picture = TYP;
    const ToolButton& button = w.ui.button(TYP + 6);
    img.Left = std::floor(button.LeftTwips / 150.0f + static_cast<float>(w.ui.HScroll1.Value));
    img.Top = static_cast<float>(w.ui.VScroll1.Value);
    img.Visible = true;

    Set_Component_Buttons(w, false);
    w.ui.Timer1.Enabled = false;
    Forget_Hover(w);
    ed.placing_k = -1;
    c.Label1[kk].Visible = true;
    Place_Component_Labels(w, kk);
    ed.hot_k = kk;
    ed.placed_k = kk;
}

void Follow_Cursor(const EditorEnv& w, float X, float Y) {
    if (w.ed.placing_k != -1) return;
    if (w.ed.paste.on) return Paste_Follow(w, X, Y);
    ImageCtl* img = w.c.k.find(w.ed.placed_k);
    if (!img) return;
    img->Left = std::floor(X);
    img->Top = std::floor(Y);
    Place_Component_Labels(w, w.ed.placed_k);
}

void k_Click_Edit(const EditorEnv& w, int) {
    EditorState& ed = w.ed;
    if (ed.placing_k != -1) return;
    if (ed.paste.on) return Paste_Set_Down(w);
    // Laid over another component, a wire or a rail it would look joined to
    // them; it follows the pointer on until it is clicked down on a free place.
    if (!Room_To_Set_Down(w.c, ed.placed_k)) {
        w.desktop.message(Editor_Text(EditorText::NoRoomToSetDown, w.texts), kAppTitle);
        return;
    }
    ed.placing_k = 0;
    Set_Component_Buttons(w, true);
    // The component placed is set down, whichever image lay on top of it.
    if (LabelCtl* name = w.c.Label1.find(ed.placed_k)) name->Enabled = true;
    if (LabelCtl* value = w.c.label2.find(ed.placed_k)) value->Enabled = true;
    ed.placed_k = 0;
    ed.hot_k = 0;
    w.ui.Timer1.Enabled = true;
}

} // namespace veltro
