/*
 * Maps fault kinds to and from their written words through one table, and decides which component
 * types a kind can strike. Both lookups use the enum value as the table position.
 */
#include "model/hidden_faults.h"

#include <array>

#include "model/circuit_records.h"

namespace veltro {

namespace {

// Same order as FaultKind. A missing last word would leave a null pointer that Fault_Kind_Of then
// compares with.
constexpr std::array<const char*, kFaultKinds> kWords{
    "wire-broken",        "stuck-open",          "welded",     "coil-open",  "coil-stuck",
    "button-never-makes", "button-never-breaks", "lamp-burnt", "relay-time", "phase-lost",
    "main-contact-burnt"};

} // namespace

const char* Fault_Kind_Word(FaultKind kind) {
    return kWords[static_cast<std::size_t>(kind)];
}

std::optional<FaultKind> Fault_Kind_Of(std::string_view word) {
    // The match is exact, so "Welded" finds nothing.
    for (std::size_t i = 0; i < kWords.size(); ++i)
        if (word == kWords[i]) return static_cast<FaultKind>(i);
    return std::nullopt;
}

bool Fault_Fits(FaultKind kind, int k_type) {
    switch (kind) {
    case FaultKind::StuckOpen:
    case FaultKind::Welded:
        return Is_Contact(k_type);
    case FaultKind::CoilOpen:
    case FaultKind::CoilStuck:
    case FaultKind::MainContactBurnt:
        return Is_Coil(k_type);
    case FaultKind::ButtonNeverMakes:
    case FaultKind::ButtonNeverBreaks:
        return k_type >= kStartButton && k_type <= kBorderKey;
    case FaultKind::LampBurnt:
        return k_type == kLamp;
    case FaultKind::RelayTime:
        return Is_Relay(k_type);
    case FaultKind::WireBroken:
    case FaultKind::PhaseLost:
        return false;
    }
    // Reached only by a value outside the enum; each named kind returns above.
    return false;
}

} // namespace veltro
