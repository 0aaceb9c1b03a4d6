#pragma once
// The lamp colour panel: seven rows of a caption and a swatch, opened next
// to a lamp by a right-button release on it.

namespace veltro {

struct EditorEnv;
struct ColorPanel;

// The panel's layout in grid units, from its top-left corner.
inline constexpr float kColorPanelWidth = 6.6f;
inline constexpr float kColorRowHeight = 1.2f;
inline constexpr float kColorPanelPad = 0.2f;
inline constexpr float kColorPanelHeight = 2 * kColorPanelPad + 7 * kColorRowHeight;

// What lies at (x, y): a row 0..6, kColorPanelFrame inside the panel but on
// no row, kColorPanelOutside off the panel (or the panel is hidden).
inline constexpr int kColorPanelFrame = -1, kColorPanelOutside = -2;
int Color_Panel_Hit(const ColorPanel& panel, float x, float y);

// Opens the panel next to lamp i.
void Open_Color_Panel(const EditorEnv& w, int i);
// Opens it for lamp i with its top-left corner at (left, top).
void Open_Color_Panel(const EditorEnv& w, int i, float left, float top);
// Hover looks: over row n, and over the panel outside the rows.
void Label10_MouseMove(const EditorEnv& w, int Index);
void Color_panel_MouseMove(const EditorEnv& w);
// A press on row n chooses its colour.
void Label10_MouseDown(const EditorEnv& w, int Index);
// The pointer left the panel over the free surface: closes without a choice.
void Close_Color_Panel(const EditorEnv& w);

} // namespace veltro
