/*
 * Checks how circuit files turn numbers into text and back. Format_Real writes reals, File_Int
 * fits a value into the integer range and Parse_Decimal reads a field or returns nothing. Tables
 * cover the edge cases of each, and a last sweep joins writer and reader in a round trip.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/circuit_file_number.h"

namespace veltro {
namespace {

TEST(CircuitFileNumber, RealsHaveSevenSignificantDigitsAndNoTrailingZeros) {
    struct Case {
        double value;
        const char* text;
    };
    // Seven digits are few enough to hide float noise, so 12.3f still gives 12.3. In 1234.5678
    // four digits stand before the point, which leaves three after it.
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

// Ties go to the even neighbour, so 7.5 and 6.5 become 8 and 6. Values out of range stop at its
// ends, and NaN becomes 0.
TEST(CircuitFileNumber, IntegersRoundHalvesToEvenAndStayInRange) {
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
    const Case good[] = {{".5", 0.5}, {"0.5", 0.5}, {"-.5", -0.5},  {"+3", 3},       {"5.", 5},
                         {"007", 7},  {"-0", 0},    {"12.3", 12.3}, {"32767", 32767}};
    for (const Case& c : good) {
        auto v = Parse_Decimal(c.text);
        ASSERT_TRUE(v.has_value()) << c.text;
        EXPECT_DOUBLE_EQ(*v, c.value) << c.text;
    }
    // Unlike strtod, the reader takes no exponent, hexadecimal form, surrounding blank, "inf" or
    // "nan".
    for (const char* bad : {"", ".", "-", "1.2.3", "1e5", "0x10", " 1", "1 ", "abc", "1,5", "inf",
                            "nan", "--1", "12345678901234567890123456789012345678901"})
        EXPECT_FALSE(Parse_Decimal(bad).has_value()) << bad;
}

// Whatever the writer produces for a value in range reads back to a value
// that is written the same way.
TEST(CircuitFileNumber, WrittenRealsReadBackToTheSameText) {
    // The step is about 6.42, which gives some ten thousand values with varied fractions. Texts
    // are compared because seven digits do not always identify a float exactly.
    for (double v = -32768; v <= 32767; v += 0.37109375 * 17.3) {
        float f = static_cast<float>(v);
        std::string text = Format_Real(f);
        auto back = Parse_Decimal(text);
        ASSERT_TRUE(back.has_value()) << text;
        EXPECT_EQ(Format_Real(static_cast<float>(*back)), text);
    }
}

} // namespace
} // namespace veltro
