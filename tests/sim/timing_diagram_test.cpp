// The timing diagram's lanes and spans, on the star-delta lesson: K1 and K3
// together, the relay counts down, K3 drops and K2 follows, never both.

#include <gtest/gtest.h>

#include "app/document_commands.h"
#include "app/run_stop.h"
#include "sim/run_session.h"
#include "sim/timing_diagram.h"
#include "support/bench_fixture.h"
#include "support/circuit_builder.h"

namespace veltro::test {
namespace {

struct StarDelta : ::testing::Test {
    Started st;
    Workbench& w = st.w;
    TimingDiagram d;

    void SetUp() override {
        ASSERT_FALSE(Load_Circuit_File(w, std::string(VELTRO_EXAMPLES) + "/star-delta.trv"));
        Button_Run(w);
        ASSERT_EQ(w.running, -1);
    }
    void follow() {
        d.follow(w.c, w.motor, w.sim.session.record, w.sim.session.ticks, w.sim.session.live);
    }
    std::size_t lane(const std::string& name) {
        for (std::size_t n = 0; n < d.lanes().size(); ++n)
            if (d.lanes()[n].name == name) return n;
        ADD_FAILURE() << "no lane " << name;
        return 0;
    }
    // The lane's on-off changes as (tick, on).
    std::vector<std::pair<long, bool>> changes(const std::string& name) {
        std::vector<std::pair<long, bool>> out;
        for (const LaneSpan& s : d.spans(lane(name)))
            if (out.empty() || out.back().second != s.on) out.push_back({s.from, s.on});
        return out;
    }
};

TEST_F(StarDelta, LanesFollowTheRungsAndTheSpansTellTheStarThenTheDelta) {
    follow();
    std::vector<std::string> names;
    for (const TimingLane& l : d.lanes())
        names.push_back(l.name);
    // Buttons, coils and lamps by rung, then the motor; contacts have no lane.
    EXPECT_EQ(names, (std::vector<std::string>{"S0", "S1", "K1", "KT", "K3", "K2", "M"}));
    EXPECT_EQ(d.lanes().back().kind, TimingLane::Motor);
    EXPECT_EQ(d.lanes()[lane("KT")].kind, TimingLane::Relay);
    EXPECT_NE(d.lanes()[lane("KT")].contact, 0);

    Run_Press(w, 2, 1);
    Run_Release(w, 2, 1);
    Run_For(w, 7);
    follow();
    EXPECT_EQ(d.end(), 71); // grows with the run
    using C = std::vector<std::pair<long, bool>>;
    EXPECT_EQ(changes("K1"), (C{{0, true}}));
    EXPECT_EQ(changes("K3"), (C{{0, true}, {52, false}}));
    EXPECT_EQ(changes("K2"), (C{{0, false}, {53, true}}));
    // The motor's feed, star then delta, is off for the one cycle between.
    EXPECT_EQ(changes("M"), (C{{0, true}, {52, false}, {53, true}}));
    // The relay lane tells the countdown, second by second.
    std::vector<std::string> counts;
    for (const LaneSpan& s : d.spans(lane("KT")))
        counts.push_back(s.countdown);
    EXPECT_EQ(counts, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
    // Hover: the values at a time.
    ASSERT_NE(d.at(lane("K3"), 51), nullptr);
    EXPECT_TRUE(d.at(lane("K3"), 51)->on);
    EXPECT_FALSE(d.at(lane("K3"), 52)->on);
    EXPECT_EQ(d.at(lane("K3"), 71), nullptr);
    EXPECT_EQ(d.at(lane("KT"), 25)->countdown, "3");

    // Stop ends the diagram where the run ended; the reset is not in it.
    Button_Run(w);
    follow();
    EXPECT_EQ(d.end(), 71);
    EXPECT_TRUE(d.at(lane("K1"), 70)->on);
    EXPECT_TRUE(d.at(lane("M"), 70)->on) << "the motor as it turned when Stop was pressed";
    // A new run starts afresh.
    Button_Run(w);
    follow();
    EXPECT_EQ(d.end(), 1);
    EXPECT_FALSE(d.at(lane("K1"), 0)->on);
}

TEST(TimingLanes, FollowTheRungsAsNumberedThenLeftToRightWhateverOrderTheyWereDrawnIn) {
    Started st;
    Workbench& w = st.w;
    {
        CircuitBuilder b(w, Drawn::InTables);
        // The lower rung first, each right to left.
        b.component(kLamp, 18, 12, "H1");
        b.component(kBorderKey, 11, 12, "B2");
        b.component(kStartButton, 5, 12, "S2");
        b.component(kTimeDelayRelay, 18, 4, "KT", "3");
        b.component(kOpenSwitch, 11, 4, "KT");
        b.component(kJogButton, 5, 4, "S1");
    }
    w.motor.motor_type = 2;
    std::vector<std::string> names;
    for (const TimingLane& l : Timing_Lanes(w.c, w.motor))
        names.push_back(l.name);
    // No lane for a contact or a hidden partner; the motor comes last.
    EXPECT_EQ(names, (std::vector<std::string>{"S1", "KT", "S2", "B2", "H1", "M"}));
    w.motor.motor_type = 0;
    EXPECT_EQ(Timing_Lanes(w.c, w.motor).size(), 5u);
}

} // namespace
} // namespace veltro::test
