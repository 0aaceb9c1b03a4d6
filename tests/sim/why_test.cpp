// "Why is it off?" on the lessons names the textbook reason, in both
// languages, and outlines the part that blocks.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/document_commands.h"
#include "app/run_stop.h"
#include "sim/run_log.h"
#include "sim/run_session.h"
#include "sim/run_texts.h"
#include "sim/why.h"
#include "support/bench_fixture.h"

namespace veltro::test {
namespace {

// The kind is needed besides the name, since a coil and its contacts share one. Only visible parts
// count, which leaves out the hidden half of a two-contact device. Slots are searched from 1, so 0
// is free to mean that nothing was found.
int Named(const Workbench& w, const std::string& name, int type) {
    for (int i = 1; i <= w.c.k_top(); ++i)
        if (w.c.k_in_use(i) && w.c.Label1[i].Caption == name &&
            w.c.k_info[static_cast<std::size_t>(i)].k_type == type && w.c.k[i].Visible)
            return i;
    return 0;
}

// One question put to an example circuit: the file, what is done to it first, the part asked about
// and the answer expected.
struct Lesson {
    const char* file;
    // Played in order. A press without a later release leaves the button held while the question
    // is asked.
    std::vector<std::pair<const char*, bool>> hands; // a push-button, pressed (true) or released
    int seconds;                                     // run time after the hands
    const char* asked;
    // Tells the coil from the contacts that bear its name.
    int asked_type;
    bool on;
    std::vector<std::string> english, turkish; // the note's lines
};

TEST(Why, TheLessonsNameTheTextbookReasonAndOutlineWhatBlocks) {
    // The way numbers in the notes need not be consecutive, as 5 and 8 in the last row show. That
    // row also checks the countdown: the relay starts at 5 s, so 4 s are left after one second.
    const Lesson lessons[] = {
        {"seal-in.trv",
         {},
         1,
         "K1",
         kContactor,
         false,
         {"K1 is off.", "Way 2: K1 is dropped out.", "Way 3: S1 is not pressed."},
         {"K1 enerjisiz.", "Yol 2: K1 düşmüş durumda.", "Yol 3: S1 basılı değil."}},
        {"seal-in.trv",
         {{"S1", true}, {"S1", false}},
         1,
         "K1",
         kContactor,
         true,
         {"K1 is on: fed through S0, K1."},
         {"K1 enerjili: S0, K1 üzerinden besleniyor."}},
        {"seal-in.trv",
         {{"S1", true}, {"S1", false}, {"S0", true}},
         0,
         "K1",
         kContactor,
         false,
         {"K1 is off.", "Way 2: S0 is pressed.", "Way 3: S0 is pressed."},
         {"K1 enerjisiz.", "Yol 2: S0 basılı.", "Yol 3: S0 basılı."}},
        // The interlock: forward runs, so reverse cannot pull in while S2 is held.
        {"reversing-interlock.trv",
         {{"S1", true}, {"S1", false}, {"S2", true}},
         0,
         "K2",
         kContactor,
         false,
         {"K2 is off.", "Way 3: K1 is pulled in, so its normally closed contact is open.",
          "Way 4: K2 is dropped out."},
         {"K2 enerjisiz.", "Yol 3: K1 çekmiş, bu yüzden kapalı kontağı açık.",
          "Yol 4: K2 düşmüş durumda."}},
        // Star-delta: delta waits for the timer.
        {"star-delta.trv",
         {{"S1", true}, {"S1", false}},
         1,
         "K2",
         kContactor,
         false,
         {"K2 is off.", "Way 5: S1 is not pressed.", "Way 8: KT is counting: 4 s left."},
         {"K2 enerjisiz.", "Yol 5: S1 basılı değil.", "Yol 8: KT sayıyor: 4 sn kaldı."}},
    };
    for (const Lesson& l : lessons) {
        SCOPED_TRACE(std::string(l.file) + " why " + l.asked);
        // A new workbench for each row, so no held button or running relay carries over into the
        // next.
        Started st;
        Workbench& w = st.w;
        ASSERT_FALSE(Load_Circuit_File(w, std::string(VELTRO_EXAMPLES) + "/" + l.file));
        Button_Run(w);
        ASSERT_EQ(w.running, -1);
        for (const auto& [name, down] : l.hands) {
            // A row gives only the button's name, so the start kind is tried first and then the
            // stop kind, which is how S0 is found.
            int k = Named(w, name, kStartButton);
            if (!k) k = Named(w, name, kStopButton);
            ASSERT_NE(k, 0) << name;
            if (down)
                Run_Press(w, k, 1);
            else
                Run_Release(w, k, 1);
        }
        // Rows with 0 seconds ask straight after the last press, so the press alone must have
        // brought the circuit to the expected state.
        Run_For(w, l.seconds);
        const int asked = Named(w, l.asked, l.asked_type);
        const WhyAnswer a = Explain(w, asked);
        EXPECT_EQ(a.on, l.on);
        // The last argument is the language, 0 for English and 1 for Turkish. Both notes are made
        // from the same answer.
        EXPECT_EQ(Why_Sentences(w, a, 0), l.english);
        EXPECT_EQ(Why_Sentences(w, a, 1), l.turkish);
        // What is outlined: the way that feeds, or where each way is broken.
        for (int i : Why_Outlined(a)) {
            // For a part that is on, an outlined component must lie on a way that conducts, one
            // with blocked_at 0. For a part that is off, it must be the very component that breaks
            // a way: with S0 pressed in the seal-in circuit, that is S0 on both.
            bool on_a_way = false;
            for (const WhyWay& way : a.ways)
                on_a_way = on_a_way || (l.on ? way.blocked_at == 0 &&
                                                   std::count(way.comp.begin(), way.comp.end(), i)
                                             : way.blocked_at == i);
            EXPECT_TRUE(on_a_way) << i;
        }
        // Without this, an empty outline would pass the loop above unchecked.
        EXPECT_FALSE(Why_Outlined(a).empty());
    }
}

} // namespace
} // namespace veltro::test

namespace veltro::test {
namespace {

// Follows one log through a run, its stop, a change of language and a new run. The same log object
// is used throughout, because the test is about what each further follow does to the lines it
// already holds.
TEST(RunLogTest, TellsTheRunInSentencesFollowsItAndWritesTextAndCsv) {
    Started st;
    Workbench& w = st.w;
    ASSERT_FALSE(Load_Circuit_File(w, std::string(VELTRO_EXAMPLES) + "/on-delay-lamp.trv"));
    Button_Run(w);
    const int s1 = Named(w, "S1", kStartButton);
    Run_For(w, 1);
    Run_Press(w, s1, 2); // latched
    Run_Release(w, s1, 2);
    Run_For(w, 6);
    RunLog log;
    log.follow(w.c, w.sim.session.record, 0);
    // The relay starts from 5 s at 1.0 s and so runs out at 6.0 s. Its contact closes one cycle
    // later, at 6.1 s, and the lamp lights one after that. The latched button stays in, so its
    // release gives no line.
    const std::vector<std::string> told = {
        "1.0 s  S1 is pressed",  "1.0 s  T1 pulls in",
        "2.0 s  T1: 4 s left",   "3.0 s  T1: 3 s left",
        "4.0 s  T1: 2 s left",   "5.0 s  T1: 1 s left",
        "6.0 s  T1 has run out", "6.1 s  T1 normally open contact, rung 2, closes",
        "6.2 s  H1 lights",
    };
    std::vector<std::string> lines;
    for (const LogLine& l : log.lines())
        lines.push_back(Run_Time_Text(l.tick, 0) + "  " + l.text);
    EXPECT_EQ(lines, told);
    // Stop is told; the reset to rest that follows it is not.
    Button_Run(w);
    log.follow(w.c, w.sim.session.record, 0);
    // Following again in the same language does not repeat the earlier lines; just the stop is
    // added.
    ASSERT_EQ(log.lines().size(), told.size() + 1);
    EXPECT_EQ(log.lines().back().text, "The run stops");
    // Another language tells it all anew; a new run starts an empty log.
    log.follow(w.c, w.sim.session.record, 1);
    EXPECT_EQ(log.text().rfind("1,0 sn  S1 basıldı\n1,0 sn  T1 çekti\n", 0), 0u) << log.text();
    // The csv keeps the decimal point in Turkish, where the text above has a comma. A comma inside
    // the time would split the column.
    EXPECT_EQ(log.csv().rfind("time_s,cycle,event\n1.0,11,S1 basıldı\n", 0), 0u) << log.csv();
    Button_Run(w);
    log.follow(w.c, w.sim.session.record, 1);
    EXPECT_TRUE(log.lines().empty());
}

// A coil's contacts are told apart by the rung each stands on, as the
// drawing numbers them: K1's seal-in contact from its interlock contact, in
// both languages and in the saved text.
TEST(RunLogTest, EachContactLineNamesItsRung) {
    // One example circuit and the contact lines expected from it, in the order they are told.
    struct Case {
        const char* file;
        int lang;
        std::vector<std::string> contacts; // S1 pressed and let go, then S0
    };
    const Case cases[] = {
        {"seal-in.trv",
         0,
         {"K1 normally open contact, rung 2, closes", "K1 normally open contact, rung 3, closes",
          "K1 normally open contact, rung 2, opens", "K1 normally open contact, rung 3, opens"}},
        {"reversing-interlock.trv",
         0,
         {"K1 normally open contact, rung 2, closes", "K1 normally closed contact, rung 3, opens",
          "K1 normally open contact, rung 2, opens", "K1 normally closed contact, rung 3, closes"}},
        {"reversing-interlock.trv",
         1,
         {"K1 açık kontağı, basamak 2, kapandı", "K1 kapalı kontağı, basamak 3, açıldı",
          "K1 açık kontağı, basamak 2, açıldı", "K1 kapalı kontağı, basamak 3, kapandı"}},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(std::string(t.file) + " lang " + std::to_string(t.lang));
        Started st;
        Workbench& w = st.w;
        ASSERT_FALSE(Load_Circuit_File(w, std::string(VELTRO_EXAMPLES) + "/" + t.file));
        Button_Run(w);
        ASSERT_EQ(w.running, -1);
        // S1 pulls K1 in and its contacts change, then S0 drops it and they change back. The
        // second of run time after each lets the contacts follow before the next press.
        for (const char* name : {"S1", "S0"}) {
            // Making a std::string compares the characters; two plain literals would be compared
            // by address.
            const int k = Named(w, name, name == std::string("S1") ? kStartButton : kStopButton);
            Run_Press(w, k, 1);
            Run_Release(w, k, 1);
            Run_For(w, 1);
        }
        RunLog log;
        log.follow(w.c, w.sim.session.record, t.lang);
        std::vector<std::string> contacts;
        for (const LogLine& l : log.lines()) {
            // A line that concerns no component has index 0 and gets type 0, so it is passed over
            // along with the lines of buttons and coils.
            const int type = l.k ? w.c.k_info[static_cast<std::size_t>(l.k)].k_type : 0;
            if (type != kOpenSwitch && type != kClosedSwitch) continue;
            contacts.push_back(l.text);
            EXPECT_NE(log.text().find(l.text + "\n"), std::string::npos);
        }
        // Order counts as well as wording: both contacts change on the press of S1 before either
        // changes back on S0.
        EXPECT_EQ(contacts, t.contacts);
    }
}

} // namespace
} // namespace veltro::test
