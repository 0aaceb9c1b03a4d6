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

// `stages` pairs of parallel contacts in series from `from`, the last pair
// ending at a junction that leads nowhere: 2^stages paths into a dead end,
// none of which completes a way. Returns the contacts.
std::vector<int> Dead_Pairs(CircuitBuilder& b, const End& from, int stages);

// Banks of contacts with `stages` dead pairs from the left rail behind them:
// the search meets the dead pairs with the banks' ways in their slots, close
// to the last slot. The pairs lie on no way, so the compile ends with the
// coverage fault.
void Near_Limit_Circuit(CircuitBuilder& b, const std::vector<int>& banks, int stages);

// The largest drawing the tables hold: a stop button and 99 contactors in
// parallel rungs (every component), each rung's two wires zigzagging in
// half units, 32,375 segments in all. Built in the tables.
RungCircuit Full_Tables_Circuit(CircuitBuilder& b);

} // namespace veltro::test
