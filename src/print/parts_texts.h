#pragma once
// The parts list's texts, in the two interface languages.

#include <string>

namespace veltro {

enum class PartsText {
    Designation,
    Kind,
    Rung,
    MakeContacts,
    BreakContacts,
    MainPoles,
    Time,
    Colour,
    Capacitor,
    StartingResistors,
    BrakingSupply,
    Title,  // under the printed table
    OnPage, // the print layout's switch that puts the table on the page
};
inline constexpr int kPartsTextCount = 13;

// The text in language `lang` (0 English, 1 Turkish; others give English).
const std::string& Parts_Text(PartsText id, int lang);

} // namespace veltro
