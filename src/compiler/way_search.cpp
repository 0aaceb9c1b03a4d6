#include "compiler/way_search.h"

#include <algorithm>
#include <array>
#include <vector>

#include "compiler/compile_common.h"
#include "compiler/compile_env.h"
#include "compiler/dead_ends.h"
#include "compiler/segment_routes.h"
#include "compiler/segment_search.h"
#include "compiler/wire_walk.h"
#include "model/program_info.h"

namespace veltro {

namespace {

bool Exempt(int type) {
    return Has_Partner(type);
}

void Set_Comp_Count(CompilerState& cs, int w, int n) {
    cs.way[static_cast<std::size_t>(w)].comp_count = static_cast<std::int16_t>(n);
    cs.free_way.set(w, n == 0);
}

// Takes the lowest free way slot, or the next new one. At 999 slots in use
// the compile's first ways stop; a branch takes slot 1000 all the same and is
// stopped once it returns. 0 when the compile has ended.
int Take_Slot(const CompileEnv& w, bool branch) {
    CompilerState& cs = w.comp;
    if (int free = cs.free_way.lowest(); free != 0 && free <= cs.way_count) return free;
    if (cs.way_count >= kLastWaySlot) {
        Compile_Fault(w, "Compile Error: no free way slot after slot 1000");
        return 0;
    }
    if (cs.way_count == kLastWaySlot - 1) {
        if (!branch) {
            Compile_Fault(w, "Compile Error: 1000 way icin yetersiz");
            return 0;
        }
        w.desktop.message("Compile Error: 1000 way icin yetersiz", kAppTitle);
    }
    ++cs.way_count;
    Set_Comp_Count(cs, cs.way_count, 0);
    return cs.way_count;
}

bool Loops(const Way& way, int m_index, int k_index) {
    for (int i = 0; i < way.comp_count; ++i)
        if (way.comp[static_cast<std::size_t>(i)] == k_index ||
            way.entry_net[static_cast<std::size_t>(i)] == m_index)
            return true;
    return false;
}

void Copy_Way(CompilerState& cs, int from, int to) {
    const Way& a = cs.way[static_cast<std::size_t>(from)];
    Way& b = cs.way[static_cast<std::size_t>(to)];
    // A few entries each time, millions of times: a plain loop beats a call.
    for (std::size_t i = 0; i < static_cast<std::size_t>(a.comp_count); ++i) {
        b.comp[i] = a.comp[i];
        b.entry_net[i] = a.entry_net[i];
    }
    Set_Comp_Count(cs, to, a.comp_count);
}

bool Named(const CompileEnv& w) {
    Circuit& c = w.c;
    for (int i = 0; i <= c.k_top(); ++i) {
        if (!c.k_in_use(i)) continue;
        const LabelCtl* name = c.Label1.find(i);
        if (name && name->Caption == "Label" && name->Visible) {
            Compile_Fault(w, "Error: Some elements have no label.", FaultParts{{i}, {}, {}});
            return false;
        }
    }
    return true;
}

bool Assign_Nets(const CompileEnv& w) {
    CompilerState& cs = w.comp;
    for (int n = 1; n < cs.net_count && n < kNetPositions; ++n) {
        const NetList& net = cs.net_k[static_cast<std::size_t>(n)];
        for (int j = 0; j < net.comp_count; ++j) {
            KInfo& k = w.c.k_info[static_cast<std::size_t>(net.comp[static_cast<std::size_t>(j)])];
            if (k.net_a == 0) {
                k.net_a = static_cast<std::int16_t>(n);
            } else if (k.net_b == 0) {
                k.net_b = static_cast<std::int16_t>(n);
            } else {
                Compile_Fault(w,
                              "Compile Error: hata iki ucu da bagli ve daha da baglanmak istiyıor",
                              FaultParts{{net.comp[static_cast<std::size_t>(j)]}, {}, {}});
                return false;
            }
        }
    }
    return true;
}

void Check_Connections(const CompileEnv& w) {
    Circuit& c = w.c;
    for (int i = 1; i <= c.k_top(); ++i) {
        if (!c.k_in_use(i) || Exempt(c.k_info[static_cast<std::size_t>(i)].k_type)) continue;
        const KInfo& k = c.k_info[static_cast<std::size_t>(i)];
        if (k.net_a == k.net_b) {
            Compile_Fault(w, "Error: There is short circuit.", FaultParts{{i}, {}, {}});
            return;
        }
        if (k.net_a == 0 || k.net_b == 0) {
            Compile_Fault(w, "Error: There some elements not connected to the circuit.",
                          FaultParts{{i}, {}, {}});
            return;
        }
    }
}

bool Covered(const CompileEnv& w) {
    Circuit& c = w.c;
    const CompilerState& cs = w.comp;
    std::array<bool, kMaxComponents + 1> on_way{};
    for (int wi = 1; wi <= cs.way_count; ++wi) {
        const Way& way = cs.way[static_cast<std::size_t>(wi)];
        for (int i = 0; i < way.comp_count; ++i) {
            int k = way.comp[static_cast<std::size_t>(i)];
            if (k >= 0 && k <= kMaxComponents) on_way[static_cast<std::size_t>(k)] = true;
        }
    }
    for (int i = 0; i <= c.k_top(); ++i) {
        if (!c.k_in_use(i) || Exempt(c.k_info[static_cast<std::size_t>(i)].k_type)) continue;
        if (!on_way[static_cast<std::size_t>(i)]) {
            Compile_Fault(w, "Error: Some elements connectet wrongly. (Short circuit)",
                          FaultParts{{i}, {}, {}});
            return false;
        }
    }
    return true;
}

// Step 3 of Compile3: the segments of one way, collected in index order.
bool Collect_Lines(const CompileEnv& w, int wi) {
    Circuit& c = w.c;
    if (Route_Lines_Of_Way(w, wi)) return !Compile_Poll(w);
    Lines_Of_Way(w, wi);
    if (w.comp.halted) return false;
    Way& way = w.comp.way[static_cast<std::size_t>(wi)];
    way.line_count = 0;
    int top = c.line_top();
    for (int s = 0; s <= top; ++s) {
        LineCtl* line = c.line_in_use(s) ? c.l.find(s) : nullptr;
        if (!line || line->BorderColor != colors::kBrightGreen) continue;
        if (way.line_count >= kWayLines) {
            Compile_Fault(w, "Compile Error: more than 1001 lines on one way");
            return false;
        }
        way.line[static_cast<std::size_t>(way.line_count)] = static_cast<std::int16_t>(s);
        ++way.line_count;
        line->BorderColor = colors::kBlack;
    }
    return true;
}

WayPrefix Prefix_Of(const Way& way, int entries) {
    WayPrefix prefix;
    for (int i = 0; i < entries; ++i) {
        prefix.entered.add(way.entry_net[static_cast<std::size_t>(i)]);
        prefix.comps.add(way.comp[static_cast<std::size_t>(i)]);
    }
    return prefix;
}

// The copy for branch e: a slot taken, then the search on from e. False
// when the way is over: the compile has ended.
bool Follow_Branch(const CompileEnv& w, const WayPrefix& prefix, int way_index, int o, int e) {
    CompilerState& cs = w.comp;
    int w2 = Take_Slot(w, true);
    if (w2 == 0) return false;
    // A copy that the loop check would discard at once leaves nothing but
    // the slot taken.
    if (!prefix.comps.has(e) && !prefix.entered.has(o)) {
        Copy_Way(cs, way_index, w2);
        Set_Way(w, o, e, w2);
        if (cs.halted) return false;
    }
    if (cs.way_count == kLastWaySlot) {
        Compile_Fault(w, "Compile Error: 1000 luk way icin yetmedi");
        return false;
    }
    return true;
}

// Branch e at net o, when its copy can complete no way: only the slots it
// would take are counted. False when they reach the last slot, so that the
// branch has to be walked.
bool Settle_Branch(const CompileEnv& w, const WayPrefix& prefix, int o, int e) {
    if (!w.comp.prune_dead_ends) return false;
    if (prefix.comps.has(e) || prefix.entered.has(o)) return Settle(w, 1);
    int far = Other_End(w, e, o);
    if (far == 2) return false;
    if (far <= 1 || far >= kNetPositions) return Settle(w, 1);
    // Back onto a net the way has entered: the copy takes the slots of its
    // branches there, which the loop check discards at once.
    if (far == o || prefix.entered.has(far)) return Settle(w, Branches_At(w, far, e) ? 2 : 1);
    // A net with an entry to the right rail's net completes a way at once.
    if (Groups_Of(w, far).to_right_rail) return false;
    NetSet entered = prefix.entered;
    entered.add(o);
    int reach = Reach(w, entered, far);
    if (reach < 0) return false;
    return Settle_Later(w, prefix, o, e, 1, reach + 2);
}

// One branch of step 7, in the order of the net's list. False when the way
// is over: the compile has ended.
bool Branch(const CompileEnv& w, const WayPrefix& prefix, int way_index, int o, int e) {
    bool settled = Settle_Branch(w, prefix, o, e);
    return !w.comp.halted && (settled || Follow_Branch(w, prefix, way_index, o, e));
}

// The branches between positions `from` and `to` (both left out) that go
// back onto a net the way has entered or end at once: only the most slots
// any of them takes counts, since none changes the slots in use. 0 when
// there is none.
int Quick_Need(const NetGroups& g, const std::vector<int>& quick, int from, int to, int p, int k) {
    int need = 0;
    for (int gi : quick) {
        const FarGroup& fg = g.groups[static_cast<std::size_t>(gi)];
        auto lo = std::upper_bound(fg.pos.begin(), fg.pos.end(), from);
        auto hi = std::lower_bound(lo, fg.pos.end(), to);
        int count = static_cast<int>(hi - lo);
        int twos = fg.twos[static_cast<std::size_t>(hi - fg.pos.begin())] -
                   fg.twos[static_cast<std::size_t>(lo - fg.pos.begin())];
        for (int q : {p, k == p ? 0 : k}) {
            if (q <= 0 || q > kMaxComponents) continue;
            for (int t : g.where[static_cast<std::size_t>(q)]) {
                if (t <= from || t >= to || g.group_at[static_cast<std::size_t>(t)] != gi) continue;
                --count;
                twos -= g.two_at[static_cast<std::size_t>(t)];
            }
        }
        if (count > 0) need = std::max(need, twos > 0 ? 2 : 1);
    }
    return need;
}

// Step 7 for a way that can still be completed, with the branches judged a
// group of the same far net at a time: between two branches that may keep
// ways, the quick ones together take as many slots as the most of them.
bool Branch_Grouped(const CompileEnv& w, const WayPrefix& prefix, int way_index, int o, int p,
                    int k) {
    CompilerState& cs = w.comp;
    const NetGroups& g = Groups_Of(w, o);
    const NetList& list = cs.net_k[static_cast<std::size_t>(o)];
    // Local: the branches below may group the entries of other nets.
    std::vector<int> quick, live;
    for (std::size_t gi = 0; gi < g.groups.size(); ++gi) {
        int far = g.groups[gi].far;
        if (far <= 1 || far >= kNetPositions || far == o || prefix.entered.has(far))
            quick.push_back(static_cast<int>(gi));
        else
            live.insert(live.end(), g.groups[gi].pos.begin(), g.groups[gi].pos.end());
    }
    std::sort(live.begin(), live.end());
    int from = -1;
    for (std::size_t i = 0; i <= live.size(); ++i) {
        int to = i < live.size() ? live[i] : list.comp_count;
        int need = Quick_Need(g, quick, from, to, p, k);
        if (need > 0 && !Settle(w, need)) {
            // Next to the last slot: one by one, for the messages in order.
            for (int j = from + 1; j < to; ++j) {
                int e = list.comp[static_cast<std::size_t>(j)];
                if (e != p && e != k && !Branch(w, prefix, way_index, o, e)) return false;
            }
        }
        if (i < live.size()) {
            int e = list.comp[static_cast<std::size_t>(to)];
            if (e != p && e != k && !Branch(w, prefix, way_index, o, e)) return false;
        }
        from = to;
    }
    return true;
}

// Step 7 of Set_Way: each further component of net o but p, followed in a
// copy of the way. False when the way is over: a dead end, or the compile
// has ended.
bool Branch_Out(const CompileEnv& w, int way_index, int o, int p, int k_index) {
    CompilerState& cs = w.comp;
    const Way& way = cs.way[static_cast<std::size_t>(way_index)];
    int last = way.comp_count - 1;
    WayPrefix before = Prefix_Of(way, last);
    WayPrefix prefix = before;
    prefix.entered.add(way.entry_net[static_cast<std::size_t>(last)]);
    prefix.comps.add(k_index);
    // No way can be completed from o any more: the way and its copies below
    // are all discarded again, and only the slots they take one inside
    // another could show.
    if (cs.prune_dead_ends) {
        int reach = Groups_Of(w, o).to_right_rail ? -1 : Reach(w, prefix.entered, o);
        bool settled = false;
        if (reach == 0)
            settled = Settle(w, Branches_At(w, o, k_index) ? 1 : 0);
        else if (reach > 0)
            settled = Settle_Later(w, before, way.entry_net[static_cast<std::size_t>(last)],
                                   k_index, 0, reach + 1);
        if (cs.halted) return false;
        if (settled) {
            Set_Comp_Count(cs, way_index, 0);
            return false;
        }
    }
    if (cs.prune_dead_ends && !prefix.entered.has(o))
        return Branch_Grouped(w, prefix, way_index, o, p, k_index);
    const NetList& list = cs.net_k[static_cast<std::size_t>(o)];
    for (int j = 0; j < list.comp_count; ++j) {
        int e = list.comp[static_cast<std::size_t>(j)];
        if (e != p && e != k_index && !Branch(w, prefix, way_index, o, e)) return false;
    }
    return true;
}

} // namespace

void Set_Way(const CompileEnv& w, int m_index, int k_index, int way_index) {
    CompilerState& cs = w.comp;
    if (cs.halted || way_index < 1 || way_index > kLastWaySlot || !w.c.k_in_use(k_index)) return;
    Way& way = cs.way[static_cast<std::size_t>(way_index)];
    // The way goes on through p in a loop rather than a call of its own: only
    // branches nest, and each adds one component.
    for (;;) {
        if (Compile_Poll(w)) return;
        if (Loops(way, m_index, k_index)) {
            Set_Comp_Count(cs, way_index, 0);
            return;
        }
        if (way.comp_count >= kWayComponents) {
            Compile_Fault(w, "Compile Error: more than 101 elements on one way");
            return;
        }
        auto at = static_cast<std::size_t>(way.comp_count);
        way.comp[at] = static_cast<std::int16_t>(k_index);
        way.entry_net[at] = static_cast<std::int16_t>(m_index);
        Set_Comp_Count(cs, way_index, way.comp_count + 1);

        const KInfo& k = w.c.k_info[static_cast<std::size_t>(k_index)];
        int o = m_index == k.net_a ? k.net_b : k.net_a;
        if (o == 2) return;
        if (o <= 1 || o >= kNetPositions) {
            Set_Comp_Count(cs, way_index, 0);
            return;
        }
        const NetList& list = cs.net_k[static_cast<std::size_t>(o)];
        int n = list.comp_count;
        int p = n > 0 ? list.comp[0] : 0;
        if (p == k_index) p = n > 1 ? list.comp[1] : 0;
        bool other = false;
        for (int j = 0; j < n && !other; ++j)
            other = list.comp[static_cast<std::size_t>(j)] != k_index;
        if (!other) {
            Set_Comp_Count(cs, way_index, 0);
            return;
        }
        if (n > 2 && !Branch_Out(w, way_index, o, p, k_index)) return;
        m_index = o;
        k_index = p;
    }
}

void Compile2(const CompileEnv& w) {
    if (w.comp.halted || !Named(w) || !Assign_Nets(w)) return;
    Check_Connections(w);
}

bool Compile3(const CompileEnv& w) {
    CompilerState& cs = w.comp;
    if (cs.halted) return false;
    cs.free_way.clear();
    cs.dead_depth.clear();
    cs.deferred.clear();
    // Only the nets grouped last time are emptied again.
    if (cs.net_groups.size() != kNetPositions) cs.net_groups.assign(kNetPositions, NetGroups{});
    for (int n : cs.nets_grouped)
        cs.net_groups[static_cast<std::size_t>(n)] = NetGroups{};
    cs.nets_grouped.clear();
    for (int wi = 1; wi <= cs.way_count && wi <= kLastWaySlot; ++wi)
        cs.free_way.set(wi, cs.way[static_cast<std::size_t>(wi)].comp_count == 0);
    const NetList& left = cs.net_k[1];
    for (int j = 0; j < left.comp_count; ++j) {
        int wi = Take_Slot(w, false);
        if (wi == 0) return false;
        Set_Way(w, 1, left.comp[static_cast<std::size_t>(j)], wi);
        if (cs.halted) return false;
    }
    if (!Covered(w)) return false;
    Settle_Deferred(w);
    if (cs.halted) return false;
    for (int wi = 0; wi <= cs.way_count; ++wi) {
        if (cs.way[static_cast<std::size_t>(wi)].comp_count == 0) continue;
        if (!Collect_Lines(w, wi)) return false;
    }
    Stop_Wires(w);
    return true;
}

} // namespace veltro
