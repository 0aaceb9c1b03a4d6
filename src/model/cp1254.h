#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace veltro {

// Circuit files are stored in Windows-1254 (Turkish 8-bit); the program works in UTF-8.

// UTF-8 -> CP1254; nullopt if a character has no CP1254 byte or the UTF-8 is invalid.
std::optional<std::string> utf8_to_cp1254(std::string_view utf8);

// CP1254 -> UTF-8. The bytes CP1254 leaves undefined (0x81, 0x8D, 0x8E, 0x8F, 0x90, 0x9D,
// 0x9E) become the control characters U+0081 ... U+009E, which map back to the same bytes.
std::string cp1254_to_utf8(std::string_view bytes);

bool cp1254_representable(std::string_view utf8);

// The length of the well-formed UTF-8 character at s[i], 0 when the bytes there are none.
std::size_t utf8_char_length(std::string_view s, std::size_t i);

} // namespace veltro
