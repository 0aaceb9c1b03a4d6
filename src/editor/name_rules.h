#pragma once
// The rules of component names and relay times as the property editors
// apply them.

#include <optional>
#include <string>
#include <string_view>

namespace veltro {

// Names are stored upper-case: ASCII letters and the lower-case letters of
// Windows-1254 (Turkish ı becomes I, i becomes I as in English).
std::string Upper_Name(std::string_view utf8);
// Number of characters (code points) of a UTF-8 text.
int Utf8_Length(std::string_view utf8);
// The first n characters of a UTF-8 text.
std::string Utf8_Prefix(std::string_view utf8, int n);

// The relay time a typed text stands for: the absolute value of its leading
// number, as the single-precision value the relays count with; nullopt when
// it is too large to be one.
std::optional<float> Typed_Time(std::string_view text);
// A time in its shortest decimal form without exponent ("4", "2.5", "0.3").
std::string Shortest_Time(float t);

} // namespace veltro
