#pragma once

#include <cstdint>
#include <vector>

namespace veltro {

// Run-time state of the operator's actions.
struct SimState {
    int held_k = 0; // state of the last right-pressed button at the press

    // Per coil, in index order, the other components bearing its name: names
    // do not change while a run goes on, so they are listed once per compile.
    struct CoilFollowers {
        int coil = 0;
        std::vector<std::int16_t> followers;
    };
    std::vector<CoilFollowers> followers;
    unsigned followers_of = 0; // the compile they were listed for; 0 = none
};

} // namespace veltro
