#pragma once
// Copy and Cut: the marked part of the drawing as circuit-file text, which
// Paste reads back into this or another window's drawing.

#include <optional>
#include <string>

namespace veltro {

struct EditorEnv;

// The marked components with their hidden partners, and the marked wires and
// junctions that lie between them (a wire may also end on a rail). Wires
// leading out of the marked group are left out. With no component marked,
// the marked wires go on their own, each end that led elsewhere on a dot.
// Nothing when nothing goes, in run mode or while a gesture is under way.
std::optional<std::string> Copied_Text(const EditorEnv& w);

// Copy puts that text on the clipboard; Cut does too and then deletes what
// is marked, as the Delete key does.
void Edit_Copy(const EditorEnv& w);
void Edit_Cut(const EditorEnv& w);

} // namespace veltro
