#include "app/run_keys.h"

#include <algorithm>

#include "app/workbench.h"
#include "sim/run_session.h"

namespace veltro {

namespace {

double Centre_Y(const ImageCtl& img) {
    return img.Top + img.Height / 2.0;
}

} // namespace

std::vector<int> Operable_Components(const Circuit& c) {
    std::vector<int> found;
    for (int i = 1; i <= c.k_top(); ++i) {
        const ImageCtl* img = c.k.find(i);
        // A jog button's or limit switch's hidden partner is operated with it.
        if (c.k_in_use(i) && img && img->Visible &&
            Is_Hand_Operated(c.k_info[static_cast<std::size_t>(i)].k_type))
            found.push_back(i);
    }
    std::sort(found.begin(), found.end(),
              [&](int a, int b) { return Centre_Y(c.k[a]) < Centre_Y(c.k[b]); });
    // A rung is a run of components whose middles lie within half a
    // component's height of its first one; within it, left to right.
    auto rung = found.begin();
    while (rung != found.end()) {
        const ImageCtl& first = c.k[*rung];
        auto end = std::find_if(rung, found.end(), [&](int i) {
            return Centre_Y(c.k[i]) > Centre_Y(first) + first.Height / 2.0;
        });
        std::stable_sort(rung, end, [&](int a, int b) { return c.k[a].Left < c.k[b].Left; });
        rung = end;
    }
    return found;
}

void Move_Run_Focus(Workbench& w, bool backward) {
    if (w.running == 0) return;
    const std::vector<int> order = Operable_Components(w.c);
    if (order.empty()) return;
    const auto at = std::find(order.begin(), order.end(), w.c.focus_ring);
    const auto n = static_cast<long>(order.size());
    long next = 0;
    if (at == order.end())
        next = backward ? n - 1 : 0;
    else
        next = ((at - order.begin()) + (backward ? n - 1 : 1)) % n;
    w.c.focus_ring = order[static_cast<std::size_t>(next)];
}

int Press_Focused(Workbench& w, int button) {
    const int k = w.c.focus_ring;
    if (w.running == 0 || !w.c.k_in_use(k)) return 0;
    w.c.outline.clear();
    Run_Press(w, k, button);
    return k;
}

void Release_Component(Workbench& w, int k, int button) {
    if (w.running == 0 || !w.c.k_in_use(k)) return;
    Run_Release(w, k, button);
}

} // namespace veltro
