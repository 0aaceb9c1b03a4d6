#pragma once

#include <array>
#include <string>

namespace veltro {

constexpr int kLangCount = 2, kStringCount = 69;

// Every menu, tip and panel text the program shows, in English (0) and Turkish (1).
// Texts are UTF-8; they are the program's own wording, including its misspellings.
class StringTable {
  public:
    void Fill();
    // Out-of-range indices give an empty string so a bad index shows nothing instead of crashing.
    const std::string& at(int lang, int n) const;

  private:
    std::array<std::array<std::string, kStringCount>, kLangCount> s_{};
};

} // namespace veltro
