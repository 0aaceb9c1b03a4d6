// Reading exercise files: every kind of line, and a refusal that names the
// line for every mistake a teacher writing one by hand is likely to make.

#include <gtest/gtest.h>

#include "app/exercise_file.h"

namespace veltro {
namespace {

TEST(ExerciseFile, ReadsEveryKindOfLine) {
    // The text opens with a UTF-8 byte order mark and has one line ending in CR LF, as some
    // editors save files; neither may end up in what is read.
    const char* text = "\xEF\xBB\xBF# a comment\n"
                       "title: Reversing\n"
                       "title.tr: Yön değiştirme\n"
                       "task: Start forward with S1,\n"
                       "task: reverse with S2.\n"
                       "task:\n"
                       "task: S0 stops.\n"
                       "task.tr: S1 ileri.\n"
                       "\n"
                       "  press S1 left  \r\n"
                       "release S1 left; wait 2; cycle\n"
                       "expect K1 on, K2 off , H1 pressed,S0 released, T1 counting\n"
                       "expect motor turning\n"
                       "hidden expect motor still\n"
                       "hidden\n"
                       "within 4..6.5 s K3 off\n"
                       "within 0..0.5 s motor turning\n"
                       "never K2 and K3 and K4\n"
                       "never H2\n";
    Exercise ex;
    auto error = Parse_Exercise(text, ex);
    ASSERT_FALSE(error) << *error;
    EXPECT_EQ(ex.title[0], "Reversing");
    EXPECT_EQ(ex.title_in(1), "Yön değiştirme");
    // Task lines are joined by a space, and an empty one starts a new line.
    EXPECT_EQ(ex.task[0], "Start forward with S1, reverse with S2.\nS0 stops.");
    EXPECT_EQ(ex.task_in(1), "S1 ileri.");
    // Two lines of steps and seven checks. The lone "hidden" is not a line of its own, and titles,
    // tasks, blanks and comments are kept out of the list.
    ASSERT_EQ(ex.lines.size(), 9u);
    EXPECT_EQ(ex.checks(), 7);

    using L = ExerciseLine;
    using S = ExerciseState;
    const L& steps = ex.lines[1];
    EXPECT_EQ(steps.kind, L::Steps);
    // Numbers are those of the file, with the comment and the blank line counted, so that messages
    // point to the place the teacher sees.
    EXPECT_EQ(steps.number, 11);
    ASSERT_EQ(steps.steps.size(), 3u);
    EXPECT_EQ(steps.steps[1].verb, Step::Wait);
    EXPECT_EQ(steps.steps[1].seconds, 2);
    EXPECT_EQ(ex.lines[0].text, "press S1 left");

    const L& expect = ex.lines[2];
    ASSERT_EQ(expect.kind, L::Expect);
    // "pressed" is read as On and "released" as Off, so a check on a button or lamp needs no
    // states of its own. Blanks around the commas do not matter.
    const std::vector<std::pair<std::string, S::What>> want = {
        {"K1", S::On}, {"K2", S::Off}, {"H1", S::On}, {"S0", S::Off}, {"T1", S::Counting}};
    ASSERT_EQ(expect.states.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(expect.states[i].name, want[i].first);
        EXPECT_EQ(expect.states[i].what, want[i].second);
    }
    EXPECT_FALSE(expect.hidden);
    EXPECT_EQ(ex.lines[3].states[0].what, S::Turning);
    EXPECT_TRUE(ex.lines[4].hidden);
    EXPECT_EQ(ex.lines[4].states[0].what, S::Still);

    const L& within = ex.lines[5];
    ASSERT_EQ(within.kind, L::Within);
    EXPECT_TRUE(within.hidden); // "hidden" alone hides the line after it
    // Ticks are tenths of a second: 4 becomes 40 and 6.5 becomes 65.
    EXPECT_EQ(within.from_ticks, 40);
    EXPECT_EQ(within.to_ticks, 65);
    EXPECT_EQ(within.states[0].name, "K3");
    EXPECT_EQ(within.states[0].what, S::Off);
    EXPECT_FALSE(ex.lines[6].hidden);
    EXPECT_EQ(ex.lines[6].to_ticks, 5);

    const L& never = ex.lines[7];
    ASSERT_EQ(never.kind, L::Never);
    // A never line holds one state for each name joined by "and"; a single name is enough, as the
    // last line shows.
    ASSERT_EQ(never.states.size(), 3u);
    EXPECT_EQ(never.states[2].name, "K4");
    EXPECT_EQ(ex.lines[8].states.size(), 1u);
}

TEST(ExerciseFile, RefusesMistakesNamingTheLine) {
    // Messages are compared word for word. Lines count from 1, blank ones too. A hidden that
    // nothing follows is reported at its own line, not at the end of the file, and a file without
    // checks has no line to name. The window 4..6.25 is refused because it is finer than a tenth
    // of a second.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"expect K1 on\npress S1 middle\n",
         "line 2: step \"press S1 middle\": the mouse button must be left or right, not middle"},
        {"expect K1 of\n",
         "line 1: \"K1 of\": a state is on, off, pressed, released or counting, not of"},
        {"expect K1\n", "line 1: \"K1\": a state is a name and on, off or counting"},
        {"expect K1 on,\n", "line 1: \"\": a state is a name and on, off or counting"},
        {"expect\n", "line 1: expect needs at least one state"},
        {"expect motor on\n", "line 1: \"motor on\": the motor is turning or still"},
        {"\nwithin 6..4 s K3 off\n", "line 2: \"6..4\": the window ends before it begins"},
        {"within 4-6 s K3 off\n", "line 1: within is written \"within 4..6 s K3 off\""},
        {"within 4..6 K3 off\n", "line 1: within is written \"within 4..6 s K3 off\""},
        {"within 4..6.25 s K3 off\n",
         "line 1: \"4..6.25\": the window is two times in seconds, like 4..6"},
        {"within 1..2 s T1 counting\n",
         "line 1: \"T1 counting\": only an expect line can ask for counting"},
        {"never K2 K3\n", "line 1: never is written \"never K2 and K3\""},
        {"never K2 and\n", "line 1: never is written \"never K2 and K3\""},
        {"never\n", "line 1: never is written \"never K2 and K3\""},
        {"never motor\n", "line 1: never is written \"never K2 and K3\""},
        {"title: a\ntitle: b\nexpect K1 on\n", "line 2: title is given twice"},
        {"expect K1 on\nhidden\nhidden\nexpect K1 on\n", "line 3: hidden is given twice"},
        {"expect K1 on\nhidden\n# nothing after it\n",
         "line 2: hidden is not followed by a line to hide"},
        {"press S1 left\nwait 5\n", "the exercise has no expect, within or never line to grade"},
        {"", "the exercise has no expect, within or never line to grade"},
        {"expect K1 on\nwait x\n", "line 2: step \"wait x\": wait needs a whole number of seconds"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Exercise ex;
        // The title is set beforehand to show a half-read file: in the case with two titles, "a"
        // has already been read when the second is refused, and it must not reach ex.
        ex.title[0] = "kept";
        auto error = Parse_Exercise(c.text, ex);
        ASSERT_TRUE(error);
        EXPECT_EQ(*error, c.error);
        EXPECT_EQ(ex.title[0], "kept"); // a refused file changes nothing
    }
    Exercise ex;
    // The length is given because the text holds a zero byte, at which a string_view made from the
    // bare literal would end. It is 13 characters for the first line and 5 for the second, 18 in
    // all.
    auto error = Parse_Exercise(std::string_view("expect K1 on\nab\0c\n", 18), ex);
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, "line 2: the file is not text");
}

} // namespace
} // namespace veltro
