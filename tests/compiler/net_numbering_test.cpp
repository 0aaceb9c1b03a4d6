/*
 * Builds small ladder drawings with CircuitBuilder and checks which component ends and segments
 * the compile gathers into each net. Net 1 belongs to the left rail, net 2 to the right rail, and
 * the others follow from 3, so net_count is one past the highest net in use. Some tests press
 * Button_Run on a fresh Started, while others call number() on the fixture's workbench and then
 * read nets, colours and marks from it.
 */
#include "compiler_fixture.h"

namespace veltro::test {
namespace {

using NetNumbering = CompilerTest;

TEST(NetNumberingOrder, SingleRungInBothDrawingOrders) {
    for (bool from_button : {true, false}) {
        SCOPED_TRACE(from_button ? "drawn from the button" : "drawn from the contactor");
        Started fresh;
        CircuitBuilder cb(fresh.w);
        Rung r = Build_Rung(cb, from_button);
        Button_Run(fresh.w);
        EXPECT_TRUE(fresh.desk.messages.empty());
        EXPECT_EQ(fresh.w.comp.net_count, 4);
        EXPECT_EQ(Net_Of(fresh.w, 1), std::vector<int>{r.button});
        EXPECT_EQ(Net_Of(fresh.w, 2), std::vector<int>{r.coil});
        // Net 3 lists its components in the order they were drawn, so the expected list flips with
        // from_button, while the rail nets stay the same.
        EXPECT_EQ(Net_Of(fresh.w, 3), from_button ? (std::vector<int>{r.button, r.coil})
                                                  : (std::vector<int>{r.coil, r.button}));
    }
}

TEST_F(NetNumbering, MarksEachNetInItsPaletteColour) {
    CircuitBuilder t{w, Drawn::InTables}; // wires that end on nothing
    int button = t.component(kStartButton, 5, 2, "S1");
    int coil = t.component(kContactor, 12, 2, "K1");
    auto left = t.connect(t.left(button), t.leftRail());
    auto right = t.connect(t.right(coil), t.rightRail());
    auto middle = t.wire(t.right(button), {Pt{9, 3}}, t.left(coil));
    // Nets 4 to 15: components whose left terminal ends in a two-segment
    // dangling wire; net 15 reaches the colour index -1.
    std::vector<std::vector<int>> dangling;
    for (int i = 0; i < 12; ++i) {
        int k = t.component(kLamp, 20, 2 + 3 * i, "H" + std::to_string(i));
        dangling.push_back(t.wire(t.left(k), {Pt{18, 3.0f + 3 * i}}, End{}));
    }
    number();
    ASSERT_EQ(w.comp.net_count, 16);
    // The colour index is 14 minus the net number, giving 13 for net 1 and 11 for net 3. The first
    // segment out of a component gets one more, hence 12 for middle[0]. For net 15 this gives 0
    // and then -1, which shows as palette entry 15.
    EXPECT_EQ(seg(left[0]).BorderColor, colors::palette16(13));
    EXPECT_EQ(seg(right[0]).BorderColor, colors::palette16(12));
    EXPECT_EQ(seg(middle[0]).BorderColor, colors::palette16(12)); // net 3 leaves a component
    EXPECT_EQ(seg(middle[1]).BorderColor, colors::palette16(11));
    EXPECT_EQ(seg(dangling.back()[0]).BorderColor, colors::palette16(0));
    EXPECT_EQ(seg(dangling.back()[1]).BorderColor, colors::palette16(15));
    for (int s = 1; s <= w.c.line_top(); ++s)
        EXPECT_EQ(w.comp.line_net[static_cast<std::size_t>(s)], -1);
}

struct ShortCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*build)(CircuitBuilder&);
    const char* text;
};

const ShortCase kShortCases[] = {
    {"rail to rail from the left list",
     [](CircuitBuilder& b) { b.wire(b.leftRail(), {}, b.rightRail()); },
     "Error: There is short circuit : kisa devre var"},
    {"rail to rail drawn from the right",
     [](CircuitBuilder& b) { b.wire(b.rightRail(), {}, b.leftRail()); },
     "Error: There is short circuit."},
    {"two left-rail wires at one junction",
     [](CircuitBuilder& b) {
         int k = b.component(kLamp, 10, 2, "H1");
         int n = b.junctionAt(6, 3);
         b.connect(b.junction(n), b.leftRail());
         // Both wires go to the same rail, yet meeting the left rail again from one junction is
         // reported just like a wire from rail to rail.
         b.wire(b.junction(n), {Pt{6, 6}}, b.leftRail());
         b.connect(b.left(k), b.junction(n));
     },
     "Error: There is short circuit : kisa devre var"},
};

TEST_F(NetNumbering, ShortCircuitEndsTheCompileAndLeavesRunMode) {
    for (const ShortCase& c : kShortCases) {
        SCOPED_TRACE(c.name);
        Started fresh;
        CircuitBuilder cb(fresh.w, Drawn::InTables); // wires from rail to rail
        c.build(cb);
        // A dangling wire whose warnings would follow in a later step.
        int k = cb.component(kLamp, 20, 20, "H9");
        cb.wire(End{}, {}, cb.left(k));
        Button_Run(fresh.w);
        // Exactly one message shows that the compile ended at the short, before the warnings of
        // the dangling wire.
        ASSERT_EQ(fresh.desk.messages.size(), 1u);
        EXPECT_EQ(fresh.desk.messages[0].text, c.text);
        EXPECT_EQ(fresh.desk.messages[0].title, "Veltro");
        EXPECT_EQ(fresh.w.running, 0);
        EXPECT_FALSE(fresh.w.ui.Timer2.Enabled);
        // The net that was being filled is emptied as well.
        for (const NetList& net : fresh.w.comp.net_k)
            EXPECT_EQ(net.comp_count, 0);
    }
}

TEST_F(NetNumbering, ComponentOnOneJunctionTwiceIsListedTwice) {
    CircuitBuilder t{w, Drawn::InTables}; // junctions laid before their wires
    int k = t.component(kLamp, 10, 2, "H1");
    int n = t.junctionAt(8, 6);
    t.connect(t.left(k), t.junction(n));
    t.connect(t.right(k), t.junction(n));
    number();
    // Nothing is wired to a rail here, but nets 1 and 2 still count, so the junction's net is 3.
    EXPECT_EQ(w.comp.net_count, 4);
    EXPECT_EQ(net(3), (std::vector<int>{k, k}));
    EXPECT_TRUE(s.desk.messages.empty());
}

TEST_F(NetNumbering, UnattachedWireWarnsOncePerSegmentAndMakesNoNet) {
    CircuitBuilder t{w, Drawn::InTables}; // a wire that ends on nothing
    Rung r = rung();
    int k = t.component(kLamp, 20, 10, "H1");
    // Drawn from the free end, so loose[0] dangles and loose[1] touches the lamp. The wires in the
    // palette test start at the lamp instead, and those do make nets.
    auto loose = t.wire(End{}, {Pt{15, 8}}, t.left(k));
    number();
    EXPECT_EQ(texts(), std::vector<std::string>(
                           2, "Compile Error: line daha once modify yapilmis olmasi gerekiyor"));
    EXPECT_EQ(w.comp.net_count, 4);
    EXPECT_EQ(seg(loose[0]).BorderWidth, 2);
    EXPECT_EQ(seg(loose[1]).BorderWidth, 1);
    // 0 means the segment was never marked, against the -1 that numbered segments carry.
    EXPECT_EQ(w.comp.line_net[static_cast<std::size_t>(loose[1])], 0);
    EXPECT_EQ(net(3), (std::vector<int>{r.button, r.coil}));
}

} // namespace
} // namespace veltro::test
