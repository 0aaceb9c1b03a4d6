#pragma once
// The optional last section of a circuit file: the hidden faults of a
// fault-finding lesson and the salted hash of its teacher's password. It is
// scrambled so that a student reading the file sees no fault in plain text;
// it is no cipher and keeps no determined reader out.

#include <optional>
#include <string>
#include <string_view>

#include "model/hidden_faults.h"

namespace veltro {

// The section's first field; no coil name of a file ever was this.
inline constexpr std::string_view kFaultSectionMark = "~hidden-faults~";

// The faults and the lock (the password's salted hash, "" for none) as the
// section's second field: printable ASCII, the same bytes for the same faults.
std::string Seal_Faults(const HiddenFaults& faults, const std::string& lock);

// The faults and lock of a sealed field; the reason when it is not one.
std::optional<std::string> Open_Faults(std::string_view sealed, HiddenFaults& faults,
                                       std::string& lock);

} // namespace veltro
