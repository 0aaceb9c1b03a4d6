#pragma once
// What a run lays over the drawing without changing it, for one run only:
// a lesson's welded contact conducts whatever its state, a burnt one never
// does. The cycle and the explanations consult it; Stop forgets it.

#include <map>
#include <set>
#include <string>

#include "model/hidden_faults.h"

namespace veltro {

class Circuit;

struct RunOverrides {
    std::map<int, bool> conducts;         // component index -> conducts, whatever its state
    std::set<int> broken_lines;           // segments that conduct nothing
    std::set<int> stuck_coils;            // coils that never drop out once pulled in
    std::map<int, std::string> set_times; // time relay -> the time it really runs
    std::set<int> burnt_mains;            // coils whose main contacts never close
    int lost_phase = 0;                   // 1, 2, 3 for R, S, T; 0 for none

    bool empty() const {
        return conducts.empty() && broken_lines.empty() && stuck_coils.empty() &&
               set_times.empty() && burnt_mains.empty() && lost_phase == 0;
    }
    // Whether the hidden fault at component i is what stops it conducting.
    bool overrides_component(int i) const { return conducts.count(i) != 0; }
};

// The overrides of the faults hidden in c; faults on parts no longer in use
// are left out.
RunOverrides Overrides_For(const Circuit& c, const HiddenFaults& faults);
// Whether the part a fault strikes is still in the drawing.
bool Fault_Part_In_Use(const Circuit& c, const HiddenFault& f);

} // namespace veltro
