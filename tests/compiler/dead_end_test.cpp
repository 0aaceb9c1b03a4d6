// The way search leaves out what lies below a net from which no way can be
// completed. Compared here with the search that tries everything: the same
// ways in the same slots and the same messages, also close to the last slot.

#include <functional>
#include <random>

#include "compiler_fixture.h"
#include "support/circuit_generators.h"

namespace veltro::test {
namespace {

struct Outcome {
    std::vector<std::string> messages;
    int running = 0;
    std::vector<std::vector<int>> ways; // slot, then components, entry nets and segments
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

Outcome Compile(const std::function<void(CircuitBuilder&)>& build, bool prune) {
    Started st;
    st.w.comp.prune_dead_ends = prune;
    CircuitBuilder cb(st.w, Drawn::InTables);
    build(cb);
    Button_Run(st.w);
    Outcome out;
    for (const Shown& m : st.desk.messages)
        out.messages.push_back(m.text);
    out.running = st.w.running;
    for (int i = 1; i <= st.w.comp.way_count; ++i) {
        const Way& way = st.w.comp.way[static_cast<std::size_t>(i)];
        if (way.comp_count == 0) continue;
        std::vector<int> v{i};
        v.insert(v.end(), way.comp.begin(), way.comp.begin() + way.comp_count);
        v.insert(v.end(), way.entry_net.begin(), way.entry_net.begin() + way.comp_count);
        v.insert(v.end(), way.line.begin(), way.line.begin() + way.line_count);
        out.ways.push_back(v);
    }
    return out;
}

// Contacts between random pairs of the two rails and a few junctions.
void Random_Circuit(CircuitBuilder& b, unsigned seed) {
    std::mt19937 rng(seed);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    int junctions = 2 + pick(6);
    std::vector<End> nodes{b.leftRail(), b.rightRail()};
    for (int j = 0; j < junctions; ++j)
        nodes.push_back(b.junction(b.junctionAt(static_cast<float>(6 + 4 * j), 1)));
    int parts = 4 + pick(14);
    for (int i = 0; i < parts; ++i) {
        int a = pick(static_cast<int>(nodes.size())), z = pick(static_cast<int>(nodes.size()));
        if (a == z) z = (z + 1) % static_cast<int>(nodes.size());
        int k = b.component(i == 0 ? kContactor : kOpenSwitch, 6 + 3 * i, 4 + 3 * i, "K1");
        b.connect(b.left(k), nodes[static_cast<std::size_t>(a)]);
        b.connect(b.right(k), nodes[static_cast<std::size_t>(z)]);
    }
}

// Two jog buttons from junction `from` to a new junction, and two more from
// there to a junction that leads nowhere; being jog buttons they need not lie
// on a way.
void Dead_Chain(CircuitBuilder& b, int from) {
    int x = b.junctionAt(200, 1), y = b.junctionAt(210, 1);
    for (auto [a, z] : {std::pair{from, x}, std::pair{from, x}, std::pair{x, y}, std::pair{x, y}}) {
        int k = b.component(kJogButton, 200, 4, "J1");
        b.connect(b.left(k), b.junction(a));
        b.connect(b.right(k), b.junction(z));
    }
}

TEST(DeadEnds, LeavingThemOutChangesNothing) {
    for (unsigned seed = 1; seed <= 400; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        auto build = [seed](CircuitBuilder& b) { Random_Circuit(b, seed); };
        EXPECT_EQ(Compile(build, true), Compile(build, false));
    }
}

TEST(DeadEnds, LeavingThemOutChangesNothingNearTheLastSlot) {
    const std::vector<int> sizes[] = {{12, 79}, {27, 36}, {27, 37}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(::testing::PrintToString(s));
        auto build = [&s](CircuitBuilder& b) {
            Bank_Circuit(b, s);
            Dead_Chain(b, 1);
        };
        Outcome pruned = Compile(build, true);
        EXPECT_EQ(pruned, Compile(build, false));
        EXPECT_EQ(pruned.running, s[1] == 37 ? 0 : -1);
        EXPECT_EQ(pruned.ways.size(), s[1] == 37 ? 0u : static_cast<std::size_t>(s[0] * s[1]));
    }
}

} // namespace
} // namespace veltro::test
