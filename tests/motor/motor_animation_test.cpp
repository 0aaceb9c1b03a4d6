/*
 * Checks how the three contactor slots drive the pictures of motor circuits 1 to 9: line colours,
 * contact blades, the turning marker, and the stop on a forbidden combination. Some tests set the
 * slots directly and step the animation cycle by cycle; others bind slots to a coil and let a
 * simulation run close them. Between cycles, motor_step holds the marker's phase: 1 while driven,
 * counting up through a run-down, and 40 at rest, except that circuit 9 also counts its start-up
 * with it. motor_dir remembers a reversed direction, so that the run-down continues the same way.
 */
#include "app/run_stop.h"
#include "motor_fixture.h"
#include "sim/simulation.h"

namespace veltro {
namespace {

using test::MotorTest;

// The angle rule's 3.14 and 6.28 lose up to 0.0032 rad against atan2.
constexpr double kTol = 0.0035;

// What the marker must do in the one cycle under test. None belongs to circuit 4, whose picture
// has no marker.
enum class Motor { Driven, Reverse, RunDown, Stopped, StartUp, Fault, None };

// One slot combination and the picture expected after a single cycle. `resistors` is empty and
// `middle` is 0 for circuits that lack those parts, and the test skips them there.
struct Row {
    int t;
    bool k0, k1, k2;
    const char* groups;    // groups 1, 2, 3: 'R' red, 'B' black, '-' none in the picture
    const char* resistors; // circuit 5: direnc 0..2; 6: 30..32; 7: 3..8 (upper, lower)
    char middle;           // circuit 7's Line3(0..2)
    Motor motor;
};

// Every row of the animation table. The marker starts part-way through a
// run-down (motor_step 5), so each behaviour leaves its own trace.
const Row kRows[] = {
    {1, true, false, false, "RB-", "", 0, Motor::Driven},
    {1, true, true, false, "RR-", "", 0, Motor::Driven},
    {1, false, true, false, "BB-", "", 0, Motor::RunDown},
    {1, false, false, false, "BB-", "", 0, Motor::RunDown},
    {2, true, false, false, "R--", "", 0, Motor::Driven},
    {2, false, true, true, "B--", "", 0, Motor::RunDown},
    {3, true, false, false, "RBR", "", 0, Motor::Driven},
    {3, false, true, false, "RRB", "", 0, Motor::Reverse},
    {3, true, true, false, "BBB", "", 0, Motor::Fault},
    {3, false, false, false, "BBB", "", 0, Motor::RunDown},
    {4, true, true, false, "RRB", "", 0, Motor::None},
    {4, true, false, true, "RBR", "", 0, Motor::None},
    {4, true, true, true, "BBB", "", 0, Motor::Fault},
    {4, true, false, false, "BBB", "", 0, Motor::None},
    {4, false, true, true, "BBB", "", 0, Motor::None},
    {5, true, false, false, "RB-", "RRR", 0, Motor::Driven},
    {5, true, true, false, "RR-", "BBB", 0, Motor::Driven},
    {5, false, true, false, "BB-", "BBB", 0, Motor::RunDown},
    {6, false, true, false, "RRB", "BBB", 0, Motor::Driven},
    {6, true, true, false, "RRB", "BBB", 0, Motor::Driven},
    {6, true, false, false, "RBR", "RRR", 0, Motor::Driven},
    {6, false, false, false, "BBB", "BBB", 0, Motor::RunDown},
    {7, true, false, false, "RBB", "RRRRRR", 'R', Motor::Driven},
    {7, true, true, false, "RRB", "BBBRRR", 'R', Motor::Driven},
    {7, true, false, true, "RBR", "BBBBBB", 'B', Motor::Driven},
    {7, true, true, true, "RBR", "BBBBBB", 'B', Motor::Driven},
    {7, false, true, true, "BBB", "BBBBBB", 'B', Motor::RunDown},
    {8, true, false, false, "RBR", "", 0, Motor::Driven},
    {8, true, true, false, "BBB", "", 0, Motor::Fault},
    {8, false, true, false, "BRR", "", 0, Motor::Stopped},
    {8, false, false, false, "BBB", "", 0, Motor::RunDown},
    {9, true, false, false, "RR-", "", 0, Motor::StartUp},
    {9, false, false, false, "BB-", "", 0, Motor::RunDown},
};

TEST_F(MotorTest, EveryRowOfTheAnimationTable) {
    for (const Row& r : kRows) {
        // Both starting colours, so that neither red nor black can be left over.
        for (Rgb before : {colors::kRed, colors::kBlack}) {
            SCOPED_TRACE("circuit " + std::to_string(r.t) + " K0 " + std::to_string(r.k0) + " K1 " +
                         std::to_string(r.k1) + " K2 " + std::to_string(r.k2) +
                         (before == colors::kRed ? " from red" : " from black"));
            // The circuit is chosen before painting, setting the slots and running the cycle. All
            // rows share one fixture, so everything a previous row could have changed is set again
            // here.
            m.motor_type = r.t;
            paint_all(before);
            slots(r.k0, r.k1, r.k2);
            m.motor_step = 5;
            // Clears the direction that a Reverse row leaves behind; otherwise a later run-down
            // could turn the wrong way.
            m.motor_dir = 0;
            // The run and its timer are switched on so that a Fault row can be seen switching them
            // off.
            w.running = -1;
            w.ui.Timer2.Enabled = true;
            st.desk.messages.clear();

            const bool has_motor = r.t != 4;
            // turn runs one cycle and gives the change of the marker's angle in radians. Circuit 4
            // has no marker to measure, so the comma expression only runs the cycle and yields 0.
            const double d = has_motor ? turn(r.t) : (Update_Motor(w), 0.0);

            EXPECT_EQ(groups(r.t), r.groups);
            if (r.t == 5) {
                EXPECT_EQ(resistors(0, 3), r.resistors);
            }
            if (r.t == 6) {
                EXPECT_EQ(resistors(30, 3), r.resistors);
            }
            if (r.t == 7) {
                EXPECT_EQ(resistors(3, 6), r.resistors);
                EXPECT_EQ(middle(), r.middle);
            }
            switch (r.motor) {
            case Motor::Driven:
                EXPECT_NEAR(d, 0.2, kTol);
                // Driving resets the phase from 5 to 1, so a later run-down starts from its
                // beginning.
                EXPECT_EQ(m.motor_step, 1);
                break;
            case Motor::Reverse:
                EXPECT_NEAR(d, -0.2, kTol);
                EXPECT_EQ(m.motor_step, 1);
                EXPECT_EQ(m.motor_dir, -1);
                break;
            case Motor::RunDown:
                // The step is used before it is advanced: at 5 the marker turns 0.2 - 5/200 =
                // 0.175, and only then does the phase become 6.
                EXPECT_NEAR(d, 0.2 - 5 / 200.0, kTol);
                EXPECT_EQ(m.motor_step, 6);
                break;
            case Motor::Stopped:
                // The marker halts at once: the phase jumps from 5 to 40 and skips the rest of the
                // run-down.
                EXPECT_EQ(d, 0.0);
                EXPECT_EQ(m.motor_step, 40);
                break;
            case Motor::StartUp: // the centrifugal switch counts the cycles from 5
                EXPECT_NEAR(d, 0.2, kTol);
                EXPECT_EQ(m.motor_step, 6);
                break;
            case Motor::Fault:
                break;
            case Motor::None:
                EXPECT_FALSE(m.Shape3.exists(4));
                break;
            }
            if (r.motor == Motor::Fault) {
                // The marker's movement is left unchecked for a fault; what counts is the single
                // message and the end of the run.
                EXPECT_EQ(st.desk.messages.size(), 1u);
                EXPECT_EQ(w.running, 0);
                EXPECT_FALSE(w.ui.Timer2.Enabled); // no further cycle can come
                EXPECT_EQ(m.motor_step, 40);
            } else {
                EXPECT_TRUE(st.desk.messages.empty());
                EXPECT_EQ(w.running, -1);
            }
        }
    }
}

struct FaultRow {
    int t;
    int slots; // how many slots are bound to the one coil
    const char* text;
    const char* title;
};

// The student's wiring closes forbidden contactor pairs: every slot of the
// fault follows the same coil, so pressing start closes them together.
const FaultRow kFaults[] = {
    {3, 2, "Error: Short circuit in motor drive.", "Motor Connection Error"},
    {4, 3, "Error: Wrongly connected motor circuit.", "Motor Connection Error"},
    {8, 2, "Error: Short circuit in Motor Circuit", "Veltro"},
};

TEST_F(MotorTest, ForbiddenCombinationsReportOnceAndReturnToEditMode) {
    for (const FaultRow& f : kFaults) {
        SCOPED_TRACE("circuit " + std::to_string(f.t));
        // Each fault ends its run, so every row builds a workbench of its own instead of using the
        // fixture's.
        test::Started fresh;
        Workbench& v = fresh.w;
        test::SealIn s = test::Build_Seal_In(v);
        v.motor.motor_type = f.t;
        // Slots from 0 upwards get the same coil. With two slots in circuit 3, K0 and K1 close
        // together, which is a Fault row of the table above.
        for (int slot = 0; slot < f.slots; ++slot)
            v.motor.motor_k_label[static_cast<std::size_t>(slot)] = "K1";
        Button_Run(v);
        ASSERT_EQ(v.running, -1);
        Run_k_MouseDown(v, s.start, 1); // runs a cycle at once
        ASSERT_EQ(fresh.desk.messages.size(), 1u);
        EXPECT_EQ(fresh.desk.messages[0].text, f.text);
        EXPECT_EQ(fresh.desk.messages[0].title, f.title);
        EXPECT_EQ(v.running, 0);
        EXPECT_FALSE(v.ui.Timer2.Enabled);
        EXPECT_EQ(v.ui.button(kTbRun).Picture, kPicRun);
        for (int g = 1; g <= 3; ++g) {
            const auto& lines = v.motor.group(g);
            // A group holds the lines of several circuits and can have gaps. Tag is the circuit
            // number, so only existing lines of the faulty circuit are compared.
            for (int i = 0; i <= lines.highest(); ++i)
                if (const MotorLine* l = lines.find(i); l && l->Tag == f.t) {
                    EXPECT_EQ(l->BorderColor, colors::kBlack);
                }
        }
        Run_k_MouseUp(v, s.start, 1); // edit mode now: nothing more to say
        EXPECT_EQ(fresh.desk.messages.size(), 1u);
    }
}

TEST_F(MotorTest, TheMarkerTurnsWhileDrivenAndComesToRestOver39Cycles) {
    m.motor_type = 2;
    slots(true, false, false);
    for (int i = 0; i < 20; ++i)
        EXPECT_NEAR(turn(2), 0.2, kTol) << "cycle " << i;
    slots(false, false, false);
    // Driving left the phase at 1, so cycle 1 turns 0.2 - 1/200 = 0.195 and cycle 39 turns 0.005.
    // The phase is then 40 and the marker stands still.
    for (int n = 1; n <= 39; ++n)
        EXPECT_NEAR(turn(2), 0.2 - n / 200.0, kTol) << "cycle " << n;
    EXPECT_EQ(m.motor_step, 40);
    // Compared exactly, without the tolerance: at rest the marker must not be moved at all, not
    // even by a rounding error.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(turn(2), 0.0);
    // Still on the rim after all that turning.
    const MotorShape& c = m.Shape2[2];
    const MotorShape& k = m.Shape3[2];
    // The distance between the centres of marker and circle must equal the circle's radius, Width
    // / 2. Rounding that piled up over the cycles would carry the marker off the rim.
    EXPECT_NEAR(std::hypot(k.Left + k.Width / 2 - (c.Left + c.Width / 2),
                           k.Top + k.Height / 2 - (c.Top + c.Height / 2)),
                c.Width / 2, 0.5);
}

TEST_F(MotorTest, TheReversingCircuitRunsDownTheWayItLastTurned) {
    m.motor_type = 3;
    slots(true, false, false);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(turn(3), 0.2, kTol);
    // Forward running leaves the direction at 0, so the run-down that follows has a positive sign.
    EXPECT_EQ(m.motor_dir, 0);
    slots(false, false, false);
    for (int n = 1; n <= 39; ++n)
        EXPECT_NEAR(turn(3), 0.2 - n / 200.0, kTol);
    slots(false, true, false);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(turn(3), -0.2, kTol);
    EXPECT_EQ(m.motor_dir, -1);
    slots(false, false, false);
    // The mirror image of the forward run-down: -0.195 in the first cycle, -0.005 in the last.
    for (int n = 1; n <= 39; ++n)
        EXPECT_NEAR(turn(3), -(0.2 - n / 200.0), kTol) << "cycle " << n;
    EXPECT_EQ(turn(3), 0.0);
    EXPECT_EQ(m.motor_dir, -1); // kept for the next run
}

TEST_F(MotorTest, TheCentrifugalSwitchOpensTenCyclesAfterStartUp) {
    m.motor_type = 9;
    slots(true, false, false);
    for (int cycle = 1; cycle <= 14; ++cycle) {
        SCOPED_TRACE("cycle " + std::to_string(cycle));
        EXPECT_NEAR(turn(9), 0.2, kTol);
        // During start-up motor_step equals the cycle number. From cycle 11 on it stays at 10,
        // group 2 turns black and the end of the switch blade moves from 1125 to 1200.
        const bool starting = cycle <= 10;
        EXPECT_EQ(group(9, 1), 'R');
        EXPECT_EQ(group(9, 2), starting ? 'R' : 'B');
        EXPECT_EQ(m.Line2[106].X2, starting ? 1125 : 1200);
        EXPECT_EQ(m.motor_step, starting ? cycle : 10);
    }
    // A run-down after a start begins at 10: thirty cycles.
    slots(false, false, false);
    // The phase was held at 10, so the first cycle turns 0.2 - 10/200 = 0.15 and the last, at 39,
    // turns 0.005.
    for (int n = 10; n < 40; ++n)
        EXPECT_NEAR(turn(9), 0.2 - n / 200.0, kTol);
    EXPECT_EQ(turn(9), 0.0);
    EXPECT_EQ(groups(9), "BB-");
    // At rest the blade is back at 1125, ready for the next start, although group 2 is black
    // because the slot is open.
    EXPECT_EQ(m.Line2[106].X2, 1125);
}

TEST_F(MotorTest, NoCircuitChosenLeavesEveryPictureAlone) {
    // One value below the circuits, the 0 that stands for no choice, and one above 9. All slots
    // are closed, so a circuit drawn by mistake would show red.
    for (int t : {0, -1, 10}) {
        m.motor_type = t;
        slots(true, true, true);
        Update_Motor(w);
        for (int c = 1; c <= 9; ++c)
            EXPECT_EQ(groups(c).find('R'), std::string::npos);
    }
}

// 'C' when every pole of the slot in circuit t is closed, 'O' when all are open.
char Poles(const MotorState& m, int t, int slot) {
    // A blade counts as closed only when both end coordinates match its closed position. A mix
    // gives '?' and a slot without poles '-', so neither can pass for 'C' or 'O'.
    bool open = false, closed = false;
    for (const ContactBlade& b : m.blades) {
        const MotorLine& l = m.group(b.group)[b.index];
        if (l.Tag != t || b.slot != slot) continue;
        (l.X2 == b.closed_x && l.Y2 == b.closed_y ? closed : open) = true;
    }
    return open && closed ? '?' : closed ? 'C' : open ? 'O' : '-';
}

TEST_F(MotorTest, ACoilDrivesItsSlotDuringARunAndStopLeavesThePictureAtRest) {
    test::SealIn s = test::Build_Seal_In(w);
    m.motor_type = 2;
    m.motor_k_label[0] = "K1";
    Button_Run(w);
    ASSERT_EQ(w.running, -1);
    // A cycle before start is pressed: the run alone must not close the slot.
    Update_Action(w);
    EXPECT_EQ(groups(2), "B--");
    EXPECT_EQ(Poles(m, 2, 0), 'O');
    // Start is pressed and released at once. The coil has to hold itself through the seal-in
    // circuit for the slot to be still closed after the cycles below.
    Run_k_MouseDown(w, s.start, 1);
    Run_k_MouseUp(w, s.start, 1);
    for (int i = 0; i < 3; ++i)
        Update_Action(w);
    EXPECT_EQ(m.motor_k_state[0], -1);
    EXPECT_EQ(groups(2), "R--");
    EXPECT_EQ(Poles(m, 2, 0), 'C');
    EXPECT_EQ(m.motor_step, 1);

    Button_Run(w); // Stop
    EXPECT_EQ(groups(2), "B--");
    EXPECT_EQ(Poles(m, 2, 0), 'O');
    EXPECT_EQ(m.motor_step, 40);
    // The next run starts at rest: no run-down left over.
    const double rest = angle(2);
    Button_Run(w);
    ASSERT_EQ(w.running, -1);
    for (int i = 0; i < 3; ++i)
        Update_Action(w);
    // Stop left the phase at 40, so three cycles with an open slot must leave the angle exactly as
    // it was.
    EXPECT_EQ(angle(2), rest);
}

TEST_F(MotorTest, AnUnboundSlotNeverCloses) {
    test::SealIn s = test::Build_Seal_In(w);
    m.motor_type = 1;
    // Only slot 0 has a coil; the empty names leave slots 1 and 2 without one.
    m.motor_k_label = {"K1", "", ""};
    Button_Run(w);
    ASSERT_EQ(w.running, -1);
    Run_k_MouseDown(w, s.start, 1);
    Run_k_MouseUp(w, s.start, 1);
    for (int i = 0; i < 3; ++i)
        Update_Action(w);
    EXPECT_EQ(m.motor_k_state[0], -1);
    EXPECT_EQ(m.motor_k_state[1], 0);
    // The same picture as the table row for circuit 1 with only K0 closed: group 1 red, group 2
    // black.
    EXPECT_EQ(groups(1), "RB-");
    EXPECT_EQ(Poles(m, 1, 0), 'C');
    EXPECT_EQ(Poles(m, 1, 1), 'O');
}

} // namespace
} // namespace veltro
