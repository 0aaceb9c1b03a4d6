#pragma once
// The circuit file holds a segment's heights as whole units. After a wire is
// drawn, dragged or moved, its horizontal segments are put at the whole
// height the file would store, and the segments meeting them follow, so
// that what the student sees is what is saved, reopened and undone.

#include <vector>

namespace veltro {

struct EditorEnv;

// The height the file stores for y.
float Stored_Height(float y);

// Rounds the heights of the listed segments (those still in use). A
// segment ending on a terminal or a junction keeps the height that object
// gives it.
void Round_Heights(const EditorEnv& w, const std::vector<int>& segments);
// The same for the whole wire holding segment s; set_line is scratch.
void Round_Wire_Heights(const EditorEnv& w, int s);

} // namespace veltro
