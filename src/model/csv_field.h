#pragma once
// A field of a CSV line, as every file of ours that a spreadsheet reads
// writes it.

#include <string>

namespace veltro {

// The field, quoted when it holds a comma, a quote or a line break.
inline std::string Csv_Field(const std::string& s) {
    if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
    std::string out = "\"";
    for (char ch : s) {
        if (ch == '"') out += '"';
        out += ch;
    }
    return out + "\"";
}

} // namespace veltro
