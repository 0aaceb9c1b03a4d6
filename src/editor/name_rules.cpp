/*
 * Turns typed names and relay times into the form the circuit keeps, and times back into text. The
 * name functions work on code points: UTF-8 is decoded, then mapped, counted or cut, and encoded
 * again where text is returned, so a cut falls between characters and not inside one.
 */
#include "editor/name_rules.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "model/val.h"

namespace veltro {

namespace {

std::vector<char32_t> decode(std::string_view s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length. For C4 B1, 0xC4 >> 5 is 6, so two bytes; the mask 0x1F
        // leaves 4, and (4 << 6) | 0x31 is 0x131. Other lead bytes, and sequences the text's end
        // cuts short, count as one character with the byte's own value.
        int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
        if (i + static_cast<std::size_t>(len) > s.size()) len = 1;
        char32_t cp = len == 1 ? b : b & (0x7F >> len);
        for (int n = 1; n < len; ++n)
            cp =
                (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(n)]) & 0x3F);
        out.push_back(cp);
        i += static_cast<std::size_t>(len);
    }
    return out;
}

void encode(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char32_t upper(char32_t cp) {
    if (cp >= U'a' && cp <= U'z') return cp - 0x20;
    // 0xF7 is the division sign, which has no capital. 0xFF is left to the switch because its
    // capital lies outside this block.
    if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) return cp - 0x20; // à..þ
    switch (cp) {
    case 0x131: // ı
        return U'I';
    case 0x11F: // ğ
        return 0x11E;
    case 0x15F: // ş
        return 0x15E;
    case 0x153: // œ
        return 0x152;
    case 0x161: // š
        return 0x160;
    case 0xFF: // ÿ
        return 0x178;
    default:
        return cp;
    }
}

} // namespace

std::string Upper_Name(std::string_view utf8) {
    std::string out;
    for (char32_t cp : decode(utf8))
        encode(upper(cp), out);
    return out;
}

int Utf8_Length(std::string_view utf8) {
    return static_cast<int>(decode(utf8).size());
}

std::string Utf8_Prefix(std::string_view utf8, int n) {
    std::string out;
    const auto cps = decode(utf8);
    for (std::size_t i = 0; i < cps.size() && static_cast<int>(i) < n; ++i)
        encode(cps[i], out);
    return out;
}

std::optional<float> Typed_Time(std::string_view text) {
    const auto t = static_cast<float>(std::fabs(Val(text)));
    // Tested after narrowing, since 1e39 fits a double but not a float.
    if (!std::isfinite(t)) return std::nullopt;
    return t;
}

std::string Shortest_Time(float t) {
    char buf[64];
    // With no precision given, to_chars writes the fewest digits that read back as the same float,
    // so 0.3f gives "0.3".
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, t, std::chars_format::fixed);
    if (ec != std::errc()) return "0";
    return std::string(buf, end);
}

} // namespace veltro
