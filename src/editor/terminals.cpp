#include "editor/terminals.h"

#include <cmath>
#include <string>

namespace veltro {

namespace {

// The terminal of component `owner` whose column is the marker's, on an
// image at `left`.
Terminal column_match(const Circuit& c, int owner, float left, int dot_column) {
    for (int slot : {1, 3}) {
        const float x = std::floor(left + (slot == 1 ? 0.0f : 2.0f));
        if (static_cast<float>(dot_column) == x && Terminal_Free(c, owner, slot))
            return {owner, slot};
    }
    return {};
}

} // namespace

bool Terminal_Free(const Circuit& c, int k, int slot) {
    return c.k_rec(k).slot(slot).kindInt() != kKindSegment;
}

Terminal Find_Terminal(const Circuit& c, const ShapeCtl& dot, int refused) {
    const float dot_row = std::floor(dot.Top);
    const int dot_column = round_even(dot.Left);
    for (int i = 1; i <= c.k_top(); ++i) {
        const ImageCtl* img = c.k.find(i);
        // A partner's own image is hidden at the origin: its terminals are
        // reached through the component that is shown.
        if (!c.k_in_use(i) || img == nullptr || !img->Visible) continue;
        const int p = Partner_Of(c, i);
        if (dot_row == std::floor(img->Top)) {
            if (i == refused) continue;
            if (Terminal t = column_match(c, i, img->Left, dot_column); t.k != 0) return t;
        } else if (dot_row == std::floor(img->Top + 1) && p != 0) {
            if (i == refused || p == refused) continue;
            if (Terminal t = column_match(c, p, img->Left, dot_column); t.k != 0) return t;
        }
    }
    return {};
}

} // namespace veltro
