/*
 * Plays text scripts of presses, releases, cycles and waits against small drawn circuits and
 * checks the line printed for each step. A test draws its circuit, starts it with run() and hands
 * a script to play(), which parses it, resolves its names against the drawing and plays it on the
 * same workbench. The parts must therefore be drawn before play() is called, and a script goes on
 * from the state the circuit is already in. The checks mostly look for fragments of a line, so the
 * order of fields inside a fragment matters.
 */
#include <sstream>

#include "app/step_player.h"
#include "sim_fixture.h"

namespace veltro::test {
namespace {

// The output stream is shared by all scripts a test plays. A test that plays several and checks
// each one's output has to empty it in between.
class Steps : public SimTest {
  protected:
    // Collects one line per played step; the tests index the lines by the step's place in the
    // script, from 0.
    std::ostringstream out;
    // The result of the last Play_Steps. It keeps its earlier value when a script is refused, as
    // play() returns before setting it.
    bool fault = false;

    // Reads, resolves and plays a script as veltro-check does; the fake
    // desktop's message boxes are reported with the step that showed them.
    std::optional<std::string> play(const std::string& text, bool events = false) {
        // Parsing comes first, then resolving, and either one's error text is returned with
        // nothing played. An empty optional means the whole script was played, hence the
        // ASSERT_FALSE on the result in the tests.
        std::vector<Step> steps;
        if (auto error = Parse_Steps(text, steps)) return error;
        if (auto error = Resolve_Steps(w, steps)) return error;
        // Boxes shown before the script began are counted as taken, so they are not reported under
        // its first step.
        std::size_t taken = st.desk.messages.size();
        fault = Play_Steps(
            w, steps,
            [&] {
                // The mark is captured by reference and moves on with each box handed over, so a
                // box is reported once. With two messages already taken and a third shown since, a
                // call returns just the third.
                std::vector<StepBox> boxes;
                for (; taken < st.desk.messages.size(); ++taken)
                    boxes.push_back(
                        {st.desk.messages[taken].text, st.desk.messages[taken].title, {}, {}});
                return boxes;
            },
            out, events);
        return std::nullopt;
    }
    std::vector<std::string> lines() const { return Lines(out.str()); }
};

// Components print as name#index, because the coil and its seal-in contact are both called K1. A
// state of -1 is on and 0 is off.
TEST_F(Steps, PlayASealInAndReportEachState) {
    SealIn s = Build_Seal_In();
    run();
    auto error = play("press S1 left; release S1 left; cycle; press S0 left; stop");
    ASSERT_FALSE(error) << *error;
    EXPECT_FALSE(fault);
    auto l = lines();
    ASSERT_EQ(l.size(), 5u);
    std::string coil = "\"K1#" + std::to_string(s.coil) + "\": ";
    std::string seal = "\"K1#" + std::to_string(s.seal) + "\": ";
    // Searching backwards from position 0 can match only at the start, so this checks the line's
    // prefix.
    EXPECT_EQ(
        l[0].rfind(
            "{\"step\": \"press S1 left\", \"running\": true, \"cycle\": 1, \"messages\": [], "
            "\"states\": {",
            0),
        0u)
        << l[0];
    EXPECT_NE(l[0].find(coil + "-1"), std::string::npos) << l[0];
    EXPECT_NE(l[2].find(seal + "-1"), std::string::npos) << l[2];
    EXPECT_EQ(l[2].find("\"magenta\": []"), std::string::npos); // the rung conducts
    // S0 opens the rung that the seal-in was holding, so the coil drops within the same step.
    EXPECT_NE(l[3].find(coil + "0"), std::string::npos) << l[3];
    // Four cycles: one each for press, release, cycle and press. Stop adds none.
    EXPECT_NE(l[4].find("\"running\": false, \"cycle\": 4, \"messages\": [], \"states\""),
              std::string::npos)
        << l[4];
    EXPECT_NE(l[4].find("\"magenta\": [], \"motor_k_state\": [0, 0, 0]}"), std::string::npos)
        << l[4];
    EXPECT_EQ(w.running, 0);
}

// The relay is set to 3 s. After the first wait of 2 s, 3 - 2 = 1 is left; the second wait passes
// the end, so the contact closes and lights H1.
TEST_F(Steps, CountARelayDownWithWaitAndNameExactComponents) {
    int s1 = b.component(kStartButton, 5, 4, "S1");
    int t1 = b.component(kTimeDelayRelay, 15, 4, "T1", "3");
    int c1 = b.component(kOpenSwitch, 5, 8, "T1");
    int h1 = b.component(kLamp, 15, 8, "H1");
    series(s1, t1);
    series(c1, h1);
    run();
    std::string exact = "S1#" + std::to_string(s1);
    // The press gives the exact form and the release the plain name; both reach the same button.
    // Pressed with the right mouse button it stays in when released, which the relay needs to go
    // on counting.
    auto error = play("press " + exact + " right; release S1 right; wait 2; wait 2");
    ASSERT_FALSE(error) << *error;
    auto l = lines();
    ASSERT_EQ(l.size(), 4u);
    // The countdown is printed under the contact's index, not the relay's, although both are named
    // T1.
    std::string contact = "\"T1#" + std::to_string(c1) + "\": ";
    EXPECT_NE(l[2].find("\"countdowns\": {" + contact + "\"1\"}"), std::string::npos) << l[2];
    EXPECT_NE(l[3].find(contact + "-1"), std::string::npos) << l[3];
    EXPECT_NE(l[3].find("\"H1#" + std::to_string(h1) + "\": -1"), std::string::npos);
}

// Steps outside run mode reach nothing, as the window's presses and ticks
// would not; each says so, and `run` brings the circuit back.
TEST_F(Steps, OutsideRunModeAStepSaysItDidNothing) {
    SealIn s = Build_Seal_In();
    run();
    ASSERT_FALSE(play("stop; press S1 left; cycle; wait 1; stop; run; run; press S1 left"));
    auto l = lines();
    ASSERT_EQ(l.size(), 8u);
    const char* kSkipped = "\"skipped\": \"not in run mode: the step did nothing\"";
    EXPECT_EQ(l[0].find("skipped"), std::string::npos) << l[0];
    for (int i : {1, 2, 3, 4})
        EXPECT_NE(l[static_cast<std::size_t>(i)].find(kSkipped), std::string::npos) << l[i];
    EXPECT_NE(l[1].find("\"K1#" + std::to_string(s.coil) + "\": 0"), std::string::npos);
    // The cycle count starts again from 0 with the new run.
    EXPECT_NE(l[5].find("\"running\": true, \"cycle\": 0, \"messages\": [], \"states\""),
              std::string::npos);
    EXPECT_NE(l[6].find("\"skipped\": \"already in run mode: the step did nothing\""),
              std::string::npos);
    EXPECT_NE(l[7].find("\"K1#" + std::to_string(s.coil) + "\": -1"), std::string::npos) << l[7];
    EXPECT_FALSE(fault);
}

// Each case holds one bad step and the full text expected back, which quotes the step as it was
// written.
TEST_F(Steps, AStepThatCannotBeReadOrNamesNothingToPressIsRefused) {
    SealIn s = Build_Seal_In();
    int lamp = b.component(kLamp, 20, 12, "H1");
    int relay = b.component(kTimeDelayRelay, 20, 16, "T1", "3");
    int jog = b.component(kJogButton, 5, 16, "S2");
    int partner = b.partner(jog);
    ASSERT_FALSE(w.c.k[partner].Visible);
    w.c.Label1[partner].Caption = "S2"; // the partner bears the device's name
    const std::string operable =
        " cannot be operated: only push-buttons, jog buttons, limit switches and contactors can";
    // The plain name K1 would not do here: the contactor of that name can be operated, its contact
    // cannot.
    const std::string seal = "K1#" + std::to_string(s.seal);
    const std::string hidden = "S2#" + std::to_string(partner);
    struct Case {
        std::string steps, reason;
    } cases[] = {
        {"press X9 left", "step \"press X9 left\": no component named X9"},
        {"press S1 middle",
         "step \"press S1 middle\": the mouse button must be left or right, not middle"},
        {"press K1#99 left", "step \"press K1#99 left\": no component named K1#99"},
        {"jump", "step \"jump\": cannot read the step"},
        {"cycle 2", "step \"cycle 2\": cannot read the step"},
        {"wait x", "step \"wait x\": wait needs a whole number of seconds"},
        {"speed 3", "step \"speed 3\": the speed must be 0.25, 0.5, 1, 2 or 4, not 3"},
        {"why S1",
         "step \"why S1\": S1 cannot be asked why: only coils, time relays and lamps can"},
        {"press H1 left", "step \"press H1 left\": H1" + operable},
        {"release T1 left", "step \"release T1 left\": T1" + operable},
        {"press " + seal + " left", "step \"press " + seal + " left\": " + seal + operable},
        {"press " + hidden + " left", "step \"press " + hidden + " left\": " + hidden +
                                          " is the hidden partner of a two-contact device; "
                                          "press the one shown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        out.str("");
        // The bad step stands between two good ones. If steps were resolved while playing, the
        // first cycle would already have printed a line.
        auto error = play("cycle; " + c.steps + "; cycle");
        ASSERT_TRUE(error);
        EXPECT_EQ(*error, c.reason);
        EXPECT_EQ(out.str(), ""); // found before anything is played
    }
    // By name, the jog button shown is pressed, never its hidden partner.
    std::vector<Step> steps;
    ASSERT_FALSE(Parse_Steps("press S2 left", steps));
    ASSERT_FALSE(Resolve_Steps(w, steps));
    // Resolving fills in the index. Both halves are captioned S2, so this shows the choice goes to
    // the visible one.
    EXPECT_EQ(steps[0].k, jog);
    (void)lamp, (void)relay;
}

// The states part of a step line.
std::string States_Of(const std::string& line) {
    // Cuts off the step text, cycle count and skipped note, which differ between lines even when
    // no state has changed. Gives an empty string if the line has no states.
    auto a = line.find("\"states\"");
    return a == std::string::npos ? std::string() : line.substr(a);
}

TEST_F(Steps, PauseResumeAndSpeedChangeNoStateAndAStepWhilePausedRunsOneTick) {
    SealIn s = Build_Seal_In();
    run();
    auto error = play("pause; press S1 left; release S1 left; wait 3; speed 4; step; step; "
                      "resume; speed 0.25; step; pause; press S0 left; release S0 left; resume");
    ASSERT_FALSE(error) << *error;
    auto l = lines();
    ASSERT_EQ(l.size(), 14u);
    const std::string coil_on = "\"K1#" + std::to_string(s.coil) + "\": -1";
    // Paused: the presses wait, no run time passes, speed changes nothing.
    for (int n : {0, 1, 2, 3, 4})
        EXPECT_EQ(States_Of(l[static_cast<std::size_t>(n)]), States_Of(l[0])) << l[n];
    EXPECT_EQ(l[0].find(coil_on), std::string::npos);
    EXPECT_NE(l[3].find("\"skipped\": \"paused: no run time passes\""), std::string::npos);
    // The step plays the waiting press and release, then ticks: the coil seals in.
    EXPECT_NE(l[5].find(coil_on), std::string::npos) << l[5];
    for (int n : {6, 7, 8})
        EXPECT_EQ(States_Of(l[static_cast<std::size_t>(n)]), States_Of(l[5])) << l[n];
    EXPECT_NE(l[9].find("\"skipped\": \"not paused: the step did nothing\""), std::string::npos);
    // Stop pressed while paused takes effect only when the clock goes on.
    EXPECT_NE(l[12].find(coil_on), std::string::npos) << l[12];
    EXPECT_EQ(l[13].find(coil_on), std::string::npos) << l[13];
    // The two steps taken while paused. The wait, the step while running and both resumes add no
    // tick.
    EXPECT_EQ(w.sim.session.ticks, 2);
}

// With events switched on, a line also lists what changed during its step, in the order it
// happened.
TEST_F(Steps, EventsListEachStepsChangesInOrderAndWhyNamesTheWaysAndWhereTheyBreak) {
    SealIn s = Build_Seal_In();
    run();
    auto error = play("press S1 left; release S1 left; why K1; press S0 left; why K1; stop", true);
    ASSERT_FALSE(error) << *error;
    auto l = lines();
    ASSERT_EQ(l.size(), 6u);
    auto id = [](const char* name, int k) { return std::string(name) + "#" + std::to_string(k); };
    auto to = [&](const char* name, int k, int state) {
        return "{\"name\": \"" + id(name, k) + "\", \"to\": " + std::to_string(state) + "}";
    };
    // The hand first, then the coil it feeds, then the coil's contact.
    EXPECT_NE(l[0].find("\"events\": [" + to("S1", s.start, -1) + ", " + to("K1", s.coil, -1) +
                        ", " + to("K1", s.seal, -1) + "], \"states\""),
              std::string::npos)
        << l[0];
    // Only the button changes: the seal-in contact already carries the coil.
    EXPECT_NE(l[1].find("\"events\": [" + to("S1", s.start, 0) + "]"), std::string::npos) << l[1];
    // Ways are printed as component indices from the left rail to the right, so the expected text
    // is built from the drawn parts.
    const std::string on_way =
        std::to_string(s.stop) + ", " + std::to_string(s.start) + ", " + std::to_string(s.coil);
    const std::string seal_way =
        std::to_string(s.stop) + ", " + std::to_string(s.seal) + ", " + std::to_string(s.coil);
    // Why prints its answer only: the way through the seal-in conducts, the one through S1 not.
    EXPECT_EQ(l[2].rfind("{\"step\": \"why K1\", \"why\": {\"name\": \"" + id("K1", s.coil) +
                             "\", \"on\": true, \"ways\": [",
                         0),
              0u)
        << l[2];
    EXPECT_NE(l[2].find("\"comp\": [" + on_way + "], \"blocked_at\": " + std::to_string(s.start)),
              std::string::npos)
        << l[2];
    EXPECT_NE(l[2].find("\"comp\": [" + seal_way + "], \"blocked_at\": null"), std::string::npos)
        << l[2];
    // S0 pressed breaks both ways at their first part.
    EXPECT_NE(l[4].find("\"on\": false"), std::string::npos) << l[4];
    // A null blocked_at marks a way that conducts, so none may appear once S0 is pressed.
    EXPECT_EQ(l[4].find("null"), std::string::npos) << l[4];
    // Stop's line lists the reset to rest.
    EXPECT_NE(l[5].find(to("S0", s.stop, 0)), std::string::npos) << l[5];
}

} // namespace
} // namespace veltro::test
