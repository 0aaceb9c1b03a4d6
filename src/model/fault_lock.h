#pragma once
// The teacher's password of a fault-finding lesson, kept only as a salted,
// slow hash: "v1$<rounds>$<salt hex>$<hash hex>" (PBKDF2-HMAC-SHA-256). The
// file holds nothing the password can be read back from.

#include <string>
#include <string_view>

namespace veltro {

inline constexpr int kLockRounds = 20000;
inline constexpr std::size_t kLockSaltBytes = 16;

// A fresh random salt of kLockSaltBytes bytes.
std::string New_Lock_Salt();

// The lock for `password` with `salt` in `rounds` rounds.
std::string Make_Fault_Lock(std::string_view password, std::string_view salt,
                            int rounds = kLockRounds);

// Whether `password` opens `lock`, compared in constant time. A lock that is
// not one this program writes opens for no password.
bool Fault_Lock_Opens(std::string_view lock, std::string_view password);

} // namespace veltro
