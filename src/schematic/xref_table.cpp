/*
 * Gathers each coil's contacts in reading order and records for each contact the coil it belongs
 * to. The constructor does all the work from the coil links and the rung table; the lookups
 * afterwards only read what it stored.
 */
#include "schematic/xref_table.h"

#include <algorithm>
#include <tuple>

#include "model/coil_links.h"

namespace veltro {

XrefTable::XrefTable(const Circuit& c, const CoilLinks& links, const RungTable& rungs)
    : coil_of_(static_cast<std::size_t>(c.k_top()) + 1, 0) {
    // Rung order, and along a rung from the left: the order a reader meets them.
    auto before = [&](int a, int b) {
        const ImageCtl* ia = c.k.find(a);
        const ImageCtl* ib = c.k.find(b);
        // The index comes last, so that contacts at the same place still have one fixed order.
        return std::tuple(rungs.of(a), ia ? ia->Left : 0.f, a) <
               std::tuple(rungs.of(b), ib ? ib->Left : 0.f, b);
    };
    for (const CoilLinks::Coil& coil : links.coils()) {
        CoilXref x{coil.coil, {}, {}, {}};
        // The contacts still showing "Label" are linked to no coil, not to an unnamed one.
        const LabelCtl* name = c.Label1.find(coil.coil);
        const bool named = name && name->Caption != "Label";
        for (int j : named ? coil.contacts : std::vector<std::int16_t>{}) {
            const int t = c.k_info[static_cast<std::size_t>(j)].k_type;
            (t == kOpenSwitch ? x.no : x.nc).push_back(j);
            // Where two coils list the same contact, both entries show it, but coil_of gives the
            // earlier coil.
            if (coil_of_[static_cast<std::size_t>(j)] == 0)
                coil_of_[static_cast<std::size_t>(j)] = coil.coil;
        }
        std::sort(x.no.begin(), x.no.end(), before);
        std::sort(x.nc.begin(), x.nc.end(), before);
        x.all = x.no;
        x.all.insert(x.all.end(), x.nc.begin(), x.nc.end());
        // Joining the two lists breaks the order: makes on rungs 2 and 5 and a break on 3 stand as
        // 2, 5, 3 until sorted.
        std::sort(x.all.begin(), x.all.end(), before);
        coils_.push_back(std::move(x));
    }
}

const CoilXref* XrefTable::of_coil(int i) const {
    for (const CoilXref& x : coils_)
        if (x.coil == i) return &x;
    return nullptr;
}

int XrefTable::coil_of(int j) const {
    if (j < 1 || j >= static_cast<int>(coil_of_.size())) return 0;
    return coil_of_[static_cast<std::size_t>(j)];
}

} // namespace veltro
