/*
 * Builds small circuits, compiles them with Button_Run and checks the ways that come out: the
 * components from the left rail to the right rail, the segments between them, and the messages
 * shown when a compile stops. Most tests go through the whole compile, while the fault tests fill
 * a Way by hand and call Lines_Of_Way or Lines_Between directly. Results are read from w.comp,
 * where way slots count from 1 and a slot with comp_count 0 is a discarded way that way_count
 * still includes. A running value of -1 marks a compile that went through, and 0 one that stopped.
 */
#include <algorithm>
#include <functional>
#include <set>

#include "compiler/segment_search.h"
#include "compiler_fixture.h"
#include "support/circuit_generators.h"

namespace veltro::test {
namespace {

using WaySearch = CompilerTest;

TEST_F(WaySearch, OneRungGivesOneWayWithItsSegmentsSorted) {
    int button = b.component(kStartButton, 5, 2, "S1");
    int coil = b.component(kContactor, 12, 2, "K1");
    // Drawn right to left, so that index order differs from wire order.
    auto right = b.connect(b.right(coil), b.rightRail());
    // Four corners make five segments, so the way has to gather a whole chain between the two
    // components and not just one segment.
    auto middle = b.wire(b.left(coil), {Pt{9, 3}, Pt{9, 5}, Pt{8, 5}, Pt{8, 3}}, b.right(button));
    auto left = b.connect(b.left(button), b.leftRail());
    Button_Run(w);
    EXPECT_TRUE(s.desk.messages.empty());
    // An assertion, because the way tables read below only mean something after a compile that
    // went through.
    ASSERT_EQ(w.running, -1);
    EXPECT_EQ(ways(), (std::vector<std::vector<int>>{{button, coil}}));
    EXPECT_EQ(entries(1), (std::vector<int>{1, 3}));
    std::vector<int> all = left;
    all.insert(all.end(), middle.begin(), middle.end());
    all.insert(all.end(), right.begin(), right.end());
    // The three wires were numbered in drawing order, right, middle, left, so joining them from
    // left to right gives descending groups. The comparison is exact: a missing, repeated or
    // foreign segment fails it.
    std::sort(all.begin(), all.end());
    EXPECT_EQ(lines(1), all);
    for (int sgm : all)
        EXPECT_EQ(seg(sgm).BorderColor, colors::kBlack);
    EXPECT_TRUE(w.ui.Timer2.Enabled);
    EXPECT_TRUE(w.ui.Timer3.Enabled);
}

TEST_F(WaySearch, ParallelStartButtonsGiveTwoBranchCopies) {
    int b1 = b.component(kStartButton, 5, 2, "S1");
    int b2 = b.component(kStartButton, 5, 6, "S2");
    int coil = b.component(kContactor, 14, 2, "K1");
    b.connect(b.left(b1), b.leftRail());
    b.connect(b.left(b2), b.leftRail());
    b.connect(b.right(b1), b.left(coil));
    b.connect(b.right(coil), b.rightRail());
    // Drawn last because onWire needs the S1 to K1 wire to be there already. The wire leaves S2 at
    // (7, 7), turns at (10, 7) and runs up to (10, 3), where the junction is made.
    b.wire(b.right(b2), {{10, 7}}, b.onWire(10, 3));
    Button_Run(w);
    EXPECT_TRUE(s.desk.messages.empty());
    // Slot 1 held each button's own way, which turned back through the other
    // button to the left rail; the complete ways are the copies taken at the
    // junction.
    EXPECT_EQ(w.comp.way_count, 3);
    // Three slots are counted but only two hold ways. Code that walks the slots has to skip the
    // emptied ones and cannot take way_count as the number of ways.
    EXPECT_EQ(w.comp.way[1].comp_count, 0);
    EXPECT_EQ(comps(2), (std::vector<int>{b1, coil}));
    EXPECT_EQ(comps(3), (std::vector<int>{b2, coil}));
}

TEST_F(WaySearch, WireFromAJunctionToTheRightRailBelongsToTheWay) {
    CircuitBuilder t{w,
                     Drawn::InTables}; // a wire from a junction; the junction's order is asserted
    int button = t.component(kStartButton, 5, 2, "S1");
    int k1 = t.component(kContactor, 12, 2, "K1");
    int k2 = t.component(kContactor, 12, 6, "K2");
    int n1 = t.junctionAt(10, 3), n2 = t.junctionAt(16, 3);
    // Holds the segments both ways share: rail to button, button to junction 1, and junction 2 to
    // the right rail. via1 and via2 hold what belongs to one contactor alone.
    std::vector<int> common = t.connect(t.left(button), t.leftRail());
    auto add = [](std::vector<int>& to, const std::vector<int>& wire) {
        to.insert(to.end(), wire.begin(), wire.end());
    };
    add(common, t.connect(t.right(button), t.junction(n1)));
    std::vector<int> via1 = t.connect(t.left(k1), t.junction(n1));
    std::vector<int> via2 = t.connect(t.left(k2), t.junction(n1));
    add(via1, t.connect(t.right(k1), t.junction(n2)));
    add(via2, t.connect(t.right(k2), t.junction(n2)));
    // Tried last at junction 2, after the other contactor's wire.
    add(common, t.wire(t.junction(n2), {}, t.rightRail()));
    Button_Run(w);
    ASSERT_EQ(ways(), (std::vector<std::vector<int>>{{button, k1}, {button, k2}}));
    // The pairs and the binding hold copies, so adding the common segments to own leaves via1 and
    // via2 as they were.
    for (auto [slot, own] : {std::pair{1, via1}, std::pair{2, via2}}) {
        add(own, common);
        std::sort(own.begin(), own.end());
        EXPECT_EQ(lines(slot), own) << "way " << slot;
    }
}

struct Case {
    const char* name;
    std::function<void(CircuitBuilder&)> build;
    std::vector<std::string> messages; // empty: the circuit compiles
    // Filled ways left after the compile, not way_count. The failing cases leave it at 0, so they
    // also check that a stopped compile keeps no way.
    std::size_t ways = 0;
};

// A rung whose middle node is junction 1 at (10, 3), for cases to hang more on.
Rung Junction_Rung(CircuitBuilder& b) {
    Rung r;
    r.button = b.component(kStartButton, 5, 2, "S1");
    r.coil = b.component(kContactor, 14, 2, "K1");
    // This has to be the first junction of a fresh circuit: several cases name it by the literal
    // index 1.
    int n = b.junctionAt(10, 3);
    r.left = b.connect(b.left(r.button), b.leftRail());
    r.middle = b.connect(b.right(r.button), b.junction(n));
    // This wire is not in the returned Rung, whose middle covers only the part from the button to
    // the junction.
    b.connect(b.left(r.coil), b.junction(n));
    r.right = b.connect(b.right(r.coil), b.rightRail());
    return r;
}

const std::vector<Case>& Cases() {
    // Built on the first call and kept, so the returned reference stays valid. The builders
    // capture nothing and can run on any fresh circuit.
    static const std::vector<Case> cases = {
        {"jog button with an unwired second contact",
         [](CircuitBuilder& b) {
             // The jog button brings a partner contact, which gets no wire here. The compile
             // accepts that, whereas the unwired lamp further down stops it.
             int jog = b.component(kJogButton, 5, 2, "J1");
             int coil = b.component(kContactor, 12, 2, "K1");
             b.connect(b.left(jog), b.leftRail());
             b.connect(b.right(jog), b.left(coil));
             b.connect(b.right(coil), b.rightRail());
         },
         {},
         1},
        {"way into a dangling wire is discarded",
         [](CircuitBuilder& b) {
             Junction_Rung(b);
             int jog = b.component(kJogButton, 14, 8, "J1");
             b.connect(b.left(jog), b.junction(1));
             // The default End{} ties the wire to nothing, so the branch through the jog button
             // never reaches a rail. Only the way through the contactor is counted.
             b.wire(b.right(jog), {Pt{20, 9}}, End{});
         },
         {},
         1},
        {"unwired component",
         [](CircuitBuilder& b) {
             Junction_Rung(b);
             b.component(kLamp, 20, 10, "H1");
         },
         {"Error: There is short circuit."}},
        {"component still named Label",
         [](CircuitBuilder& b) {
             Rung r = Junction_Rung(b);
             // Written straight into the caption, since the builder gave the coil a proper name.
             // All else in the circuit is sound, so the name alone causes the message.
             b.bench().c.Label1[r.coil].Caption = "Label";
         },
         {"Error: Some elements have no label."}},
        {"one end unwired",
         [](CircuitBuilder& b) {
             Junction_Rung(b);
             int lamp = b.component(kLamp, 14, 8, "H1");
             b.connect(b.left(lamp), b.junction(1));
         },
         {"Error: There some elements not connected to the circuit."}},
        {"terminal named by two wires",
         [](CircuitBuilder& b) {
             Rung r = Junction_Rung(b);
             // The coil's left terminal already has the wire to the junction, so this second wire
             // claims a taken terminal.
             b.wire(b.left(r.coil), {Pt{14, 7}}, End{});
         },
         {"Compile Error: hata iki ucu da bagli ve daha da baglanmak istiyıor"}},
        {"contacts leading only back to the left rail",
         [](CircuitBuilder& b) {
             Junction_Rung(b);
             int c1 = b.component(kOpenSwitch, 5, 8, "K1");
             int c2 = b.component(kOpenSwitch, 5, 12, "K1");
             b.connect(b.left(c1), b.leftRail());
             b.connect(b.left(c2), b.leftRail());
             // Joins the right ends of the two contacts, giving left rail, c1, c2, left rail.
             // Every terminal is wired, so the check for unconnected ends does not stop this case
             // first.
             b.wire(b.right(c1), {Pt{9, 9}, Pt{9, 13}}, b.right(c2));
         },
         {"Error: Some elements connectet wrongly. (Short circuit)"}},
    };
    return cases;
}

TEST(WaySearchCases, CompileOrStopWithTheMessage) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        // A new workbench for each case, so that indices start at 1 again and no message carries
        // over.
        Started st;
        // Faults the editor cannot draw: open wires, a terminal named twice.
        CircuitBuilder cb(st.w, Drawn::InTables);
        c.build(cb);
        Button_Run(st.w);
        std::vector<std::string> got;
        for (const Shown& m : st.desk.messages)
            got.push_back(m.text);
        EXPECT_EQ(got, c.messages);
        EXPECT_EQ(st.w.running, c.messages.empty() ? -1 : 0);
        std::size_t kept = 0;
        for (int i = 1; i <= st.w.comp.way_count; ++i)
            kept += st.w.comp.way[static_cast<std::size_t>(i)].comp_count != 0;
        EXPECT_EQ(kept, c.ways);
    }
}

// A desktop that notes which segments are bright green while a box is open.
class SnapshotDesktop : public FakeDesktop {
  public:
    // Set after construction, because the Workbench itself takes the desktop as its argument. It
    // must be set before the first message, which reads it.
    Workbench* w = nullptr;
    std::vector<std::vector<int>> green;
    // The base call records the text and one snapshot is added per message, so green[i] belongs to
    // messages[i].
    void message(const std::string& text, const std::string& title) override {
        FakeDesktop::message(text, title);
        std::vector<int> now;
        // Goes up by index, so each snapshot is sorted. The test for existence comes first because
        // indices may have gaps.
        for (int i = 1; i <= w->c.line_top(); ++i)
            if (w->c.l.exists(i) && w->c.l[i].BorderColor == colors::kBrightGreen) now.push_back(i);
        green.push_back(now);
    }
};

struct SearchFault {
    const char* name;
    int first, second; // the way's components: 1 button, 2 contactor, 3 loose lamp
    const char* text;
    bool rail_wire_green; // shown while the message is open
};

TEST(WaySearchFaults, SegmentSearchStopsWithItsMessage) {
    const SearchFault cases[] = {
        {"first element off the left rail", 2, 1,
         "Compile Error: R0 a ilk elenman bagli degil veya ben goremedim", false},
        {"elements not wired together", 1, 3,
         "Compile Error: iki k birbirine bagli degil  ilk elenman bagli degil veya ben goremedim",
         true},
    };
    for (const SearchFault& c : cases) {
        SCOPED_TRACE(c.name);
        SnapshotDesktop desk;
        Workbench w(desk);
        desk.w = &w;
        w.Form_Load();
        CircuitBuilder cb(w);
        Rung r = Build_Rung(cb);
        // Third component made, after the rung's button and contactor, which gives it the index 3
        // used in the cases. It has no wires.
        cb.component(kLamp, 20, 10, "H1");
        // Set as if a compile were under way, so that the 0 expected afterwards shows that the
        // search itself stopped it.
        w.running = -1;
        Way& way = w.comp.way[1];
        w.comp.way_count = 1;
        way.comp[0] = static_cast<std::int16_t>(c.first);
        way.comp[1] = static_cast<std::int16_t>(c.second);
        way.comp_count = 2;
        Lines_Of_Way(w, 1);
        ASSERT_EQ(desk.messages.size(), 1u);
        EXPECT_EQ(desk.messages[0].text, c.text);
        // With the contactor first, the search fails before any wire is coloured. With button then
        // lamp, the rail wire has already been found and is still green when the second step
        // fails.
        EXPECT_EQ(desk.green[0], c.rail_wire_green ? r.left : std::vector<int>{});
        EXPECT_EQ(w.running, 0);
        // The green lasts only while the box is open; afterwards the wire is black in both cases.
        EXPECT_EQ(w.c.l[r.left[0]].BorderColor, colors::kBlack);
    }
}

TEST_F(WaySearch, SearchFromAnObjectTheSegmentDoesNotTouch) {
    Rung r = rung();
    w.running = -1;
    w.comp.way_count = 1;
    // The left wire joins the rail and the button, yet the call names the coil as the object it
    // comes from. Neither end matches, which gives the message.
    Lines_Between(w, r.left[0], r.coil, kKindComponent, r.button, kKindComponent, 1, 0);
    EXPECT_EQ(texts(), std::vector<std::string>{
                           "Compile Error: line yolda degishmish bari caresine bakiver abi"});
    EXPECT_EQ(w.running, 0);
}

struct BankCase {
    std::vector<int> sizes;
    std::vector<std::string> messages;
};

// Contacts within a bank are alternatives and the banks follow one another, so the ways multiply:
// 2 x 3 = 6, 9 x 9 x 9 = 729 and 12 x 83 = 996 compile, while 27 x 37 = 999 runs out of slots on
// the way and stops.
TEST(WaySearchBanks, EveryCombinationOfContactsIsOneWayUpToTheSlots) {
    const BankCase cases[] = {
        {{2, 3}, {}},
        {{9, 9, 9}, {}},
        {{12, 83}, {}}, // 996 ways: the copies still fit
        {{27, 37},
         {"Compile Error: 1000 way icin yetersiz", "Compile Error: 1000 luk way icin yetmedi"}},
    };
    for (const BankCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.sizes));
        Started st;
        CircuitBuilder cb(st.w, Drawn::InTables);
        BankCircuit bank = Bank_Circuit(cb, c.sizes);
        Button_Run(st.w);
        std::vector<std::string> got;
        for (const Shown& m : st.desk.messages)
            got.push_back(m.text);
        EXPECT_EQ(got, c.messages);
        if (!c.messages.empty()) {
            EXPECT_EQ(st.w.running, 0);
            // Running out of slots clears the count as well, so no partial set of ways is left to
            // compare.
            EXPECT_EQ(st.w.comp.way_count, 0);
            continue;
        }
        std::set<std::vector<int>> found;
        for (int i = 1; i <= st.w.comp.way_count; ++i) {
            const Way& way = st.w.comp.way[static_cast<std::size_t>(i)];
            if (way.comp_count == 0) continue;
            found.emplace(way.comp.begin(), way.comp.begin() + way.comp_count);
        }
        // Starts with one empty prefix, not with an empty set, which would stay empty through
        // every bank. For sizes 2 and 3 it grows from 1 to 2 to 6.
        std::set<std::vector<int>> expected{{}};
        for (const auto& members : bank.banks) {
            std::set<std::vector<int>> next;
            for (const auto& prefix : expected)
                for (int k : members) {
                    auto way = prefix;
                    way.push_back(k);
                    next.insert(way);
                }
            expected = next;
        }
        std::set<std::vector<int>> complete;
        // Taken by value because the elements of a set are const. The coil ends each way, after
        // one contact from every bank.
        for (auto way : expected) {
            way.push_back(bank.coil);
            complete.insert(way);
        }
        EXPECT_EQ(found, complete);
    }
}

} // namespace
} // namespace veltro::test
