// The meter's readings on the seal-in lesson: the potentials of its points
// in every state of a run, resistances with the supply switched off, and
// what a broken wire does to both.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/document_commands.h"
#include "app/run_stop.h"
#include "schematic/rung_table.h"
#include "sim/meter.h"
#include "sim/run_session.h"
#include "sim/run_texts.h"
#include "sim/simulation.h"
#include "sim_fixture.h"

namespace veltro::test {
namespace {

// The seal-in's parts as the lesson numbers them.
constexpr int kS0 = 1, kS1 = 2, kCoil = 3, kSeal = 4, kLampContact = 5, kLamp = 6;

MeterPoint L(int k) {
    return {MeterPoint::Terminal, k, 1};
}
MeterPoint R(int k) {
    return {MeterPoint::Terminal, k, 3};
}
const MeterPoint kR0{MeterPoint::LeftRail};
const MeterPoint kR1{MeterPoint::RightRail};

class MeterTest : public ::testing::Test {
  protected:
    Started st;
    Workbench& w = st.w;

    void open_seal_in(const HiddenFaults& faults = {}) {
        ASSERT_FALSE(Load_Circuit_File(w, std::string(VELTRO_EXAMPLES) + "/seal-in.trv"));
        w.c.hidden_faults = faults;
        Button_Run(w);
        ASSERT_EQ(w.running, -1);
        Update_Action(w);
    }
    MeterReading read(MeterMode mode, MeterPoint a, MeterPoint b) {
        return Read_Meter(w, mode, a, b);
    }
    long volts(MeterPoint a, MeterPoint b) {
        const MeterReading r = read(MeterMode::Voltage, a, b);
        EXPECT_EQ(r.kind, MeterReading::Volts);
        return r.value;
    }
    // "L" live, "N" neutral, "F" floating, from the readings against both rails.
    std::string potential(MeterPoint p) {
        const long to_neutral = volts(p, kR1), to_live = volts(p, kR0);
        if (to_neutral == kSupplyVolts && to_live == 0) return "L";
        if (to_neutral == 0 && to_live == kSupplyVolts) return "N";
        if (to_neutral == 0 && to_live == 0) return "F";
        return std::to_string(to_neutral) + "/" + std::to_string(to_live);
    }
    std::string ohms(MeterPoint a, MeterPoint b) {
        const MeterReading r = read(MeterMode::Continuity, a, b);
        return Reading_Text(r, 0);
    }
};

TEST_F(MeterTest, PotentialsOfTheSealInInEveryState) {
    open_seal_in();
    // The points in order: S0 left, S0 right, S1 right, coil left, coil right,
    // the lamp's contact right (the lamp's left), the lamp right.
    const std::vector<MeterPoint> points{L(kS0),   R(kS0),          R(kS1),  L(kCoil),
                                         R(kCoil), R(kLampContact), R(kLamp)};
    struct State {
        const char* name;
        void (*act)(Workbench&);
        const char* expected;
    };
    const State states[] = {
        // At rest an open contact's far side lies at neutral through the coil.
        {"idle", [](Workbench&) {}, "LLNNNNN"},
        {"started", [](Workbench& w) { Run_Press(w, kS1, 1); }, "LLLLNLN"},
        {"sealed in", [](Workbench& w) { Run_Release(w, kS1, 1); }, "LLLLNLN"},
        // Behind the opened stop button the junction floats: both contacts after it are open.
        {"stopped", [](Workbench& w) { Run_Press(w, kS0, 1); }, "LFNNNNN"},
        {"idle again", [](Workbench& w) { Run_Release(w, kS0, 1); }, "LLNNNNN"},
    };
    for (const State& s : states) {
        SCOPED_TRACE(s.name);
        s.act(w);
        std::string seen;
        for (const MeterPoint& p : points)
            seen += potential(p);
        EXPECT_EQ(seen, s.expected);
    }
    EXPECT_EQ(potential(kR0), "L");
    EXPECT_EQ(potential(kR1), "N");
    // Across an open contact in series with a coil the full supply shows.
    EXPECT_EQ(volts(L(kSeal), R(kSeal)), kSupplyVolts);
    EXPECT_EQ(volts(L(kS0), R(kS0)), 0);
}

TEST_F(MeterTest, ContinuityNeedsTheSupplyOffAndFindsResistances) {
    open_seal_in();
    EXPECT_EQ(read(MeterMode::Continuity, L(kS0), R(kS0)).kind, MeterReading::Refused);
    Set_Power(w, true);
    // Nothing is live, and the coil is out as the supply went.
    EXPECT_EQ(volts(kR0, kR1), 0);
    struct Case {
        const char* what;
        MeterPoint a, b;
        const char* reads;
    };
    const Case at_rest[] = {
        {"a closed stop button", L(kS0), R(kS0), "0 Ω"},
        {"a coil", L(kCoil), R(kCoil), "1000 Ω"},
        {"a lamp", L(kLamp), R(kLamp), "600 Ω"},
        {"an open contact", L(kSeal), R(kSeal), "OL"},
        {"rail to rail, every rung open", kR0, kR1, "OL"},
        {"a point to itself", R(kS0), L(kSeal), "0 Ω"},
    };
    for (const Case& c : at_rest) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ohms(c.a, c.b), c.reads);
        EXPECT_EQ(ohms(c.b, c.a), c.reads);
    }
    // Pushed in by hand, the contactor closes both its contacts: coil and
    // lamp lie in parallel between the rails.
    Run_Press(w, kCoil, 1);
    EXPECT_EQ(ohms(kR0, kR1), "375 Ω");
    Run_Release(w, kCoil, 1);
    Update_Action(w);
    // The start button joins the coil alone.
    Run_Press(w, kS1, 1);
    EXPECT_EQ(ohms(kR0, kR1), "1000 Ω");
    EXPECT_EQ(w.c.k_info[kCoil].state, 0); // no supply, no pull-in
    Set_Power(w, false);
    EXPECT_EQ(w.c.k_info[kCoil].state, -1);
    // The record tells both switches, in the log's words.
    std::vector<std::string> told;
    for (const RunEvent& e : w.sim.session.record.events())
        if (e.kind == RunEvent::Supply)
            told.push_back(Event_Sentence(w.c, RungTable(w.c), e, {}, 1));
    EXPECT_EQ(told, (std::vector<std::string>{"Besleme kesildi", "Besleme yeniden verildi"}));
    EXPECT_EQ(read(MeterMode::Continuity, kR0, kR1).kind, MeterReading::Refused);
}

// The mouse cannot hold a contactor in while it sets the probes down: the
// right button latches it, as it does a push-button, and the contactor
// stays in through a measurement's run time with the supply off; a left
// click or a second right click lets it go.
TEST_F(MeterTest, AContactorLatchedByHandStaysInWhileItsContactIsMeasured) {
    open_seal_in();
    Set_Power(w, true);
    const auto across_seal = [&] {
        const MeterReading r = Measure(w, MeterMode::Continuity, L(kSeal), R(kSeal));
        return Reading_Text(r, 0);
    };
    EXPECT_EQ(across_seal(), "OL");
    struct Step {
        const char* what;
        int button;
        const char* reads;
    };
    const Step steps[] = {
        {"latched with the right button", 2, "0 Ω"},
        {"let go with a left click", 1, "OL"},
        {"latched again", 2, "0 Ω"},
        {"let go with a second right click", 2, "OL"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        Run_Press(w, kCoil, step.button);
        Run_Release(w, kCoil, step.button);
        EXPECT_EQ(across_seal(), step.reads);
        EXPECT_EQ(w.c.k_info[kCoil].state, std::string(step.reads) == "OL" ? 0 : -1);
    }
    // Held with the left button only while it is down, as before.
    Run_Press(w, kCoil, 1);
    EXPECT_EQ(ohms(L(kSeal), R(kSeal)), "0 Ω");
    Run_Release(w, kCoil, 1);
    EXPECT_EQ(across_seal(), "OL");
}

TEST_F(MeterTest, ABrokenWireSplitsItsNet) {
    // Segment 7 alone joins the left rail to the lamp's contact.
    open_seal_in({{FaultKind::WireBroken, 7, 0}});
    Run_Press(w, kS1, 1);
    Run_Release(w, kS1, 1);
    ASSERT_EQ(w.c.k_info[kLampContact].state, -1);
    // The contact is closed, so its left side lies at neutral through the lamp.
    EXPECT_EQ(potential(L(kLampContact)), "N");
    EXPECT_EQ(potential(R(kLampContact)), "N");
    EXPECT_EQ(potential(L(kCoil)), "L");
    Set_Power(w, true);
    EXPECT_EQ(ohms(kR0, L(kLampContact)), "OL");
    EXPECT_EQ(ohms(kR0, L(kS0)), "0 Ω");
}

TEST_F(MeterTest, AMeasurementTakesRunTimeAndIsCounted) {
    open_seal_in();
    const long ticks = w.sim.session.ticks;
    EXPECT_EQ(Measure(w, MeterMode::Voltage, kR0, kR1).value, kSupplyVolts);
    EXPECT_EQ(w.sim.session.ticks, ticks + kMeasureSeconds * kCyclesPerRelayTick);
    EXPECT_EQ(w.sim.session.measurements, 1);
    // A refused measurement or a point that is not there costs nothing.
    EXPECT_EQ(Measure(w, MeterMode::Continuity, kR0, kR1).kind, MeterReading::Refused);
    EXPECT_EQ(Measure(w, MeterMode::Voltage, L(99), kR1).kind, MeterReading::NoPoint);
    EXPECT_EQ(Measure(w, MeterMode::Voltage, {MeterPoint::Junction, 50}, kR1).kind,
              MeterReading::NoPoint);
    EXPECT_EQ(w.sim.session.measurements, 1);
    EXPECT_EQ(w.sim.session.ticks, ticks + kMeasureSeconds * kCyclesPerRelayTick);
    // A new run counts from nothing, with the supply on.
    Set_Power(w, true);
    Button_Run(w);
    Button_Run(w);
    EXPECT_EQ(w.sim.session.measurements, 0);
    EXPECT_FALSE(w.sim.session.power_off);
}

} // namespace
} // namespace veltro::test
