#pragma once

#include <array>
#include <initializer_list>
#include <string>

namespace veltro {

constexpr int kLangCount = 2, kStringCount = 69;
// Texts added since, numbered from 100 so the old numbers keep their places.
constexpr int kOwnTextFirst = 100, kOwnTextEnd = 113;

// Every menu, tip and panel text the program shows, in English (0) and Turkish (1).
// Texts are UTF-8; they are the program's own wording, including its misspellings.
class StringTable {
  public:
    void Fill();
    // Replaces %1, %2, ... in `text` by the arguments, in order.
    static std::string Arg(std::string text, std::initializer_list<std::string> args);
    // Out-of-range indices give an empty string so a bad index shows nothing instead of crashing.
    const std::string& at(int lang, int n) const;

  private:
    void Fill_Own();
    std::array<std::array<std::string, kStringCount>, kLangCount> s_{};
    std::array<std::array<std::string, kOwnTextEnd - kOwnTextFirst>, kLangCount> own_{};
};

} // namespace veltro
