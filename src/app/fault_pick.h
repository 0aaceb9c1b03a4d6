#pragma once
// Choosing a fault on the drawing: the teacher picks the part that is to be
// faulty, the student the part thought faulty. A click on a component or a
// wire (or an empty place, for a lost phase) ends the pick; the window then
// offers the kinds of fault that fit what was clicked.

#include <vector>

#include "model/hidden_faults.h"

namespace veltro {

class Workbench;

enum class PickFor { None, Teacher, Student };

struct FaultPick {
    PickFor mode = PickFor::None;
    bool picked = false;                // a click chose; the window offers `choices`
    PickFor picked_for = PickFor::None; // whose click it was
    std::vector<HiddenFault> choices;   // what fits the clicked place, in kind order
    bool swallow = false;               // the rest of the picking click reaches nobody
};

void Start_Fault_Pick(Workbench& w, PickFor mode);
void Cancel_Fault_Pick(Workbench& w);

// A click while picking; false when no pick is under way (the click goes on
// to the editor or the run). A teacher picks while editing, a student in a
// run; a pick the mode no longer fits is dropped.
bool Fault_Pick_Component(Workbench& w, int k);
bool Fault_Pick_Point(Workbench& w, float x, float y);

// The faults that fit component k: one per kind (a time relay's with no time yet).
std::vector<HiddenFault> Faults_Fitting_Component(const Workbench& w, int k);
// The in-use segment within reach of the point (in grid units); 0 for none.
int Segment_At(const Workbench& w, float x, float y);

// What the pick leaves for the window: the choices, taken once.
std::vector<HiddenFault> Take_Fault_Choices(Workbench& w);

} // namespace veltro
