/*
 * Looks up the parts list's wording by text and language in one fixed table.
 */
#include "print/parts_texts.h"

#include <array>

namespace veltro {

// The entries stand in the order of PartsText, so a new text needs its place in both and a higher
// kPartsTextCount. The table is static, so the returned reference stays valid.
const std::string& Parts_Text(PartsText id, int lang) {
    static const std::array<std::array<std::string, 2>, kPartsTextCount> kTexts{{
        {"Designation", "Ad"},
        {"Kind", "Tür"},
        {"Rung", "Basamak"},
        {"Make contacts", "Açık kontak"},
        {"Break contacts", "Kapalı kontak"},
        {"Main poles", "Güç kontağı"},
        {"Time (s)", "Süre (sn)"},
        {"Colour", "Renk"},
        {"Capacitor", "Kondansatör"},
        {"Starting resistors", "Yol verme dirençleri"},
        {"Direct current supply for braking", "Frenleme için doğru akım kaynağı"},
        {"Parts List", "Parça Listesi"},
        {"Parts list", "Parça listesi"},
    }};
    return kTexts.at(static_cast<std::size_t>(id))[lang == 1 ? 1 : 0];
}

} // namespace veltro
