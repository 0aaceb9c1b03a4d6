#pragma once
// State of the ladder editor: the property editors, the lamp colour panel,
// wire drawing, hover tracking and dragging.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/circuit_records.h"
#include "model/controls.h"
#include "model/lamp_palette.h"

namespace veltro {

struct ColorPanel {
    float Left = 0, Top = 0;
    bool Visible = false;
    std::array<LabelCtl, kLampColours> Label10; // captions from the string table
    std::array<ShapeCtl, kLampColours> Shape4;  // the swatches
    Rgb BackColor = colors::kLightGrey;
};

// What the tables looked like when the open wire began, so that Escape can
// put them back exactly: the free stacks, the highest record, the terminal
// the wire took, and what a placement meanwhile would have changed.
struct WireStart {
    int eleman_top = 0;
    std::vector<std::int16_t> free_eleman, free_line;
    int k = 0, slot = 0; // the starting terminal
    EndRef terminal;     // what that slot held before
    int k_count = 0, free_k_count = 0;
};

// The dotted frame a press on the free surface drags out to mark what lies
// inside it.
struct MarkFrame {
    bool on = false;  // pressed on the free surface, not yet released
    bool add = false; // Ctrl was held: the marks already made stay
    float x0 = 0, y0 = 0;
    ShapeCtl look; // shown once the pointer has moved away from the press
};

// A pasted part of a drawing that follows the pointer, as a placed component
// does, until a click sets it down; Escape takes it out again. It holds its
// objects' indices, the segment ends it keeps on a rail, and what the tables'
// counts and the coil list were before it, so that taking it out leaves them
// exactly as they were (the free stacks are only read meanwhile).
struct PasteGroup {
    bool on = false;
    int anchor = 0;         // the component the pointer carries; 0 for wires alone
    int at_x = 0, at_y = 0; // wires alone: the grid cell of their top-left corner
    std::vector<int> k, lines, nd, records;
    struct RailEnd {
        int line = 0, end = 0, rail = 0; // segment, its end 1 or 3, rail 0 or 1
        // A segment along the rail: the horizontal one before it, and that
        // one's end 1 or 3 at it, which stretches instead.
        int before = 0, before_end = 0;
    };
    std::vector<RailEnd> rail_ends;
    int eleman_top = 0, free_eleman_count = 0, free_k_count = 0, free_line_count = 0,
        free_nd_count = 0;
    std::vector<std::string> coil_names;
};

struct EditorState {
    EditBoxCtl Text1; // name box
    EditBoxCtl Text2; // time box
    ListCtl Combo1;   // the coil-name list
    ColorPanel Color_panel;
    int edit_k = 0;

    // Modes of the gestures.
    int drawing = 0;   // -1 while a wire is drawn
    int placing_k = 0; // -1 while a placed component follows the cursor
    int placed_k = 0;  // that component; hover may move hot_k off it meanwhile

    // Wire drawing.
    float start_x = 0, start_y = 0;
    int cur_line = 0, next_line = 0;
    int rung_y_max = 10;
    float hit_tol = 0.35f;
    WireStart wire_start;
    bool wire_open = false; // the last release left the wire being drawn open

    // Hover tracking.
    float mouse_x = 0, mouse_y = 0;
    int hot_nd = 0, hot_k = 0, hot_line = 0;

    // Moving.
    int line_drag = 0;
    int drag_line = 0; // the segment a drag took hold of; it keeps it until the release
    // The rail handle is being dragged. One press drags one thing: the rail
    // or a segment, whichever the first move took hold of.
    bool rail_drag = false;
    Pointer plane_pointer = Pointer::Default; // the drawing surface's own pointer

    MarkFrame frame;
    PasteGroup paste; // placing_k is -1 while it is on

    // The mouse buttons (kMouseLeft | kMouseRight | ...) pressed on the
    // drawing and not yet released: a gesture is under way. Not document
    // state, so reset() leaves it to the releases.
    int buttons_held = 0;

    // The least width of the zones that find a terminal, junction, segment
    // or rail, in grid units: a fingertip on a touch board, 0 for the
    // mouse's own narrower zones.
    float fingertip = 0;
    // How much wider each side a zone reaching `half` either side of its
    // point must grow to span a fingertip (0 when it does already).
    float widen(float half) const { return fingertip / 2 > half ? fingertip / 2 - half : 0; }

    EditorState();

    // Back to idle, as New and Open need it: no component follows the
    // cursor, no wire is open, the property editors and the colour panel are
    // closed, and nothing is hovered or dragged. What the document holds (the
    // coil list, the rails' limit) stays.
    void reset();
};

} // namespace veltro
