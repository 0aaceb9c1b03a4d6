#pragma once
// Generated circuits for the compiler's tests and benchmark.

#include <vector>

#include "circuit_builder.h"

namespace veltro::test {

// Banks of parallel contacts in series between the rails, ending in one
// contactor: every contact of bank i joins bank i + 1 at one junction.
// Ways: the product of the bank sizes.
struct BankCircuit {
    std::vector<std::vector<int>> banks;
    int coil = 0;
};
BankCircuit Bank_Circuit(CircuitBuilder& b, const std::vector<int>& sizes);

// A stop button from the left rail to a junction, and from there `rungs`
// contactors in parallel to the right rail.
struct RungCircuit {
    int stop = 0;
    std::vector<int> coils;
};
RungCircuit Rung_Circuit(CircuitBuilder& b, int rungs);

} // namespace veltro::test
