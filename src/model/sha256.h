#pragma once
// SHA-256, HMAC-SHA-256 and PBKDF2-HMAC-SHA-256, enough to keep a teacher's
// password as a salted, slow hash without a library.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace veltro {

using Sha256Digest = std::array<std::uint8_t, 32>;

Sha256Digest Sha256(std::string_view data);
Sha256Digest Hmac_Sha256(std::string_view key, std::string_view message);
// `length` bytes derived from the password and salt in `iterations` rounds.
std::string Pbkdf2_Sha256(std::string_view password, std::string_view salt, int iterations,
                          std::size_t length);

std::string To_Hex(std::string_view bytes);
// The bytes of lower- or upper-case hex; false for an odd length or a non-hex digit.
bool From_Hex(std::string_view hex, std::string& bytes);

} // namespace veltro
