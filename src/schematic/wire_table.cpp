#include "schematic/wire_table.h"

#include <algorithm>

namespace veltro {

namespace {

auto at(int i) {
    return static_cast<std::size_t>(i);
}

void Grow(DrawnWire& w, const LineCtl& l) {
    w.left = std::min({w.left, l.X1, l.X2});
    w.right = std::max({w.right, l.X1, l.X2});
    w.top = std::min({w.top, l.Y1, l.Y2});
    w.bottom = std::max({w.bottom, l.Y1, l.Y2});
}

} // namespace

WireTable::WireTable(const Circuit& c) : wire_of_(at(c.line_top() + 1), -1) {
    // Marks of the walks back, so that no segment is walked back over twice,
    // even in a damaged file whose links are not mutual or form a ring.
    std::vector<int> walked(wire_of_.size(), 0);
    for (int s = 1; s <= c.line_top(); ++s)
        // A damaged chain may lead back to a head whose walk forward misses
        // s; s then starts a wire of its own.
        while (c.line_in_use(s) && wire_of_[at(s)] < 0)
            collect(c, s, walked);
}

void WireTable::collect(const Circuit& c, int s, std::vector<int>& walked) {
    auto free_segment = [&](const EndRef& e) {
        return e.kindInt() == kKindSegment && c.line_in_use(e.index) && e.index <= c.line_top() &&
               wire_of_[at(e.index)] < 0;
    };
    int head = s;
    walked[at(s)] = s;
    for (EndRef back = c.line_rec(head).slot1; free_segment(back) && walked[at(back.index)] == 0;
         back = c.line_rec(head).slot1) {
        head = back.index;
        walked[at(head)] = s;
    }
    const int id = static_cast<int>(wires_.size());
    DrawnWire w;
    const LineCtl* first = c.l.find(head);
    w.a = {c.line_rec(head).slot1, first ? first->X1 : 0, first ? first->Y1 : 0};
    w.left = w.right = w.a.x;
    w.top = w.bottom = w.a.y;
    w.lowest = head;
    int tail = head;
    for (;;) {
        wire_of_[at(tail)] = id;
        w.lowest = std::min(w.lowest, tail);
        if (const LineCtl* l = c.l.find(tail)) Grow(w, *l);
        const EndRef next = c.line_rec(tail).slot3;
        if (!free_segment(next)) break;
        tail = next.index;
    }
    const LineCtl* last = c.l.find(tail);
    w.b = {c.line_rec(tail).slot3, last ? last->X2 : 0, last ? last->Y2 : 0};
    // An end that leads on into another wire only in a damaged file counts as loose.
    for (WireEnd* e : {&w.a, &w.b})
        if (e->ref.kindInt() == kKindSegment) e->ref = {};
    wires_.push_back(w);
}

int WireTable::of(int s) const {
    if (s < 1 || at(s) >= wire_of_.size()) return -1;
    return wire_of_[at(s)];
}

} // namespace veltro
