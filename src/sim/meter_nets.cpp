/*
 * Groups everything the probes can touch into nets with a union-find over node numbers. The
 * constructor joins nodes along unbroken segments and through conducting parts that are no load,
 * then numbers the resulting groups and records coils and lamps as resistors between them. net_of
 * later maps a point to its node, its root and that root's net number.
 */
#include "sim/meter_nets.h"

#include <numeric>
#include <utility>

#include "model/circuit.h"
#include "sim/conduction.h"

namespace veltro {

namespace {

// Node numbers: the rails, the junctions, the components' two terminals,
// then the two ends of every segment.
constexpr int kJunctionBase = 2;
// Indices are used as they are, from 0 up to the maximum, hence the extra 1 here and in the next
// line.
constexpr int kTerminalBase = kJunctionBase + kMaxJunctions + 1;
constexpr int kSegmentBase = kTerminalBase + 2 * (kMaxComponents + 1);

int Terminal_Node(int k, int slot) {
    return kTerminalBase + 2 * k + (slot == 3 ? 1 : 0);
}
int Segment_Node(int s, int end) {
    return kSegmentBase + 2 * s + (end == 3 ? 1 : 0);
}

// A result of 0 means no load: the constructor then joins the part's two terminals outright.
double Load_Ohms(int type) {
    if (type == kContactor) return kContactorCoilOhms;
    if (Is_Relay(type)) return kTimeRelayCoilOhms;
    return type == kLamp ? kLampOhms : 0;
}

} // namespace

MeterNets::MeterNets(const Circuit& c, const RunOverrides& o) : c_(c) {
    const int top = c.line_top();
    parent_.resize(static_cast<std::size_t>(Segment_Node(top, 3) + 1));
    std::iota(parent_.begin(), parent_.end(), 0);
    for (int s = 1; s <= top; ++s) {
        if (!c.line_in_use(s)) continue;
        // A broken segment conducts nothing: its two ends lie in two nets.
        if (!o.broken_lines.count(s)) join(Segment_Node(s, 1), Segment_Node(s, 3));
        const Eleman& rec = c.line_rec(s);
        for (int end : {1, 3}) {
            const EndRef& r = rec.slot(end);
            const int here = Segment_Node(s, end);
            switch (r.kindInt()) {
            case kKindSegment:
                if (!c.line_in_use(r.index)) break;
                // The neighbour's end that names this segment.
                for (int far : {1, 3})
                    if (c.line_rec(r.index).slot(far).is(static_cast<std::int16_t>(s),
                                                         kKindSegment)) {
                        // A link between segments counts only when the neighbour names this
                        // segment in return; the end that does so tells which of its two nodes to
                        // join.
                        join(here, Segment_Node(r.index, far));
                        break;
                    }
                break;
            case kKindComponent:
                if (!c.k_in_use(r.index)) break;
                for (int slot : {1, 3})
                    if (c.k_rec(r.index).slot(slot).is(static_cast<std::int16_t>(s),
                                                       kKindSegment)) {
                        join(here, Terminal_Node(r.index, slot));
                        break;
                    }
                break;
            case kKindJunction:
                if (c.nd_in_use(r.index)) join(here, kJunctionBase + r.index);
                break;
            case kKindLeftRail:
                join(here, 0);
                break;
            case kKindRightRail:
                join(here, 1);
                break;
            default:
                break;
            }
        }
    }
    std::vector<std::pair<int, double>> parts; // terminal node pairs with their loads
    for (int k = 1; k <= c.k_top(); ++k) {
        // Coils and lamps pass this test too: one that does not conduct becomes neither a load nor
        // a join, so the meter finds no path through it.
        if (!c.k_in_use(k) || !Conducts(c, o, k)) continue;
        const int type = c.k_info[static_cast<std::size_t>(k)].k_type;
        if (const double ohms = Load_Ohms(type); ohms > 0)
            parts.push_back({k, ohms});
        else
            join(Terminal_Node(k, 1), Terminal_Node(k, 3));
    }
    net_.assign(parent_.size(), -1);
    for (std::size_t x = 0; x < parent_.size(); ++x) {
        // Only root entries receive a number, given in ascending node order. Since join keeps the
        // smallest node of a group as its root, the left rail is net 0, and the right rail is net
        // 1 unless it is joined to the left.
        int& net = net_[static_cast<std::size_t>(find(static_cast<int>(x)))];
        if (net < 0) net = count_++;
    }
    // Loads wait as component indices until now because later joins can still merge the nets at
    // their ends.
    for (auto [k, ohms] : parts)
        loads_.push_back({net_[static_cast<std::size_t>(find(Terminal_Node(k, 1)))],
                          net_[static_cast<std::size_t>(find(Terminal_Node(k, 3)))], ohms});
}

int MeterNets::find(int x) const {
    auto at = [this](int i) -> int& { return parent_[static_cast<std::size_t>(i)]; };
    while (at(x) != x) {
        // Points x at its grandparent to shorten later walks; parent_ is mutable so that const
        // lookups may do this.
        at(x) = at(at(x));
        x = at(x);
    }
    return x;
}

void MeterNets::join(int a, int b) {
    a = find(a);
    b = find(b);
    if (a != b) parent_[static_cast<std::size_t>(std::max(a, b))] = std::min(a, b);
}

int MeterNets::node_of(const MeterPoint& p) const {
    if (!Point_Exists(c_, p)) return -1;
    switch (p.kind) {
    case MeterPoint::Terminal:
        return Terminal_Node(p.index, p.slot);
    case MeterPoint::Junction:
        return kJunctionBase + p.index;
    case MeterPoint::LeftRail:
        return 0;
    case MeterPoint::RightRail:
        return 1;
    default:
        return -1;
    }
}

int MeterNets::net_of(const MeterPoint& p) const {
    const int node = node_of(p);
    // net_ holds -1 for nodes that are not roots, so the lookup has to go through find.
    return node < 0 ? -1 : net_[static_cast<std::size_t>(find(node))];
}

} // namespace veltro
