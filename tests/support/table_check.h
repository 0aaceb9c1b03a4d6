#pragma once
// A strict check of the circuit tables, run by the editor's tests after
// every gesture: every reference two-sided, wires as chains of axis-parallel
// segments that meet end to end, rail ends between the rails' top and foot,
// junction and rail lists, free stacks disjoint from the indices in use,
// hover indices on existing objects.

#include <string>
#include <vector>

#include "app/workbench.h"

namespace veltro::test {

struct CheckOptions {
    bool open_ends_ok = false; // a wire may end on nothing (it is being drawn)
};

// One line per fault; empty when the tables are sound.
std::vector<std::string> Table_Faults(const Workbench& w, CheckOptions o = {});

// For EXPECT_EQ(Faults_Text(w), "").
std::string Faults_Text(const Workbench& w, CheckOptions o = {});

} // namespace veltro::test
