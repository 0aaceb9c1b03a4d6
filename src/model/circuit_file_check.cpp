/*
 * Decides whether circuit data is consistent enough to be applied, and reports the first broken
 * rule with the line it came from. A Checker goes through the tables in a fixed order, noting
 * which records, segments, components and junctions are in use, and later steps test their
 * references against those notes. Each free stack is therefore checked only after its own table,
 * and junction lists after both segments and junctions. A broken rule throws a Refusal, which
 * Check_Circuit_Data turns into its return value.
 */
#include "model/circuit_file_check.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "model/circuit_file_check_limits.h"
#include "model/circuit_records.h"

namespace veltro {

namespace {

// Carries the error out of nested checks in one step; it is thrown by refuse and caught in
// Check_Circuit_Data, so callers do not see it.
struct Refusal {
    FileError error;
};

// The message is put together only for the entry refused, out of the way
// of the loops: a circuit that opens costs no text.
template <class Text> [[noreturn, gnu::cold, gnu::noinline]] void refuse(int line, Text text) {
    throw Refusal{{line, text()}};
}

std::string str(int v) {
    return std::to_string(v);
}

const char* kind_name(int kind) {
    switch (kind) {
    case kKindSegment:
        return "segment";
    case kKindComponent:
        return "component";
    case kKindJunction:
        return "junction";
    case kKindLeftRail:
        return "left rail";
    case kKindRightRail:
        return "right rail";
    default:
        return "nothing";
    }
}

// Highest index a reference of this kind can hold; the rails are r(0) and r(1).
int kind_table_max(int kind) {
    // Only kinds 1 to 5 reach this from slot(), which has already refused others and returned for
    // kKindNone.
    switch (kind) {
    case kKindSegment:
        return kMaxIndex;
    case kKindComponent:
        return kMaxComponents;
    case kKindJunction:
        return kMaxJunctions;
    case kKindLeftRail:
    case kKindRightRail:
        return 1;
    default:
        return kMaxIndex;
    }
}

class Checker {
  public:
    // The tables have one element more than their highest index, so that file indexes, which start
    // at 1, can be used directly. The Checker keeps a reference to `d` and pointers into its
    // records, so `d` must outlive it and stay unchanged.
    explicit Checker(const CircuitFileData& d)
        : d_(d), record_(static_cast<std::size_t>(d.eleman_top) + 1, nullptr),
          segment_used_(kMaxIndex + 1, false), k_used_(kMaxComponents + 1, false),
          nd_count_(kMaxJunctions + 1, 0) {}

    // The order matters: records() fills what owner() looks up, each table is marked before its
    // free stack is tested for entries in use, and junction_lists() needs both the segment marks
    // and the junction counts.
    void run() {
        records();
        free_stack(d_.free_eleman, "record free stack", "record", 1, d_.eleman_top,
                   [this](int v) { return record_in_use(v); });
        segments();
        free_stack(d_.free_line, "segment free stack", "segment", 1, kMaxIndex,
                   [this](int v) { return segment_used_[static_cast<std::size_t>(v)]; });
        components();
        free_stack(d_.free_k, "component free stack", "component", 1, kMaxComponents,
                   [this](int v) { return k_used_[static_cast<std::size_t>(v)]; });
        junctions();
        free_stack(d_.free_nd, "junction free stack", "junction", 1, kMaxJunctions,
                   [this](int v) { return nd_count_[static_cast<std::size_t>(v)] != 0; });
        junction_lists();
        rail_list(d_.r0_lines, "left rail list");
        rail_list(d_.r1_lines, "right rail list");
        // -1 is accepted as well as the circuit numbers, the same range to which the capture
        // clamps.
        if (d_.motor_type < -1 || d_.motor_type >= kFileMotorCircuits)
            refuse(d_.motor_line, [&] {
                return "there is no motor circuit " + str(d_.motor_type) +
                       "; the circuits are 0 to " + str(kFileMotorCircuits - 1) + ".";
            });
    }

  private:
    // A record is in use when it was listed and its slot 2 has a nonzero index. The range test
    // comes first because `e` comes straight from the file and indexes record_.
    bool record_in_use(int e) const {
        if (e < 1 || e > d_.eleman_top) return false;
        const FileRecord* r = record_[static_cast<std::size_t>(e)];
        return r != nullptr && r->slot2.index != 0;
    }

    void slot(const FileRecord& r, int number, const FileRef& ref) {
        if (ref.kind < kKindNone || ref.kind > kKindRightRail)
            refuse(r.line, [&] {
                return "record " + str(r.index) + " has kind " + str(ref.kind) + " in slot " +
                       str(number) + "; kinds are 0 to 5.";
            });
        // With no kind the index has no table to be measured against, so it is not looked at.
        if (ref.kind == kKindNone) return;
        int max = kind_table_max(ref.kind);
        // Index 0 is accepted for each kind, as the left rail is r(0). A rail reference with index
        // 2 is refused, since the highest rail is 1.
        if (ref.index < 0 || ref.index > max)
            refuse(r.line, [&] {
                return "record " + str(r.index) + " names " + kind_name(ref.kind) + " " +
                       str(ref.index) + " in slot " + str(number) + ", past its table (0 to " +
                       str(max) + ").";
            });
    }

    void records() {
        for (const FileRecord& r : d_.records) {
            if (r.index < 1 || r.index > d_.eleman_top)
                refuse(r.line, [&] {
                    return "record " + str(r.index) + " is outside the records handed out (1 to " +
                           str(d_.eleman_top) + ").";
                });
            // Taken only after the range test, as the index is used directly. A pointer already
            // there means that an earlier entry had the same index.
            auto& at = record_[static_cast<std::size_t>(r.index)];
            if (at != nullptr)
                refuse(r.line, [&] { return "record " + str(r.index) + " is listed twice."; });
            at = &r;
            slot(r, 1, r.slot1);
            slot(r, 2, r.slot2);
            slot(r, 3, r.slot3);
        }
    }

    template <class InUse>
    void free_stack(const std::vector<FileStackEntry>& stack, const char* name, const char* what,
                    int min, int max, InUse in_use) {
        // The last entry lies past the stack's depth: kept, but never handed out.
        std::vector<bool> seen(static_cast<std::size_t>(std::max(max, 0)) + 1, false);
        // Writing p + 1 < size() instead of p < size() - 1 keeps an empty stack from wrapping
        // round to a huge bound. Of three entries, the first two are checked.
        for (std::size_t p = 0; p + 1 < stack.size(); ++p) {
            const FileStackEntry& e = stack[p];
            auto names = [&] {
                return std::string("the ") + name + " names " + what + " " + str(e.value);
            };
            // This must precede the other two tests, because in_use and `seen` index their tables
            // with the value. With max 0, as when no records were handed out, every value is
            // refused here.
            if (e.value < min || e.value > max)
                refuse(e.line, [&] {
                    return names() + ", which is outside " + str(min) + " to " + str(max) + ".";
                });
            if (in_use(e.value)) refuse(e.line, [&] { return names() + ", which is in use."; });
            // An index on the stack twice would be handed out twice, giving two objects the same
            // place in their table.
            if (seen[static_cast<std::size_t>(e.value)])
                refuse(e.line, [&] { return names() + " twice."; });
            seen[static_cast<std::size_t>(e.value)] = true;
        }
    }

    // A segment's or component's record must be in use and name its owner.
    void owner(int line, const char* what, int index, int e, int kind) {
        auto refers = [&] {
            return std::string(what) + " " + str(index) + " refers to record " + str(e);
        };
        // This also guarantees that the record pointer used below is not null.
        if (!record_in_use(e)) refuse(line, [&] { return refers() + ", which is not in use."; });
        const FileRef& s2 = record_[static_cast<std::size_t>(e)]->slot2;
        // The link has to hold both ways: if segment 7 names record 12, slot 2 of record 12 must
        // name segment 7. As a slot names one object, two objects cannot share a record.
        if (s2.index != index || s2.kind != kind)
            refuse(line, [&] {
                return refers() + ", whose slot 2 names " + kind_name(s2.kind) + " " +
                       str(s2.index) + ".";
            });
    }

    void segments() {
        for (const FileSegment& s : d_.segments) {
            if (s.index < 1 || s.index > kMaxIndex)
                refuse(s.line, [&] {
                    return "segment " + str(s.index) + " is outside 1 to " + str(kMaxIndex) + ".";
                });
            // The marks serve three purposes: finding duplicates here, keeping used segments off
            // the free stack, and letting junction lists name only segments that exist.
            if (segment_used_[static_cast<std::size_t>(s.index)])
                refuse(s.line, [&] { return "segment " + str(s.index) + " is listed twice."; });
            segment_used_[static_cast<std::size_t>(s.index)] = true;
            owner(s.line, "segment", s.index, s.record, kKindSegment);
        }
    }

    void components() {
        for (const FileComponent& c : d_.components) {
            auto comp = [&] { return "component " + str(c.index); };
            if (c.index < 1 || c.index > kMaxComponents)
                refuse(c.line,
                       [&] { return comp() + " is outside 1 to " + str(kMaxComponents) + "."; });
            if (k_used_[static_cast<std::size_t>(c.index)])
                refuse(c.line, [&] { return comp() + " is listed twice."; });
            k_used_[static_cast<std::size_t>(c.index)] = true;
            // Relies on kLamp being the highest type.
            if (c.k_type < 1 || c.k_type > kLamp)
                refuse(c.line, [&] {
                    return comp() + " has type " + str(c.k_type) + "; types are 1 to 10.";
                });
            owner(c.line, "component", c.index, c.record, kKindComponent);
            // The colour matters only for a lamp, where it later selects a palette entry; for
            // other types it may hold anything.
            if (c.k_type == kLamp && (c.colour < 0 || c.colour >= kFileLampColours))
                refuse(c.line, [&] {
                    return "lamp " + str(c.index) + " has colour " + str(c.colour) +
                           "; colours are 0 to " + str(kFileLampColours - 1) + ".";
                });
        }
    }

    void junctions() {
        for (const FileJunction& j : d_.junctions) {
            auto junction = [&] { return "junction " + str(j.index); };
            if (j.index < 1 || j.index > kMaxJunctions)
                refuse(j.line,
                       [&] { return junction() + " is outside 1 to " + str(kMaxJunctions) + "."; });
            // nd_count_ doubles as the mark for a listed junction. That works because the count is
            // stored only after it has been found to be at least 1, so 0 can only mean not listed.
            if (nd_count_[static_cast<std::size_t>(j.index)] != 0)
                refuse(j.line, [&] { return junction() + " is listed twice."; });
            if (j.count < 1 || j.count > kMaxJunctionLines)
                refuse(j.line, [&] {
                    return junction() + " lists " + str(j.count) +
                           " segments; a junction holds 1 to " + str(kMaxJunctionLines) + ".";
                });
            nd_count_[static_cast<std::size_t>(j.index)] = j.count;
        }
    }

    void junction_lists() {
        // Junction j's position p at j * kListPositions + p.
        std::vector<bool> seen(static_cast<std::size_t>(kMaxJunctions + 1) * kListPositions, false);
        auto at = [](int junction, int position) {
            return static_cast<std::size_t>(junction) * kListPositions +
                   static_cast<std::size_t>(position);
        };
        for (const FileListEntry& e : d_.junction_lists) {
            auto entry = [&] {
                return "junction " + str(e.junction) + ", position " + str(e.position);
            };
            if (e.junction < 1 || e.junction > kMaxJunctions)
                refuse(e.line, [&] {
                    return "junction " + str(e.junction) + " is outside 1 to " +
                           str(kMaxJunctions) + ".";
                });
            // Junction and position must both be in range before at() is used, since an oversized
            // position would fall into the next junction's part of `seen`.
            if (e.position < 0 || e.position >= kListPositions)
                refuse(e.line, [&] {
                    return entry() + " is outside the list (0 to " + str(kListPositions - 1) + ").";
                });
            if (seen[at(e.junction, e.position)])
                refuse(e.line, [&] { return entry() + " is listed twice."; });
            // Marked before leftovers are skipped, so a repeated position is refused even past the
            // count; the loop at the end uses the marks to find gaps.
            seen[at(e.junction, e.position)] = true;
            // Only entries within the count name segments; the rest is left over.
            if (e.position >= nd_count_[static_cast<std::size_t>(e.junction)]) continue;
            // Keeps the lookup in segment_used_ within bounds. Segment 0 passes this test but is
            // refused by the next one, as index 0 is never marked in use.
            if (e.segment < 0 || e.segment > kMaxIndex)
                refuse(e.line, [&] {
                    return entry() + " names segment " + str(e.segment) +
                           ", past its table (0 to " + str(kMaxIndex) + ").";
                });
            // The compiler walks every segment a junction lists.
            if (!segment_used_[static_cast<std::size_t>(e.segment)])
                refuse(e.line, [&] {
                    return entry() + " names segment " + str(e.segment) + ", which is not in use.";
                });
        }
        // A position left out would hold no segment.
        for (const FileJunction& j : d_.junctions)
            for (int p = 0; p < j.count; ++p)
                if (!seen[at(j.index, p)])
                    refuse(j.line, [&] {
                        return "junction " + str(j.index) + " lists " + str(j.count) +
                               " segments, but its list has no position " + str(p) + ".";
                    });
    }

    // Positions may come in any order and leave gaps, but each may appear once. Unlike a
    // junction's list there is no count to compare with, so a missing position is not an error.
    void rail_list(const std::vector<FileRailEntry>& list, const char* name) {
        std::array<bool, kListPositions> seen{};
        for (const FileRailEntry& e : list) {
            auto entry = [&] {
                return std::string("the ") + name + "'s position " + str(e.position);
            };
            if (e.position < 0 || e.position >= kListPositions)
                refuse(e.line, [&] {
                    return entry() + " is outside 0 to " + str(kListPositions - 1) + ".";
                });
            if (seen[static_cast<std::size_t>(e.position)])
                refuse(e.line, [&] { return entry() + " is listed twice."; });
            seen[static_cast<std::size_t>(e.position)] = true;
            if (e.segment < 0 || e.segment > kMaxIndex)
                refuse(e.line, [&] {
                    return entry() + " names segment " + str(e.segment) +
                           ", past its table (0 to " + str(kMaxIndex) + ").";
                });
        }
    }

    const CircuitFileData& d_;
    // The entry listed for each record index, or null where the file has none.
    std::vector<const FileRecord*> record_;
    std::vector<bool> segment_used_, k_used_;
    std::vector<int> nd_count_;
};

} // namespace

// Returns nullopt when every rule holds. Only a Refusal is caught, so another exception, such as a
// failed allocation, passes on to the caller.
std::optional<FileError> Check_Circuit_Data(const CircuitFileData& d) {
    try {
        Checker(d).run();
    } catch (const Refusal& r) {
        return r.error;
    }
    return std::nullopt;
}

} // namespace veltro
