#pragma once
// Why a file could not be read or written, in words of our own: the same
// words whatever the system's locale, and in both interface languages.

#include <span>
#include <string>

namespace veltro {

struct KnownReason {
    int err; // the system error it stands for; 0 for a reason of our own
    const char* english;
    const char* turkish;
};

// Every reason the program has words for.
std::span<const KnownReason> Known_Reasons();

// The English reason for the system error `err` (0 counts as an input/output
// error). The common ones are our own words; others are the system's.
std::string Reason_Of(int err);

// `reason` in language `lang` (0 English, 1 Turkish). A reason this program
// does not know (one of the system's own) stays as it is.
std::string Reason_In(const std::string& reason, int lang);

inline constexpr const char* kReasonNotRegular = "Not a regular file";
inline constexpr const char* kReasonTooLarge = "The file is too large for a circuit file";

} // namespace veltro
