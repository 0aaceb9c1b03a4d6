#pragma once
// Paints the schematic's notes (rung numbers, contact mirrors, references,
// terminal markings, the picked contact's frame) for the screen and paper.

#include <vector>

#include "editor/ladder_painter.h"
#include "schematic/schematic_notes.h"

class QPainter;

namespace veltro {

// `ink`: black on white, as on paper, whatever a run shows now.
void paintNotes(QPainter& p, const std::vector<Note>& notes, const LadderPaintOptions& o, bool ink);

} // namespace veltro
