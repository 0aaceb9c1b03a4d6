#pragma once
// Run > Name the Fault: the student clicks the part thought faulty, chooses
// the kind and is told right or wrong; when every fault is found, or the
// student gives up, the report with the score follows.

#include <string>
#include <vector>

#include "model/hidden_faults.h"

namespace veltro {

class Workbench;

// Whether Name the Fault and Give Up are offered: in a run of a circuit
// that hides faults, until the search is over.
bool Diagnosis_Open(const Workbench& w);
void Name_The_Fault(Workbench& w);
// Judges the guess and tells the student; true when the search is over.
bool Judge_Named_Fault(Workbench& w, const HiddenFault& guess);
void Give_Up_Diagnosis(Workbench& w);

// The report, one line each, in the interface language.
std::vector<std::string> Diagnosis_Report(Workbench& w);

} // namespace veltro
