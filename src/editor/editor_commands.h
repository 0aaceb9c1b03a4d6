#pragma once
// The editor's share of the window's commands: placing from the tool bar,
// Delete and clearing the marks.

#include "editor/deletion.h"
#include "editor/hover.h"
#include "editor/placement.h"
#include "editor/properties.h"
#include "editor/selection.h"
