#pragma once
// The print layout dialog as plain data.

#include <array>
#include <string>

namespace veltro {

struct PrintState {
    bool created = false; // the dialog exists (hidden until shown)
    bool Visible = false;
    std::string Caption;
    std::array<std::string, 3> Image2_ToolTip; // 0 Close, 1 Print, 2 Save as BMP
    std::array<std::string, 2> Image1_ToolTip; // 0 Portrait, 1 Landscape
    int portrait = -1;
    // The main window's hidden layout surface.
    bool pr_layout_Visible = false;
    bool pic_Visible = false;
};

} // namespace veltro
