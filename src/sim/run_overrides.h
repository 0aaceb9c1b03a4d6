#pragma once
// What a run lays over the drawing without changing it, for one run only:
// a lesson's welded contact conducts whatever its state, a burnt one never
// does. The cycle and the explanations consult it; Stop forgets it.

#include <map>

namespace veltro {

struct RunOverrides {
    std::map<int, bool> conducts; // component index -> conducts, whatever its state

    bool empty() const { return conducts.empty(); }
};

} // namespace veltro
