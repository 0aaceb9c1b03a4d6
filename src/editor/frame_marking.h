#pragma once
// Marking many objects at once: a frame dragged over the free surface, and
// Select All. Both mark as Ctrl-presses do, so a marked component takes the
// wires at its terminals and a marked segment its whole wire.

namespace veltro {

struct EditorEnv;

// A left press that started no wire and found nothing hot under the pointer
// (no terminal marker, segment, junction or rail handle) begins a frame.
void Frame_Press(const EditorEnv& w, int Shift, float X, float Y, bool free_surface);
void Frame_Follow(const EditorEnv& w, int Button, float X, float Y);
// Marks every component image wholly inside the frame and every segment and
// junction inside it; without Ctrl the earlier marks go first. A release
// where the press was marks nothing.
void Frame_Release(const EditorEnv& w, float X, float Y);

// Marks every component, segment and junction; nothing while a gesture is
// under way or in run mode.
void Select_All(const EditorEnv& w);

} // namespace veltro
