// The motor panel in a run of a fault-finding lesson: burnt main contacts
// stay open in the picture and the motor stands; a lost phase leaves its
// conductors black and the motor humming, with words in the interface
// language; the working lessons' panels are as ever.

#include <gtest/gtest.h>

#include <sstream>

#include "app/check_report.h"
#include "app/document_commands.h"
#include "app/language.h"
#include "app/run_stop.h"
#include "app/step_player.h"
#include "app/workbench.h"
#include "motor/motor_picture_builder.h"

namespace veltro {
namespace {

// Plays scripted steps on a lesson and then reads the result from the lines, labels and marker of
// the motor picture. The constructor loads the file, compiles it and plays the text, in that
// order, since the steps are resolved against the loaded circuit. The helpers skip whatever has a
// Tag other than the current motor type. The tests set a working lesson beside its faulty twin, so
// a difference can be put down to the fault.
struct Ran {
    RecordingDesktop desk;
    Workbench w{desk};
    MotorState& m = w.motor;

    Ran(const std::string& file, const std::string& text) {
        w.Form_Load();
        auto error = Load_Circuit_File(w, std::string(VELTRO_EXAMPLES) + "/" + file);
        EXPECT_FALSE(error) << *error;
        EXPECT_TRUE(Check_Compile(w));
        play(text);
        // The text after << is evaluated only when the check fails, that is when there is a
        // message, so front() is never called on an empty list.
        EXPECT_TRUE(desk.messages.empty()) << desk.messages.front();
    }
    // Continues the run from where it stands, so it can be called again after the constructor.
    // Parsing comes first and resolving only follows if it succeeded; the first error ends the
    // helper before a step is played.
    void play(const std::string& text) {
        std::vector<Step> steps;
        auto error = Parse_Steps(text, steps);
        if (!error) error = Resolve_Steps(w, steps);
        ASSERT_FALSE(error) << *error;
        std::ostringstream out;
        Play_Steps(
            w, steps, [] { return std::vector<StepBox>{}; }, out);
    }
    // Whether every pole of `slot` in the shown picture is closed (1), open
    // (0) or some of each (-1).
    int poles(int slot) const {
        int closed = 0, open = 0;
        for (const ContactBlade& b : m.blades) {
            const MotorLine* l = m.group(b.group).find(b.index);
            if (b.slot != slot || !l || l->Tag != m.motor_type) continue;
            // A blade counts as closed when the moving end of its line, X2 and Y2, lies exactly on
            // the closed position. The comparison adds 1 or 0. A blade caught between the two
            // positions adds to neither count.
            closed += l->X2 == b.closed_x && l->Y2 == b.closed_y;
            open += l->X2 == b.open_x && l->Y2 == b.open_y;
        }
        // Three closed and none open give 1, none closed and three open give 0, two and one give
        // -1. A slot with no blade in this picture also gives -1, so it can't pass for open.
        return open == 0 && closed > 0 ? 1 : closed == 0 && open > 0 ? 0 : -1;
    }
    int red_lines() const {
        int n = 0;
        // highest() is itself a valid index, hence <=, and find() returns null for a gap in the
        // numbering.
        for (int g = 1; g <= 3; ++g)
            for (int i = 0; i <= m.group(g).highest(); ++i)
                if (const MotorLine* l = m.group(g).find(i);
                    l && l->Tag == m.motor_type && l->BorderColor == colors::kRed)
                    ++n;
        return n;
    }
    // Whether the marker moves over one more cycle.
    bool turns() {
        const MotorShape* marker = m.Shape3.find(m.motor_type);
        // A copy, because marker points at the shape that the cycle moves; comparing it with
        // itself would show no change. With no marker for this motor type the answer is false.
        const MotorShape before = marker ? *marker : MotorShape{};
        play("cycle");
        return marker && (marker->Left != before.Left || marker->Top != before.Top);
    }
    // The colour of the conductor leaving the supply terminal under `letter`.
    bool feed_red(const std::string& letter) const {
        for (int i = 0; i <= m.Label4.highest(); ++i) {
            const MotorLabel* t = m.Label4.find(i);
            if (!t || t->Tag != m.motor_type || t->Caption != letter) continue;
            // The conductor is found by place: its X1 must equal the middle of the label. With
            // Left 10 and Width 4, that is a line starting at 12 on the kFeedTop level.
            const float x = t->Left + t->Width / 2;
            for (int j = 0; j <= m.Line1.highest(); ++j)
                if (const MotorLine* l = m.Line1.find(j);
                    l && l->Tag == m.motor_type && l->X1 == x && l->Y1 == pic::kFeedTop)
                    return l->BorderColor == colors::kRed;
        }
        // Recorded as a failure because false alone would look like a black feed and satisfy the
        // check for the lost phase.
        ADD_FAILURE() << "no feed under " << letter;
        return false;
    }
};

// S2 is released before the wait, so K2 is seen holding itself in and not held by the button.
constexpr const char* kReverse = "press S2 left; release S2 left; wait 1";

TEST(MotorFaults, BurntMainContactsStayOpenInThePictureAndTheMotorStands) {
    struct Case {
        const char* file;
        int poles; // of the reverse slot
        bool live, turning;
    } cases[] = {{"reversing-interlock.trv", 1, true, true},
                 {"fault-reversing.trv", 0, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Ran r(c.file, kReverse);
        EXPECT_EQ(r.w.c.k_info[7].state, -1) << "K2 pulls in all the same";
        // In the faulty lesson the coil is on, yet all poles of its slot stay open, so the picture
        // must follow the contacts and not the coil. Slot 0 is open in both lessons.
        EXPECT_EQ(r.poles(1), c.poles);
        EXPECT_EQ(r.poles(0), 0);
        EXPECT_EQ(r.red_lines() > 0, c.live);
        EXPECT_EQ(r.turns(), c.turning);
        EXPECT_FALSE(r.m.hums);
    }
}

TEST(MotorFaults, ALostPhaseHumsInStarAndDeltaAndItsFeedStaysBlack) {
    // The two waits end the steps at different moments, so that both star and delta are checked.
    for (const char* wait : {"wait 2", "wait 7"}) {
        SCOPED_TRACE(wait);
        Ran healthy("star-delta.trv", std::string("press S1 left; release S1 left; ") + wait);
        EXPECT_FALSE(healthy.m.hums);
        EXPECT_TRUE(healthy.feed_red("S"));
        Ran r("fault-star-delta.trv", std::string("press S1 left; release S1 left; ") + wait);
        EXPECT_EQ(r.poles(0), 1) << "the contactors switch as they should";
        EXPECT_TRUE(r.m.hums);
        EXPECT_EQ(r.m.motor_step, 40);
        EXPECT_TRUE(r.feed_red("R"));
        EXPECT_FALSE(r.feed_red("S"));
        EXPECT_TRUE(r.feed_red("T"));
        // Compared with the healthy run at the same moment, because the number of live lines
        // depends on the connection.
        EXPECT_LT(r.red_lines(), healthy.red_lines());
    }
    Ran r("fault-star-delta.trv", "press S1 left; release S1 left; wait 2");
    EXPECT_EQ(r.m.M_option.hum_caption, "The motor hums and does not turn");
    // The language changes during the run, so the caption of a motor already humming must be
    // translated on the spot.
    pChangeLang(r.w, 1);
    EXPECT_EQ(r.m.M_option.hum_caption, "Motor uğulduyor, dönmüyor");
    Button_Run(r.w); // stop
    EXPECT_FALSE(r.m.hums);
    EXPECT_EQ(r.red_lines(), 0);
}

} // namespace
} // namespace veltro
