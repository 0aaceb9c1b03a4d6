#include "editor/editor_state.h"

namespace veltro {

EditorState::EditorState() {
    Text1.MaxLength = 5;
    Text1.ToolTipText = "Entrt label for your control.";
    static constexpr std::array<std::uint32_t, kLampColours> kSwatches{
        0x0080FF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFF0000, 0xFF00FF, 0x0000FF};
    for (std::size_t n = 0; n < kLampColours; ++n) {
        Color_panel.Shape4[n].Shape = ShapeKind::Rectangle;
        Color_panel.Shape4[n].FillColor = Rgb::fromBgr(kSwatches[n]);
        Color_panel.Shape4[n].Visible = true;
        Color_panel.Label10[n].Visible = true;
        Color_panel.Label10[n].BackTransparent = false;
        Color_panel.Label10[n].BackColor = colors::kLightGrey;
    }
}

} // namespace veltro
