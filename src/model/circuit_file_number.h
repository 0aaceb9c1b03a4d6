#pragma once
// The number forms of the circuit file.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace veltro {

// Every number of the circuit file lies in the 16-bit range: indices are
// 16-bit, and image positions and segment heights are written as 16-bit
// integers, so coordinates share the range.
inline constexpr double kFileNumberMin = -32768;
inline constexpr double kFileNumberMax = 32767;

// A real as the file writes it: at most seven significant digits, no
// trailing zeros, no point for whole values, never an exponent.
std::string Format_Real(double v);
// The same text into `out`, which holds kRealChars; returns its length.
inline constexpr std::size_t kRealChars = 336;
std::size_t Format_Real_To(char* out, double v);
// A value clamped into the file's range (NaN gives 0), so that no value in
// memory can make the writer produce a field the reader refuses.
inline double Clamp_File_Number(double v) {
    if (std::isnan(v)) return 0;
    if (v < kFileNumberMin) return kFileNumberMin;
    if (v > kFileNumberMax) return kFileNumberMax;
    return v;
}
// Clamped, then taken to the nearest integer, halves to even.
int Rounded_File_Int(double v);
inline int File_Int(double v) {
    // Whole numbers in range, as nearly every value is, need no rounding.
    if (v >= kFileNumberMin && v <= kFileNumberMax) {
        const int i = static_cast<int>(v);
        if (i == v) return i;
    }
    return Rounded_File_Int(v);
}

// A plain decimal number: an optional sign, then digits with an optional
// point (".5" and "0.5" alike). No exponent, no blanks. nullopt for any
// other text, and for texts too long to be a number of the file.
std::optional<double> Parse_Decimal(std::string_view text);

// Decimals of up to this many digits are exact as doubles digit for digit.
inline constexpr int kExactDigits = 15;
// A decimal of at most kExactDigits digits from its digits read as one whole
// number and how many of them follow the point (-1 for no point), rounded as
// the general conversion rounds it.
inline double Exact_Decimal(std::uint64_t digits, int fraction, bool negative) {
    // Both operands are exact doubles, so the one rounding of the division
    // is the correctly rounded decimal, as from_chars gives it.
    static constexpr double kPow10[kExactDigits + 1] = {
        1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    double v = static_cast<double>(digits);
    if (fraction > 0) v /= kPow10[fraction];
    return negative ? -v : v;
}

} // namespace veltro
