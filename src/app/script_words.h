#pragma once
// The words of a line of a script or an exercise, and a line without the
// blanks around it.

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace veltro {

inline std::string Trim(std::string_view s) {
    auto a = s.find_first_not_of(" \t\r\n");
    if (a == std::string_view::npos) return {};
    auto b = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(a, b - a + 1));
}

inline std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

} // namespace veltro
