/*
 * Gives the editor its starting look and brings it back to idle between documents. The constructor
 * sets what outlasts a document, such as the swatches, the name limit and the frame's style;
 * reset() clears the gesture state and leaves those alone.
 */
#include "editor/editor_state.h"

namespace veltro {

EditorState::EditorState() {
    Text1.MaxLength = 5;
    Text1.ToolTipText = "Entrt label for your control.";
    // Swatch n and label n share the palette index n, so the two arrays have to stay in the same
    // order.
    for (std::size_t n = 0; n < kLampColours; ++n) {
        Color_panel.Shape4[n].Shape = ShapeKind::Rectangle;
        Color_panel.Shape4[n].FillColor = Lamp_Palette_Colour(static_cast<int>(n));
        Color_panel.Shape4[n].Visible = true;
        Color_panel.Label10[n].Visible = true;
        Color_panel.Label10[n].BackTransparent = false;
        Color_panel.Label10[n].BackColor = colors::kLightGrey;
    }
    frame.look.Shape = ShapeKind::Rectangle;
    frame.look.Filled = false;
    frame.look.BorderStyle = LineStyle::Dot;
}

void EditorState::reset() {
    placing_k = 0;
    placed_k = 0;
    drawing = 0;
    edit_k = 0;
    for (EditBoxCtl* box : {&Text1, &Text2}) {
        box->Visible = box->HasFocus = false;
        box->Text.clear();
    }
    Combo1.Visible = Combo1.HasFocus = false;
    // -1 means no entry; 0 would select the first coil.
    Combo1.ListIndex = -1;
    Color_panel.Visible = false;
    start_x = start_y = 0;
    cur_line = next_line = 0;
    wire_start = WireStart{};
    wire_open = false;
    mouse_x = mouse_y = 0;
    hot_nd = hot_k = hot_line = 0;
    line_drag = drag_line = 0;
    rail_drag = false;
    plane_pointer = Pointer::Default;
    // Only the list of indices is forgotten here; the objects it names are not taken out of the
    // circuit's tables.
    paste = PasteGroup{};
    frame.on = false;
    frame.look.Visible = false;
}

} // namespace veltro
