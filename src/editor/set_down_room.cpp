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

struct Span {
    float x0, x1, y0, y1;
    explicit Span(const LineCtl& s)
        : x0(std::min(s.X1, s.X2)), x1(std::max(s.X1, s.X2)), y0(std::min(s.Y1, s.Y2)),
          y1(std::max(s.Y1, s.Y2)) {}
    bool meets(const Span& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
    bool flat() const { return y0 == y1 && x0 != x1; }
    bool upright() const { return x0 == x1 && y0 != y1; }
};

// Two segments that would look joined: along one another, or an end of one
// on the other. A horizontal one crossing a vertical one through both their
// insides is a crossing, which the drawing shows as such.
bool segments_touch(const LineCtl& a, const LineCtl& b) {
    const Span p(a), q(b);
    if (!p.meets(q)) return false;
    if (p.flat() && q.upright()) return !(p.x0 < q.x0 && q.x0 < p.x1 && q.y0 < p.y0 && p.y0 < q.y1);
    if (p.upright() && q.flat()) return !(q.x0 < p.x0 && p.x0 < q.x1 && p.y0 < q.y0 && q.y0 < p.y1);
    return true;
}

bool ends_on_rail(const Circuit& c, int s, int rail) {
    const Eleman& e = c.line_rec(s);
    return e.slot1.kindInt() == kKindLeftRail + rail || e.slot3.kindInt() == kKindLeftRail + rail;
}

// Ends on the rail, or meets a segment that ends on it lying along it.
bool reaches_rail(const Circuit& c, int s, int rail) {
    if (ends_on_rail(c, s, rail)) return true;
    const Eleman& e = c.line_rec(s);
    for (const EndRef* r : {&e.slot1, &e.slot3}) {
        const LineCtl* next = r->kindInt() == kKindSegment ? c.l.find(r->index) : nullptr;
        if (next != nullptr && next->X1 == c.r[rail].X1 && next->X2 == c.r[rail].X1 &&
            ends_on_rail(c, r->index, rail))
            return true;
    }
    return false;
}

bool shown(const Circuit& c, int j) {
    const ImageCtl* img = c.k.find(j);
    return c.k_in_use(j) && img != nullptr && img->Visible;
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

namespace veltro {

bool Group_Room_To_Set_Down(const Circuit& c, const std::vector<int>& k,
                            const std::vector<int>& lines) {
    std::vector<char> in_k(kMaxComponents + 1), in_line(kMaxIndex + 1);
    for (int i : k)
        in_k[static_cast<std::size_t>(i)] = 1;
    for (int s : lines)
        in_line[static_cast<std::size_t>(s)] = 1;
    std::vector<int> others, other_lines;
    for (int j = 1; j <= c.k_top(); ++j)
        if (!in_k[static_cast<std::size_t>(j)] && shown(c, j)) others.push_back(j);
    for (int s = 1; s <= c.line_top(); ++s)
        if (!in_line[static_cast<std::size_t>(s)] && c.line_in_use(s) && c.l.find(s) &&
            c.l[s].Visible)
            other_lines.push_back(s);
    for (int i : k) {
        if (!shown(c, i)) continue;
        const ImageCtl& img = c.k[i];
        const TerminalPoints mine = terminal_points(c, i, img);
        for (int j : others)
            if (images_overlap(img, c.k[j]) || terminals_meet(mine, terminal_points(c, j, c.k[j])))
                return false;
        for (int s : other_lines)
            if (line_under(c.l[s], img, mine)) return false;
        for (const LineCtl& rail : {c.r[0], c.r[1]})
            if (line_under(rail, img, mine)) return false;
    }
    for (int s : lines) {
        const LineCtl& line = c.l[s];
        for (int j : others)
            if (line_under(line, c.k[j], terminal_points(c, j, c.k[j]))) return false;
        for (int o : other_lines)
            if (segments_touch(line, c.l[o])) return false;
        for (int rail : {0, 1})
            if (!reaches_rail(c, s, rail) && Span(line).meets(Span(c.r[rail]))) return false;
    }
    return true;
}

} // namespace veltro
