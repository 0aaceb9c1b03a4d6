#pragma once
// State of the ladder editor: the property editors, the lamp colour panel,
// wire drawing, hover tracking and dragging.

#include <array>
#include <string>
#include <vector>

#include "model/controls.h"

namespace veltro {

// A drop-down list (no free text).
struct ListCtl {
    std::vector<std::string> items;
    int ListIndex = -1; // -1 = no selection
    float Left = 0, Top = 0, Width = 3.3f, Height = 1.7f;
    bool Visible = false;
    bool HasFocus = false;
    std::string selectedText() const {
        return ListIndex >= 0 && ListIndex < static_cast<int>(items.size())
                   ? items[static_cast<std::size_t>(ListIndex)]
                   : std::string();
    }
};

inline constexpr int kLampColours = 7;

struct ColorPanel {
    float Left = 0, Top = 0;
    bool Visible = false;
    std::array<LabelCtl, kLampColours> Label10; // captions from the string table
    std::array<ShapeCtl, kLampColours> Shape4;  // the swatches
    Rgb BackColor = colors::kLightGrey;
};

struct EditorState {
    EditBoxCtl Text1; // name box
    EditBoxCtl Text2; // time box
    ListCtl Combo1;   // the coil-name list
    ColorPanel Color_panel;
    int edit_k = 0;

    // Wire drawing.
    float start_x = 0, start_y = 0;
    int cur_line = 0, next_line = 0;
    int rung_y_max = 10;
    float hit_tol = 0.35f;

    // Hover tracking.
    float mouse_x = 0, mouse_y = 0;
    int hot_nd = 0, hot_k = 0, hot_line = 0;

    // Moving.
    int line_drag = 0;
    Pointer plane_pointer = Pointer::Default; // the drawing surface's own pointer

    EditorState();
};

} // namespace veltro
