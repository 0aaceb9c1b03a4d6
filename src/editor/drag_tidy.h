#pragma once
// The tidying that follows a segment drag or a component's release: loops a
// wire now makes with itself become bends, and zero-length segments go.

namespace veltro {

struct EditorEnv;

// The release that ends a segment drag; the dragged segment is hot_line.
void Tidy_Segment_Drag(const EditorEnv& w);
// The release of component i's image in edit mode: its wires and, for a
// jog button or limit switch, its partner's.
void Tidy_Component_Release(const EditorEnv& w, int i);

} // namespace veltro
