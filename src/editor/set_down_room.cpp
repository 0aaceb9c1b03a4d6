#include "editor/set_down_room.h"

#include <algorithm>
#include <array>

#include "model/partner.h"

namespace veltro {

namespace {

struct Point {
    float x = 0, y = 0;
};

// The terminal points on an image at (L, T): two on its middle row, and for
// a jog button or limit switch the partner's two one unit lower.
struct TerminalPoints {
    std::array<Point, 4> at{};
    int count = 0;
};

TerminalPoints terminal_points(const Circuit& c, int k, const ImageCtl& img) {
    TerminalPoints t;
    const float L = img.Left, T = img.Top;
    t.at[0] = {L, T + 1};
    t.at[1] = {L + 2, T + 1};
    t.count = 2;
    if (Partner_Of(c, k) != 0) {
        t.at[2] = {L, T + 2};
        t.at[3] = {L + 2, T + 2};
        t.count = 4;
    }
    return t;
}

bool images_overlap(const ImageCtl& a, const ImageCtl& b) {
    return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
           b.Top < a.Top + a.Height;
}

bool terminals_meet(const TerminalPoints& a, const TerminalPoints& b) {
    for (int i = 0; i < a.count; ++i)
        for (int j = 0; j < b.count; ++j)
            if (a.at[i].x == b.at[j].x && a.at[i].y == b.at[j].y) return true;
    return false;
}

// An axis-parallel line that crosses the image's inside or passes through
// (or ends on) one of its terminals.
bool line_under(const LineCtl& s, const ImageCtl& img, const TerminalPoints& t) {
    const float x0 = std::min(s.X1, s.X2), x1 = std::max(s.X1, s.X2);
    const float y0 = std::min(s.Y1, s.Y2), y1 = std::max(s.Y1, s.Y2);
    if (x0 < img.Left + img.Width && img.Left < x1 && y0 < img.Top + img.Height && img.Top < y1)
        return true;
    for (int i = 0; i < t.count; ++i) {
        const Point p = t.at[i];
        if (x0 <= p.x && p.x <= x1 && y0 <= p.y && p.y <= y1) return true;
    }
    return false;
}

} // namespace

bool Room_To_Set_Down(const Circuit& c, int k) {
    const ImageCtl* img = c.k.find(k);
    if (img == nullptr) return true;
    const TerminalPoints mine = terminal_points(c, k, *img);
    for (int j = 1; j <= c.k_top(); ++j) {
        const ImageCtl* other = c.k.find(j);
        // A partner's image is hidden at the origin and lies nowhere.
        if (j == k || !c.k_in_use(j) || other == nullptr || !other->Visible) continue;
        if (images_overlap(*img, *other) || terminals_meet(mine, terminal_points(c, j, *other)))
            return false;
    }
    for (int s = 1; s <= c.line_top(); ++s) {
        const LineCtl* line = c.line_in_use(s) ? c.l.find(s) : nullptr;
        if (line != nullptr && line->Visible && line_under(*line, *img, mine)) return false;
    }
    for (const LineCtl& rail : {c.r[0], c.r[1]})
        if (line_under(rail, *img, mine)) return false;
    return true;
}

} // namespace veltro
