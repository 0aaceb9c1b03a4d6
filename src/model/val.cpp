/*
 * Reads a number digit by digit up to the first character that does not fit. There is no exponent
 * form, so "1e5" gives 1, and a second point ends the number.
 */
#include "model/val.h"

#include <cctype>
#include <cmath>

namespace veltro {

double Val(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    double sign = 1;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        if (text[i] == '-') sign = -1;
        ++i;
    }
    double value = 0;
    bool point = false;
    double scale = 1;
    for (; i < text.size(); ++i) {
        char ch = text[i];
        if (ch == '.' && !point) {
            point = true;
        } else if (std::isdigit(static_cast<unsigned char>(ch))) {
            if (point) {
                scale /= 10;
                // For ".25" scale is 0.1, then 0.01, adding 0.2 and 0.05.
                value += (ch - '0') * scale;
            } else {
                value = value * 10 + (ch - '0');
            }
        } else {
            break;
        }
    }
    // Several hundred digits overflow to infinity, which becomes 0.
    if (!std::isfinite(value)) return 0;
    return sign * value;
}

} // namespace veltro
