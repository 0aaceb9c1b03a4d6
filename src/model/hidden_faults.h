#pragma once
// The faults a teacher hides in a circuit for a fault-finding lesson. They
// change nothing in the drawing; a run lays them over it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veltro {

enum class FaultKind {
    WireBroken,        // part: a segment; it conducts nothing
    StuckOpen,         // part: a contact; it never closes
    Welded,            // part: a contact; it never opens
    CoilOpen,          // part: a coil; an open winding never pulls in
    CoilStuck,         // part: a coil; once pulled in, it never drops out
    ButtonNeverMakes,  // part: a button; its making contact never closes
    ButtonNeverBreaks, // part: a button; its breaking contact never opens
    LampBurnt,         // part: a lamp
    RelayTime,         // part: a time relay; it runs out after `seconds`
    PhaseLost,         // part: 1, 2, 3 for the phases R, S, T
    MainContactBurnt,  // part: a coil; its main contacts in the motor circuit never close
};

inline constexpr int kFaultKinds = 11;

struct HiddenFault {
    FaultKind kind = FaultKind::WireBroken;
    int part = 0;
    double seconds = 0; // RelayTime only

    bool operator==(const HiddenFault&) const = default;
};

using HiddenFaults = std::vector<HiddenFault>;

// The kind's word as veltro-check and the circuit file write it ("wire-broken").
const char* Fault_Kind_Word(FaultKind kind);
std::optional<FaultKind> Fault_Kind_Of(std::string_view word);

// Whether the kind can strike a component of type `k_type`; never for the
// kinds that strike a segment or a phase.
bool Fault_Fits(FaultKind kind, int k_type);

} // namespace veltro
