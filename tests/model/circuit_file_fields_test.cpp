// Number fields of the circuit file: every text reads to the same value, or
// is refused with the same message and line, wherever it stands in a line,
// whatever ends the lines, and whether or not the reader looked at the field
// before taking it.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "model/circuit_file_fields.h"

namespace veltro {
namespace {

enum class Take { Whole, Real, IntegerPart };

// What taking one field gives: the value's bits, or the refusal.
struct Outcome {
    double value = 0;
    bool negative = false;
    int line = 0; // of the field, or of the refusal
    std::string error;
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

std::ostream& operator<<(std::ostream& os, const Outcome& o) {
    if (!o.error.empty()) return os << "line " << o.line << ": " << o.error;
    return os << o.value << (o.negative ? " (negative)" : "") << " on line " << o.line;
}

double take(FieldReader& in, Take how) {
    switch (how) {
    case Take::Whole:
        return in.whole();
    case Take::Real:
        return in.real();
    case Take::IntegerPart:
        return in.integer_part(-32768, 32767);
    }
    return 0;
}

// A file in which the field under test is the second one read.
struct Layout {
    const char* what;
    std::function<std::string(const std::string&)> bytes;
    int line;             // of the field under test
    bool peek = false;    // the reader looks at the field before taking it
    bool blank_ok = true; // a blank field stands alone on no line of its own
};

const Layout kLayouts[] = {
    {"mid-line", [](const std::string& t) { return "1," + t + ",9\r\n"; }, 1},
    {"line end, CR LF", [](const std::string& t) { return "1," + t + "\r\n2\r\n"; }, 1},
    {"file end", [](const std::string& t) { return "1," + t; }, 1},
    {"own line after a blank one", [](const std::string& t) { return "1\r\n \t\r\n" + t + "\r\n"; },
     3, false, false},
    {"own line, LF", [](const std::string& t) { return "1\n\n" + t + "\n2\n"; }, 3, false, false},
    {"own line, CR", [](const std::string& t) { return "1\r\r" + t + "\r2"; }, 3, false, false},
    {"own line, looked at first", [](const std::string& t) { return "1\r\n\r\n" + t + "\r\n"; }, 3,
     true, false},
    {"mid-line, looked at first", [](const std::string& t) { return "1," + t + ",9"; }, 1, true},
};

Outcome Read_Second(const Layout& layout, const std::string& text, Take how) {
    const std::string bytes = layout.bytes(text);
    FieldReader in(bytes);
    in.section("test");
    Outcome o;
    try {
        in.whole();
        if (layout.peek) in.at_end();
        const double v = take(in, how);
        o.value = v;
        o.negative = std::signbit(v);
        o.line = in.line();
    } catch (const FileFailure& f) {
        o.line = f.error.line;
        o.error = f.error.text;
    }
    return o;
}

struct Case {
    const char* text;
    Take how;
    double value;        // when accepted
    const char* refusal; // the message, else nullptr
};

constexpr double kNegZero = -0.0;

TEST(CircuitFileFields, NumberTextsReadTheSameWhereverTheyStand) {
    const std::string long_zeros(40, '0');
    const Case cases[] = {
        // Signs and leading zeros.
        {"7", Take::Whole, 7, nullptr},
        {"-7", Take::Whole, -7, nullptr},
        {"+7", Take::Whole, 7, nullptr},
        {"007", Take::Whole, 7, nullptr},
        {"-0", Take::Whole, 0, nullptr},
        {"-0", Take::Real, kNegZero, nullptr},
        {"-0.0", Take::Real, kNegZero, nullptr},
        // Blanks around a field are no part of it.
        {" 7", Take::Whole, 7, nullptr},
        {"7\t", Take::Whole, 7, nullptr},
        {" \t-12.5 ", Take::Real, -12.5, nullptr},
        // Fractions in whole fields: nearest, halves to even; the integer part truncates.
        {"2.5", Take::Whole, 2, nullptr},
        {"3.5", Take::Whole, 4, nullptr},
        {"-2.5", Take::Whole, -2, nullptr},
        {"2.4999999", Take::Whole, 2, nullptr},
        {".5", Take::Whole, 0, nullptr},
        {"5.", Take::Whole, 5, nullptr},
        {"-7.9", Take::IntegerPart, -7, nullptr},
        {"32767.9", Take::IntegerPart, 32767, nullptr},
        // Reals round as the float they are kept in.
        {"12.3", Take::Real, static_cast<float>(12.3), nullptr},
        {"-.25", Take::Real, -0.25, nullptr},
        {"0.1234567", Take::Real, static_cast<float>(0.1234567), nullptr},
        {"1.23456789012345", Take::Real, static_cast<float>(1.23456789012345), nullptr},
        {"1.234567890123456", Take::Real, static_cast<float>(1.234567890123456), nullptr},
        {"0.000000000000000000001", Take::Real, static_cast<float>(1e-21), nullptr},
        // The edges of the 16-bit range.
        {"32767", Take::Whole, 32767, nullptr},
        {"-32768", Take::Whole, -32768, nullptr},
        {"32767.4", Take::Whole, 32767, nullptr},
        {"32767.5", Take::Whole, 0, "\"32767.5\" is out of range (-32768 to 32767)."},
        {"32768", Take::Whole, 0, "\"32768\" is out of range (-32768 to 32767)."},
        {"-32769", Take::Whole, 0, "\"-32769\" is out of range (-32768 to 32767)."},
        {"-32768.5", Take::Real, 0, "\"-32768.5\" is out of range (-32768 to 32767)."},
        {"32768", Take::IntegerPart, 0, "\"32768\" is out of range (-32768 to 32767)."},
        // Huge values: nine digits, ten, past fifteen, past a double's digits.
        {"123456789", Take::Whole, 0, "\"123456789\" is out of range (-32768 to 32767)."},
        {"-1234567890", Take::Whole, 0, "\"-1234567890\" is out of range (-32768 to 32767)."},
        {"1234567890123456", Take::Whole, 0,
         "\"1234567890123456\" is out of range (-32768 to 32767)."},
        {"99999999999999999999999999999999999999", Take::Real, 0,
         "\"999999999999999999999999...\" is out of range (-32768 to 32767)."},
        {"00000000000000000000000000000000000000007", Take::Whole, 0,
         "\"000000000000000000000000...\" is not a number."},
        // Texts that are no number of the file.
        {"1e5", Take::Whole, 0, "\"1e5\" is not a number."},
        {"1E5", Take::Real, 0, "\"1E5\" is not a number."},
        {"1.5e1", Take::Real, 0, "\"1.5e1\" is not a number."},
        {"0x10", Take::Whole, 0, "\"0x10\" is not a number."},
        {"inf", Take::Real, 0, "\"inf\" is not a number."},
        {"nan", Take::Real, 0, "\"nan\" is not a number."},
        {"1.2.3", Take::Whole, 0, "\"1.2.3\" is not a number."},
        {"--1", Take::Whole, 0, "\"--1\" is not a number."},
        {"+-4", Take::Whole, 0, "\"+-4\" is not a number."},
        {"- 4", Take::Whole, 0, "\"- 4\" is not a number."},
        {"4 5", Take::Whole, 0, "\"4 5\" is not a number."},
        {"-", Take::Whole, 0, "\"-\" is not a number."},
        {".", Take::Real, 0, "\".\" is not a number."},
        {"7x", Take::Whole, 0, "\"7x\" is not a number."},
        {"\x81", Take::Whole, 0, "\"\xC2\x81\" is not a number."},
        {"", Take::Whole, 0, "a number is missing."},
        {"  ", Take::Real, 0, "a number is missing."},
        {"\"3\"", Take::Whole, 0, "a number was expected, not the text \"3\"."},
        {" \"3\" ", Take::Real, 0, "a number was expected, not the text \"3\"."},
        {"3\"", Take::Whole, 0, "a field holds a quote but does not begin with one."},
        {"\"3", Take::Whole, 0, "a string has no closing quote."},
        {"\"3\"4", Take::Whole, 0, "unexpected text after a string."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        const bool blank = std::string(c.text).find_first_not_of(" \t") == std::string::npos;
        for (const Layout& layout : kLayouts) {
            if (blank && !layout.blank_ok) continue;
            SCOPED_TRACE(layout.what);
            Outcome want;
            want.line = layout.line;
            if (c.refusal) {
                want.error = c.refusal;
            } else {
                want.value = c.value;
                want.negative = std::signbit(c.value);
            }
            EXPECT_EQ(Read_Second(layout, c.text, c.how), want);
        }
    }
}

// Where a file ends early the message names the line after the last, with
// CR LF, LF or CR line ends and blank lines at the end.
TEST(CircuitFileFields, TheEndOfTheFileIsTheLineAfterTheLast) {
    struct End {
        const char* bytes;
        int line;
    };
    const End ends[] = {{"1", 2},         {"1\r\n", 2},   {"1\n", 2},       {"1\r", 2},
                        {"1\r\n\r\n", 3}, {"1\r\n  ", 3}, {"1\n\r\n\r", 4}, {"\r\n\r\n1,2", 4}};
    for (const End& e : ends) {
        SCOPED_TRACE(e.bytes);
        FieldReader in(e.bytes);
        in.section("motor line");
        try {
            while (true)
                in.whole();
        } catch (const FileFailure& f) {
            EXPECT_EQ(f.error.line, e.line);
            EXPECT_EQ(f.error.text, "the file ends in the motor line.");
        }
    }
}

} // namespace
} // namespace veltro
