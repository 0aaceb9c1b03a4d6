// The shipped examples drawn from an empty document with the mouse and the
// keyboard, as a student draws them: what is drawn compiles and runs like
// the shipped file under the same operator steps.

#include <fstream>
#include <map>
#include <sstream>

#include "app/check_report.h"
#include "app/document_commands.h"
#include "app/step_player.h"
#include "app/step_script.h"
#include "editor/properties.h"
#include "support/lessons.h"
#include "wire_fixture.h"

namespace veltro::test {
namespace {

// The end state of every named component (the first of each name) after
// compiling and playing `steps`, with the messages shown.
struct Outcome {
    std::map<std::string, int> states;
    std::vector<std::string> messages;
    bool compiled = false;
};

// Parsing, resolving and playing form a chain: steps resolve only if they parsed, and play only if
// the circuit also compiled. States and messages are gathered in either case, so after a failed
// compile the outcome still describes the document as it stands.
Outcome Play(Workbench& w, FakeDesktop& desk, const std::string& steps_text) {
    Outcome out;
    out.compiled = Check_Compile(w);
    std::vector<Step> steps;
    auto error = Parse_Steps(steps_text, steps);
    if (!error) error = Resolve_Steps(w, steps);
    // The streamed text is evaluated only when the expectation fails, so error is dereferenced
    // only when it holds a message.
    EXPECT_FALSE(error) << *error;
    std::ostringstream log;
    // The steps get no step boxes, and the log they write is dropped; only the end state and the
    // messages count.
    if (out.compiled && !error)
        Play_Steps(
            w, steps, [] { return std::vector<StepBox>{}; }, log);
    // Component indexes start at 1 and have gaps, hence the check for use before the record is
    // read. Hidden components are left out. emplace never overwrites, so when several components
    // carry one caption the lowest index supplies the state.
    for (int i = 1; i <= w.c.k_top(); ++i)
        if (w.c.k_in_use(i) && w.c.k[i].Visible)
            out.states.emplace(w.c.Label1[i].Caption, w.c.k_info[i].state);
    for (const auto& m : desk.messages)
        out.messages.push_back(m.text);
    return out;
}

// A driver of its own keeps the shipped run apart from the drawn one: neither document, messages
// nor simulation state is shared between the two outcomes.
Outcome Shipped(const std::string& file, const std::string& steps) {
    EditorDriver d;
    auto error = Load_Circuit_File(d.w, std::string(VELTRO_EXAMPLES) + "/" + file);
    EXPECT_FALSE(error) << *error;
    return Play(d.w, d.desk, steps);
}

// A component placed at (x, y) has its terminals at y + 1, two units apart, so S0 at (5, 4) is
// wired along y = 5 from x = 5 and x = 7. Ends at x = 30.1 are released just beside the right rail
// at 30.
void Draw_Seal_In(Hand& h) {
    EditorDriver& d = h.d;
    const int s0 = d.place(kStopButton, 5, 4), s1 = d.place(kStartButton, 11, 4);
    const int k1 = d.place(kContactor, 22, 4), seal = d.place(kOpenSwitch, 11, 8);
    const int k1b = d.place(kOpenSwitch, 11, 13), h1 = d.place(kLamp, 22, 13);
    d.name(s0, "S0");
    d.name(s1, "S1");
    d.name(k1, "K1");
    d.link(seal, 0);
    d.link(k1b, 0);
    d.name(h1, "H1");
    h.draw(h.leftOf(s0), {}, {3.1f, 5});
    h.draw(h.rightOf(s0), {}, h.leftOf(s1));
    h.draw(h.rightOf(s1), {}, h.leftOf(k1));
    h.draw(h.rightOf(k1), {}, {30.1f, 5});
    // These two ends land in the middle of wires, so the rung must be drawn first: (9, 5) lies
    // between S0 at 7 and S1 at 11, and (15, 5) between S1 at 13 and K1 at 22. That puts the seal
    // contact in parallel with S1.
    h.draw(h.leftOf(seal), {}, {9, 5});
    h.draw(h.rightOf(seal), {}, {15, 5});
    h.draw(h.leftOf(k1b), {}, {3.1f, 14});
    h.draw(h.rightOf(k1b), {}, h.leftOf(h1));
    h.draw(h.rightOf(h1), {}, {30.1f, 14});
}

void Draw_On_Delay_Lamp(Hand& h) {
    EditorDriver& d = h.d;
    const int s1 = d.place(kStartButton, 6, 4), t1 = d.place(kTimeDelayRelay, 22, 4);
    const int c1 = d.place(kOpenSwitch, 11, 9), h1 = d.place(kLamp, 22, 9);
    d.name(s1, "S1");
    d.name(t1, "T1");
    d.clickValue(t1);
    // The value box is emptied first so that the entry is just the typed 5. The steps that wait 4
    // and 6 lie on either side of this value.
    Text2_Change(d.w, "");
    d.type("5");
    d.enter();
    d.link(c1, 0);
    d.name(h1, "H1");
    h.draw(h.leftOf(s1), {}, {3.1f, 5});
    h.draw(h.rightOf(s1), {}, h.leftOf(t1));
    h.draw(h.rightOf(t1), {}, {30.1f, 5});
    h.draw(h.leftOf(c1), {}, {3.1f, 10});
    h.draw(h.rightOf(c1), {}, h.leftOf(h1));
    h.draw(h.rightOf(h1), {}, {30.1f, 10});
}

// Stop and start from two places, the second start button and the seal-in
// contact joined in by splitting the wires they meet.
void Draw_Two_Places(Hand& h) {
    EditorDriver& d = h.d;
    const int s1 = d.place(kStopButton, 5, 3), s2 = d.place(kStopButton, 9, 3);
    const int s3 = d.place(kStartButton, 15, 3), s4 = d.place(kStartButton, 15, 8);
    const int k1 = d.place(kContactor, 23, 3), seal = d.place(kOpenSwitch, 15, 13);
    const int pilot = d.place(kOpenSwitch, 15, 18), h1 = d.place(kLamp, 23, 18);
    d.name(s1, "S1");
    d.name(s2, "S2");
    d.name(s3, "S3");
    d.name(s4, "S4");
    d.name(k1, "K1");
    d.link(seal, 0);
    d.link(pilot, 0);
    d.name(h1, "H1");
    h.draw(h.leftOf(s1), {}, {3.1f, 4});
    h.draw(h.rightOf(s1), {}, h.leftOf(s2));
    h.draw(h.rightOf(s2), {}, h.leftOf(s3));
    h.draw(h.rightOf(s3), {}, h.leftOf(k1));
    h.draw(h.rightOf(k1), {}, {30.1f, 4});
    // S4 joins the top rung on both sides of S3: (13, 4) lies between S2's right end at 11 and
    // S3's left end at 15, and (19, 4) between 17 and 23.
    h.draw(h.leftOf(s4), {}, {13, 4});
    h.draw(h.rightOf(s4), {}, {19, 4});
    // An elbow runs horizontally first, so S4's wires follow y = 9 from 15 to 13 and from 17 to 19
    // before they turn up. The seal contact meets them at x = 14 and x = 18, which works only once
    // S4's wires exist.
    h.draw(h.leftOf(seal), {}, {14, 9});
    h.draw(h.rightOf(seal), {}, {18, 9});
    h.draw(h.leftOf(pilot), {}, {3.1f, 19});
    h.draw(h.rightOf(pilot), {}, h.leftOf(h1));
    h.draw(h.rightOf(h1), {}, {30.1f, 19});
}

TEST(DrawnExamples, RunLikeTheShippedFiles) {
    struct Case {
        const char* file;
        void (*draw)(Hand&);
        const char* steps;
    };
    // The cases come in pairs on one drawing that should end differently: started, then started
    // and stopped again, or a wait shorter and longer than the delay. A drawing that ignores its
    // buttons or its time cannot match both.
    const Case cases[] = {
        {"seal-in.trv", Draw_Seal_In, "press S1 left; release S1 left; cycle"},
        {"seal-in.trv", Draw_Seal_In,
         "press S1 left; release S1 left; press S0 left; release S0 left; cycle"},
        {"on-delay-lamp.trv", Draw_On_Delay_Lamp, "press S1 right; release S1 right; wait 4"},
        {"on-delay-lamp.trv", Draw_On_Delay_Lamp, "press S1 right; release S1 right; wait 6"},
        {"two-places.trv", Draw_Two_Places, "press S4 left; release S4 left; cycle"},
        {"two-places.trv", Draw_Two_Places,
         "press S3 left; release S3 left; press S2 left; release S2 left; cycle"},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(std::string(t.file) + ": " + t.steps);
        const Outcome shipped = Shipped(t.file, t.steps);
        ASSERT_TRUE(shipped.compiled);
        // Without a lower bound two empty maps would compare equal and prove nothing. The on-delay
        // drawing names just three components, S1, T1 and H1, which sets the limit.
        ASSERT_GE(shipped.states.size(), 3u);
        Hand h;
        t.draw(h);
        // A wire left open or a message raised by drawing has to stop the test here, because Play
        // copies all messages on the desk and an earlier one would be taken for a result of the
        // steps.
        ASSERT_FALSE(h.drawing());
        ASSERT_EQ(h.d.messages(), 0) << h.d.lastMessage();
        const Outcome drawn = Play(h.d.w, h.d.desk, t.steps);
        EXPECT_TRUE(drawn.compiled);
        EXPECT_EQ(drawn.states, shipped.states);
        EXPECT_EQ(drawn.messages, shipped.messages);
    }
}

// Every shipped lesson, drawn with the mouse and the keyboard in a new
// document, saves as the very file that ships: no lesson holds what a
// student could not draw.
TEST(DrawnExamples, EveryShippedLessonIsWhatTheMouseDraws) {
    for (const Lesson& lesson : Lessons()) {
        SCOPED_TRACE(lesson.file);
        // Binary mode keeps line endings as stored, so the comparison is byte for byte.
        std::ifstream in(std::string(VELTRO_EXAMPLES) + "/" + lesson.file, std::ios::binary);
        ASSERT_TRUE(in) << "missing";
        const std::string shipped((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
        std::string drawn;
        ASSERT_NO_THROW(drawn = Lesson_Text(lesson));
        // A difference is not fatal, so the remaining lessons are still compared; a missing file
        // or an exception while drawing ends the whole test.
        EXPECT_EQ(drawn, shipped) << "run make_lessons to write the lesson again";
    }
}

} // namespace
} // namespace veltro::test
