#include "compiler/segment_routes.h"

#include <algorithm>
#include <array>

#include "compiler/compile_common.h"
#include "compiler/compile_env.h"
#include "compiler/wire_walk.h"

namespace veltro {

namespace {

auto at(int i) {
    return static_cast<std::size_t>(i);
}

int Object_Key(int index, int kind) {
    return (index + 32768) * 8 + kind;
}

// The wire from segment l that the search of Lines_Between follows from
// the source: its far segment v and what lies beyond. False where the
// search faults.
bool First_Wire(const CompileEnv& w, int l, int source_k, int source_t, int& v, EndRef& far) {
    const Circuit& c = w.c;
    const WireList& wire = Wire_Of(w, l);
    if (!wire.whole) return false;
    const EndRef near3 = c.line_rec(l).slot3, near1 = c.line_rec(l).slot1;
    if (near3.is(source_k, source_t)) {
        v = wire.segments.front();
        far = c.line_rec(v).slot1;
    } else if (near1.is(source_k, source_t)) {
        v = wire.segments.back();
        far = c.line_rec(v).slot3;
    } else {
        return false;
    }
    return true;
}

// The search of Lines_Between from segment l, walked to its end: at every
// object that is not a junction the route there is kept if it is the first.
class Explore {
  public:
    Explore(const CompileEnv& w, RouteTable& table) : w_(w), table_(table) {
        CompilerState& cs = w.comp;
        if (++cs.junction_stamp == 0) {
            cs.junction_seen.fill(0);
            cs.junction_stamp = 1;
        }
    }

    // False once the search has met a fault.
    bool from(int l, int source_k, int source_t) {
        const Circuit& c = w_.c;
        CompilerState& cs = w_.comp;
        int v = 0;
        EndRef far;
        if (!First_Wire(w_, l, source_k, source_t, v, far)) return fault();
        path_.push_back(RouteStep{l, v});
        int kind = far.kindInt();
        if (kind == kKindComponent || kind == kKindRightRail) {
            table_.to.try_emplace(Object_Key(far.index, kind), path_);
        } else if (Is_Junction(c, far)) {
            int n = far.index;
            auto& seen = cs.junction_seen[at(n)];
            if (seen != cs.junction_stamp) {
                seen = cs.junction_stamp;
                for (int j = 0; j < Nd_Count(c, n); ++j) {
                    int x = c.nd_lines[at(n)].lines[at(j)];
                    if (x == v || !c.line_in_use(x)) continue;
                    if (!from(x, n, kKindJunction)) return false;
                }
            }
        }
        path_.pop_back();
        return true;
    }

  private:
    bool fault() {
        table_.faulted = true;
        return false;
    }

    const CompileEnv& w_;
    RouteTable& table_;
    Route path_;
};

const JunctionFan& Fan_Of(const CompileEnv& w, int n) {
    const Circuit& c = w.c;
    auto [it, made] = w.comp.fans.try_emplace(n);
    JunctionFan& fan = it->second;
    if (!made) return fan;
    for (int j = 0; j < Nd_Count(c, n); ++j) {
        int x = c.nd_lines[at(n)].lines[at(j)];
        if (!c.line_in_use(x)) continue;
        int v = 0;
        EndRef far;
        if (!First_Wire(w, x, n, kKindJunction, v, far) || Is_Junction(c, far)) {
            fan.odd = fan.odd == -1 || fan.odd == x ? x : -2;
            continue;
        }
        int kind = far.kindInt();
        if (kind == kKindComponent || kind == kKindRightRail)
            fan.to.push_back(FanEntry{Object_Key(far.index, kind), j, x, v});
    }
    std::sort(fan.to.begin(), fan.to.end(), [](const FanEntry& a, const FanEntry& b) {
        return a.key != b.key ? a.key < b.key : a.order < b.order;
    });
    return fan;
}

// The table of the search from segment l. Every way through a bank starts
// a search of its own from each of its contacts, and a walk of the whole
// bank from each would grow with the bank's size squared: through a
// junction whose wires all end at objects, the routes are looked up at the
// junction instead.
const RouteTable& Table_Of(const CompileEnv& w, int l, int source_k, int source_t) {
    auto key = static_cast<std::uint64_t>(l) << 16 |
               static_cast<std::uint64_t>(source_k & 0x1FFF) << 3 |
               static_cast<std::uint64_t>(source_t & 7);
    auto [it, made] = w.comp.routes.try_emplace(key);
    RouteTable& table = it->second;
    if (!made) return table;
    int v = 0;
    EndRef far;
    if (!First_Wire(w, l, source_k, source_t, v, far)) {
        table.faulted = true;
        return table;
    }
    table.l = l;
    table.v = v;
    int kind = far.kindInt();
    if (kind == kKindComponent || kind == kKindRightRail) {
        table.object = Object_Key(far.index, kind);
        return table;
    }
    if (!Is_Junction(w.c, far)) return table;
    const JunctionFan& fan = Fan_Of(w, far.index);
    if (fan.odd == -1 || fan.odd == v) {
        table.fan = &fan;
        return table;
    }
    Explore(w, table).from(l, source_k, source_t);
    return table;
}

// One search of the way: the route found (empty for none), or why there
// is none.
enum class Found { kRoute, kNone, kFault };
Found Look_Up(const CompileEnv& w, int l, int source_k, int source_t, int dest_k, int dest_t,
              Route& route) {
    route.clear();
    const RouteTable& table = Table_Of(w, l, source_k, source_t);
    int key = Object_Key(dest_k, dest_t);
    if (table.object >= 0) {
        if (table.object != key) return Found::kNone;
        route.push_back(RouteStep{table.l, table.v});
        return Found::kRoute;
    }
    if (const JunctionFan* fan = table.fan) {
        auto it = std::lower_bound(fan->to.begin(), fan->to.end(), key,
                                   [](const FanEntry& e, int k) { return e.key < k; });
        for (; it != fan->to.end() && it->key == key; ++it) {
            if (it->l == table.v) continue;
            route.push_back(RouteStep{table.l, table.v});
            route.push_back(RouteStep{it->l, it->v});
            return Found::kRoute;
        }
        return Found::kNone;
    }
    auto it = table.to.find(key);
    if (it != table.to.end()) {
        route = it->second;
        return Found::kRoute;
    }
    return table.faulted ? Found::kFault : Found::kNone;
}

// The writes of one route into the way's segment list from line_min on, as
// Lines_Between makes them: the wire that reaches the object first, then
// the wire before each junction, re-collected from its far segment. Calls
// put(position, segment) and returns the way's line_count after it; -1
// when a write would not fit.
template <typename Put>
int Write_Route(const CompileEnv& w, const Route& route, int line_min, Put put) {
    // A route passes each junction once: at most one wire more than there
    // are junctions.
    std::array<int, kMaxJunctions + 2> start; // filled below as far as used
    if (route.size() > start.size()) return -1;
    int length = line_min;
    for (std::size_t i = 0; i < route.size(); ++i) {
        start[i] = length;
        length += static_cast<int>(Wire_Of(w, route[i].l).segments.size());
    }
    for (std::size_t i = route.size(); i-- > 0;) {
        const WireList& wire = Wire_Of(w, i + 1 == route.size() ? route[i].l : route[i].v);
        int n = static_cast<int>(wire.segments.size());
        if (start[i] + n > kWayLines) return -1;
        for (int j = 0; j < n; ++j)
            put(start[i] + j, wire.segments[at(j)]);
    }
    return length;
}

// The routes of every search of the way, in order, or false when one of
// them does not find its route as plainly as that. hops keeps its routes'
// room from one way to the next; `used` of them are this way's.
bool Plan(const CompileEnv& w, const Way& way, std::vector<Route>& hops, std::size_t& used) {
    const Circuit& c = w.c;
    CompilerState& cs = w.comp;
    used = 0;
    auto next = [&]() -> Route& {
        if (used == hops.size()) hops.emplace_back();
        return hops[used++];
    };
    Route& first = next();
    for (std::int16_t s : c.r0_lines) {
        if (s == 0 || !c.line_in_use(s)) continue;
        Found f = Look_Up(w, s, 0, kKindLeftRail, way.comp[0], kKindComponent, first);
        if (f == Found::kFault) return false;
        if (f == Found::kRoute) break;
    }
    if (first.empty()) return false;
    std::vector<int>& marks = cs.route_marks;
    marks.assign(1, first.back().v);
    auto arrived = [&](int s) {
        if (std::find(marks.begin(), marks.end(), s) != marks.end()) return true;
        return !c.line_in_use(s) && s >= 0 && s < kTablePositions && cs.line_net[at(s)] == -1;
    };
    for (int i = 0; i < way.comp_count; ++i) {
        int k = way.comp[at(i)];
        bool last = i + 1 == way.comp_count;
        const Eleman& rec = c.k_rec(k);
        int s3 = rec.slot3.index, s1 = rec.slot1.index;
        int dest_k = last ? 1 : way.comp[at(i + 1)],
            dest_t = last ? kKindRightRail : kKindComponent;
        Route& route = next();
        Found f = Look_Up(w, arrived(s3) ? s1 : s3, k, kKindComponent, dest_k, dest_t, route);
        if (f == Found::kFault || (f == Found::kNone && !last)) return false;
        if (!route.empty()) marks.push_back(route.back().v);
    }
    return true;
}

} // namespace

void Clear_Way_Lines(const CompileEnv& w) {
    Circuit& c = w.c;
    CompilerState& cs = w.comp;
    if (cs.lines_clean && cs.wires.active) {
        // Collecting the last way drew its segments black again.
        for (std::int16_t s : cs.arrived)
            if (c.line_in_use(s)) cs.line_net[at(s)] = 0;
    } else {
        for (int s = 1; s <= c.line_top(); ++s) {
            if (!c.line_in_use(s)) continue;
            if (LineCtl* line = c.l.find(s)) line->BorderColor = colors::kBlack;
            cs.line_net[at(s)] = 0;
        }
        cs.lines_clean = cs.wires.active;
    }
    cs.arrived.clear();
}

bool Route_Lines_Of_Way(const CompileEnv& w, int way_index) {
    const Circuit& c = w.c;
    CompilerState& cs = w.comp;
    Way& way = cs.way[at(way_index)];
    std::vector<Route>& hops = cs.route_hops;
    std::size_t used = 0;
    if (!cs.wires.active || way.comp_count < 1 || !Plan(w, way, hops, used)) return false;
    // Every segment written must be one that the collection finds again.
    std::vector<std::int16_t>& all = cs.route_lines;
    all.clear();
    int line_count = 0;
    for (std::size_t h = 0; h < used; ++h) {
        if (hops[h].empty()) continue;
        line_count =
            Write_Route(w, hops[h], line_count, [&](int, std::int16_t s) { all.push_back(s); });
        if (line_count < 0) return false;
    }
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    if (static_cast<int>(all.size()) > kWayLines) return false;
    for (std::int16_t s : all)
        if (!c.line_in_use(s) || !c.l.find(s)) return false;

    Clear_Way_Lines(w);
    line_count = 0;
    cs.way_flag = 0;
    for (std::size_t h = 0; h < used; ++h) {
        const Route& route = hops[h];
        cs.way_flag = route.empty() ? 0 : -1;
        if (route.empty()) continue;
        line_count = Write_Route(w, route, line_count,
                                 [&](int pos, std::int16_t s) { way.line[at(pos)] = s; });
        way.line_count = static_cast<std::int16_t>(line_count);
        int v = route.back().v;
        cs.line_net[at(v)] = -1;
        cs.arrived.push_back(static_cast<std::int16_t>(v));
    }
    std::copy(all.begin(), all.end(), way.line.begin());
    way.line_count = static_cast<std::int16_t>(all.size());
    return true;
}

} // namespace veltro
