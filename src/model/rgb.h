#pragma once
#include <cstdint>

namespace veltro {

// A colour as the drawing data holds it. Colours are often given in the
// &H00BBGGRR& form, which fromBgr() takes as it stands.
struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;

    static constexpr Rgb fromBgr(std::uint32_t bbggrr) {
        return Rgb{static_cast<std::uint8_t>(bbggrr & 0xFF),
                   static_cast<std::uint8_t>((bbggrr >> 8) & 0xFF),
                   static_cast<std::uint8_t>((bbggrr >> 16) & 0xFF)};
    }
    constexpr std::uint32_t toBgr() const {
        return static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) |
               (static_cast<std::uint32_t>(b) << 16);
    }
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

namespace colors {
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kMagenta{255, 0, 255};
inline constexpr Rgb kBrightGreen{0, 255, 0};
inline constexpr Rgb kRail = Rgb::fromBgr(0x0000C0);
inline constexpr Rgb kGrid{240, 240, 240};
inline constexpr Rgb kLightGrey = Rgb::fromBgr(0xC0C0C0);
inline constexpr Rgb kPanelGrey = Rgb::fromBgr(0xE0E0E0);
inline constexpr Rgb kLampOrange = Rgb::fromBgr(0x0080FF);

// The 16 colours of the text-mode palette, used to mark nets while compiling.
Rgb palette16(int index);
} // namespace colors

} // namespace veltro
