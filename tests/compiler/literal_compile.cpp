/*
 * Compiles a drawing in a plain, step-by-step way, beside the program's own compiler, and puts
 * both results into the same Compiled form so that tests can compare them. Wires are first walked
 * to gather components into nets, then each component gets the two nets of its ends, and then ways
 * are searched from the left rail to the right and their segments collected. Each stage builds on
 * the tables of the one before, and the first fault sets a flag that ends the recursion and the
 * later stages. The workbench is only read here, including the segments' present colours and
 * widths, so this compile has to come before the run button is pressed for the other one.
 */
#include "literal_compile.h"

#include <array>
#include <functional>
#include <queue>
#include <set>

#include "app/run_stop.h"
#include "compiler/compile_common.h"

namespace veltro::test {

namespace {

// One slot of the way table. Component comp[i] is entered from net entry_net[i], both are valid
// below comp_count, and a count of 0 means the slot holds no way.
struct LiteralWay {
    std::array<int, kWayComponents> comp{}, entry_net{};
    int comp_count = 0;
};

// Serves one compile: marks, nets and slots pile up in the members and are not reset, so a second
// run() on the same object would start from used tables.
class Literal {
  public:
    explicit Literal(const Workbench& w)
        : c_(w.c), marked_(Segments(w)), green_(Segments(w)), arrived_(Segments(w)),
          net_k_(kNetPositions), way_(1), net_a_(kMaxComponents + 1, 0),
          net_b_(kMaxComponents + 1, 0), on_search_(kMaxJunctions + 1, 0) {
        // Starts at 0 and fills gaps with black and width 1, so that position i in both vectors
        // belongs to segment i.
        for (int i = 0; i <= c_.line_top(); ++i) {
            const LineCtl* line = c_.line_in_use(i) ? c_.l.find(i) : nullptr;
            colour_.push_back(line ? line->BorderColor : colors::kBlack);
            width_.push_back(line ? line->BorderWidth : 1);
        }
    }

    // A message alone does not make the result fail. Loops of wires, for instance, are reported
    // and the compile can still end with ok set.
    Compiled run() {
        Compile1();
        if (!failed_) Compile2();
        if (!failed_) Compile3();
        Compiled out;
        out.messages = messages_;
        out.ok = !failed_;
        for (int i = 1; i <= c_.line_top(); ++i) {
            if (!c_.line_in_use(i) || !c_.l.find(i)) continue;
            auto s = static_cast<std::size_t>(i);
            // After a fault the run is left and every segment is reset.
            const char* net = searched_ ? arrived_.data() : marked_.data();
            // Once segments have been collected, the marks are those of the last way handled,
            // since Lines_Of_Way clears arrived_ for each way. Before that they are the marks of
            // net numbering.
            out.segments.push_back({i, failed_ ? 0 : static_cast<int>(colour_[s].toBgr()),
                                    failed_ ? 1 : width_[s], failed_ || !net[s] ? 0 : -1});
        }
        // Nets, ways and ends stay empty after a fault, just as in Outcome_Of, so two failed
        // compiles are compared by messages and segments.
        if (failed_) return out;
        out.way_count = way_count_;
        // net_count_ is one past the last net: with nets 1 to 4 it is 5.
        for (int n = 1; n < net_count_; ++n)
            out.nets.push_back(net_k_[static_cast<std::size_t>(n)]);
        for (int s = 1; s <= way_count_; ++s) {
            const LiteralWay& way = way_[static_cast<std::size_t>(s)];
            if (way.comp_count == 0) continue;
            // One flat row per way: slot, components, entry nets, segments. Slot 2 with components
            // 5 and 7 entered from nets 1 and 3 over segments 4, 6 and 9 gives 2 5 7 1 3 4 6 9.
            std::vector<int> v{s};
            v.insert(v.end(), way.comp.begin(), way.comp.begin() + way.comp_count);
            v.insert(v.end(), way.entry_net.begin(), way.entry_net.begin() + way.comp_count);
            v.insert(v.end(), lines_[static_cast<std::size_t>(s)].begin(),
                     lines_[static_cast<std::size_t>(s)].end());
            out.ways.push_back(v);
        }
        for (int i = 1; i <= c_.k_top(); ++i)
            if (c_.k_in_use(i))
                out.ends.push_back(
                    {i, net_a_[static_cast<std::size_t>(i)], net_b_[static_cast<std::size_t>(i)]});
        return out;
    }

  private:
    // Marks for segment 0 up to the highest segment index handed out.
    static std::size_t Segments(const Workbench& w) {
        return static_cast<std::size_t>(w.c.line_top()) + 1;
    }
    const EndRef& slot1(int s) const { return c_.line_rec(s).slot1; }
    const EndRef& slot3(int s) const { return c_.line_rec(s).slot3; }
    const EndRef& end(int s, int side) const { return side == 1 ? slot1(s) : slot3(s); }
    std::vector<int> junction(int n) const {
        const NodeLines& nl = c_.nd_lines[static_cast<std::size_t>(n)];
        return {nl.lines.begin(), nl.lines.begin() + nl.count};
    }
    // Returns the whole wire that holds s, from its first segment to its last. slot1 leads back to
    // the segment before and slot3 on to the next, so for a chain 4, 7, 9 any of the three gives
    // {4, 7, 9}. The links must not form a ring, or the loops would not end.
    std::vector<int> Find_Set_Line(int s) const {
        while (slot1(s).kindInt() == kKindSegment)
            s = slot1(s).index;
        std::vector<int> wire{s};
        while (slot3(wire.back()).kindInt() == kKindSegment)
            wire.push_back(slot3(wire.back()).index);
        return wire;
    }
    void say(const std::string& text) { messages_.push_back(text); }
    // Only sets the flag; callers have to test failed_ after each call that may fault and return
    // by themselves.
    void fault(const std::string& text) {
        say(text);
        failed_ = true;
    }
    char& mark(int s) { return marked_[static_cast<std::size_t>(s)]; }
    // Marking for net m; the first segment of a wire from a component takes
    // a colour of its own.
    void set_mark(int s, int m, bool start = false) {
        mark(s) = true;
        // For net 3 the palette index is 11, and 12 for the first segment of a wire that starts at
        // a component.
        colour_[static_cast<std::size_t>(s)] = colors::palette16((start ? 15 : 14) - m % 16);
    }
    // Reports a segment met a second time and widens it, without ending the compile.
    void twice(int s, int width, const std::string& text) {
        width_[static_cast<std::size_t>(s)] = width;
        say(text);
    }

    // Part of net numbering.
    void Modify_Nodes(int m, int s, int side) {
        // Follows the wire from s towards the given side, marking segments for net m until it
        // comes to something other than a segment. The segment s itself is left to the caller to
        // mark.
        int cur = s;
        while (end(cur, side).kindInt() == kKindSegment) {
            int t = end(cur, side).index;
            if (mark(t)) {
                twice(t, 2,
                      "Compile Error: " + num(t) +
                          (side == 1 ? " bu line daha once modify yapilmish"
                                     : "  bu line daha once modify yapilmish"));
                return;
            }
            set_mark(t, m);
            cur = t;
        }
        const EndRef& e = end(cur, side);
        switch (e.kindInt()) {
        case kKindComponent:
            // Added once for each end that is reached, so a component with both ends on one net is
            // listed twice there. Compile2 recognises the short by this.
            net_k_[static_cast<std::size_t>(m)].push_back(e.index);
            return;
        case kKindJunction:
            for (int x : junction(e.index)) {
                if (x == cur) continue;
                // Two wires between the same two junctions lead back here. The marked segment is
                // reported but not walked again, which is what ends the recursion on loops.
                if (mark(x)) {
                    twice(x, 2, "Compile Error: " + num(x) + " line once modify edilmish");
                    continue;
                }
                set_mark(x, m);
                // Leaves by the end that is not at this junction: if slot3 lies on it, the walk
                // goes on through slot1.
                Modify_Nodes(m, x, slot3(x).is(e.index, kKindJunction) ? 1 : 2);
                if (failed_) return;
            }
            return;
        // Walks begin by going away from a rail, a component or a junction, so arriving at a rail
        // from a rail's own net means that plain wire joins rail to rail.
        case kKindLeftRail:
        case kKindRightRail:
            fault(side == 1 ? "Error: There is short circuit."
                            : "Error: There is short circuit : kisa devre var");
            return;
        default:
            return;
        }
    }

    void Rail(int net, const std::array<std::int16_t, kListPositions>& list, int kind, int width,
              const std::string& prefix) {
        net_count_ = net;
        for (int s : list) {
            // Zero marks an empty position in the rail's list.
            if (s == 0) continue;
            if (mark(s))
                twice(s, width, prefix + num(s) + " line once modify edilmish");
            else
                set_mark(s, net);
            Modify_Nodes(net, s, slot3(s).kindInt() == kind ? 1 : 2);
            if (failed_) return;
        }
    }

    // The rails come first because Set_Way relies on net 1 being the left rail and net 2 the
    // right. Other nets are numbered from 3 in the order of their lowest segment not yet marked.
    void Compile1() {
        Rail(1, c_.r0_lines, kKindLeftRail, 3, "Compile Error: R0");
        if (failed_) return;
        Rail(2, c_.r1_lines, kKindRightRail, 2, "Compile Error: ");
        if (failed_) return;
        net_count_ = 3;
        for (int i = 1; i <= c_.line_top(); ++i) {
            if (!c_.line_in_use(i) || mark(i)) continue;
            int f = Find_Set_Line(i).front();
            const EndRef& start = slot1(f);
            if (start.kindInt() == kKindComponent) {
                // The walk goes away from this component and would not meet it at this end, so it
                // is entered here.
                net_k_[static_cast<std::size_t>(net_count_)].push_back(start.index);
                if (mark(f))
                    twice(f, 2, "Compile Error: " + num(f) + " line once modify edilmish");
                else
                    set_mark(f, net_count_, true);
                Modify_Nodes(net_count_, f, 2);
                ++net_count_;
            } else if (start.kindInt() != kKindJunction) {
                // Nothing is marked and no net number is used, so the same wire is reported again
                // for each of its unmarked segments.
                twice(f, 2, "Compile Error: line daha once modify yapilmis olmasi gerekiyor");
            } else {
                int n = start.index;
                // A wire of this junction may already have been marked by the walk along an
                // earlier one, if the two meet again further on.
                for (int x : junction(n)) {
                    if (mark(x)) {
                        twice(x, 2, "Compile Error: " + num(x) + " line once modify edilmish");
                        continue;
                    }
                    set_mark(x, net_count_);
                    if (slot3(x).is(n, kKindJunction))
                        Modify_Nodes(net_count_, x, 1);
                    else if (slot1(x).is(n, kKindJunction))
                        Modify_Nodes(net_count_, x, 2);
                    else
                        say("kesin hata var: nodde line var ama linde bu kayıt yok");
                    if (failed_) return;
                }
                ++net_count_;
            }
            if (failed_) return;
        }
    }

    void Compile2() {
        for (int i = 0; i <= c_.k_top(); ++i)
            if (c_.k_in_use(i) && c_.Label1[i].Caption == "Label" && c_.Label1[i].Visible)
                return fault("Error: Some elements have no label.");
        // Nets are taken in rising order, so net_a_ gets the lower number: a component listed in
        // nets 1 and 4 ends with 1 and 4. Zero can stand for an open end because nets start at 1.
        for (int n = 1; n < net_count_; ++n)
            for (int k : net_k_[static_cast<std::size_t>(n)]) {
                auto i = static_cast<std::size_t>(k);
                if (net_a_[i] == 0)
                    net_a_[i] = n;
                else if (net_b_[i] == 0)
                    net_b_[i] = n;
                else
                    return fault(
                        "Compile Error: hata iki ucu da bagli ve daha da baglanmak istiyıor");
            }
        for (int i = 1; i <= c_.k_top(); ++i) {
            int t = c_.k_info[i].k_type;
            if (!c_.k_in_use(i) || t == kJogButton || t == kBorderKey) continue;
            auto k = static_cast<std::size_t>(i);
            // Equality is tested before zero, so a component with both ends open (0 and 0) gives
            // the short circuit message, and one with a single open end gives the other.
            if (net_a_[k] == net_b_[k]) return fault("Error: There is short circuit.");
            if (net_a_[k] == 0 || net_b_[k] == 0)
                return fault("Error: There some elements not connected to the circuit.");
        }
    }

    LiteralWay& way(int w) { return way_[static_cast<std::size_t>(w)]; }

    // The lowest free slot, else a new one; 0 once the compile has ended.
    int Take(bool branch) {
        // Taking the lowest free slot makes the numbering repeatable, which matters because slots
        // are compared too. With 3 and 5 free, 3 is taken.
        if (!free_.empty()) {
            int w = free_.top();
            free_.pop();
            return w;
        }
        if (way_count_ == 1000) {
            fault("Compile Error: no free way slot after slot 1000");
            return 0;
        }
        // A way starting at the rail faults here, while a branch still gets slot 1000 after the
        // message. Set_Way then ends the compile once the search of that copy returns, if it has
        // not faulted before.
        if (way_count_ == 999) {
            if (!branch) {
                fault("Compile Error: 1000 way icin yetersiz");
                return 0;
            }
            say("Compile Error: 1000 way icin yetersiz");
        }
        // Slot 0 is a placeholder, so the vector holds one entry more than way_count_.
        way_.resize(static_cast<std::size_t>(++way_count_) + 1);
        return way_count_;
    }
    // The zero count makes later loops skip the slot. way_count_ is not lowered, so it shows how
    // many slots were ever needed at once.
    void Discard(int w) {
        way(w).comp_count = 0;
        free_.push(w);
    }

    // Extends way w by component k, entered from net m, and goes on depth first until the way
    // reaches the right rail or is discarded.
    void Set_Way(int m, int k, int w) {
        LiteralWay& cur = way(w);
        // A component or entry net already on the way means the path has come round in a circle;
        // dropping it also bounds the depth of the recursion.
        for (int i = 0; i < cur.comp_count; ++i)
            if (cur.comp[static_cast<std::size_t>(i)] == k ||
                cur.entry_net[static_cast<std::size_t>(i)] == m)
                return Discard(w);
        cur.comp[static_cast<std::size_t>(cur.comp_count)] = k;
        cur.entry_net[static_cast<std::size_t>(cur.comp_count)] = m;
        ++cur.comp_count;
        auto ki = static_cast<std::size_t>(k);
        int o = m == net_a_[ki] ? net_b_[ki] : net_a_[ki];
        // Net 2 is the right rail, so the way is complete and keeps its slot. Net 1 is the left
        // rail again and 0 an open end, and neither can complete a way.
        if (o == 2) return;
        if (o == 1 || o == 0) return Discard(w);
        const std::vector<int>& list = net_k_[static_cast<std::size_t>(o)];
        bool other = false;
        for (int e : list)
            other = other || e != k;
        if (!other) return Discard(w);
        // The first other component keeps slot w, and the rest get copies that are searched before
        // it. With {5, 7, 8} entered through 5 in slot 1 and slot 2 the lowest free, 8 is searched
        // in slot 2 first and 7 then goes on in slot 1.
        int p = list[0] != k ? list[0] : list[1];
        if (list.size() > 2) {
            for (int e : list) {
                if (e == p || e == k) continue;
                // Take may grow way_ and move its entries, so cur must not be used from here on;
                // way(w) is looked up afresh.
                int w2 = Take(true);
                if (w2 == 0) return;
                // The first comp_count entries of the way so far.
                LiteralWay& copy = way(w2);
                for (int i = 0; i < way(w).comp_count; ++i) {
                    copy.comp[static_cast<std::size_t>(i)] =
                        way(w).comp[static_cast<std::size_t>(i)];
                    copy.entry_net[static_cast<std::size_t>(i)] =
                        way(w).entry_net[static_cast<std::size_t>(i)];
                }
                copy.comp_count = way(w).comp_count;
                Set_Way(o, e, w2);
                if (failed_) return;
                // Reaching slot 1000 ends the compile even when the copy in it was completed.
                if (way_count_ == 1000) return fault("Compile Error: 1000 luk way icin yetmedi");
            }
        }
        Set_Way(o, p, w);
    }

    void Lines_Between(int l, int sk, int st, int dk, int dt, int w, int line_min) {
        // Looks for a wire path from the end (sk, st), which segment l must touch, to the end (dk,
        // dt), and sets way_flag_ to -1 when it is found. v is the segment at the far end of the
        // wire: the first one if l touches the start with slot3, else the last.
        std::vector<int> wire = Find_Set_Line(l);
        int v;
        EndRef far;
        if (slot3(l).is(sk, st)) {
            v = wire.front();
            far = slot1(v);
        } else if (slot1(l).is(sk, st)) {
            v = wire.back();
            far = slot3(v);
        } else {
            return fault("Compile Error: line yolda degishmish bari caresine bakiver abi");
        }
        int length = static_cast<int>(wire.size());
        if (far.is(dk, dt)) {
            for (int s : wire)
                green_[static_cast<std::size_t>(s)] = true;
            // Marks the segment that touches the target, from which From_Component tells by which
            // terminal the way came in.
            arrived_[static_cast<std::size_t>(v)] = true;
            way_flag_ = -1;
            return;
        }
        if (far.kindInt() != kKindJunction) return;
        int n = far.index;
        // A junction on the current path is not entered again, otherwise a loop of wires would
        // recurse for ever. The mark is taken off at the end so that another path may try the
        // junction.
        if (on_search_[static_cast<std::size_t>(n)]) return;
        on_search_[static_cast<std::size_t>(n)] = true;
        for (int x : junction(n)) {
            if (x == v) continue;
            Lines_Between(x, n, kKindJunction, dk, dt, w, line_min + length);
            if (failed_) return;
            if (way_flag_ == -1) {
                // Wires turn green on the way back from a hit, so branches tried in vain stay out.
                // The first hit in the order of the junction's list wins.
                for (int s : Find_Set_Line(v))
                    green_[static_cast<std::size_t>(s)] = true;
                break;
            }
        }
        on_search_[static_cast<std::size_t>(n)] = false;
    }

    void From_Component(int c, int dk, int dt, int w) {
        way_flag_ = 0;
        // Leaves the component by the terminal the way did not arrive at: by slot1 if the wire at
        // slot3 bears the arrival mark, else by slot3.
        int s3 = c_.k_rec(c).slot3.index;
        int s1 = c_.k_rec(c).slot1.index;
        Lines_Between(arrived_[static_cast<std::size_t>(s3)] ? s1 : s3, c, kKindComponent, dk, dt,
                      w, 0);
    }

    void Lines_Of_Way(int w) {
        // Both marks belong to a single way; an arrival left from another one would send
        // From_Component out by the wrong terminal.
        std::fill(green_.begin(), green_.end(), 0);
        std::fill(arrived_.begin(), arrived_.end(), 0);
        // Every segment is drawn black first; its green, shown only while a
        // message is open, is black again once its way is collected.
        std::fill(colour_.begin(), colour_.end(), colors::kBlack);
        searched_ = true;
        const LiteralWay& lw = way(w);
        std::vector<int> comp(lw.comp.begin(), lw.comp.begin() + lw.comp_count);
        way_flag_ = 0;
        // Tries the left rail's wires in list order until one leads to the first component.
        for (int s : c_.r0_lines) {
            if (s == 0) continue;
            Lines_Between(s, 0, kKindLeftRail, comp[0], kKindComponent, w, 0);
            if (failed_) return;
            if (way_flag_ == -1) break;
        }
        if (way_flag_ != -1)
            return fault("Compile Error: R0 a ilk elenman bagli degil veya ben goremedim");
        // The pairs must be taken in way order, since each step needs the arrival mark set by the
        // step before.
        for (std::size_t i = 0; i + 1 < comp.size(); ++i) {
            From_Component(comp[i], comp[i + 1], kKindComponent, w);
            if (failed_) return;
            if (way_flag_ != -1)
                return fault("Compile Error: iki k birbirine bagli degil  ilk elenman bagli "
                             "degil veya ben goremedim");
        }
        From_Component(comp.back(), 1, kKindRightRail, w);
    }

    void Compile3() {
        for (int k : net_k_[1]) {
            int w = Take(false);
            if (w == 0) return;
            Set_Way(1, k, w);
            if (failed_) return;
        }
        // Discarded slots add nothing because their count is 0, so this holds the components that
        // lie on a completed way.
        std::set<int> on_way;
        for (int w = 1; w <= way_count_; ++w)
            on_way.insert(way(w).comp.begin(), way(w).comp.begin() + way(w).comp_count);
        for (int i = 0; i <= c_.k_top(); ++i) {
            int t = c_.k_info[i].k_type;
            if (c_.k_in_use(i) && t != kJogButton && t != kBorderKey && !on_way.count(i))
                return fault("Error: Some elements connectet wrongly. (Short circuit)");
        }
        lines_.assign(kWayPositions, {});
        for (int w = 1; w <= way_count_; ++w) {
            if (way(w).comp_count == 0) continue;
            Lines_Of_Way(w);
            if (failed_) return;
            // Going through the segments by index gives each way a rising list rather than one in
            // path order.
            for (int s = 0; s <= c_.line_top(); ++s)
                if (c_.line_in_use(s) && green_[static_cast<std::size_t>(s)])
                    lines_[static_cast<std::size_t>(w)].push_back(s);
        }
    }

    const Circuit& c_;
    std::vector<std::string> messages_;
    bool failed_ = false;
    // Indexed by segment: marked_ is set once a net has claimed it, green_ when it lies on the way
    // being collected, and arrived_ where that way enters a component or the right rail.
    std::vector<char> marked_, green_, arrived_;
    std::vector<Rgb> colour_;
    std::vector<int> width_;
    bool searched_ = false; // line_net holds the arrival marks of a way
    int net_count_ = 0;
    std::vector<std::vector<int>> net_k_;
    std::vector<LiteralWay> way_;
    std::vector<std::vector<int>> lines_;
    // Free slots below way_count_, lowest on top.
    std::priority_queue<int, std::vector<int>, std::greater<int>> free_;
    int way_count_ = 0;
    // -1 after a Lines_Between search that reached its target, 0 while none has.
    int way_flag_ = 0;
    std::vector<int> net_a_, net_b_;
    // Indexed by junction: set while the junction lies on the path being searched.
    std::vector<char> on_search_;
};

} // namespace

// Reads the compiler's own tables into the same rows and order that Literal::run builds, so a
// difference in a comparison is one of content and not of layout.
Compiled Outcome_Of(const Workbench& w, const std::vector<std::string>& messages) {
    Compiled out;
    out.messages = messages;
    out.ok = w.running == -1;
    const CompilerState& cs = w.comp;
    for (int i = 1; i <= w.c.line_top(); ++i) {
        const LineCtl* line = w.c.line_in_use(i) ? w.c.l.find(i) : nullptr;
        if (line)
            out.segments.push_back({i, static_cast<int>(line->BorderColor.toBgr()),
                                    line->BorderWidth, cs.line_net[static_cast<std::size_t>(i)]});
    }
    // Segments are reported after a fault as well, which checks that the run reset them.
    if (!out.ok) return out;
    out.way_count = cs.way_count;
    for (int n = 1; n < cs.net_count; ++n) {
        const NetList& net = cs.net_k[static_cast<std::size_t>(n)];
        out.nets.emplace_back(net.comp.begin(), net.comp.begin() + net.comp_count);
    }
    for (int s = 1; s <= cs.way_count; ++s) {
        const Way& way = cs.way[static_cast<std::size_t>(s)];
        if (way.comp_count == 0) continue;
        std::vector<int> v{s};
        v.insert(v.end(), way.comp.begin(), way.comp.begin() + way.comp_count);
        v.insert(v.end(), way.entry_net.begin(), way.entry_net.begin() + way.comp_count);
        v.insert(v.end(), way.line.begin(), way.line.begin() + way.line_count);
        out.ways.push_back(v);
    }
    for (int i = 1; i <= w.c.k_top(); ++i)
        if (w.c.k_in_use(i)) out.ends.push_back({i, w.c.k_info[i].net_a, w.c.k_info[i].net_b});
    return out;
}

// GoogleTest finds this by its name and argument type and uses it to show both results when a
// comparison fails.
void PrintTo(const Compiled& c, std::ostream* os) {
    auto rows = [os](const char* what, const std::vector<std::vector<int>>& v) {
        *os << "\n  " << what << ":";
        for (const auto& row : v) {
            *os << " [";
            for (std::size_t i = 0; i < row.size(); ++i)
                *os << (i ? " " : "") << row[i];
            *os << "]";
        }
    };
    *os << (c.ok ? "compiles" : "fault") << "\n  messages:";
    for (const std::string& m : c.messages)
        *os << "\n    " << m;
    rows("nets", c.nets);
    rows("ways", c.ways);
    rows("ends", c.ends);
    *os << "\n  way_count: " << c.way_count;
    rows("segments", c.segments);
}

Compiled Literal_Compile(const Workbench& w) {
    return Literal(w).run();
}

// The button also stops a running circuit, so the window has to be in edit mode. Every message on
// the desk is taken, so a caller that reuses a window must clear the old ones first.
Compiled Run_Compiler(Started& st) {
    Button_Run(st.w);
    std::vector<std::string> texts;
    for (const Shown& m : st.desk.messages)
        texts.push_back(m.text);
    return Outcome_Of(st.w, texts);
}

} // namespace veltro::test
