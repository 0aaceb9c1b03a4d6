#include "model/hidden_faults.h"

#include <array>

namespace veltro {

namespace {

constexpr std::array<const char*, kFaultKinds> kWords{
    "wire-broken",        "stuck-open",          "welded",     "coil-open",  "coil-stuck",
    "button-never-makes", "button-never-breaks", "lamp-burnt", "relay-time", "phase-lost",
    "main-contact-burnt"};

} // namespace

const char* Fault_Kind_Word(FaultKind kind) {
    return kWords[static_cast<std::size_t>(kind)];
}

std::optional<FaultKind> Fault_Kind_Of(std::string_view word) {
    for (std::size_t i = 0; i < kWords.size(); ++i)
        if (word == kWords[i]) return static_cast<FaultKind>(i);
    return std::nullopt;
}

} // namespace veltro
