/*
 * Finds the compiled ways that pass through component k and, on each, the first part that blocks
 * it now. Explain takes states from the circuit and, for the truth only, the session's overrides,
 * and fills a fresh WhyAnswer. A component not in use gets an answer without ways.
 */
#include "sim/why.h"

#include <algorithm>

#include "sim/conduction.h"
#include "sim/sim_common.h"
#include "sim/sim_env.h"

namespace veltro {

WhyAnswer Explain(const SimEnv& w, int k, WhyView view) {
    WhyAnswer a;
    a.k = k;
    a.view = view;
    const bool seen = view == WhyView::Seen;
    const Circuit& c = w.c;
    if (!c.k_in_use(k)) return a;
    const KInfo& info = c.k_info[static_cast<std::size_t>(k)];
    a.on = info.state == -1;
    a.by_hand = info.k_type == kContactor && info.forced != 0;
    const CompilerState& comp = w.comp;
    // Ways count from 1, so a vector of 5 slots ends at way 4 even when way_count is higher.
    const int last = std::min(comp.way_count, static_cast<int>(comp.way.size()) - 1);
    for (int wi = 1; wi <= last; ++wi) {
        const Way& way = comp.way[static_cast<std::size_t>(wi)];
        const int count = std::min<int>(way.comp_count, static_cast<int>(way.comp.size()));
        const auto begin = way.comp.begin(), end = begin + count;
        if (count == 0 || std::find(begin, end, k) == end) continue;
        WhyWay ww;
        ww.slot = wi;
        ww.comp.assign(begin, end);
        if (!seen) ww.broken_line = Broken_Line_Of(way, w.sim.session.overrides);
        for (int i : ww.comp) {
            const bool conducts =
                seen ? sim::Conducts(c, i) : Conducts(c, w.sim.session.overrides, i);
            // A number no longer in use blocks the way like an open contact.
            if (!c.k_in_use(i) || !conducts) {
                ww.blocked_at = i;
                break;
            }
        }
        a.ways.push_back(std::move(ww));
    }
    return a;
}

} // namespace veltro
