#pragma once
// Undo and redo: one step per gesture as the student sees it, kept as what
// the circuit file holds of the state after each gesture (taken without
// writing the text, and put back without reading it).

#include <string>

#include "model/circuit_file_data.h"

namespace veltro {

class Workbench;

// The circuit file's text of the document as it stands, without what only a
// save changes (the stamp). The writer takes the drawing at rest, so what the
// pointer or a mark changes is no step.
std::string Snapshot_Text(Workbench& w);
// The same as the history keeps it: what reading that text gives.
CircuitFileData Snapshot_Data(Workbench& w);

// True while a gesture is under way: a wire is drawn, a component follows the
// cursor, a mouse button is held on the drawing, or the window is in run
// mode. Nothing is recorded or undone then.
bool Gesture_Open(const Workbench& w);

// After an event that may have ended a gesture: records a step when what the
// file holds changed in what it shows (not only in the indices holding it).
// Returns true when a step was recorded.
bool Record_Gesture_End(Workbench& w);
// New and Open: the history starts afresh from the document shown.
void Reset_History(Workbench& w);
// A save wrote the document as it stands.
void Note_Saved(Workbench& w);

void Edit_Undo(Workbench& w);
void Edit_Redo(Workbench& w);
// The Edit menu's and the two tool bar buttons' enabled states.
void Sync_Undo_Controls(Workbench& w);

} // namespace veltro
