#pragma once
// Teacher mode: the password that guards a file's hidden faults, and adding
// and removing them. Each change is one undo step and marks the document
// changed; a refused one changes nothing.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "model/hidden_faults.h"

namespace veltro {

class Workbench;

inline constexpr std::size_t kMostHiddenFaults = 20;

// Whether the file has a password yet; the first time Tools > Faults sets one.
bool Has_Fault_Password(const Workbench& w);
// Sets the password (its salted hash only); false for an empty one.
bool Set_Fault_Password(Workbench& w, std::string_view password);
bool Fault_Password_Opens(const Workbench& w, std::string_view password);

// The refusal in the interface language, or nullopt when the fault was added.
std::optional<std::string> Add_Hidden_Fault(Workbench& w, const HiddenFault& f);
// False when there is no such fault.
bool Remove_Hidden_Fault(Workbench& w, std::size_t index);

} // namespace veltro
