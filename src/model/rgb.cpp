#include "model/rgb.h"

#include <array>

namespace veltro::colors {

Rgb palette16(int index) {
    static constexpr std::array<Rgb, 16> kPalette{{
        {0, 0, 0},
        {0, 0, 128},
        {0, 128, 0},
        {0, 128, 128},
        {128, 0, 0},
        {128, 0, 128},
        {128, 128, 0},
        {192, 192, 192},
        {128, 128, 128},
        {0, 0, 255},
        {0, 255, 0},
        {0, 255, 255},
        {255, 0, 0},
        {255, 0, 255},
        {255, 255, 0},
        {255, 255, 255},
    }};
    // Index -1 arises for every sixteenth net; it takes the last colour.
    if (index < 0 || index > 15) return kPalette[15];
    return kPalette[static_cast<std::size_t>(index)];
}

} // namespace veltro::colors
