#include "compiler/dead_ends.h"

#include <algorithm>

#include "compiler/compile_common.h"
#include "compiler/compile_env.h"

namespace veltro {

namespace {

auto at(int i) {
    return static_cast<std::size_t>(i);
}

int In_Use(const CompilerState& cs) {
    return cs.way_count - cs.free_way.count();
}

// The slots up to `slot` exist from now on, free.
void Extend_Way_Count(CompilerState& cs, int slot) {
    while (cs.way_count < slot) {
        ++cs.way_count;
        cs.way[at(cs.way_count)].comp_count = 0;
        cs.free_way.set(cs.way_count, true);
    }
}

// Slots a branch takes at most at once, from the depth Dead_Depth found.
int Need_Of(int depth, int offset) {
    return std::max(offset, depth + 1 + offset);
}

// The branches and the way's own continuation at net o, which it entered
// after taking k; prefix holds k and its entry net already.
int Depth_At(const CompileEnv& w, const WayPrefix& prefix, int o, int k) {
    CompilerState& cs = w.comp;
    DeadKey key{o, k, prefix.entered};
    if (auto found = cs.dead_depth.find(key); found != cs.dead_depth.end()) return found->second;
    const NetList& list = cs.net_k[at(o)];
    int p = Next_Of(w, o, k);
    int depth = -1;
    for (int j = 0; j < list.comp_count && !cs.halted; ++j) {
        int e = list.comp[at(j)];
        if (e == p || e == k) continue;
        depth = std::max(depth, 0); // the slot of e's copy
        if (prefix.comps.has(e) || prefix.entered.has(o)) continue;
        int below = Dead_Depth(w, prefix, o, e);
        if (below >= 0) depth = std::max(depth, below + 1);
    }
    depth = std::max(depth, Dead_Depth(w, prefix, o, p));
    // Only a finished count is kept: a cancelled one is cut short.
    if (!cs.halted) cs.dead_depth.emplace(key, depth);
    return depth;
}

} // namespace

int Other_End(const CompileEnv& w, int k, int m) {
    const KInfo& info = w.c.k_info[at(k)];
    return m == info.net_a ? info.net_b : info.net_a;
}

int Next_Of(const CompileEnv& w, int o, int k) {
    const NetList& list = w.comp.net_k[at(o)];
    for (int j = 0; j < list.comp_count; ++j)
        if (list.comp[at(j)] != k) return j == 0 ? list.comp[0] : (j == 1 ? list.comp[1] : k);
    return 0;
}

bool Branches_At(const CompileEnv& w, int o, int k) {
    if (o <= 1 || o >= kNetPositions) return false;
    const NetList& list = w.comp.net_k[at(o)];
    if (list.comp_count <= 2) return false;
    int p = Next_Of(w, o, k);
    if (p == 0) return false;
    for (int j = 0; j < list.comp_count; ++j)
        if (list.comp[at(j)] != p && list.comp[at(j)] != k) return true;
    return false;
}

int Reach(const CompileEnv& w, const NetSet& entered, int from) {
    CompilerState& cs = w.comp;
    if (entered.has(from)) return 0;
    if (++cs.net_stamp == 0) {
        cs.net_seen.fill(0);
        cs.net_stamp = 1;
    }
    const std::uint32_t stamp = cs.net_stamp;
    int head = 0, tail = 0;
    cs.net_queue[at(tail++)] = static_cast<std::int16_t>(from);
    cs.net_seen[at(from)] = stamp;
    while (head < tail) {
        int x = cs.net_queue[at(head++)];
        const NetList& list = cs.net_k[at(x)];
        for (int j = 0; j < list.comp_count; ++j) {
            int y = Other_End(w, list.comp[at(j)], x);
            if (y == 2) return -1;
            if (y <= 1 || y >= kNetPositions || entered.has(y) || cs.net_seen[at(y)] == stamp)
                continue;
            cs.net_seen[at(y)] = stamp;
            cs.net_queue[at(tail++)] = static_cast<std::int16_t>(y);
        }
    }
    return tail;
}

// Set_Way on a way that is only its sets, below a point from which no way
// completes. The future of such a way depends only on the net it is at, the
// component it came through and the nets it has entered: every component it
// holds but the last has both ends on entered nets, so no check of a later
// step can meet one. That makes the count below a point a function of those
// three, kept per compile, and the search below a chain of dead parallel
// pairs linear instead of exponential.
int Dead_Depth(const CompileEnv& w, const WayPrefix& prefix, int m, int k) {
    WayPrefix way = prefix;
    for (;;) {
        if (Compile_Poll(w) || way.comps.has(k) || way.entered.has(m)) return -1;
        way.entered.add(m);
        way.comps.add(k);
        int o = Other_End(w, k, m);
        if (o <= 2 || o >= kNetPositions) return -1;
        int p = Next_Of(w, o, k);
        if (p == 0) return -1;
        if (w.comp.net_k[at(o)].comp_count > 2) return Depth_At(w, way, o, k);
        m = o;
        k = p;
    }
}

bool Settle(const CompileEnv& w, int need) {
    CompilerState& cs = w.comp;
    if (need <= 0) return true;
    int top = In_Use(cs) + need;
    if (top >= kLastWaySlot) return false;
    Extend_Way_Count(cs, top);
    return true;
}

bool Settle_Later(const CompileEnv& w, const WayPrefix& prefix, int m, int k, int offset,
                  int bound) {
    CompilerState& cs = w.comp;
    int in_use = In_Use(cs);
    if (in_use + bound < kLastWaySlot) {
        // Only the count matters, and only once the compile has succeeded.
        if (in_use + bound > cs.way_count)
            cs.deferred.push_back(DeferredBranch{in_use + bound, in_use, offset, m, k, prefix});
        return true;
    }
    int depth = Dead_Depth(w, prefix, m, k);
    return cs.halted || Settle(w, Need_Of(depth, offset));
}

void Settle_Deferred(const CompileEnv& w) {
    CompilerState& cs = w.comp;
    std::sort(
        cs.deferred.begin(), cs.deferred.end(),
        [](const DeferredBranch& a, const DeferredBranch& b) { return a.potential > b.potential; });
    for (const DeferredBranch& d : cs.deferred) {
        if (d.potential <= cs.way_count || cs.halted) break;
        int need = Need_Of(Dead_Depth(w, d.prefix, d.m, d.k), d.offset);
        if (!cs.halted) Extend_Way_Count(cs, d.in_use + need);
    }
    cs.deferred.clear();
}

} // namespace veltro
