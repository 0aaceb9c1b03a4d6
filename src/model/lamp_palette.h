#pragma once
// The seven lamp colours, in the order the colour panel lists them; the
// circuit file stores a lamp's colour as its position here.

#include <array>
#include <cstdint>

#include "model/rgb.h"

namespace veltro {

inline constexpr int kLampColours = 7;

inline Rgb Lamp_Palette_Colour(int n) {
    static constexpr std::array<std::uint32_t, kLampColours> kBgr{
        0x0080FF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFF0000, 0xFF00FF, 0x0000FF};
    return n >= 0 && n < kLampColours ? Rgb::fromBgr(kBgr[static_cast<std::size_t>(n)])
                                      : Rgb::fromBgr(kBgr[0]);
}

// Position of the palette colour `c` (0 if it is none of them).
inline int Lamp_Palette_Index(Rgb c) {
    for (int n = 0; n < kLampColours; ++n)
        if (Lamp_Palette_Colour(n) == c) return n;
    return 0;
}

} // namespace veltro
