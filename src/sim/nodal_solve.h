#pragma once
// Potentials of a network of resistors with some nodes held at a voltage
// and a current fed into others: the meter's arithmetic.

#include <optional>
#include <vector>

namespace veltro {

struct Resistor {
    int a = 0, b = 0;
    double ohms = 0;
};

// Node potentials for `nodes` nodes. `held` gives the voltage of the nodes
// held by a source; `fed` the current (in amperes) into a node, indexed by
// node (shorter means 0). A node no resistor path joins to a held node has
// no potential (nullopt): it floats.
std::vector<std::optional<double>> Solve_Potentials(int nodes, const std::vector<Resistor>& parts,
                                                    const std::vector<std::optional<double>>& held,
                                                    const std::vector<double>& fed = {});

} // namespace veltro
