/*
 * Sorts one net's component list by the net at each entry's far end and caches the result per net,
 * so later calls return it at once.
 */
#include "compiler/net_groups.h"

#include "compiler/compile_env.h"
#include "compiler/dead_ends.h"

namespace veltro {

const NetGroups& Groups_Of(const CompileEnv& w, int o) {
    CompilerState& cs = w.comp;
    NetGroups& g = cs.net_groups[static_cast<std::size_t>(o)];
    if (g.built) return g;
    g.built = true;
    cs.nets_grouped.push_back(o);
    const NetList& list = cs.net_k[static_cast<std::size_t>(o)];
    g.where.assign(kMaxComponents + 1, {-1, -1});
    for (int j = 0; j < list.comp_count; ++j) {
        int e = list.comp[static_cast<std::size_t>(j)];
        int far = Other_End(w, e, o);
        std::size_t gi = 0;
        while (gi < g.groups.size() && g.groups[gi].far != far)
            ++gi;
        if (gi == g.groups.size()) g.groups.push_back(FarGroup{far, {}, {0}});
        FarGroup& fg = g.groups[gi];
        bool two = far > 1 && far < kNetPositions && Branches_At(w, far, e);
        fg.pos.push_back(j);
        // Running total: flags 1, 0, 1 give twos 0, 1, 1, 2, so the last two entries hold 2 - 1 =
        // 1.
        fg.twos.push_back(fg.twos.back() + (two ? 1 : 0));
        g.group_at.push_back(static_cast<int>(gi));
        g.two_at.push_back(two ? 1 : 0);
        g.to_right_rail = g.to_right_rail || far == 2;
        auto& at = g.where[static_cast<std::size_t>(e)];
        // A component with both ends on this net is listed twice: the first position fills slot 0,
        // the next slot 1.
        at[at[0] < 0 ? 0 : 1] = static_cast<std::int16_t>(j);
    }
    return g;
}

} // namespace veltro
