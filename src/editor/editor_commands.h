#pragma once

#include "editor/hover.h"
#include "editor/placement.h"

namespace veltro {

struct EditorEnv;

// Deletes what is selected.
void Button_del(const EditorEnv& w);
// Clears every selection mark.
void Deselect(const EditorEnv& w);

} // namespace veltro
