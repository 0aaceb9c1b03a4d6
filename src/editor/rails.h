#pragma once
// The rail handle: the lower end of the right rail, dragged to make the
// ladder longer or shorter and wider or narrower.

namespace veltro {

struct EditorEnv;

// A mouse move over the surface while neither drawing nor running: shows the
// sizing pointer and the rail frame on the handle, and drags the rails while
// the left button alone is held.
void Rail_Handle(const EditorEnv& w, int Button, float X, float Y);
// True where a press takes hold of the rail handle.
bool on_rail_handle(const EditorEnv& w, float X, float Y);

} // namespace veltro
