/*
 * Numbers the rows of shown components from the top, starting at 1; the constructor works out all
 * numbers once and `of` only looks them up.
 */
#include "schematic/rung_table.h"

#include <algorithm>

#include "model/partner.h"

namespace veltro {

namespace {

// The image that shows component i: its own, or for a hidden partner the
// shown component's; nullptr when nothing shows it.
const ImageCtl* Shown_Image(const Circuit& c, int i) {
    const ImageCtl* img = c.k.find(i);
    if (!c.k_in_use(i) || !img) return nullptr;
    if (img->Visible) return img;
    const int p = Partner_Of(c, i);
    const ImageCtl* shown = p ? c.k.find(p) : nullptr;
    return shown && shown->Visible ? shown : nullptr;
}

} // namespace

// Slot 0 stays unused so that component numbers index directly; 0 means no rung.
RungTable::RungTable(const Circuit& c) : rung_(static_cast<std::size_t>(c.k_top()) + 1, 0) {
    std::vector<float> row_of(rung_.size(), 0);
    std::vector<bool> shown(rung_.size(), false);
    for (int i = 1; i <= c.k_top(); ++i) {
        const ImageCtl* img = Shown_Image(c, i);
        if (!img) continue;
        shown[static_cast<std::size_t>(i)] = true;
        row_of[static_cast<std::size_t>(i)] = img->Top + img->Height / 2;
        rows_.push_back(row_of[static_cast<std::size_t>(i)]);
    }
    std::sort(rows_.begin(), rows_.end());
    // unique drops only adjacent equals, hence the sort. Centres must match exactly to share a
    // rung.
    rows_.erase(std::unique(rows_.begin(), rows_.end()), rows_.end());
    for (std::size_t i = 1; i < rung_.size(); ++i) {
        if (!shown[i]) continue;
        // Centres 6, 2, 6 leave rows 2, 6 and give rungs 2, 1, 2.
        auto at = std::lower_bound(rows_.begin(), rows_.end(), row_of[i]);
        rung_[i] = static_cast<int>(at - rows_.begin()) + 1;
    }
}

int RungTable::of(int i) const {
    // Out of range answers like an unshown component.
    if (i < 1 || i >= static_cast<int>(rung_.size())) return 0;
    return rung_[static_cast<std::size_t>(i)];
}

} // namespace veltro
