#pragma once
// The release of a wire being drawn: the targets it can end on, tested in a
// fixed order (a hot junction, a segment split at the preview dot, a
// component terminal, the left rail, the right rail). A release on none of
// them ends on the nearest free terminal within half a unit; one that meets
// nothing at all, or a target that is full, leaves the wire open.

namespace veltro {

struct EditorEnv;

// Ends the wire on the first target that takes it and tidies it. A target
// whose list or table is full shows why and leaves the wire open.
void Wire_Release(const EditorEnv& w, float X, float Y);

} // namespace veltro
