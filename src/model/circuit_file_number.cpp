/*
 * Converts between doubles and the plain decimal text of the circuit file, and brings values into
 * its number range. Formatting does not clamp; that is a separate step.
 */
#include "model/circuit_file_number.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "model/circuit_records.h"

namespace veltro {

namespace {

// Longer fields are no number the file can hold; the bound also keeps every
// accepted text well inside the range of a double.
constexpr std::size_t kMaxNumberLength = 40;

} // namespace

std::string Format_Real(double v) {
    if (!std::isfinite(v)) return "0";
    // The seven significant digits and the exponent, correctly rounded.
    char buf[48];
    // The text has a fixed shape, one digit, a point, six digits and an exponent, which the
    // slicing below relies on. 123.45 gives 1.234500e+02, so the digits become 12345 with exponent
    // 2 and the result is 123.45. For 0.05 the exponent -2 puts one zero after the point, and 1200
    // gets two zeros after its digits 12.
    std::snprintf(buf, sizeof buf, "%.6e", v);
    std::string_view s(buf);
    bool negative = s.front() == '-';
    if (negative) s.remove_prefix(1);
    std::string digits(1, s[0]);
    digits.append(s.substr(2, 6));
    int exp = std::atoi(s.data() + s.find('e') + 1);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    // Returning here also drops the sign of a negative zero.
    if (digits == "0") return "0";

    std::string out = negative ? "-" : "";
    int n = static_cast<int>(digits.size());
    if (exp < 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-exp - 1), '0');
        out += digits;
    } else if (exp >= n - 1) {
        out += digits;
        out.append(static_cast<std::size_t>(exp - (n - 1)), '0');
    } else {
        out.append(digits, 0, static_cast<std::size_t>(exp + 1));
        out += '.';
        out.append(digits, static_cast<std::size_t>(exp + 1));
    }
    return out;
}

double Clamp_File_Number(double v) {
    // Tested first because comparisons with NaN are false, so it would pass both limits unchanged.
    if (std::isnan(v)) return 0;
    if (v < kFileNumberMin) return kFileNumberMin;
    if (v > kFileNumberMax) return kFileNumberMax;
    return v;
}

int File_Int(double v) {
    return round_even(Clamp_File_Number(v));
}

std::optional<double> Parse_Decimal(std::string_view text) {
    if (text.empty() || text.size() > kMaxNumberLength) return std::nullopt;
    std::string_view body = text;
    // from_chars accepts no plus sign, so the sign is taken off here and a minus is applied at the
    // end. A second sign fails in the loop.
    if (body.front() == '+' || body.front() == '-') body.remove_prefix(1);
    int digits = 0, points = 0;
    for (char ch : body) {
        if (ch >= '0' && ch <= '9')
            ++digits;
        else if (ch == '.')
            ++points;
        else
            return std::nullopt;
    }
    if (digits == 0 || points > 1) return std::nullopt;
    double v = 0;
    auto [end, ec] =
        std::from_chars(body.data(), body.data() + body.size(), v, std::chars_format::fixed);
    if (ec != std::errc() || end != body.data() + body.size()) return std::nullopt;
    return text.front() == '-' ? -v : v;
}

} // namespace veltro
