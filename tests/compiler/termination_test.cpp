// Drawings the editor would not make, and drawings that loop: the compile
// must end on all of them, without reading or writing past a table.

#include <functional>

#include "compiler/compile_common.h"
#include "compiler_fixture.h"
#include "support/circuit_generators.h"

namespace veltro::test {
namespace {

using Termination = CompilerTest;

TEST_F(Termination, ClosedLoopOfWiresThroughJunctionsCompiles) {
    CircuitBuilder t{w, Drawn::InTables}; // wire loops the editor cannot draw
    int button = t.component(kStartButton, 5, 2, "S1");
    int coil = t.component(kContactor, 20, 2, "K1");
    int n1 = t.junctionAt(10, 3), n2 = t.junctionAt(15, 3);
    auto rail_left = t.connect(t.left(button), t.leftRail());
    auto rail_right = t.connect(t.right(coil), t.rightRail());
    auto to_n1 = t.connect(t.right(button), t.junction(n1));
    auto upper = t.wire(t.junction(n1), {}, t.junction(n2));
    auto lower = t.wire(t.junction(n1), {Pt{10, 6}, Pt{15, 6}}, t.junction(n2));
    auto to_n2 = t.connect(t.left(coil), t.junction(n2));
    Button_Run(w);
    ASSERT_EQ(w.running, -1);
    // The walk comes back round the loop to junction 1 and finds its
    // segments marked: warnings only.
    auto twice = [](int sgm) {
        return "Compile Error: " + num(sgm) + " line once modify edilmish";
    };
    EXPECT_EQ(texts(),
              (std::vector<std::string>{twice(to_n1[0]), twice(upper[0]), twice(lower[0])}));
    EXPECT_EQ(net(3), (std::vector<int>{button, coil}));
    ASSERT_EQ(ways(), (std::vector<std::vector<int>>{{button, coil}}));
    std::vector<int> route{rail_left[0], rail_right[0], to_n1[0], upper[0], to_n2[0]};
    std::sort(route.begin(), route.end());
    EXPECT_EQ(lines(1), route);
}

TEST_F(Termination, ClosedLoopThroughTheJunctionThatStartsANetCompiles) {
    CircuitBuilder t{w, Drawn::InTables}; // wire loops the editor cannot draw
    // The two wires between the junctions are drawn first, so the net of the
    // middle starts at junction 1 and its walk comes back round the loop to it.
    int n1 = t.junctionAt(10, 3), n2 = t.junctionAt(15, 3);
    auto upper = t.wire(t.junction(n1), {}, t.junction(n2));
    auto lower = t.wire(t.junction(n1), {Pt{10, 6}, Pt{15, 6}}, t.junction(n2));
    int button = t.component(kStartButton, 5, 2, "S1");
    int coil = t.component(kContactor, 20, 2, "K1");
    t.connect(t.left(button), t.leftRail());
    t.connect(t.right(coil), t.rightRail());
    auto to_n1 = t.connect(t.right(button), t.junction(n1));
    t.connect(t.left(coil), t.junction(n2));
    Button_Run(w);
    ASSERT_EQ(w.running, -1) << ::testing::PrintToString(texts());
    auto twice = [](int sgm) {
        return "Compile Error: " + num(sgm) + " line once modify edilmish";
    };
    EXPECT_EQ(texts(),
              (std::vector<std::string>{twice(upper[0]), twice(lower[0]), twice(to_n1[0])}));
    EXPECT_EQ(net(3), (std::vector<int>{button, coil}));
    EXPECT_EQ(ways(), (std::vector<std::vector<int>>{{button, coil}}));
}

TEST_F(Termination, LadderOfDoubledWiresBetweenManyJunctions) {
    CircuitBuilder t{w, Drawn::InTables}; // wire loops the editor cannot draw
    // 99 junctions in a row, each pair joined twice: 2^98 routes through the
    // ladder, of which the search must try few.
    int button = t.component(kStartButton, 2, 2, "S1");
    int coil = t.component(kContactor, 300, 2, "K1");
    t.connect(t.left(button), t.leftRail());
    t.connect(t.right(coil), t.rightRail());
    int prev = t.junctionAt(5, 3);
    t.connect(t.right(button), t.junction(prev));
    for (int i = 1; i < 99; ++i) {
        float x = 5 + 3.0f * i;
        int n = t.junctionAt(x, 3);
        t.wire(t.junction(prev), {}, t.junction(n));
        t.wire(t.junction(prev), {Pt{x - 3, 5}, Pt{x, 5}}, t.junction(n));
        prev = n;
    }
    // The coil hangs off the first junction, so the search into the ladder
    // comes back empty-handed.
    t.connect(t.left(coil), t.junction(1));
    Button_Run(w);
    EXPECT_EQ(w.running, -1);
    EXPECT_EQ(ways(), (std::vector<std::vector<int>>{{button, coil}}));
}

TEST_F(Termination, ChainOfParallelPairsEndingNowhere) {
    CircuitBuilder t{w, Drawn::InTables}; // wire loops the editor cannot draw
    // 48 banks of two contacts and a coil whose far end dangles: 2^48 paths,
    // none of which reaches the right rail.
    Bank_Circuit(t, std::vector<int>(48, 2));
    int coil = w.c.k_top();
    Circuit& c = w.c;
    int seg = c.k_rec(coil).slot3.index;
    // Cut the wire from the rail: it keeps its net but no longer reaches it.
    c.Change_Eleman(c.line_eleman[static_cast<std::size_t>(seg)], 0, kKindNone, 3);
    for (auto& s : c.r1_lines)
        if (s == seg) s = 0;
    Button_Run(w);
    EXPECT_EQ(texts(),
              std::vector<std::string>{"Error: Some elements connectet wrongly. (Short circuit)"});
    EXPECT_EQ(w.running, 0);
}

TEST_F(Termination, CapacitiesStopTheCompileWithAMessage) {
    {
        // 60 lamps between two joined junctions: 120 ends on one net.
        Started st;
        CircuitBuilder cb(st.w, Drawn::InTables); // beyond the surface
        int j1 = cb.junctionAt(5, 1), j2 = cb.junctionAt(9, 1);
        cb.wire(cb.junction(j1), {}, cb.junction(j2));
        for (int i = 0; i < 60; ++i) {
            int k = cb.component(kLamp, 6, 2 + 3 * i, "H" + std::to_string(i));
            cb.connect(cb.left(k), cb.junction(j1));
            cb.connect(cb.right(k), cb.junction(j2));
        }
        Button_Run(st.w);
        ASSERT_EQ(st.desk.messages.size(), 1u);
        EXPECT_EQ(st.desk.messages[0].text, "Compile Error: net 3 has more than 101 element ends");
        EXPECT_EQ(st.w.running, 0);
        EXPECT_EQ(st.w.comp.net_count, 0); // nothing counted after the fault
    }
    // A rung whose middle is 1200 segments long: in one wire, or in three
    // joined at junctions.
    for (int wires : {1, 3}) {
        SCOPED_TRACE(std::to_string(wires) + " wires");
        Started st;
        CircuitBuilder cb(st.w, Drawn::InTables); // beyond the surface
        int button = cb.component(kStartButton, 5, 2, "S1");
        int coil = cb.component(kContactor, 12, 2, "K1");
        cb.connect(cb.left(button), cb.leftRail());
        cb.connect(cb.right(coil), cb.rightRail());
        End from = cb.right(button);
        for (int part = 0; part < wires; ++part) {
            End to =
                part + 1 == wires ? cb.left(coil) : cb.junction(cb.junctionAt(12, 10.0f + part));
            std::vector<Pt> bends;
            for (int i = 0; i < 600 / wires; ++i) {
                float y = 3 + 0.01f * static_cast<float>(i + 1) + static_cast<float>(part);
                bends.push_back(Pt{7, y});
                bends.push_back(Pt{12, y});
            }
            cb.wire(from, bends, to);
            from = to;
        }
        Button_Run(st.w);
        ASSERT_EQ(st.desk.messages.size(), 1u);
        EXPECT_EQ(st.desk.messages[0].text, wires == 1
                                                ? "Compile Error: more than 1001 lines in one wire"
                                                : "Compile Error: more than 1001 lines on one way");
        EXPECT_EQ(st.w.running, 0);
    }
}

struct Damage {
    const char* name;
    std::function<void(Workbench&, const Rung&)> apply;
};

TEST(TerminationDamage, CompileEndsOnDamagedTables) {
    const Damage cases[] = {
        {"ring of segments on the left rail",
         [](Workbench& w, const Rung& r) {
             Circuit& c = w.c;
             int a = c.Load_Line(), b = c.Load_Line();
             c.Create_Line_Record(a);
             c.Create_Line_Record(b);
             c.Change_Eleman(c.line_eleman[a], b, kKindSegment, 3);
             c.Change_Eleman(c.line_eleman[b], a, kKindSegment, 1);
             c.Change_Eleman(c.line_eleman[b], a, kKindSegment, 3);
             c.Change_Eleman(c.line_eleman[a], b, kKindSegment, 1);
             c.Rail_Add_Line(0, a);
             (void)r;
         }},
        {"junction naming a segment that does not name it",
         [](Workbench& w, const Rung& r) { w.c.Nd_Add_Line(1, r.left[0]); }},
        {"junction naming a segment twice",
         [](Workbench& w, const Rung&) { w.c.Nd_Add_Line(1, w.c.nd_lines[1].lines[0]); }},
        {"junction count beyond its list",
         [](Workbench& w, const Rung&) { w.c.nd_lines[1].count = 30000; }},
        {"negative junction count", [](Workbench& w, const Rung&) { w.c.nd_lines[1].count = -4; }},
        {"segment end naming an unused segment",
         [](Workbench& w, const Rung& r) {
             w.c.Change_Eleman(w.c.line_eleman[r.middle[0]], 32767, kKindSegment, 3);
         }},
        {"segment end naming a negative segment",
         [](Workbench& w, const Rung& r) {
             w.c.Change_Eleman(w.c.line_eleman[r.middle[0]], -5, kKindSegment, 3);
         }},
        {"segment end naming component 150 and junction 200",
         [](Workbench& w, const Rung& r) {
             w.c.Change_Eleman(w.c.line_eleman[r.middle[0]], 150, kKindComponent, 1);
             w.c.Change_Eleman(w.c.line_eleman[r.right[0]], 200, kKindJunction, 1);
         }},
        {"component terminal naming a segment out of range",
         [](Workbench& w, const Rung& r) {
             w.c.Change_Eleman(w.c.k_eleman[r.coil], -7, kKindSegment, 3);
         }},
        {"rail list naming an unused segment",
         [](Workbench& w, const Rung&) { w.c.Rail_Add_Line(1, 30000); }},
        {"left rail list naming a right rail wire",
         [](Workbench& w, const Rung& r) { w.c.Rail_Add_Line(0, r.right[0]); }},
        {"end kind out of range",
         [](Workbench& w, const Rung& r) {
             w.c.eleman[static_cast<std::size_t>(w.c.line_eleman[r.middle[0]])].slot3.kind = 9.0f;
         }},
    };
    for (const Damage& d : cases) {
        SCOPED_TRACE(d.name);
        Started st;
        CircuitBuilder cb(st.w, Drawn::InTables); // damaged below
        Rung r;
        r.button = cb.component(kStartButton, 5, 2, "S1");
        r.coil = cb.component(kContactor, 14, 2, "K1");
        int n = cb.junctionAt(10, 3);
        r.left = cb.connect(cb.left(r.button), cb.leftRail());
        r.middle = cb.connect(cb.right(r.button), cb.junction(n));
        cb.connect(cb.left(r.coil), cb.junction(n));
        r.right = cb.connect(cb.right(r.coil), cb.rightRail());
        d.apply(st.w, r);
        Button_Run(st.w);
        if (st.w.running == -1) Button_Run(st.w);
        EXPECT_EQ(st.w.running, 0);
        EXPECT_EQ(st.w.comp.net_count, 0);
        // A later run of the same drawing ends the same way.
        auto shown = st.desk.messages.size();
        Button_Run(st.w);
        if (st.w.running == -1) Button_Run(st.w);
        EXPECT_EQ(st.desk.messages.size(), 2 * shown);
    }
}

} // namespace
} // namespace veltro::test
