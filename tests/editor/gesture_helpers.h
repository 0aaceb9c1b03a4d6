#pragma once
// Gestures of marking and deleting as a student makes them with the editor
// driver, and a look at the wires that a test can compare.

#include <string>
#include <vector>

#include "app/commands.h"
#include "editor_driver.h"

namespace veltro::test {

// Lets the hover tick find what lies at (x, y): one tick lets the hot
// object go, the next one searches.
inline void Hover_At(EditorDriver& d, float x, float y) {
    d.move(x, y);
    d.tick();
    d.tick();
}

// A Ctrl-click in the middle of component i's image.
inline void Ctrl_Click_Component(EditorDriver& d, int i, int button = kMouseLeft) {
    const ImageCtl& img = d.w.c.k[i];
    d.click(img.Left + 1, img.Top + 1, button, kCtrlKey);
}

// A Ctrl-click on the surface at (x, y) after the pointer rested there.
inline void Ctrl_Click_At(EditorDriver& d, float x, float y) {
    Hover_At(d, x, y);
    d.click(x, y, kMouseLeft, kCtrlKey);
}

// One stroke of wire drawing: a press where the pointer rests (just beside
// a free terminal starts a wire), a drag and a release at (x2, y2); released
// on nothing, the wire stays open.
inline void Stroke(EditorDriver& d, float x1, float y1, float x2, float y2) {
    d.stroke(x1, y1, x2, y2);
}

inline void Press_Delete(EditorDriver& d) {
    Form_KeyDown(d.w, kKeyDelete);
}

inline bool Is_Red(const Workbench& w, int s) {
    return w.c.l.exists(s) && w.c.l[s].BorderColor == colors::kRed;
}

inline int Live_Segments(const Circuit& c) {
    int n = 0;
    for (int s = 1; s <= c.line_top(); ++s)
        n += c.line_in_use(s) ? 1 : 0;
    return n;
}

// Every wire as the points it passes, from the end whose point comes first,
// with the objects at its ends: the drawing as the student sees it,
// whatever the segment numbers. Uses the scratch list set_line.
std::vector<std::string> Wire_Shapes(Circuit& c);

// The live components and segments with their links, for a failure's report.
std::string Dump_Tables(const Circuit& c);

// Where the drawing `shown` (taken at rest: a junction under the pointer or
// marked at its true place and size) and `reopened` (read back from its
// saved text) differ, object by object: segment ends, junction centres and
// sizes, component and label places, the rails. Empty when they agree to the
// precision the file keeps.
std::string Shown_Reopened_Differences(const Circuit& shown, const Circuit& reopened);

} // namespace veltro::test
