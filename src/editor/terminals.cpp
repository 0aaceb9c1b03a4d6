#include "editor/terminals.h"

#include <cmath>
#include <string>
#include <utility>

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

// The two terminals of `owner` on `row` of an image at `left`, if either is
// free and nearer to (x, y) than the best so far (whose squared distance is
// best_d2).
void consider(const Circuit& c, TerminalPoint& best, float& best_d2, int owner, float left,
              float row, float x, float y) {
    for (int slot : {1, 3}) {
        const float tx = left + (slot == 1 ? 0.0f : 2.0f);
        const float d2 = (tx - x) * (tx - x) + (row - y) * (row - y);
        if (d2 < best_d2 && Terminal_Free(c, owner, slot)) {
            best = {{owner, slot}, tx, row};
            best_d2 = d2;
        }
    }
}

} // namespace

bool terminal_xy(const Circuit& c, int T, bool right, float& tx, float& ty) {
    const ImageCtl* img = c.k.find(T);
    float dy = 1;
    if (img && !img->Visible) {
        img = c.k.find(Partner_Of(c, T));
        dy = 2;
    }
    if (!img) return false;
    tx = img->Left + (right ? 2.0f : 0.0f);
    ty = img->Top + dy;
    return true;
}

void face_own_terminals(Circuit& c, int S) {
    const Eleman& s = c.line_rec(S);
    const int T = s.slot1.index;
    if (!s.slot1.is(T, kKindComponent) || !s.slot3.is(T, kKindComponent) || !c.k_in_use(T)) return;
    float lx = 0, ly = 0;
    LineCtl& l = c.l[S];
    if (!terminal_xy(c, T, false, lx, ly) || (l.X2 == lx && l.Y2 == ly)) return;
    std::swap(l.X1, l.X2);
    std::swap(l.Y1, l.Y2);
}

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

TerminalPoint Nearest_Free_Terminal(const Circuit& c, float x, float y, float within, int refused,
                                    int following) {
    TerminalPoint best;
    float best_d2 = within * within;
    for (int i = 1; i <= c.k_top(); ++i) {
        const ImageCtl* img = c.k.find(i);
        if (!c.k_in_use(i) || img == nullptr || !img->Visible || i == refused || i == following)
            continue;
        consider(c, best, best_d2, i, img->Left, img->Top + 1, x, y);
        const int p = Partner_Of(c, i);
        if (p != 0 && p != refused) consider(c, best, best_d2, p, img->Left, img->Top + 2, x, y);
    }
    return best;
}

} // namespace veltro
