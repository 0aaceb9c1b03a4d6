// The run state's "motor turning" agrees with what the motor panel shows,
// for every power circuit: a rotor marker that moves, or for the star-delta
// picture, which has no marker, a red feed.

#include <gtest/gtest.h>

#include <sstream>

#include "app/check_report.h"
#include "app/document_commands.h"
#include "app/step_player.h"
#include "app/workbench.h"
#include "sim/run_record.h"

namespace veltro {
namespace {

struct Case {
    const char* file;
    int circuit; // the power circuit shown; 0 keeps the file's own
    const char* steps;
    bool turning;
};

constexpr const char* kStart = "press S1 left; release S1 left; wait 1";

const Case kCases[] = {
    {"star-delta.trv", 0, "press S1 left; release S1 left; wait 2", true}, // star
    {"star-delta.trv", 0, "press S1 left; release S1 left; wait 6", true}, // delta
    {"star-delta.trv", 0, "press S1 left; release S1 left; wait 6; press S0 left; wait 1", false},
    {"motor-direct-on-line.trv", 0, kStart, true},
    {"motor-direct-on-line.trv", 0, "press S1 left; release S1 left; press S0 left; cycle", true},
    {"motor-direct-on-line.trv", 0, "press S1 left; release S1 left; press S0 left; wait 5", false},
    {"motor-direct-on-line.trv", 0, "cycle", false},
    {"reversing-interlock.trv", 0, kStart, true},
    {"reversing-interlock.trv", 0,
     "press S1 left; release S1 left; press S0 left; release S0 left; press S2 left; "
     "release S2 left; wait 1",
     true},
    // The one contactor K1 in the first slot of each circuit: it alone drives
    // every motor but the star-delta one, which also needs star or delta.
    {"motor-direct-on-line.trv", 1, kStart, true},
    {"motor-direct-on-line.trv", 2, kStart, true},
    {"motor-direct-on-line.trv", 3, kStart, true},
    {"motor-direct-on-line.trv", 4, kStart, false},
    {"motor-direct-on-line.trv", 5, kStart, true},
    {"motor-direct-on-line.trv", 6, kStart, true},
    {"motor-direct-on-line.trv", 7, kStart, true},
    {"motor-direct-on-line.trv", 8, kStart, true},
    {"motor-direct-on-line.trv", 9, kStart, true},
};

void Play(Workbench& w, const std::string& text) {
    std::vector<Step> steps;
    auto error = Parse_Steps(text, steps);
    if (!error) error = Resolve_Steps(w, steps);
    ASSERT_FALSE(error) << *error;
    std::ostringstream out;
    Play_Steps(
        w, steps, [] { return std::vector<StepBox>{}; }, out);
}

bool Feed_Red(const MotorState& m) {
    for (int i = 0; i <= m.Line1.highest(); ++i)
        if (const MotorLine* l = m.Line1.find(i);
            l && l->Tag == m.motor_type && l->BorderColor == colors::kRed)
            return true;
    return false;
}

TEST(MotorTurning, RecordAgreesWithThePanel) {
    for (const Case& e : kCases) {
        SCOPED_TRACE(std::string(e.file) + " circuit " + std::to_string(e.circuit) + ": " +
                     e.steps);
        RecordingDesktop desk;
        Workbench w(desk);
        w.Form_Load();
        auto error = Load_Circuit_File(w, std::string(VELTRO_EXAMPLES) + "/" + e.file);
        ASSERT_FALSE(error) << *error;
        if (e.circuit) w.motor.motor_type = e.circuit;
        ASSERT_TRUE(Check_Compile(w)) << (desk.messages.empty() ? "" : desk.messages.front());
        Play(w, e.steps);
        ASSERT_TRUE(desk.messages.empty()) << desk.messages.front();

        // What the panel shows over one more cycle.
        const MotorShape* marker = w.motor.Shape3.find(w.motor.motor_type);
        const MotorShape before = marker ? *marker : MotorShape{};
        Play(w, "cycle");
        const bool shown =
            marker ? marker->Left != before.Left || marker->Top != before.Top : Feed_Red(w.motor);
        RunStates now;
        Read_Run_States(w, now);
        EXPECT_EQ(shown, e.turning) << "the panel";
        EXPECT_EQ(now.turning, e.turning) << "the record";
    }
}

} // namespace
} // namespace veltro
