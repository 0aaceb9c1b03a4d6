// Record: a teacher's run of a model solution becomes an exercise that the
// solution passes and a drawing lacking a part fails.

#include <gtest/gtest.h>

#include "app/check_report.h"
#include "app/document_commands.h"
#include "app/exercise_bench.h"
#include "app/exercise_record.h"
#include "editor/deletion.h"
#include "editor/selection.h"
#include "model/circuit_file_io.h"
#include "support/fake_desktop.h"

#include <filesystem>

namespace veltro {
namespace {

// Operates the lesson as a teacher would in the window, then stops.
std::string Record(const std::string& lesson, const std::string& steps_text) {
    // Each recording gets its own bench, so nothing operated earlier can enter it. The checks are
    // EXPECT because ASSERT cannot be used in a function that returns a value.
    GradeBench b;
    EXPECT_FALSE(Load_Circuit_File(b.w, std::string(VELTRO_EXAMPLES) + "/" + lesson));
    EXPECT_TRUE(Check_Compile(b.w));
    std::vector<Step> steps;
    // The stop is added here, so callers list only what the teacher operates. It ends the run
    // before the recording is read and does not appear as a step in the exercise.
    EXPECT_FALSE(Parse_Steps(steps_text + "; stop", steps));
    // Resolved against the loaded and compiled drawing before any step is played, so a step that
    // does not fit this lesson is reported here.
    EXPECT_FALSE(Resolve_Steps(b.w, steps));
    for (const Step& s : steps)
        Play_Step(b.w, s);
    std::string text;
    auto error = Recorded_Exercise(b.w, text);
    EXPECT_FALSE(error) << *error;
    return text;
}

// Loads the lesson afresh, so the grade rests on the exercise text alone and not on the bench that
// recorded it. Components are numbered from 1, which leaves 0 free to mean that nothing is
// deleted.
ExerciseGrade Grade(const std::string& lesson, const Exercise& ex, int deleted = 0) {
    GradeBench b;
    EXPECT_FALSE(Load_Circuit_File(b.w, std::string(VELTRO_EXAMPLES) + "/" + lesson));
    if (deleted) {
        Select_Component(b.w, deleted);
        Button_del(b.w);
        // Throws away the boxes that loading or deleting may have left, so they are not taken for
        // messages of the graded run.
        b.take_boxes();
    }
    return b.grade(ex, 0);
}

TEST(ExerciseRecord, TheRecordedRunPassesOnTheSolutionAndCatchesAMissingSealIn) {
    const std::string text = Record(
        "seal-in.trv", "wait 1; press S1 left; cycle; cycle; release S1 left; wait 2; press S0 "
                       "left; wait 1; release S0 left");
    EXPECT_NE(text.find("title: seal-in.trv\n"), std::string::npos) << text;
    // The head with the title ends at the first blank line; adding 2 steps over both line breaks
    // to the first recorded step.
    const std::string body = text.substr(text.find("\n\n") + 2);
    // The recording is not a copy of the steps. The two cycles leave no line, and a wait after
    // something was operated is followed by the states of K1 and H1. The first wait comes before
    // any press and gets no expectation. The run ended right after S0 was released, so a closing
    // "wait 1" with its own expectation is added.
    EXPECT_EQ(body, "wait 1\n"
                    "press S1 left\n"
                    "release S1 left\n"
                    "wait 2\n"
                    "expect K1 on, H1 on\n"
                    "press S0 left\n"
                    "wait 1\n"
                    "expect K1 off, H1 off\n"
                    "release S0 left\n"
                    "wait 1\n"
                    "expect K1 off, H1 off\n");
    // The text goes through the parser just as a saved exercise would, so this also shows that the
    // recorder writes what the parser reads.
    Exercise ex;
    auto error = Parse_Exercise(text, ex);
    ASSERT_FALSE(error) << *error;
    const ExerciseGrade pass = Grade("seal-in.trv", ex);
    EXPECT_EQ(pass.passed, pass.total);
    // The check after "wait 2" is the one that finds the missing contact: S1 has been released by
    // then, and only the seal-in could still hold K1.
    const ExerciseGrade fail = Grade("seal-in.trv", ex, 4); // the seal-in contact
    ASSERT_NE(fail.first_failure(), nullptr);
    EXPECT_EQ(fail.first_failure()->failure, "After \"wait 1; press S1 left; release S1 left; wait "
                                             "2\": K1 should be on. K1 is off. Way 1: S1 is not "
                                             "pressed.");
}

TEST(ExerciseRecord, TimeRelaysAreRecordedWithTheirWait) {
    const std::string text =
        Record("on-delay-lamp.trv", "press S1 right; release S1 right; wait 6; press S1 left; "
                                    "release S1 left; wait 1");
    Exercise ex;
    ASSERT_FALSE(Parse_Exercise(text, ex)) << text;
    // The wait has to be kept at its full 6 s and stand directly before the expectation. A shorter
    // one could end before T1 has switched, and the exercise would then fail its own solution.
    EXPECT_NE(text.find("wait 6\nexpect T1 on, H1 on\n"), std::string::npos) << text;
    EXPECT_EQ(Grade("on-delay-lamp.trv", ex).score(), 100);
}

// The supply switched off for measuring is part of the run: it drops the
// sealed-in coil, and the recorded exercise switches it as the teacher did.
TEST(ExerciseRecord, TheSupplySwitchIsRecordedAsItsSteps) {
    // The last expectation is the telling one: K1 stays off after the supply returns, because its
    // own contact opened when the coil dropped and nobody has pressed S1 again.
    const std::string text = Record("seal-in.trv", "press S1 left; release S1 left; wait 1; "
                                                   "power off; wait 2; power on; wait 1");
    const std::string body = text.substr(text.find("\n\n") + 2);
    EXPECT_EQ(body, "press S1 left\n"
                    "release S1 left\n"
                    "wait 1\n"
                    "expect K1 on, H1 on\n"
                    "power off\n"
                    "wait 2\n"
                    "expect K1 off, H1 off\n"
                    "power on\n"
                    "wait 1\n"
                    "expect K1 off, H1 off\n");
    Exercise ex;
    ASSERT_FALSE(Parse_Exercise(text, ex)) << text;
    EXPECT_EQ(Grade("seal-in.trv", ex).score(), 100);
}

// The lesson is loaded and compiled, but no step is played.
TEST(ExerciseRecord, ARunWithoutPressesWritesNothing) {
    GradeBench b;
    ASSERT_FALSE(Load_Circuit_File(b.w, std::string(VELTRO_EXAMPLES) + "/seal-in.trv"));
    ASSERT_TRUE(Check_Compile(b.w));
    // A marker value: it must still be there afterwards, which shows that a refused recording
    // leaves the caller's text alone.
    std::string text = "kept";
    auto error = Recorded_Exercise(b.w, text);
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, "Nothing was operated in this run, so there is no exercise to write.");
    EXPECT_EQ(text, "kept");
}

// Record writes only a run made after it was chosen, to the file named.
TEST(ExerciseRecord, SavingWritesTheRunSinceRecordWasChosen) {
    test::FakeDesktop desk;
    Workbench w{desk};
    w.Form_Load();
    ASSERT_FALSE(Load_Circuit_File(w, std::string(VELTRO_EXAMPLES) + "/seal-in.trv"));
    // The number of the run at the moment Record is chosen. Both saves below get this same value,
    // and only the second has a newer run to write.
    const unsigned started = w.sim.session.record.run();
    Save_Recorded_Exercise(w, started);
    // ASSERT, because the next line reads the first message.
    ASSERT_EQ(desk.messages.size(), 1u);
    EXPECT_EQ(desk.messages[0].text,
              "Nothing was operated in this run, so there is no exercise to write.");
    ASSERT_TRUE(Check_Compile(w));
    std::vector<Step> steps;
    ASSERT_FALSE(Parse_Steps("press S1 left; wait 1; release S1 left; wait 1; stop", steps));
    ASSERT_FALSE(Resolve_Steps(w, steps));
    for (const Step& s : steps)
        Play_Step(w, s);
    // The process number keeps parallel test runs from writing the same file.
    const std::filesystem::path out = std::filesystem::temp_directory_path() /
                                      ("veltro-record-" + std::to_string(getpid()) + ".vex");
    // The answer the fake desktop will give when asked for a file name, so it has to be queued
    // before the save.
    desk.save_names.push_back(out.string());
    Save_Recorded_Exercise(w, started);
    // Still the one box of the refused save: the successful save shows none. If there is another,
    // its text is printed.
    EXPECT_EQ(desk.messages.size(), 1u) << desk.messages.back().text;
    EXPECT_EQ(desk.save_initial_names.back(), "seal-in.vex"); // offered beside the circuit's name
    std::string reason;
    auto text = Read_Whole_File(out.string(), reason);
    ASSERT_TRUE(text) << reason;
    Exercise ex;
    EXPECT_FALSE(Parse_Exercise(*text, ex));
    EXPECT_NE(text->find("expect K1 on, H1 on\n"), std::string::npos) << *text;
    std::filesystem::remove(out);
}

} // namespace
} // namespace veltro
