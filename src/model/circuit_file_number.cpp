#include "model/circuit_file_number.h"

#include <charconv>
#include <cmath>

#include "model/circuit_records.h"

namespace veltro {

namespace {

// Longer fields are no number the file can hold; the bound also keeps every
// accepted text well inside the range of a double.
constexpr std::size_t kMaxNumberLength = 40;

} // namespace

std::size_t Format_Real_To(char* out, double v) {
    if (!std::isfinite(v)) v = 0;
    // Whole numbers below ten million have at most seven digits: written as
    // they are, which is what rounding to seven digits gives them too.
    if (v == std::trunc(v) && std::fabs(v) < 1e7) {
        auto n = static_cast<long long>(v); // -0 becomes 0
        return static_cast<std::size_t>(std::to_chars(out, out + kRealChars, n).ptr - out);
    }
    // The seven significant digits and the exponent, correctly rounded
    // ("d.dddddde+XX", exactly as printf's %.6e writes them).
    char sci[32];
    char* sci_end = std::to_chars(sci, sci + sizeof sci, v, std::chars_format::scientific, 6).ptr;
    const char* s = sci;
    char* o = out;
    if (*s == '-') {
        *o++ = '-';
        ++s;
    }
    char digits[7];
    digits[0] = s[0];
    for (int i = 0; i < 6; ++i)
        digits[i + 1] = s[2 + i];
    int n = 7;
    while (n > 1 && digits[n - 1] == '0')
        --n;
    if (n == 1 && digits[0] == '0') {
        out[0] = '0';
        return 1;
    }
    int exp = 0;
    std::from_chars(s + 9 + (s[9] == '+' ? 1 : 0), sci_end, exp);
    if (exp < 0) {
        *o++ = '0';
        *o++ = '.';
        for (int z = 0; z < -exp - 1; ++z)
            *o++ = '0';
        for (int i = 0; i < n; ++i)
            *o++ = digits[i];
    } else if (exp >= n - 1) {
        for (int i = 0; i < n; ++i)
            *o++ = digits[i];
        for (int z = 0; z < exp - (n - 1); ++z)
            *o++ = '0';
    } else {
        for (int i = 0; i <= exp; ++i)
            *o++ = digits[i];
        *o++ = '.';
        for (int i = exp + 1; i < n; ++i)
            *o++ = digits[i];
    }
    return static_cast<std::size_t>(o - out);
}

std::string Format_Real(double v) {
    char buf[kRealChars];
    return std::string(buf, Format_Real_To(buf, v));
}

int Rounded_File_Int(double v) {
    return round_even(Clamp_File_Number(v));
}

std::optional<double> Parse_Decimal(std::string_view text) {
    if (text.empty() || text.size() > kMaxNumberLength) return std::nullopt;
    std::string_view body = text;
    const bool negative = body.front() == '-';
    if (negative || body.front() == '+') body.remove_prefix(1);
    int digits = 0, fraction = -1;
    std::uint64_t n = 0; // the digits as one whole number, while they are few
    for (char ch : body) {
        if (ch >= '0' && ch <= '9') {
            if (++digits <= kExactDigits) n = n * 10 + static_cast<unsigned>(ch - '0');
            if (fraction >= 0) ++fraction;
        } else if (ch == '.' && fraction < 0) {
            fraction = 0;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0) return std::nullopt;
    if (digits <= kExactDigits) return Exact_Decimal(n, fraction, negative);
    double v = 0;
    auto [end, ec] =
        std::from_chars(body.data(), body.data() + body.size(), v, std::chars_format::fixed);
    if (ec != std::errc() || end != body.data() + body.size()) return std::nullopt;
    return negative ? -v : v;
}

} // namespace veltro
