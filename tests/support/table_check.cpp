/*
 * Compares the circuit's tables with one another and gives a line of text for each disagreement. A
 * Checker reads a const Workbench, walks the tables one after another and gathers its findings in
 * a single list. Links are tested from both sides: the segment pass asks whether the thing at each
 * end names the segment, and the component, junction and rail passes ask whether the segment names
 * them. Checking goes on after a fault, so one broken link can give several lines.
 */
#include "support/table_check.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace veltro::test {

namespace {

// Meant for a single run: faults_ is not cleared, so a second run would append the same lines
// again.
class Checker {
  public:
    Checker(const Workbench& w, CheckOptions o) : w_(w), c_(w.c), o_(o) {}

    std::vector<std::string> run() {
        components();
        segments();
        junctions();
        rails();
        stacks();
        coil_list();
        hover();
        return faults_;
    }

  private:
    // Streams the parts one after another into one line, so numbers and text can be mixed freely.
    template <class... A> void fault(const A&... parts) {
        std::ostringstream s;
        (s << ... << parts);
        faults_.push_back(s.str());
    }

    // The point of component c's terminal in `slot` (1 left, 3 right).
    bool terminal_point(int comp, int slot, float& x, float& y) const {
        const ImageCtl* img = c_.k.find(comp);
        // False means that no position is known; end_of then leaves out the position test.
        if (!img) return false;
        float dy = 1;
        const int t = c_.k_info[comp].k_type;
        // A two-contact button with a hidden image is drawn by its partner, whose index is in its
        // label2 caption. Its terminals lie one unit below the partner's own: with the partner's
        // image at (5, 13), the partner has (5, 14) and (7, 14), the hidden one (5, 15) and (7,
        // 15).
        if ((t == kJogButton || t == kBorderKey) && !img->Visible) {
            const int shown =
                std::atoi(c_.label2.exists(comp) ? c_.label2[comp].Caption.c_str() : "0");
            img = c_.k.find(shown);
            if (!img) return false;
            dy = 2;
        }
        x = img->Left + (slot == 1 ? 0.0f : 2.0f);
        y = img->Top + dy;
        return true;
    }

    void components() {
        std::set<int> records;
        // Runs over the whole table and not just to k_top, so that an entry above the highest
        // index is found.
        for (int i = 1; i <= kMaxComponents; ++i) {
            // Record 0 marks a free index, which must not have an image left over.
            if (c_.k_eleman[i] == 0) {
                if (c_.k.exists(i)) fault("component ", i, ": image without a record");
                continue;
            }
            if (i > c_.k_top()) fault("component ", i, ": above the highest index");
            // insert fails if an earlier component already holds this record number.
            if (!records.insert(c_.k_eleman[i]).second) fault("component ", i, ": shared record");
            const Eleman& e = c_.k_rec(i);
            // Slot 2 is the record's name for its own owner; slots 1 and 3 are the terminals.
            if (!e.slot2.is(i, kKindComponent)) fault("component ", i, ": slot 2 does not name it");
            if (!c_.k.exists(i) || !c_.Label1.exists(i) || !c_.label2.exists(i))
                fault("component ", i, ": image or label missing");
            const int t = c_.k_info[i].k_type;
            if (t < 1 || t > 10) fault("component ", i, ": type ", t);
            if (t == kLamp && !c_.lamp.exists(i)) fault("lamp ", i, ": no disc");
            if (t == kJogButton || t == kBorderKey) partner(i);
            for (int slot : {1, 3}) {
                const EndRef& r = e.slot(slot);
                // An unwired terminal has both no kind and index 0. No kind with an index left
                // over goes on to the next test and is reported.
                if (r.kindInt() == kKindNone && r.index == 0) continue;
                if (r.kindInt() != kKindSegment || !c_.line_in_use(r.index)) {
                    fault("component ", i, " slot ", slot, ": names no segment");
                    continue;
                }
                // Either end of the segment may be the one at this component, as a wire can be
                // drawn from or to it.
                const Eleman& s = c_.line_rec(r.index);
                if (!s.slot1.is(i, kKindComponent) && !s.slot3.is(i, kKindComponent))
                    fault("component ", i, " slot ", slot, ": segment ", r.index,
                          " does not name it back");
            }
        }
    }

    void partner(int i) {
        // A caption that is no number reads as 0. The pair must be mutual: if 5 says "6", then 6
        // must say "5" and have the same type. Naming itself would pass that test, so it is ruled
        // out separately.
        const int p = std::atoi(c_.label2[i].Caption.c_str());
        if (!c_.k_in_use(p) || p == i || !c_.label2.exists(p) ||
            std::atoi(c_.label2[p].Caption.c_str()) != i ||
            c_.k_info[p].k_type != c_.k_info[i].k_type)
            fault("two-contact component ", i, ": partner ", p, " does not name it back");
    }

    // Checks one end of segment s. Slot 1 goes with the point (X1, Y1) and slot 3 with (X2, Y2),
    // which the caller passes as x and y.
    void end_of(int s, int slot, const EndRef& r, float x, float y) {
        const int kind = r.kindInt();
        switch (kind) {
        case kKindNone:
            // An open end is accepted only if the options allow it and no index is left behind.
            if (!o_.open_ends_ok || r.index != 0)
                fault("segment ", s, " slot ", slot, ": open end");
            break;
        case kKindSegment: {
            if (!c_.line_in_use(r.index)) {
                fault("segment ", s, " slot ", slot, ": names segment ", r.index, " not in use");
                break;
            }
            // A chain runs one way: the neighbour at slot 1 must name s in its slot 3, and the
            // neighbour at slot 3 in its slot 1.
            const EndRef& back =
                slot == 1 ? c_.line_rec(r.index).slot3 : c_.line_rec(r.index).slot1;
            if (!back.is(s, kKindSegment))
                fault("segment ", s, " slot ", slot, ": ", r.index, " does not chain back");
            const LineCtl& o = c_.l[r.index];
            // The neighbour's opposite end must be at exactly the same point: if s starts at (9,
            // 5), the segment before it must end at (9, 5).
            const float ox = slot == 1 ? o.X2 : o.X1, oy = slot == 1 ? o.Y2 : o.Y1;
            if (ox != x || oy != y)
                fault("segment ", s, " slot ", slot, ": does not meet ", r.index);
            break;
        }
        case kKindComponent: {
            if (!c_.k_in_use(r.index)) {
                fault("segment ", s, ": names component ", r.index, " not in use");
                break;
            }
            const Eleman& k = c_.k_rec(r.index);
            // Slot 1 is tried first, so a segment that is in both slots comes out as terminal 1.
            int terminal = k.slot1.is(s, kKindSegment) ? 1 : k.slot3.is(s, kKindSegment) ? 3 : 0;
            float tx = 0, ty = 0;
            if (terminal == 0)
                fault("segment ", s, ": component ", r.index, " does not name it");
            else if (terminal_point(r.index, terminal, tx, ty) && (tx != x || ty != y)) {
                // One segment between a component's own two terminals is in
                // both of its slots; its other end is at the other terminal.
                float ox = 0, oy = 0;
                // With the image at (5, 4) the terminals are (5, 5) and (7, 5). The end at (7, 5)
                // fails against terminal 1 and is accepted here against terminal 3.
                const bool both = k.slot1.is(s, kKindSegment) && k.slot3.is(s, kKindSegment);
                if (!both || !terminal_point(r.index, 3, ox, oy) || ox != x || oy != y)
                    fault("segment ", s, ": end off the terminal of ", r.index);
            }
            break;
        }
        case kKindJunction: {
            // The index is checked before the table is read; a bad one is reported as a junction
            // that does not list the segment.
            const NodeLines* n =
                r.index >= 1 && r.index <= kMaxJunctions ? &c_.nd_lines[r.index] : nullptr;
            // A negative count is treated as an empty list, since the range would otherwise end
            // before it begins. Exactly one entry is wanted: none is a one-sided link, two a
            // duplicate.
            if (!n ||
                std::count(n->lines.begin(), n->lines.begin() + std::max<int>(0, n->count), s) != 1)
                fault("segment ", s, ": junction ", r.index, " does not list it once");
            break;
        }
        case kKindLeftRail:
        case kKindRightRail: {
            const auto& list = kind == kKindLeftRail ? c_.r0_lines : c_.r1_lines;
            // The rail index follows from the kind: 0 for the left rail, 1 for the right.
            if (r.index != kind - kKindLeftRail) fault("segment ", s, ": rail index ", r.index);
            if (std::count(list.begin(), list.end(), s) != 1)
                fault("segment ", s, ": rail list does not hold it once");
            const LineCtl& rail = c_.r[kind - kKindLeftRail];
            if (x != rail.X1) fault("segment ", s, ": end off the rail");
            // Below the foot the wire would end in the air on screen. A
            // pasted group still following the pointer may slide its rail
            // ends past the rail; its set-down refuses that.
            if (!w_.ed.paste.on &&
                (y < std::min(rail.Y1, rail.Y2) || y > std::max(rail.Y1, rail.Y2)))
                fault("segment ", s, ": end on the rail beyond its ends");
            break;
        }
        default:
            fault("segment ", s, ": kind ", r.kind);
        }
    }

    void segments() {
        // Components and segments take their records from the same pool, so the set starts with
        // the components' records. A segment that shares one with a component is then caught as
        // well.
        std::set<int> records(c_.k_eleman.begin() + 1, c_.k_eleman.end());
        // The 0 stands for free component indices and is no record.
        records.erase(0);
        for (int s = 1; s < kTablePositions && s <= kMaxIndex; ++s) {
            if (c_.line_eleman[static_cast<std::size_t>(s)] == 0) {
                if (c_.l.exists(s)) fault("segment ", s, ": line without a record");
                continue;
            }
            if (s > c_.line_top()) fault("segment ", s, ": above the highest index");
            if (!records.insert(c_.line_eleman[static_cast<std::size_t>(s)]).second)
                fault("segment ", s, ": shared record");
            // Without a line there are no end points to test, so the rest is skipped.
            if (!c_.l.exists(s)) {
                fault("segment ", s, ": no line");
                continue;
            }
            const Eleman& e = c_.line_rec(s);
            if (!e.slot2.is(s, kKindSegment)) fault("segment ", s, ": slot 2 does not name it");
            const LineCtl& l = c_.l[s];
            // A segment of zero length passes, as both of its coordinates agree.
            if (l.X1 != l.X2 && l.Y1 != l.Y2)
                fault("segment ", s, ": neither horizontal nor vertical");
            end_of(s, 1, e.slot1, l.X1, l.Y1);
            end_of(s, 3, e.slot3, l.X2, l.Y2);
        }
    }

    void junctions() {
        for (int n = 1; n <= kMaxJunctions; ++n) {
            const NodeLines& list = c_.nd_lines[n];
            // A count of 0 means the junction is not in use.
            if (list.count == 0) continue;
            // A count outside the range is reported and the list left unread, so that the loop
            // below stays within it.
            if (list.count < 0 || list.count > kMaxJunctionLines + 1) {
                fault("junction ", n, ": count ", list.count);
                continue;
            }
            if (!c_.nd.exists(n)) fault("junction ", n, ": no dot");
            for (int m = 0; m < list.count; ++m) {
                const int s = list.lines[static_cast<std::size_t>(m)];
                if (!c_.line_in_use(s)) {
                    fault("junction ", n, ": lists segment ", s, " not in use");
                    continue;
                }
                const Eleman& e = c_.line_rec(s);
                // The reverse of the junction case in end_of: there the junction must list the
                // segment, here the listed segment must end on the junction.
                if (!e.slot1.is(n, kKindJunction) && !e.slot3.is(n, kKindJunction))
                    fault("junction ", n, ": segment ", s, " does not end on it");
            }
        }
    }

    void rails() {
        for (int r = 0; r < 2; ++r) {
            const auto& list = r == 0 ? c_.r0_lines : c_.r1_lines;
            for (int s : list) {
                // A rail list may have gaps: 0 is an empty place, not the end.
                if (s == 0) continue;
                if (!c_.line_in_use(s)) {
                    fault("rail ", r, ": lists segment ", s, " not in use");
                    continue;
                }
                const Eleman& e = c_.line_rec(s);
                // r serves both as the rail's index and as the step from the left rail's kind to
                // its own.
                if (!e.slot1.is(r, kKindLeftRail + r) && !e.slot3.is(r, kKindLeftRail + r))
                    fault("rail ", r, ": segment ", s, " does not end on it");
            }
        }
    }

    // The first depth entries of the stack and the indices in use must together cover 1 to top,
    // each once. With top 4 and 2 and 3 in use, the stack must hold 1 and 4, in either order.
    template <class InUse>
    void stack(const char* what, const auto& stack, int depth, int top, InUse in_use) {
        std::set<int> seen;
        for (int n = 0; n < depth; ++n) {
            const int i = stack[static_cast<std::size_t>(n)];
            if (!seen.insert(i).second) fault(what, " ", i, ": on the free stack twice");
            if (in_use(i)) fault(what, " ", i, ": in use and on the free stack");
            if (i < 1 || i > top) fault(what, " ", i, ": free index out of range");
        }
        // An index that is in neither group could never be handed out again.
        for (int i = 1; i <= top; ++i)
            if (!in_use(i) && !seen.count(i)) fault(what, " ", i, ": neither in use nor free");
    }

    void stacks() {
        stack("component", c_.free_k, c_.free_k_count, c_.k_top(),
              [&](int i) { return c_.k_in_use(i); });
        stack("segment", c_.free_line, c_.free_line_count, c_.line_top(),
              [&](int i) { return c_.line_in_use(i); });
        // A dot that still exists counts as in use even if its list is empty, so its index must
        // not be on the free stack.
        stack("junction", c_.free_nd, c_.free_nd_count, c_.nd_top(),
              [&](int i) { return c_.nd_in_use(i) || c_.nd.exists(i); });
        // Here the record's own inUse decides, not whether a component or a segment refers to it.
        stack("record", c_.free_eleman, c_.free_eleman_count, c_.eleman_top,
              [&](int e) { return c_.eleman[static_cast<std::size_t>(e)].inUse(); });
    }

    void coil_list() {
        const auto& items = w_.ed.Combo1.items;
        for (int i = 1; i <= c_.k_top(); ++i) {
            if (!c_.k_in_use(i) || !c_.Label1.exists(i)) continue;
            const int t = c_.k_info[i].k_type;
            const std::string& name = c_.Label1[i].Caption;
            // "Label" is the caption a new component gets, so an unnamed one is not expected in
            // the list.
            if (name == "Label") continue;
            const bool coil =
                t == kContactor || t == kTimeDelayRelay || t == kInverseTimeDelayRelay;
            // A named coil must be in the list for contacts to be linked to it.
            if (coil && std::find(items.begin(), items.end(), name) == items.end())
                fault("coil ", i, ": ", name, " not in the coil list");
            if (t == kClosedSwitch || t == kOpenSwitch) {
                // A contact keeps its coil as a position in the list, so it goes wrong if items
                // shift. A contact named K1 with position 0 needs K1 as item 0; the range is
                // tested before the item is read.
                const int pos = c_.k_info[i].coil_pos;
                if (pos < 0 || pos >= static_cast<int>(items.size()) ||
                    items[static_cast<std::size_t>(pos)] != name)
                    fault("contact ", i, ": ", name, " is not coil list item ", pos);
            }
        }
    }

    void hover() {
        const EditorState& ed = w_.ed;
        // 0 means that nothing is hovered. A junction needs both its list of lines and its dot, as
        // a leftover index would send the next press to something deleted.
        if (ed.hot_nd != 0 && !(c_.nd_in_use(ed.hot_nd) && c_.nd.exists(ed.hot_nd)))
            fault("hot_nd ", ed.hot_nd, ": no such junction");
        if (ed.hot_k != 0 && !c_.k_in_use(ed.hot_k))
            fault("hot_k ", ed.hot_k, ": no such component");
        if (ed.hot_line != 0 && !c_.line_in_use(ed.hot_line))
            fault("hot_line ", ed.hot_line, ": no such segment");
    }

    const Workbench& w_;
    const Circuit& c_;
    CheckOptions o_;
    std::vector<std::string> faults_;
};

} // namespace

// Each call builds a new Checker, so no faults carry over from an earlier call.
std::vector<std::string> Table_Faults(const Workbench& w, CheckOptions o) {
    return Checker(w, o).run();
}

// Each fault ends with a line break, so the text is empty exactly when there are no faults, and a
// failed comparison prints them all.
std::string Faults_Text(const Workbench& w, CheckOptions o) {
    std::string out;
    for (const std::string& f : Table_Faults(w, o))
        out += f + "\n";
    return out;
}

} // namespace veltro::test
