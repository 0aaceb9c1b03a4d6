/*
 * Runs the lamp colour panel from opening to choice. Opening places the rows, stops Timer1 and
 * stores the lamp's index in hot_k, which a later press reads to find the disc to recolour.
 * Choosing a colour or closing hides the panel and starts the timer again, so each way out must do
 * both.
 */
#include "editor/lamp_colour.h"

#include "editor/editor_env.h"

namespace veltro {

namespace {

void lay_out(ColorPanel& p) {
    for (int n = 0; n < kLampColours; ++n) {
        // Positions are absolute, so they must be worked out again whenever the panel moves. With
        // Top at 5, row 2 starts at 5 + 0.2 + 2.4 = 7.6.
        const float top = p.Top + kColorPanelPad + static_cast<float>(n) * kColorRowHeight;
        ShapeCtl& swatch = p.Shape4[static_cast<std::size_t>(n)];
        swatch.Left = p.Left + 0.3f;
        swatch.Top = top + 0.15f;
        swatch.Width = 1.2f;
        swatch.Height = kColorRowHeight - 0.3f;
        LabelCtl& caption = p.Label10[static_cast<std::size_t>(n)];
        caption.Left = p.Left + kColorPanelPad;
        caption.Top = top;
        caption.Width = kColorPanelWidth - 2 * kColorPanelPad;
        caption.Height = kColorRowHeight;
    }
}

void rest_look(ColorPanel& p) {
    for (int n = 0; n < kLampColours; ++n)
        p.Label10[static_cast<std::size_t>(n)].BackColor = colors::kLightGrey;
}

} // namespace

int Color_Panel_Hit(const ColorPanel& p, float x, float y) {
    if (!p.Visible || !(p.Left < x && x < p.Left + kColorPanelWidth && p.Top < y &&
                        y < p.Top + kColorPanelHeight))
        return kColorPanelOutside;
    // With Top at 5, y = 7 gives 1.8 / 1.2 = 1.5, so row 1. The test for a negative row must
    // precede the cast, which would turn -0.1 in the top padding into row 0.
    const float row = (y - p.Top - kColorPanelPad) / kColorRowHeight;
    if (row < 0 || row >= kLampColours || x <= p.Left + kColorPanelPad ||
        x >= p.Left + kColorPanelWidth - kColorPanelPad)
        return kColorPanelFrame;
    return static_cast<int>(row);
}

void Open_Color_Panel(const EditorEnv& w, int i) {
    if (const ImageCtl* img = w.c.k.find(i)) Open_Color_Panel(w, i, img->Left + 1, img->Top + 1);
}

void Open_Color_Panel(const EditorEnv& w, int i, float left, float top) {
    if (!w.c.k.find(i)) return;
    ColorPanel& p = w.ed.Color_panel;
    p.Left = left;
    p.Top = top;
    lay_out(p);
    rest_look(p);
    for (ShapeCtl& swatch : p.Shape4)
        swatch.BorderColor = colors::kBlack;
    p.Visible = true;
    // A hover tick would clear hot_k once the pointer left the lamp for the panel, and the choice
    // would lose its target.
    w.ui.Timer1.Enabled = false;
    w.ed.hot_k = i;
}

void Label10_MouseMove(const EditorEnv& w, int Index) {
    ColorPanel& p = w.ed.Color_panel;
    for (int n = 0; n < kLampColours; ++n) {
        const bool here = n == Index;
        p.Label10[static_cast<std::size_t>(n)].BackColor =
            here ? colors::kWhite : colors::kLightGrey;
        p.Shape4[static_cast<std::size_t>(n)].BorderColor = here ? colors::kWhite : colors::kBlack;
    }
}

void Color_panel_MouseMove(const EditorEnv& w) {
    rest_look(w.ed.Color_panel);
}

void Label10_MouseDown(const EditorEnv& w, int Index) {
    ColorPanel& p = w.ed.Color_panel;
    if (!p.Visible || Index < 0 || Index >= kLampColours) return;
    // If hot_k has no disc, nothing is recoloured, but the panel still closes and the timer
    // restarts.
    if (ShapeCtl* disc = w.c.lamp.find(w.ed.hot_k)) {
        const Rgb chosen = p.Shape4[static_cast<std::size_t>(Index)].FillColor;
        // The file stores the colour; leaving without saving must ask.
        if (disc->FillColor != chosen) w.mark.Mark_Changed();
        disc->FillColor = chosen;
    }
    p.Visible = false;
    w.ui.Timer1.Enabled = true;
}

void Close_Color_Panel(const EditorEnv& w) {
    w.ed.Color_panel.Visible = false;
    w.ui.Timer1.Enabled = true;
}

} // namespace veltro
