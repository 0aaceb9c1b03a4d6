#pragma once

namespace veltro {

// Run-time state of the operator's actions.
struct SimState {
    int held_k = 0; // state of the last right-pressed button at the press
};

} // namespace veltro
