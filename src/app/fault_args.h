#pragma once
// The faults of veltro-check --fault "KIND PART": read before the file is
// opened, tied to the circuit's parts after.

#include <optional>
#include <string>
#include <vector>

#include "model/hidden_faults.h"

namespace veltro {

class Circuit;

struct FaultArg {
    std::string text; // as written
    FaultKind kind = FaultKind::WireBroken;
    std::string part;   // a segment number, NAME, NAME#index or R|S|T
    double seconds = 0; // relay-time
};

// Reads one --fault argument; the reason when it cannot be read.
std::optional<std::string> Parse_Fault_Arg(const std::string& text, FaultArg& out);

// The hidden faults the arguments name in c; the reason for the first that
// names no part its kind can strike.
std::optional<std::string> Resolve_Faults(const Circuit& c, const std::vector<FaultArg>& args,
                                          HiddenFaults& out);

} // namespace veltro
