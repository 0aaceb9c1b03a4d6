#pragma once
// Plain data of the drawn objects. Positions and sizes are grid units of the
// drawing surface unless a field says otherwise.

#include <string>
#include <vector>

#include "model/rgb.h"

namespace veltro {

enum class Pointer { Default, Hand, SizeAll, SizeNS, SizeWE, SizeNWSE, Cross };

// A component image k(i).
struct ImageCtl {
    float Left = 0, Top = 0, Width = 2, Height = 2;
    bool Visible = false;
    bool Enabled = true;
    int Picture = 0;     // 0 none, 1..20 the component pictures
    int BorderStyle = 0; // 1 = a single-line border (the selection mark)
    std::string ToolTipText;
};

// A text label (name and value labels, panel texts).
struct LabelCtl {
    float Left = 0, Top = 0, Width = 3.3f, Height = 1.7f;
    std::string Caption;
    bool Visible = false;
    bool Enabled = true;
    std::string ToolTipText;
    Rgb BackColor = colors::kWhite;
    bool BackTransparent = true;
};

enum class LineStyle { Solid, Dash, Dot };

// A line primitive: wire segments l(i), the rails r(i), motor conductors.
struct LineCtl {
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    Rgb BorderColor = colors::kBlack;
    int BorderWidth = 1;
    LineStyle BorderStyle = LineStyle::Solid;
    bool Visible = false;
};

enum class ShapeKind { Rectangle, Circle, Square, Oval };

// A shape: junction dots nd(i), lamp discs, the terminal marker, frames.
struct ShapeCtl {
    float Left = 0, Top = 0, Width = 0, Height = 0;
    ShapeKind Shape = ShapeKind::Circle;
    bool Filled = true;
    Rgb FillColor = colors::kBlack;
    Rgb BorderColor = colors::kBlack;
    int BorderWidth = 1;
    LineStyle BorderStyle = LineStyle::Solid;
    bool Visible = false;
};

// A text box or list that floats over the drawing surface (the editors).
struct EditBoxCtl {
    float Left = 0, Top = 0, Width = 3.3f, Height = 1.7f;
    bool Visible = false;
    bool HasFocus = false;
    std::string Text;
    std::string ToolTipText;
    int MaxLength = 0; // 0 = unlimited
};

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

// The parts a fault box points at, outlined on the drawing until the next
// click; `shown` counts the faults, so the window can tell a new one and
// bring it into view.
struct FaultOutline {
    std::vector<int> components;
    std::vector<int> segments;
    unsigned shown = 0;
    bool empty() const { return components.empty() && segments.empty(); }
    void clear() {
        components.clear();
        segments.clear();
    }
};

} // namespace veltro
