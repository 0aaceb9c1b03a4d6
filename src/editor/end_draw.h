#pragma once
// Tidying a finished wire: jogs shorter than one unit between two parallel
// legs are flattened, zero-length segments removed, and every segment takes
// the look of a finished wire.

namespace veltro {

struct EditorEnv;

// Finishes the wire held in set_line and returns the editor to idle.
void End_Draw(const EditorEnv& w);

} // namespace veltro
