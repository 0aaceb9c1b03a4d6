#pragma once
// The program's texts in the language the window shows now.

#include <string>

#include "model/string_table.h"

namespace veltro {

struct Texts {
    const StringTable& table;
    const int& lang;

    const std::string& str(int n) const { return table.at(lang, n); }
};

} // namespace veltro
