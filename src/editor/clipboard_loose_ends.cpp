/*
 * Adds junctions to a copy of wires alone, one for each place where wire ends were cut off. The
 * ends are first grouped by place; each group then gets a junction at its first end's position, a
 * list of its segments, and a reference back from each segment's record, so that both sides name
 * each other.
 */
#include "editor/clipboard_loose_ends.h"

#include <algorithm>
#include <tuple>

#include "model/circuit_records.h"

namespace veltro {

namespace {

// The dot's size at rest, centred on the wire's end.
constexpr float kHalfDot = 0.2f;

// Null if no segment has that index. The pointer stays good in Close_Loose_Ends, which adds only
// to the junctions and their lists.
FileSegment* segment(CircuitFileData& d, int index) {
    auto it = std::find_if(d.segments.begin(), d.segments.end(),
                           [&](const FileSegment& s) { return s.index == index; });
    return it == d.segments.end() ? nullptr : &*it;
}

FileRecord* record(CircuitFileData& d, int index) {
    auto it = std::find_if(d.records.begin(), d.records.end(),
                           [&](const FileRecord& r) { return r.index == index; });
    return it == d.records.end() ? nullptr : &*it;
}

} // namespace

void Close_Loose_Ends(CircuitFileData& d, const std::vector<LooseEnd>& ends) {
    // A terminal holds one wire, so each end there has a place of its own; a
    // junction left behind may have held several.
    std::map<std::tuple<int, int, int>, std::vector<const LooseEnd*>> places;
    for (const LooseEnd& e : ends) {
        const bool terminal = e.kind == kKindComponent;
        // Two wires cut off at junction 5 share one key and so one dot. A single segment between
        // two terminals gives two keys, slot 1 and slot 3, and so two dots.
        places[{e.kind, terminal ? e.segment : e.index, terminal ? e.slot : 0}].push_back(&e);
    }
    for (const auto& [place, at] : places) {
        const FileSegment* first = segment(d, at.front()->segment);
        if (first == nullptr) continue;
        const int j = static_cast<int>(d.junctions.size()) + 1;
        const float x = at.front()->slot == 1 ? first->X1 : first->X2;
        const float y = static_cast<float>(at.front()->slot == 1 ? first->Y1 : first->Y2);
        const int count = static_cast<int>(at.size());
        d.junctions.push_back(FileJunction{0, j, count, x - kHalfDot, y - kHalfDot});
        // Runs one past the count to close the list with a 0: two ends give positions 0 and 1 with
        // their segments and position 2 with 0.
        for (int p = 0; p <= count; ++p) {
            const int s = p < count ? at[static_cast<std::size_t>(p)]->segment : 0;
            d.junction_lists.push_back(FileListEntry{0, j, p, s});
        }
        for (const LooseEnd* e : at) {
            const FileSegment* s = segment(d, e->segment);
            if (FileRecord* r = s != nullptr ? record(d, s->record) : nullptr)
                (e->slot == 1 ? r->slot1 : r->slot3) = FileRef{j, kKindJunction};
        }
    }
}

} // namespace veltro
