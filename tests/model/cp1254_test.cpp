#include "model/cp1254.h"

#include <gtest/gtest.h>

#include <string>

namespace veltro {
namespace {

TEST(Cp1254, EveryByteRoundTrips) {
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        const std::string byte(1, static_cast<char>(b));
        const std::string utf8 = cp1254_to_utf8(byte);
        EXPECT_NE(utf8, "\xEF\xBF\xBD");
        EXPECT_EQ(utf8_to_cp1254(utf8), byte);
        EXPECT_TRUE(cp1254_representable(utf8));
    }
}

// The code page leaves seven bytes undefined; they read as the control
// characters of the same number, so that a name holding one is kept.
TEST(Cp1254, UndefinedBytesReadAsTheirControlCharacters) {
    const std::string bytes("\x81\x8D\x8E\x8F\x90\x9D\x9E", 7);
    EXPECT_EQ(cp1254_to_utf8(bytes), "\xC2\x81\xC2\x8D\xC2\x8E\xC2\x8F\xC2\x90\xC2\x9D\xC2\x9E");
    EXPECT_FALSE(cp1254_representable("\xEF\xBF\xBD"));
}

struct Mapping {
    const char* utf8;
    unsigned char byte;
};

// The Turkish letters, the Latin-1 positions CP1254 reuses for them, and samples of the
// 0x80-0x9F block where CP1254 differs from ISO-8859-9.
TEST(Cp1254, CharactersMapToTheirBytes) {
    const Mapping cases[] = {
        {"ç", 0xE7}, {"ğ", 0xF0}, {"ı", 0xFD}, {"İ", 0xDD}, {"ö", 0xF6},        {"ş", 0xFE},
        {"ü", 0xFC}, {"Ç", 0xC7}, {"Ğ", 0xD0}, {"Ö", 0xD6}, {"Ş", 0xDE},        {"Ü", 0xDC},
        {"€", 0x80}, {"‚", 0x82}, {"ˆ", 0x88}, {"Š", 0x8A}, {"Œ", 0x8C},        {"‘", 0x91},
        {"”", 0x94}, {"—", 0x97}, {"™", 0x99}, {"Ÿ", 0x9F}, {"\xC2\xA0", 0xA0}, {"ÿ", 0xFF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        const std::string byte(1, static_cast<char>(c.byte));
        EXPECT_EQ(utf8_to_cp1254(c.utf8), byte);
        EXPECT_EQ(cp1254_to_utf8(byte), c.utf8);
    }
}

TEST(Cp1254, MixedTextConvertsBothWays) {
    const std::string utf8 = std::string("Yıldız-Üçgen\tK1 = 0\r\n") + '\0' + "Şğİ";
    const std::string bytes =
        std::string("Y\xFDld\xFDz-\xDC\xE7gen\tK1 = 0\r\n") + '\0' + "\xDE\xF0\xDD";
    EXPECT_EQ(utf8_to_cp1254(utf8), bytes);
    EXPECT_EQ(cp1254_to_utf8(bytes), utf8);
    EXPECT_EQ(utf8_to_cp1254(""), "");
}

TEST(Cp1254, RefusesWhatItCannotEncode) {
    const char* cases[] = {
        "漢",                  // CJK
        "ok \xF0\x9F\x98\x80", // emoji, after valid text
        // Latin-1 letters displaced by the Turkish ones
        "Ð", "Ý", "Þ", "ð", "ý", "þ",
        "Ž",                // in Windows-1252 but not here
        "\x80",             // stray continuation byte
        "ab\xC3",           // sequence cut off at the end
        "\xC3(",            // missing continuation byte
        "\xC0\xAF",         // overlong '/'
        "\xE0\x83\xA7",     // overlong 'ç'
        "\xED\xA0\x80",     // UTF-16 surrogate
        "\xF4\x90\x80\x80", // past U+10FFFF
        "\xFF",             // never valid in UTF-8
        "\xE7",             // a CP1254 byte is not UTF-8
    };
    for (const char* s : cases) {
        SCOPED_TRACE(s);
        EXPECT_EQ(utf8_to_cp1254(s), std::nullopt);
        EXPECT_FALSE(cp1254_representable(s));
    }
}

} // namespace
} // namespace veltro
