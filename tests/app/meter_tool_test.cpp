// The meter as the student holds it: which point a click sets a probe on,
// a fingertip's reach on a touch board, and the order of the clicks.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/document_commands.h"
#include "app/meter_tool.h"
#include "app/run_stop.h"
#include "editor/terminals.h"
#include "support/bench_fixture.h"

namespace veltro::test {
namespace {

// Loads the seal-in lesson afresh for each test and uses the meter on it through sheet
// coordinates, as clicks would. The first test asks which point lies under a position. The second
// carries one meter through a whole run: refused before Run, two probes set, voltage and
// continuity read, a new measurement begun, all cleared by Stop. The constants are part indexes in
// that lesson's file, so reordering its parts breaks these tests.
constexpr int kS0 = 1, kS1 = 2, kCoil = 3;

struct MeterInHand : ::testing::Test {
    Started st;
    Workbench& w = st.w;

    void SetUp() override {
        // Load_Circuit_File returns an error when it fails, so a false result means the circuit is
        // loaded.
        ASSERT_FALSE(Load_Circuit_File(w, std::string(VELTRO_EXAMPLES) + "/seal-in.trv"));
    }
    // An ASSERT in a helper leaves only the helper. The calling test goes on even if the run did
    // not start, with the failure recorded.
    void run() {
        Button_Run(w);
        ASSERT_EQ(w.running, -1);
    }
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value.
    std::pair<float, float> at(const MeterPoint& p) {
        float x = 0, y = 5;
        EXPECT_TRUE(Meter_Point_Xy(w.c, p, x, y));
        return {x, y};
    }
};

TEST_F(MeterInHand, AClickFindsTheNearestPointWithinReach) {
    const auto [s0x, s0y] = at({MeterPoint::Terminal, kS0, 1});
    const auto [s1x, s1y] = at({MeterPoint::Terminal, kS1, 3});
    const auto [jx, jy] = at({MeterPoint::Junction, 1});
    const LineCtl& left = w.c.r[0];
    const LineCtl& right = w.c.r[1];
    const ImageCtl& s1 = w.c.k[kS1];
    // nullopt means that no point is in reach. The second row is off by 0.3 and 0.2, about 0.36 in
    // a straight line, and must still find the terminal. The middle of a push-button finds
    // nothing, since only its terminals can be probed.
    const struct {
        const char* where;
        float x, y;
        std::optional<MeterPoint> finds;
    } cases[] = {
        {"on S0's left terminal", s0x, s0y, MeterPoint{MeterPoint::Terminal, kS0, 1}},
        {"a little off it", s0x + 0.3f, s0y - 0.2f, MeterPoint{MeterPoint::Terminal, kS0, 1}},
        {"on S1's right terminal", s1x, s1y, MeterPoint{MeterPoint::Terminal, kS1, 3}},
        {"on a junction dot", jx, jy, MeterPoint{MeterPoint::Junction, 1}},
        {"on the left rail below the rungs", left.X1 + 0.2f, std::max(left.Y1, left.Y2) - 1,
         MeterPoint{MeterPoint::LeftRail}},
        {"on the right rail", right.X1 - 0.3f, std::max(right.Y1, right.Y2) - 2,
         MeterPoint{MeterPoint::RightRail}},
        {"on the middle of a push-button", s1.Left + 1, s1.Top + 1, std::nullopt},
        {"on the empty sheet", right.X1 + 5, std::max(right.Y1, right.Y2) - 2, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        EXPECT_EQ(Meter_Point_At(w.c, c.x, c.y), c.finds);
    }
}

TEST_F(MeterInHand, ProbesGoRedThenBlackAndAFingertipReachesFurther) {
    const LineCtl& right = w.c.r[1];
    const float y = std::max(right.Y1, right.Y2) - 2;
    Start_Meter(w);
    EXPECT_FALSE(w.meter.active) << "no meter outside a run";
    run();
    Start_Meter(w);
    ASSERT_TRUE(w.meter.active);
    Meter_Click(w, right.X1 + 1, y); // a unit off the rail: out of a mouse's reach
    EXPECT_EQ(w.meter.probes, 0);
    // The same click that missed now hits: one unit off the rail is beyond the mouse's reach but
    // within 2.5.
    w.ed.fingertip = 2.5f; // a touch board
    Meter_Click(w, right.X1 + 1, y);
    ASSERT_EQ(w.meter.probes, 1);
    EXPECT_EQ(w.meter.red, MeterPoint{MeterPoint::RightRail});
    // The probe takes the rail's X and keeps the Y of the click, so it is not left hanging a unit
    // to the side.
    EXPECT_FLOAT_EQ(w.meter.red_x, right.X1) << "the probe sits on the rail";
    EXPECT_FLOAT_EQ(w.meter.red_y, y);
    // Back to the mouse's reach, so the second probe has to be set by a click right on the
    // terminal.
    w.ed.fingertip = 0;
    float x = 0, ty = 0;
    ASSERT_TRUE(terminal_xy(w.c, kCoil, false, x, ty));
    Meter_Click(w, x, ty);
    ASSERT_EQ(w.meter.probes, 2);
    ASSERT_TRUE(w.meter.reading);
    EXPECT_EQ(Meter_Reading_Text(w), "0 V") << "the coil's left side lies at neutral";
    // Only the click that completed the pair took a measurement; setting the red probe took none.
    EXPECT_EQ(w.sim.session.measurements, 1);
    // Continuity between the probes as they stand: refused while the supply is on.
    Set_Meter_Mode(w, MeterMode::Continuity);
    EXPECT_EQ(Meter_Reading_Text(w), "- - -");
    EXPECT_EQ(Meter_Hint_Text(w), Reading_Text({MeterReading::Refused, 0}, 0));
    Toggle_Power(w);
    // A change of mode reads again with the probes where they are. Going to Voltage and back
    // therefore gives Continuity a new reading, now with the supply off, and the refusal turns
    // into 1000 Ω.
    Set_Meter_Mode(w, MeterMode::Voltage);
    Set_Meter_Mode(w, MeterMode::Continuity);
    EXPECT_EQ(Meter_Reading_Text(w), "1000 Ω");
    // A third click starts a new measurement with the red probe.
    Meter_Click(w, x, ty);
    EXPECT_EQ(w.meter.probes, 1);
    EXPECT_FALSE(w.meter.reading);
    // Stopping must both put the meter away and forget its probes, or the next run would begin
    // with old points.
    Button_Run(w); // Stop
    EXPECT_FALSE(w.meter.active);
    EXPECT_EQ(w.meter.probes, 0);
}

} // namespace
} // namespace veltro::test
