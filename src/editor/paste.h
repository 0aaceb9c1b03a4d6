#pragma once
// Paste and Duplicate: a copied part of a drawing (circuit-file text, as
// Copy writes it) joins the drawing and follows the pointer like a placed
// component until a click on the grid sets it down; Escape takes it out.

#include <string_view>

namespace veltro {

struct EditorEnv;

// Reads `text`, and when it fits the tables puts its objects into the
// drawing under (X, Y), following the pointer. Refuses with a message and
// changes nothing when the text is no copied drawing or would not fit.
// Names that a coil, button or lamp of the drawing already bears become
// "Label"; a contact keeps its link when the drawing has its coil. False when
// nothing was pasted.
bool Paste_Circuit_Text(const EditorEnv& w, std::string_view text, float X, float Y);

// The Edit menu's Paste (the clipboard's copied drawing) and Duplicate (the
// marks, leaving the clipboard as it is), both at the pointer's last place.
void Edit_Paste(const EditorEnv& w);
void Edit_Duplicate(const EditorEnv& w);

// The pasted group moves so that its first component's image lies in the
// grid cell under (X, Y); wire ends on a rail stay on it.
void Paste_Follow(const EditorEnv& w, float X, float Y);
// The click on the group: sets it down, unless it lies over what it would
// look joined to, or a wire of it would miss its rail.
void Paste_Set_Down(const EditorEnv& w);
// Escape: the group goes and the tables are as they were before the paste.
void Paste_Abandon(const EditorEnv& w);

} // namespace veltro
