#pragma once
// Moving: a component dragged with its wires following like rubber bands,
// and a single wire segment dragged sideways.

namespace veltro {

struct EditorEnv;

// TYP 2: component T_index has moved and its terminal segment line_index
// follows the terminal. TYP 0 with T_index 0: segment line_index moves to the
// pointer. Any other request is refused with a message.
void Move_Object(const EditorEnv& w, int TYP, int T_index, int line_index);

// The edit-mode move over component image i (twips from its top-left
// corner): with the left button held the component is dragged.
void k_Drag(const EditorEnv& w, int i, int Button, int Shift, float X, float Y);

// Step of the surface's move: the segment under the pointer is dragged.
void Drag_Segment(const EditorEnv& w, int Button, int Shift);
// The release that ends a segment drag: hot_line is the segment the drag
// held, for the tidying that follows.
void Release_Dragged_Segment(const EditorEnv& w);

} // namespace veltro
