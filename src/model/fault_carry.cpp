/*
 * Moves hidden faults from the indices of one circuit to those of the circuit after an edit.
 * Carry_Faults indexes both circuits in a Parts each, then sends a broken wire through
 * Segment_After and a component fault through Component_After, while a lost phase passes
 * unchanged. Both helpers answer with the new index or with 0, which drops the fault.
 * Segment_After tries its clues from strongest to weakest: equal end points, overlap on the same
 * line, and last the ends of the whole wire.
 */
#include "model/fault_carry.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>

#include "model/circuit_records.h"

namespace veltro {

namespace {

// The entries of one file by index.
class Parts {
  public:
    // The maps point into d and d_ refers to it, so the circuit must outlive this object and keep
    // its vectors unchanged.
    explicit Parts(const CircuitFileData& d) : d_(d) {
        for (const FileComponent& k : d.components)
            components_[k.index] = &k;
        for (const FileSegment& s : d.segments)
            segments_[s.index] = &s;
        for (const FileRecord& r : d.records)
            records_[r.index] = &r;
    }
    const FileComponent* component(int i) const { return find(components_, i); }
    const FileSegment* segment(int i) const { return find(segments_, i); }
    const std::vector<FileSegment>& segments() const { return d_.segments; }

    // What holds a wire's two ends (terminals, junctions, rails), sorted, as
    // found from one of its segments.
    std::array<FileRef, 2> wire_ends(int segment) const {
        std::array<FileRef, 2> ends{};
        for (int side = 0; side < 2; ++side)
            ends[static_cast<std::size_t>(side)] = walk(segment, side == 0);
        // Sorted so that a wire compares equal whichever way round its segment's slots are filled.
        std::sort(ends.begin(), ends.end(), [](const FileRef& a, const FileRef& b) {
            return a.kind != b.kind ? a.kind < b.kind : a.index < b.index;
        });
        return ends;
    }

  private:
    template <class T> static const T* find(const std::unordered_map<int, const T*>& m, int i) {
        auto it = m.find(i);
        return it == m.end() ? nullptr : it->second;
    }
    const FileRecord* record_of(int segment) const {
        const FileSegment* s = this->segment(segment);
        return s ? find(records_, s->record) : nullptr;
    }
    // Along the chain of segments to the first thing that is no segment; a
    // loop or a broken link ends the walk with nothing.
    FileRef walk(int from, bool first_slot) const {
        int came_from = 0, at = from;
        const FileRecord* r = record_of(at);
        FileRef next = r ? (first_slot ? r->slot1 : r->slot3) : FileRef{};
        for (std::size_t steps = 0; next.kind == kKindSegment; ++steps) {
            // A walk without a repeat cannot take more steps than there are segments, so going
            // past that count means a loop.
            if (steps > d_.segments.size()) return {};
            came_from = at;
            at = next.index;
            r = record_of(at);
            if (!r) return {};
            // Go on through the slot that does not lead back: reached from segment 4, a record
            // with segment 4 in slot1 goes on to slot3, any other to slot1.
            next =
                r->slot1.kind == kKindSegment && r->slot1.index == came_from ? r->slot3 : r->slot1;
        }
        return next;
    }

    const CircuitFileData& d_;
    std::unordered_map<int, const FileComponent*> components_;
    std::unordered_map<int, const FileSegment*> segments_;
    std::unordered_map<int, const FileRecord*> records_;
};

// A segment of positive length as the line it lies on and its range there.
struct Stretch {
    bool vertical = false;
    float at = 0, lo = 0, hi = 0;
};

std::optional<Stretch> Stretch_Of(const FileSegment& s) {
    const float y1 = static_cast<float>(s.Y1), y2 = static_cast<float>(s.Y2);
    // A slanted segment or a single point has no such line and gives nullopt.
    if (s.Y1 == s.Y2 && s.X1 != s.X2)
        return Stretch{false, y1, std::min(s.X1, s.X2), std::max(s.X1, s.X2)};
    if (s.X1 == s.X2 && s.Y1 != s.Y2)
        return Stretch{true, s.X1, std::min(y1, y2), std::max(y1, y2)};
    return std::nullopt;
}

bool Same_Ends(const FileSegment& a, const FileSegment& b) {
    return (a.X1 == b.X1 && a.Y1 == b.Y1 && a.X2 == b.X2 && a.Y2 == b.Y2) ||
           (a.X1 == b.X2 && a.Y1 == b.Y2 && a.X2 == b.X1 && a.Y2 == b.Y1);
}

// The segment of `after` that is `part` of `before`, or 0.
int Segment_After(int part, const Parts& before, const Parts& after) {
    const FileSegment* old = before.segment(part);
    if (!old) return after.segment(part) ? 0 : part;
    int same_ends = 0;
    // The first match wins unless a later one has the old index, which is then kept.
    for (const FileSegment& s : after.segments())
        if (Same_Ends(s, *old) && (same_ends == 0 || s.index == part)) same_ends = s.index;
    if (same_ends != 0) return same_ends;
    if (const auto was = Stretch_Of(*old)) {
        int covering = 0, at_start = 0;
        for (const FileSegment& s : after.segments()) {
            const auto now = Stretch_Of(s);
            if (!now || now->vertical != was->vertical || now->at != was->at) continue;
            if (now->lo <= was->lo && now->hi >= was->hi) covering = s.index;
            // A segment from x 2 to 8 split at 5 leaves 2 to 5 and 5 to 8. Neither covers the old
            // range, and only the first begins by 2 and runs beyond it, so the fault goes there.
            if (now->lo <= was->lo && now->hi > was->lo) at_start = s.index;
        }
        if (covering != 0) return covering;
        if (at_start != 0) return at_start;
    }
    // The index alone proves nothing, as it may have been handed out anew, so the wire must also
    // still run between the same two ends.
    if (after.segment(part) && after.wire_ends(part) == before.wire_ends(part)) return part;
    return 0;
}

// The component of `after` that is `part` of `before`, or 0.
int Component_After(int part, const Parts& before, const Parts& after) {
    const FileComponent* old = before.component(part);
    const FileComponent* now = after.component(part);
    if (!old) return now ? 0 : part;
    return now && now->k_type == old->k_type ? part : 0;
}

} // namespace

HiddenFaults Carry_Faults(const HiddenFaults& faults, const CircuitFileData& before,
                          const CircuitFileData& after) {
    if (faults.empty()) return {};
    const Parts was(before), now(after);
    HiddenFaults carried;
    std::vector<bool> moved; // by carried fault: it names another index now
    for (HiddenFault f : faults) {
        const int part = f.part;
        switch (f.kind) {
        case FaultKind::PhaseLost:
            break;
        case FaultKind::WireBroken:
            f.part = Segment_After(f.part, was, now);
            break;
        default:
            f.part = Component_After(f.part, was, now);
            break;
        }
        if (f.part == 0) continue;
        // Two broken segments merged are one; what a file holds twice stays.
        bool twice = false;
        // Faults on segments 4 and 7, merged into 4, become one because the second has moved; two
        // faults read on 4 that stay on 4 are both kept.
        for (std::size_t i = 0; i < carried.size(); ++i)
            twice = twice || (carried[i].kind == f.kind && carried[i].part == f.part &&
                              (moved[i] || f.part != part));
        if (twice) continue;
        carried.push_back(f);
        moved.push_back(f.part != part);
    }
    return carried;
}

} // namespace veltro
