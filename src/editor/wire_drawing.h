#pragma once
// Drawing a wire, elbow by elbow: the terminal marker, the press that starts
// a wire on a free terminal, the elbow that follows the pointer, and the
// press that adds an elbow to the open wire.

namespace veltro {

struct EditorEnv;

// On every move over the surface: shows the marker on the free terminal
// under the pointer, else hides it.
void Terminal_Marker(const EditorEnv& w, float X, float Y);
// The drawing press of the left button: starts a wire in the marker, or
// continues the open wire from where it was released.
void Wire_Press(const EditorEnv& w, float X, float Y);
// While the left button alone is held: the elbow runs horizontally to the
// pointer's x, then vertically to its y.
void Follow_Elbow(const EditorEnv& w, int Button, float X, float Y);

// There is room for `segments` more segments with their records.
bool Room_For_Segments(const EditorEnv& w, int segments);

} // namespace veltro
