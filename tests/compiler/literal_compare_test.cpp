// The compiler against the stages written out literally: the same messages,
// nets, ways in the same slots with the same segments, and the same nets of
// the component ends, on generated drawings with loops, dangling wires,
// jog buttons and shorts.

#include <algorithm>
#include <numeric>
#include <random>

#include "app/document_commands.h"
#include "compiler_fixture.h"
#include "literal_compile.h"
#include "support/circuit_generators.h"

namespace veltro::test {
namespace {

// Components from one column of nodes to a later one, between the left
// rail, columns of junctions and the right rail, with now and then a
// component drawn backwards and extra wires that join junctions of one
// column, often twice, which makes loops.
void Layered_Drawing(CircuitBuilder& b, std::mt19937& rng) {
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    std::vector<std::vector<End>> columns{{b.leftRail()}};
    int inner = 1 + pick(3);
    for (int col = 0; col < inner; ++col) {
        columns.emplace_back();
        for (int j = 0, n = 1 + pick(3); j < n; ++j)
            columns.back().push_back(
                b.junction(b.junctionAt(static_cast<float>(40 + 10 * col), 1.0f + 4 * j)));
    }
    columns.push_back({b.rightRail()});
    auto in = [&](int col) {
        const auto& c = columns[static_cast<std::size_t>(col)];
        return c[static_cast<std::size_t>(pick(static_cast<int>(c.size())))];
    };
    auto join = [&](const End& a, const End& z, bool bend) {
        std::vector<Pt> via;
        float y = 30.0f + static_cast<float>(pick(40));
        if (bend) via = {Pt{b.point(a).x, y}, Pt{b.point(z).x + 1, y}};
        pick(2) != 0 ? b.wire(a, via, z) : b.wire(z, {via.rbegin(), via.rend()}, a);
    };
    static const int kTypes[] = {kContactor,  kOpenSwitch, kClosedSwitch, kStartButton,
                                 kStopButton, kLamp,       kJogButton};
    int last = static_cast<int>(columns.size()) - 1;
    for (int i = 0, parts = 3 + pick(9); i < parts; ++i) {
        int type = kTypes[pick(7)];
        int k = b.component(type, 4 + 3 * i, 4 + 3 * i, "X" + std::to_string(i));
        int from = pick(last), to = std::min(last, from + 1 + pick(2));
        if (pick(8) == 0) std::swap(from, to);
        join(b.left(k), in(from), pick(3) == 0);
        join(b.right(k), in(to), pick(3) == 0);
        if (type == kJogButton && pick(2) == 0) {
            join(b.left(b.partner(k)), in(from), true);
            join(b.right(b.partner(k)), in(to), true);
        }
    }
    for (int i = 0, loops = pick(4); i < loops; ++i) {
        int col = 1 + pick(inner);
        End a = in(col), z = in(col);
        join(a, z, true);
        if (pick(2) == 0) join(a, z, a.index != z.index && pick(2) == 0);
    }
}

// Components and extra wires between the rails and a few junctions, drawn in
// a random order and direction; some terminals are left open or end in a
// dangling wire, and junctions may be joined by several wires.
void Random_Drawing(CircuitBuilder& b, unsigned seed) {
    std::mt19937 rng(seed);
    if (rng() % 2 == 0) return Layered_Drawing(b, rng);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    std::vector<End> nodes{b.leftRail(), b.rightRail()};
    int junctions = 1 + pick(6);
    for (int j = 0; j < junctions; ++j)
        nodes.push_back(b.junction(b.junctionAt(static_cast<float>(40 + 4 * j), 1)));
    auto node = [&] {
        return nodes[static_cast<std::size_t>(pick(static_cast<int>(nodes.size())))];
    };
    auto junction = [&] { return nodes[static_cast<std::size_t>(2 + pick(junctions))]; };
    auto join = [&](const End& a, const End& z) {
        float y = 30.0f + static_cast<float>(pick(40));
        std::vector<Pt> via;
        bool same = a.kind == z.kind && a.index == z.index;
        if (same || pick(2) != 0) via = {Pt{b.point(a).x, y}, Pt{b.point(z).x + 1, y}};
        if (pick(2) != 0)
            b.wire(a, via, z);
        else
            b.wire(z, {via.rbegin(), via.rend()}, a);
    };
    auto terminal = [&](const End& t) {
        int what = pick(14);
        if (what == 0) return;                                     // left open
        if (what == 1) return void(b.wire(t, {Pt{1, 90}}, End{})); // dangling
        join(t, node());
    };
    static const int kTypes[] = {kContactor,   kOpenSwitch,     kClosedSwitch,
                                 kStartButton, kStopButton,     kLamp,
                                 kJogButton,   kTimeDelayRelay, kInverseTimeDelayRelay};
    int parts = 2 + pick(8), extra = pick(5);
    for (int i = 0, wires = 0; i < parts || wires < extra;) {
        if (i < parts && (wires >= extra || pick(3) != 0)) {
            int type = kTypes[pick(9)];
            int k = b.component(type, 4 + 3 * i, 4 + 3 * i, "X" + std::to_string(i));
            terminal(b.left(k));
            terminal(b.right(k));
            if (type == kJogButton) {
                terminal(b.left(b.partner(k)));
                terminal(b.right(b.partner(k)));
            }
            ++i;
        } else {
            // Mostly between junctions, which makes loops; now and then to a rail.
            pick(6) == 0 ? join(junction(), node()) : join(junction(), junction());
            ++wires;
        }
    }
}

TEST(LiteralCompile, GeneratedDrawingsCompileAsTheStagesGiveThem) {
    int compiled = 0;
    // One window for all drawings, emptied with New between them.
    Started st;
    for (unsigned seed = 1; seed <= 8000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        if (st.w.running == -1) Button_Run(st.w);
        Button_New_Continue(st.w);
        st.desk.messages.clear();
        CircuitBuilder cb(st.w, Drawn::InTables);
        Random_Drawing(cb, seed);
        Compiled literal = Literal_Compile(st.w);
        Compiled got = Run_Compiler(st);
        ASSERT_EQ(got, literal);
        compiled += got.ok;
    }
    // The generator must reach successful compiles, not only faults.
    EXPECT_GT(compiled, 1000);
}

// Pairs of jog buttons in series from junction `from`, `levels` deep, ending
// at a junction that leads nowhere: 2^levels ways into a dead end, each
// taking slots for its copies; being jog buttons they need lie on no way.
void Dead_Jog_Chain(CircuitBuilder& b, int from, int levels) {
    for (int level = 0; level < levels; ++level) {
        int to = b.junctionAt(static_cast<float>(300 + 10 * level), 1);
        for (int twice = 0; twice < 2; ++twice) {
            int k = b.component(kJogButton, 300, 4, "J1");
            b.connect(b.left(k), b.junction(from));
            b.connect(b.right(k), b.junction(to));
        }
        from = to;
    }
}

TEST(LiteralCompile, BanksNearTheLastSlot) {
    // 12 x 83 fit; 27 x 37 need more than 999 slots for their copies. A dead
    // chain behind the first bank is searched in full by the stages and left
    // out by the compiler while slots are plentiful.
    struct Case {
        std::vector<int> sizes;
        int dead_levels;
    };
    const Case cases[] = {{{12, 83}, 0}, {{27, 37}, 0}, {{4, 5}, 6},
                          {{12, 79}, 2}, {{27, 36}, 5}, {{27, 37}, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.sizes) + " dead " + std::to_string(c.dead_levels));
        Started st;
        CircuitBuilder cb(st.w, Drawn::InTables);
        Bank_Circuit(cb, c.sizes);
        Dead_Jog_Chain(cb, 1, c.dead_levels);
        Compiled literal = Literal_Compile(st.w);
        EXPECT_EQ(Run_Compiler(st), literal);
    }
}

// Two banks with a wire from a junction to a third junction that leads
// nowhere: the search through that junction goes on into a junction and
// is walked in full. Damaged, the wire's end at the bank's junction names
// the third one, and a search that comes to it before what it looks for
// faults on it. The coil may also come first in its junction's list.
TEST(LiteralCompile, BanksWithAnOddWireAtAJunction) {
    struct Case {
        int at_bank; // 0: no extra wire; 1 or 2: from that bank's junction
        bool wire_first, damaged, coil_first;
        bool ok;
    };
    const Case cases[] = {
        {0, false, false, false, true}, {0, false, false, true, true},
        {1, false, false, false, true}, {2, true, false, true, true},
        {1, false, true, false, true},  {1, true, true, false, false},
        {2, false, true, false, true},  {2, true, true, false, false},
        {2, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.at_bank) + (c.wire_first ? " first" : "") +
                     (c.damaged ? " damaged" : "") + (c.coil_first ? " coil first" : ""));
        Started st;
        CircuitBuilder cb(st.w, Drawn::InTables);
        int j1 = cb.junctionAt(9, 1), j2 = cb.junctionAt(15, 1), j3 = cb.junctionAt(30, 1);
        auto extra = [&] {
            int from = c.at_bank == 1 ? j1 : j2;
            std::vector<int> segs = cb.wire(cb.junction(from), {Pt{20, 40}}, cb.junction(j3));
            if (!c.damaged) return;
            Circuit& circuit = st.w.c;
            int seg = segs.front();
            int slot = circuit.line_rec(seg).slot3.is(from, kKindJunction) ? 3 : 1;
            circuit.Change_Eleman(circuit.line_eleman[static_cast<std::size_t>(seg)], j3,
                                  kKindJunction, slot);
        };
        if (c.at_bank > 0 && c.wire_first) extra();
        int coil = cb.component(kContactor, 17, 2, "K1");
        if (c.coil_first) cb.connect(cb.left(coil), cb.junction(j2));
        for (int row = 0; row < 3; ++row) {
            int k = cb.component(kOpenSwitch, 5, 2 + 3 * row, "K1");
            cb.connect(cb.left(k), cb.leftRail());
            cb.connect(cb.right(k), cb.junction(j1));
        }
        for (int row = 0; row < 4; ++row) {
            int k = cb.component(kOpenSwitch, 11, 2 + 3 * row, "K1");
            cb.connect(cb.left(k), cb.junction(j1));
            cb.connect(cb.right(k), cb.junction(j2));
        }
        if (!c.coil_first) cb.connect(cb.left(coil), cb.junction(j2));
        cb.connect(cb.right(coil), cb.rightRail());
        if (c.at_bank > 0 && !c.wire_first) extra();
        Compiled literal = Literal_Compile(st.w);
        Compiled got = Run_Compiler(st);
        EXPECT_EQ(got, literal);
        EXPECT_EQ(got.ok, c.ok);
    }
}

// The near-limit family: banks whose ways fill most of the slots and dead
// pairs that the search meets with them in their slots (behind the banks)
// or before them, as plain contacts from the left rail (the compile then
// ends with the coverage fault) or as jog buttons from the first junction
// (it succeeds, and way_count shows every slot their copies took). Across
// the stages the deepest nesting of the copies crosses the last slot.
TEST(LiteralCompile, DeadPairsNearTheLastSlot) {
    const std::vector<int> banks[] = {
        {2, 2, 2, 3, 3, 13}, {2, 2, 2, 2, 2, 31}, {3, 3, 3, 37}, {12, 79}, {4, 5}};
    int at_last_slot = 0, above_the_ways = 0;
    for (const auto& sizes : banks) {
        int free_parts = 99 - std::accumulate(sizes.begin(), sizes.end(), 0);
        for (int stages = 1; stages <= 12 && 2 * stages <= free_parts; ++stages) {
            for (int shape = 0; shape < 3; ++shape) {
                if (shape == 2 && 4 * stages > free_parts) continue;
                SCOPED_TRACE(::testing::PrintToString(sizes) + " stages " + std::to_string(stages) +
                             " shape " + std::to_string(shape));
                Started st;
                CircuitBuilder cb(st.w, Drawn::InTables);
                if (shape == 1) Dead_Pairs(cb, cb.leftRail(), stages);
                Bank_Circuit(cb, sizes);
                if (shape == 0) Dead_Pairs(cb, cb.leftRail(), stages);
                if (shape == 2) Dead_Jog_Chain(cb, 1, stages);
                Compiled literal = Literal_Compile(st.w);
                ASSERT_EQ(Run_Compiler(st), literal);
                at_last_slot += !literal.messages.empty() &&
                                literal.messages[0] == "Compile Error: 1000 way icin yetersiz";
                above_the_ways +=
                    literal.ok && literal.way_count > static_cast<int>(literal.ways.size());
            }
        }
    }
    // The family must reach the last slot, and leave slots its copies took.
    EXPECT_GT(at_last_slot, 5);
    EXPECT_GT(above_the_ways, 5);
}

// Counts the compile's looks at the clock and stops it after far more
// steps than any circuit of the tables needs: a search that explodes fails
// the test instead of hanging it.
struct Step_Bound : CompileWatch {
    long polls = 0;
    bool cancelled() override { return ++polls > 20000; }
};

TEST(LiteralCompile, NearLimitFamilyAt37StagesEndsWithinABound) {
    struct Case {
        std::vector<int> banks;
        std::vector<std::string> messages;
    };
    const std::string coverage = "Error: Some elements connectet wrongly. (Short circuit)";
    const Case cases[] = {
        // 936 ways: the copies below the pairs stay below the last slot.
        {{2, 2, 2, 3, 3, 13}, {coverage}},
        // 972 ways: they reach slot 1000 at the 27th pair; slot 1000 is taken
        // by a copy whose search then needs one more.
        {{3, 3, 3, 3, 12},
         {"Compile Error: 1000 way icin yetersiz",
          "Compile Error: no free way slot after slot 1000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.banks));
        Started st;
        Step_Bound bound;
        st.w.comp.watch = &bound;
        CircuitBuilder cb(st.w, Drawn::InTables);
        Near_Limit_Circuit(cb, c.banks, 37);
        ASSERT_LE(st.w.c.k_top(), 100);
        Compiled got = Run_Compiler(st);
        EXPECT_FALSE(st.w.comp.cancelled);
        EXPECT_EQ(got.messages, c.messages);
        EXPECT_EQ(st.w.running, 0);
    }
}

} // namespace
} // namespace veltro::test
