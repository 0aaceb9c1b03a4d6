/*
 * Compares the circuit file's number conversions with slower, plainer ones. Written text is held
 * against a reference built on snprintf, and read values against std::from_chars, over fixed edge
 * values, dense grids and seeded random numbers. Small tables fix single results by hand: the
 * seven digits, the rounding and clamping of integers, and which texts are refused. The last test
 * writes, reads and writes again, which ties the two directions together.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "model/circuit_file_number.h"

namespace veltro {
namespace {

// The writer's number form written out plainly, through printf's rounding:
// the fast paths of Format_Real and Parse_Decimal must give exactly this.
std::string plain_format_real(double v) {
    if (!std::isfinite(v)) return "0";
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.6e", v);
    std::string_view s(buf);
    bool negative = s.front() == '-';
    if (negative) s.remove_prefix(1);
    // "%.6e" gives one digit, a point and six digits, so s[0] and the six after the point are the
    // seven significant digits. 1234.5678 becomes "1.234568e+03": digits 1234568, exp 3.
    std::string digits(1, s[0]);
    digits.append(s.substr(2, 6));
    int exp = std::atoi(s.data() + s.find('e') + 1);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    // Tested before the sign is used, so -0.0 gives "0" and not "-0".
    if (digits == "0") return "0";
    std::string out = negative ? "-" : "";
    int n = static_cast<int>(digits.size());
    if (exp < 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-exp - 1), '0');
        out += digits;
    } else if (exp >= n - 1) {
        out += digits;
        // 123456789 keeps the digits 1234568 with exp 8 and n 7, so two zeros fill the places down
        // to the units: 123456800.
        out.append(static_cast<std::size_t>(exp - (n - 1)), '0');
    } else {
        // The point falls inside the digits: with exp 3, 1234568 is split after four digits into
        // 1234.568.
        out.append(digits, 0, static_cast<std::size_t>(exp + 1));
        out += '.';
        out.append(digits, static_cast<std::size_t>(exp + 1));
    }
    return out;
}

TEST(CircuitFileNumber, RealsAreWrittenAndReadAsThePlainConversionsDo) {
    std::vector<double> values = {-0.0,
                                  9999999,
                                  9999999.5,
                                  10000000,
                                  12345678,
                                  -9999999.4,
                                  0.99999995,
                                  1e-8,
                                  4.9e-324,
                                  1e300,
                                  -1e300,
                                  32767.5,
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::infinity()};
    // Every half, quarter and tenth of the file's range as floats, as the
    // drawing holds its coordinates.
    for (int i = -32768 * 4; i <= 32767 * 4; ++i)
        values.push_back(static_cast<float>(i / 4.0));
    for (int i = -20000; i <= 20000; ++i)
        values.push_back(static_cast<float>(i / 10.0));
    std::mt19937_64 rng(28);
    std::uniform_real_distribution<double> any(-40000, 40000);
    for (int i = 0; i < 100000; ++i) {
        values.push_back(any(rng));
        values.push_back(static_cast<float>(any(rng)));
    }
    for (double v : values) {
        std::string text = Format_Real(v);
        ASSERT_EQ(text, plain_format_real(v)) << v;
        // The reader refuses texts this long, as the 41-digit text among the bad ones below shows;
        // 1e300, written as 301 digits, is checked for its text only.
        if (text.size() > 40) continue; // no number of the file
        double plain = 0;
        std::string_view body(text);
        bool negative = body.front() == '-';
        if (negative) body.remove_prefix(1);
        std::from_chars(body.data(), body.data() + body.size(), plain, std::chars_format::fixed);
        auto read = Parse_Decimal(text);
        ASSERT_TRUE(read.has_value()) << text;
        ASSERT_EQ(*read, negative ? -plain : plain) << text;
        ASSERT_EQ(std::signbit(*read), negative) << text;
    }
}

TEST(CircuitFileNumber, RealsHaveSevenSignificantDigitsAndNoTrailingZeros) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {3, "3"},
        {-3, "-3"},
        {30, "30"},
        {32767, "32767"},
        {0.5, "0.5"},
        {-0.25, "-0.25"},
        {12.3f, "12.3"},
        {1.6f, "1.6"},
        {9.8f, "9.8"},
        {1234.5678, "1234.568"},
        {0.000123456789, "0.0001234568"},
        {1e-7, "0.0000001"},
        {123456789, "123456800"}, // never an exponent
        {9.9999999, "10"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Format_Real(c.value), c.text) << c.value;
}

TEST(CircuitFileNumber, IntegersRoundHalvesToEvenAndStayInRange) {
    // 7.5 and 6.5 are equally far from two integers and go to the even one, 8 and 6. Values past
    // 16 bits are clamped to the nearer limit, and NaN gives 0.
    EXPECT_EQ(File_Int(7.5), 8);
    EXPECT_EQ(File_Int(6.5), 6);
    EXPECT_EQ(File_Int(-2.5), -2);
    EXPECT_EQ(File_Int(7.4999), 7);
    EXPECT_EQ(File_Int(1e9), 32767);
    EXPECT_EQ(File_Int(-1e9), -32768);
    EXPECT_EQ(File_Int(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(CircuitFileNumber, DecimalsAreReadWithOrWithoutTheLeadingZero) {
    struct Case {
        const char* text;
        double value;
    };
    // One side of the point may be empty but not both: ".5" and "5." are read, "." is not.
    const Case good[] = {{".5", 0.5}, {"0.5", 0.5}, {"-.5", -0.5},  {"+3", 3},       {"5.", 5},
                         {"007", 7},  {"-0", 0},    {"12.3", 12.3}, {"32767", 32767}};
    for (const Case& c : good) {
        auto v = Parse_Decimal(c.text);
        ASSERT_TRUE(v.has_value()) << c.text;
        EXPECT_DOUBLE_EQ(*v, c.value) << c.text;
    }
    for (const char* bad : {"", ".", "-", "1.2.3", "1e5", "0x10", " 1", "1 ", "abc", "1,5", "inf",
                            "nan", "--1", "12345678901234567890123456789012345678901"})
        EXPECT_FALSE(Parse_Decimal(bad).has_value()) << bad;
}

// Decimals of every length up to the longest field, with the point anywhere
// or nowhere, read exactly as the general conversion rounds them.
TEST(CircuitFileNumber, DecimalsReadAsTheGeneralConversionRoundsThem) {
    std::mt19937_64 rng(1254);
    for (int i = 0; i < 200000; ++i) {
        // Twenty digits go past what a double holds exactly (2^53, sixteen digits), so the
        // reader's rounding is put to work.
        const int digits = 1 + static_cast<int>(rng() % 20);
        std::string text;
        for (int d = 0; d < digits; ++d)
            text += static_cast<char>('0' + rng() % 10);
        // For 3 digits the remainder runs from 0 to 4, so point runs from -1 to 3: 0 puts the
        // point before the first digit and 3 after the last.
        const int point = static_cast<int>(rng() % (digits + 2)) - 1; // -1: no point
        if (point >= 0) text.insert(static_cast<std::size_t>(point), ".");
        double plain = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), plain,
                                         std::chars_format::fixed);
        ASSERT_EQ(ec, std::errc()) << text;
        // from_chars stops without an error at the first character it cannot use; checking end
        // makes sure that plain stands for the whole text.
        ASSERT_EQ(end, text.data() + text.size()) << text;
        const char* sign = rng() % 2 ? "-" : "";
        auto read = Parse_Decimal(sign + text);
        ASSERT_TRUE(read.has_value()) << sign << text;
        ASSERT_EQ(*read, *sign ? -plain : plain) << sign << text;
        // Zero and minus zero compare equal, so a text such as "-000" needs signbit to show a lost
        // sign.
        ASSERT_EQ(std::signbit(*read), *sign == '-') << sign << text;
    }
}

// Whatever the writer produces for a value in range reads back to a value
// that is written the same way.
TEST(CircuitFileNumber, WrittenRealsReadBackToTheSameText) {
    for (double v = -32768; v <= 32767; v += 0.37109375 * 17.3) {
        float f = static_cast<float>(v);
        std::string text = Format_Real(f);
        auto back = Parse_Decimal(text);
        ASSERT_TRUE(back.has_value()) << text;
        // Texts are compared, not floats: near 32000 seven digits leave two decimals while floats
        // lie 1/512 apart, so f and *back may differ.
        EXPECT_EQ(Format_Real(static_cast<float>(*back)), text);
    }
}

} // namespace
} // namespace veltro
