#pragma once
// Escape while a wire is open: the wire goes, and the tables are as they
// were before its first press.

namespace veltro {

struct EditorEnv;

// Removes the open wire, its segments and every reference to them; nothing
// happens when no wire is being drawn.
void Abandon_Wire(const EditorEnv& w);

} // namespace veltro
