/*
 * Picks the marked part of a drawing and turns it into circuit-file text for the clipboard. choose
 * settles what goes, by the drawing's own indices, and repeats until wires and junctions agree.
 * The whole drawing is then captured as file data, from which subset takes the chosen parts,
 * numbers them from 1 and rewrites the references between them. In a copy of wires alone, ends cut
 * off from a component or junction travel along in the Group and are closed last, on the
 * renumbered data. Walking a wire fills the circuit's shared set_line, so the result is copied out
 * at once.
 */
#include "editor/clipboard_copy.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "editor/clipboard_loose_ends.h"
#include "editor/deletion.h"
#include "editor/editor_env.h"
#include "editor/selection.h"
#include "model/circuit_file_capture.h"
#include "model/circuit_file_contents.h"
#include "model/circuit_file_writer.h"
#include "model/partner.h"

namespace veltro {

namespace {

// What of the drawing goes into the copy, by index.
struct Group {
    // Flags by the drawing's indices; the one extra place lets an index from 1 up to the maximum
    // be used as it is.
    std::vector<char> k, line, nd;
    bool wires_only = false;     // no component marked: the marked wires go on their own
    std::vector<LooseEnd> loose; // by the drawing's segment indices
    Group() : k(kMaxComponents + 1), line(kMaxIndex + 1), nd(kMaxJunctions + 1) {}
};

// The segments run in order, so the wire's two ends are slot1 of the front segment and slot3 of
// the back one. Once kept is false it stays false.
struct Wire {
    std::vector<int> segments;
    EndRef first, last;
    bool kept = true;
};

bool red(const LineCtl* s) {
    return s != nullptr && s->BorderColor == colors::kRed;
}

// Collects each wire that has a red segment, once, however many of its segments are red. A wire
// that is only partly red, or for which Find_Set_Line returned false, is still listed but not
// kept.
std::vector<Wire> marked_wires(Circuit& c) {
    std::vector<Wire> wires;
    std::vector<char> seen(kMaxIndex + 1);
    for (int s = 1; s <= c.line_top(); ++s) {
        if (!c.line_in_use(s) || seen[static_cast<std::size_t>(s)] || !red(c.l.find(s))) continue;
        const bool whole = c.Find_Set_Line(s);
        Wire wire;
        for (int n = 0; n < c.set_line_count; ++n)
            wire.segments.push_back(c.set_line[static_cast<std::size_t>(n)]);
        // The segments are copied out by now; clearing the count leaves no stale wire behind in
        // the shared circuit.
        c.set_line_count = 0;
        for (int m : wire.segments) {
            seen[static_cast<std::size_t>(m)] = 1;
            wire.kept = wire.kept && red(c.l.find(m));
        }
        wire.kept = wire.kept && whole;
        wire.first = c.line_rec(wire.segments.front()).slot1;
        wire.last = c.line_rec(wire.segments.back()).slot3;
        wires.push_back(std::move(wire));
    }
    return wires;
}

bool horizontal(const LineCtl* s) {
    return s != nullptr && s->Y1 == s->Y2;
}

// A wire reaching a rail goes with the copy when a paste can keep that end
// on the rail: its last segment there is horizontal and stretches, or runs
// along the rail and the horizontal one before it stretches.
bool rail_end_kept(const Circuit& c, const Wire& wire, bool first) {
    const std::vector<int>& s = wire.segments;
    const LineCtl* last = c.l.find(first ? s.front() : s.back());
    if (horizontal(last)) return true;
    // The neighbour is the second segment from this end: s[1] at the first end, s[size - 2] at the
    // last. A wire of one segment has none, so it must be horizontal itself.
    return s.size() >= 2 && horizontal(c.l.find(first ? s[1] : s[s.size() - 2]));
}

// Whether the copy can hold this end. Among wires alone a component or junction end passes even if
// its target stays behind, because the end gets a dot later. An end of any other kind than these
// and the rails drops the wire.
bool end_kept(const Circuit& c, const Group& g, const Wire& wire, bool first) {
    const EndRef& end = first ? wire.first : wire.last;
    const int i = end.index;
    switch (end.kindInt()) {
    case kKindComponent:
        return g.wires_only || (i >= 1 && i <= kMaxComponents && g.k[static_cast<std::size_t>(i)]);
    case kKindJunction:
        return g.wires_only || (i >= 1 && i <= kMaxJunctions && g.nd[static_cast<std::size_t>(i)]);
    case kKindLeftRail:
    case kKindRightRail:
        return rail_end_kept(c, wire, first);
    default:
        return false;
    }
}

// In a copy of wires alone, the ends that led to what stays behind.
void note_loose_ends(const std::vector<Wire>& wires, Group& g) {
    for (const Wire& wire : wires) {
        if (!wire.kept) continue;
        for (bool first : {true, false}) {
            const EndRef& end = first ? wire.first : wire.last;
            const int kind = end.kindInt();
            // No component is in a copy of wires alone, so an end on one is always loose; an end
            // on a junction is loose only if that junction is not copied. Rail ends stay on their
            // rail and are not noted.
            const bool left_behind =
                kind == kKindComponent ||
                (kind == kKindJunction && !g.nd[static_cast<std::size_t>(end.index)]);
            if (left_behind)
                g.loose.push_back({first ? wire.segments.front() : wire.segments.back(),
                                   first ? 1 : 3, kind, end.index});
        }
    }
}

// Marks components first, because whether any is marked decides how wire ends are judged, then
// shrinks the set of wires and junctions until nothing changes. Example with a component marked: a
// marked junction joins wires A, B and C, and C leads to an unmarked component. Pass 1 drops C and
// then the junction, pass 2 drops A and B, pass 3 changes nothing.
Group choose(Circuit& c) {
    Group g;
    g.wires_only = true;
    for (int i = 1; i <= c.k_top(); ++i) {
        const ImageCtl* img = c.k.find(i);
        if (!c.k_in_use(i) || !img || !img->Visible || img->BorderStyle != 1) continue;
        g.k[static_cast<std::size_t>(i)] = 1;
        g.wires_only = false;
        // The partner is flagged here because the Visible test above would pass over a hidden one.
        if (const int p = Partner_Of(c, i)) g.k[static_cast<std::size_t>(p)] = 1;
    }
    for (int n = 1; n <= c.nd_top(); ++n) {
        const ShapeCtl* d = c.nd.find(n);
        g.nd[static_cast<std::size_t>(n)] = c.nd_in_use(n) && d && d->BorderColor == colors::kRed;
    }
    std::vector<Wire> wires = marked_wires(c);
    // A wire goes when both its ends do; a junction goes when every wire it
    // joins does, so that none is left with fewer than it had.
    for (bool changed = true; changed;) {
        // Passes only take wires and junctions away and never bring one back, so the loop must
        // end.
        changed = false;
        // The line flags are built afresh in each pass; otherwise a wire dropped now would keep
        // the flags of the pass before and hold its junctions in the copy.
        for (Wire& wire : wires)
            for (int s : wire.segments)
                g.line[static_cast<std::size_t>(s)] = 0;
        for (Wire& wire : wires) {
            if (wire.kept && !(end_kept(c, g, wire, true) && end_kept(c, g, wire, false))) {
                wire.kept = false;
                changed = true;
            }
            if (wire.kept)
                for (int s : wire.segments)
                    g.line[static_cast<std::size_t>(s)] = 1;
        }
        for (int n = 1; n <= c.nd_top(); ++n) {
            if (!g.nd[static_cast<std::size_t>(n)]) continue;
            const NodeLines& list = c.nd_lines[static_cast<std::size_t>(n)];
            for (int m = 0; m < list.count && m < kListPositions; ++m) {
                const int s = list.lines[static_cast<std::size_t>(m)];
                if (s >= 1 && s <= kMaxIndex && g.line[static_cast<std::size_t>(s)]) continue;
                g.nd[static_cast<std::size_t>(n)] = 0;
                changed = true;
                break;
            }
        }
    }
    // Only now is it settled which junctions go, and so which ends are loose.
    if (g.wires_only) note_loose_ends(wires, g);
    return g;
}

// New indices from 1 in the order of the old ones.
struct Renumbering {
    std::map<int, int> k, line, nd, record;
    static int of(const std::map<int, int>& m, int i) {
        auto it = m.find(i);
        return it == m.end() ? 0 : it->second;
    }
    // A reference to a segment, component or junction outside the copy becomes index 0 with kind
    // 0; any other kind, such as a rail, passes unchanged.
    FileRef ref(const FileRef& r) const {
        switch (r.kind) {
        case kKindSegment:
            return {of(line, r.index), of(line, r.index) != 0 ? r.kind : 0};
        case kKindComponent:
            return {of(k, r.index), of(k, r.index) != 0 ? r.kind : 0};
        case kKindJunction:
            return {of(nd, r.index), of(nd, r.index) != 0 ? r.kind : 0};
        default:
            return r;
        }
    }
};

// Positions are closed up: if the middle one of three entries is not copied, the other two get
// positions 0 and 1.
std::vector<FileRailEntry> rail_entries(const std::vector<FileRailEntry>& from,
                                        const Renumbering& n) {
    std::vector<FileRailEntry> out;
    for (const FileRailEntry& e : from)
        if (const int s = Renumbering::of(n.line, e.segment))
            out.push_back({0, static_cast<int>(out.size()), s});
    return out;
}

// Works in two rounds: all new numbers are given out first, and only then are the parts rewritten,
// since a record may refer to a part that comes later.
CircuitFileData subset(const CircuitFileData& d, const Group& g) {
    Renumbering n;
    CircuitFileData out;
    out.stamped = d.stamped;
    out.rung_y_max = d.rung_y_max;
    out.r0_bottom = d.r0_bottom;
    out.r1_x = d.r1_x;
    out.r1_bottom = d.r1_bottom;
    out.coil_names = d.coil_names; // positions of the contacts' links
    for (const FileSegment& s : d.segments)
        if (g.line[static_cast<std::size_t>(s.index)]) {
            // The right side of the assignment is evaluated first, so size() does not yet count
            // the new entry: segments 4 and 9 become 1 and 2.
            n.line[s.index] = static_cast<int>(n.line.size()) + 1;
            n.record[s.record] = static_cast<int>(n.record.size()) + 1;
        }
    for (const FileComponent& f : d.components)
        if (g.k[static_cast<std::size_t>(f.index)]) {
            n.k[f.index] = static_cast<int>(n.k.size()) + 1;
            // Segments and components share one numbering of records. After two copied segments,
            // the first component gets record 3.
            n.record[f.record] = static_cast<int>(n.record.size()) + 1;
        }
    for (const FileJunction& j : d.junctions)
        if (g.nd[static_cast<std::size_t>(j.index)])
            n.nd[j.index] = static_cast<int>(n.nd.size()) + 1;
    for (const FileRecord& r : d.records)
        if (const int e = Renumbering::of(n.record, r.index))
            out.records.push_back({0, e, n.ref(r.slot1), n.ref(r.slot2), n.ref(r.slot3)});
    // Records were added in their old order, while the new numbers put all segments before the
    // components, so they are sorted by new index.
    std::sort(out.records.begin(), out.records.end(),
              [](const FileRecord& a, const FileRecord& b) { return a.index < b.index; });
    for (FileSegment s : d.segments)
        if (const int i = Renumbering::of(n.line, s.index)) {
            s.index = i;
            s.record = Renumbering::of(n.record, s.record);
            out.segments.push_back(s);
        }
    for (FileComponent f : d.components)
        if (const int i = Renumbering::of(n.k, f.index)) {
            f.index = i;
            f.record = Renumbering::of(n.record, f.record);
            // A two-contact component names its partner's index.
            if (Has_Partner(f.k_type))
                f.value = std::to_string(Renumbering::of(n.k, std::atoi(f.value.c_str())));
            out.components.push_back(f);
        }
    for (FileJunction j : d.junctions)
        if (const int i = Renumbering::of(n.nd, j.index)) {
            j.index = i;
            out.junctions.push_back(j);
        }
    for (FileListEntry e : d.junction_lists)
        if (const int i = Renumbering::of(n.nd, e.junction)) {
            e.junction = i;
            e.segment = Renumbering::of(n.line, e.segment);
            out.junction_lists.push_back(e);
        }
    out.r0_lines = rail_entries(d.r0_lines, n);
    out.r1_lines = rail_entries(d.r1_lines, n);
    out.eleman_top = static_cast<int>(n.record.size());
    for (auto* stack : {&out.free_eleman, &out.free_line, &out.free_k, &out.free_nd})
        stack->push_back(FileStackEntry{});
    // This must come last: the ends are looked up by new segment index, and each added junction is
    // numbered after those already in the copy.
    std::vector<LooseEnd> loose = g.loose;
    for (LooseEnd& e : loose)
        e.segment = Renumbering::of(n.line, e.segment);
    Close_Loose_Ends(out, loose);
    return out;
}

} // namespace

std::optional<std::string> Copied_Text(const EditorEnv& w) {
    if (w.running != 0 || w.ed.drawing != 0 || w.ed.placing_k != 0 || !Selection_On(w))
        return std::nullopt;
    const Group g = choose(w.c);
    // Junctions are not asked about: marked junctions without a wire or component make no copy.
    if (std::none_of(g.k.begin(), g.k.end(), [](char k) { return k != 0; }) &&
        std::none_of(g.line.begin(), g.line.end(), [](char s) { return s != 0; }))
        return std::nullopt;
    // The motor circuit stays with its drawing.
    int motor_type = 0;
    float panel_left = 0, panel_top = 0;
    std::array<std::string, 3> motor_k_label;
    std::string stamp;
    const FileContents f{w.c,        w.ed.Combo1.items, w.ed.rung_y_max, motor_type,
                         panel_left, panel_top,         motor_k_label,   stamp};
    CircuitFileData d;
    // The capture keeps the drawing's indices, which is why the flags in g can be applied to it.
    Capture_Circuit_Data(f, d);
    return Write_Circuit_Data(subset(d, g));
}

// With nothing to copy, the clipboard keeps what it held.
void Edit_Copy(const EditorEnv& w) {
    if (auto text = Copied_Text(w)) w.desktop.setCircuitClipboard(*text);
}

// The text is made before the deletion, and if there is none nothing is deleted. Button_del goes
// by the marks and not by the Group, so a marked wire that was left out of the copy is deleted as
// well.
void Edit_Cut(const EditorEnv& w) {
    auto text = Copied_Text(w);
    if (!text) return;
    w.desktop.setCircuitClipboard(*text);
    Button_del(w);
}

} // namespace veltro
