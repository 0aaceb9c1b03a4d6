// Grading exercises: every lesson passes its own exercise and an error or
// fault-finding lesson fails it with its fault; a lesson with a component taken out fails
// with the sentence that tells the student why; never and within on
// star-delta; the class grader's CSV on a small folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/check_cli.h"
#include "app/check_report.h"
#include "app/document_commands.h"
#include "app/exercise_grade.h"
#include "app/workbench.h"
#include "editor/deletion.h"
#include "editor/selection.h"
#include "model/circuit_file_io.h"
#include "model/circuit_file_writer.h"

namespace veltro {
namespace {

namespace fs = std::filesystem;

std::string Example(const std::string& name) {
    return std::string(VELTRO_EXAMPLES) + "/" + name;
}

// A read or parse failure is reported but does not stop the helper: the text falls back to "" and
// whatever was parsed is returned. ASSERT macros cannot be used here because they return void, and
// this function returns a value.
Exercise Read_Exercise(const std::string& path) {
    std::string reason;
    auto text = Read_Whole_File(path, reason);
    EXPECT_TRUE(text) << path << ": " << reason;
    Exercise ex;
    auto error = Parse_Exercise(text ? *text : "", ex);
    EXPECT_FALSE(error) << path << ": " << *error;
    return ex;
}

// A loaded lesson on a workbench of its own. desk is declared before w because w is built with a
// reference to it, and members are built in order of declaration and destroyed in reverse.
// Form_Load runs before the circuit is loaded.
struct Bench {
    RecordingDesktop desk;
    Workbench w{desk};
    explicit Bench(const std::string& trv) {
        w.Form_Load();
        auto error = Load_Circuit_File(w, trv);
        EXPECT_FALSE(error) << *error;
    }
    // Grades the drawing as it stands in w, so a test can change the loaded lesson first. The
    // lambda hands the grader the message boxes recorded so far, with only their text filled in.
    ExerciseGrade grade(const Exercise& ex, int lang = 0) {
        return Grade_Exercise(w, ex, lang, [this] {
            std::vector<StepBox> boxes;
            for (const std::string& m : desk.messages)
                boxes.push_back({m, "", "", {}});
            // Emptied on each call, so that a box is handed over once and is not counted again for
            // a later step.
            desk.clear();
            return boxes;
        });
    }
};

// Gives "" when nothing failed, so a case that should pass can be compared with an empty sentence
// in the same way as one that should fail.
std::string First_Failure(const ExerciseGrade& g) {
    const CheckResult* f = g.first_failure();
    return f ? f->failure : "";
}

TEST(ExerciseGrade, EveryLessonHasAnExerciseItPassesOrFailsWithItsFault) {
    // Only the lessons that must fail are listed, by file name, with the whole first sentence of
    // failure. A lesson not found here has to pass every check, so a new fault or error lesson
    // needs an entry.
    const std::map<std::string, std::string> faults = {
        {"fault-seal-in.trv",
         "After \"release S1 left; wait 1\": K1 should be on. K1 is off. Way 2: K1 does not "
         "conduct (a fault of this lesson). Way 3: S1 is not pressed."},
        {"fault-reversing.trv",
         "After \"press S2 left; wait 1; release S2 left; wait 1\": The motor should be turning. "
         "The motor is still."},
        {"fault-star-delta.trv",
         "After \"press S1 left; release S1 left; cycle\": The motor should "
         "be turning. The motor is still."},
        {"fault-off-delay-lamp.trv",
         "After \"release S1 left; cycle\": H1 should drop out between 4 and 6 s later, but that "
         "happened after 2.2 s."},
        {"short-circuit-error.trv",
         "Run stops with the message \"Error: There is short circuit.\""},
        {"no-name-error.trv", "Run stops with the message \"Error: Some elements have no label.\""},
        {"unwired-contact-error.trv",
         "Run stops with the message \"Error: There some elements not connected to the "
         "circuit.\""},
        {"reversing-no-interlock-error.trv",
         "After \"press S2 left\": K1 and K2 must never be on together, but they were at 2.0 s "
         "of run time. Then the run stopped with the message \"Error: Short circuit in motor "
         "drive.\""},
    };
    int lessons = 0;
    for (const auto& entry : fs::directory_iterator(VELTRO_EXAMPLES)) {
        if (entry.path().extension() != ".trv") continue;
        ++lessons;
        const std::string file = entry.path().filename().string();
        SCOPED_TRACE(file);
        fs::path vex = entry.path();
        vex.replace_extension(".vex");
        // ASSERT leaves the whole test, so the lessons after one without an exercise are not
        // looked at in that run.
        ASSERT_TRUE(fs::exists(vex)) << "no exercise beside the lesson";
        const Exercise ex = Read_Exercise(vex.string());
        // Index 0 is English and index 1 Turkish, the same numbers the grader takes as its
        // language.
        EXPECT_FALSE(ex.title[0].empty());
        EXPECT_FALSE(ex.title[1].empty());
        EXPECT_FALSE(ex.task[0].empty());
        EXPECT_FALSE(ex.task[1].empty());
        // A new bench for each lesson, so that neither the drawing nor the boxes of one run reach
        // the next.
        Bench b(entry.path().string());
        const ExerciseGrade g = b.grade(ex);
        auto fault = faults.find(file);
        if (fault == faults.end()) {
            EXPECT_EQ(g.passed, g.total) << First_Failure(g);
            EXPECT_EQ(g.score(), 100);
        } else {
            EXPECT_EQ(First_Failure(g), fault->second);
            // A hidden fault spoils a part of the run, a drawing error all of it.
            EXPECT_LT(g.score(), file.starts_with("fault-") ? 100 : 50);
        }
    }
    // Keeps a missing or half-filled examples folder from passing unnoticed. It must be raised
    // with each new lesson. With the eight names of the map all present, 18 leaves ten lessons
    // that must score 100.
    EXPECT_EQ(lessons, 18);
}

// A lesson with one component deleted, as a student's drawing might lack it.
TEST(ExerciseGrade, AMutatedLessonFailsWithTheReason) {
    // The passed column fixes how many checks still hold, so a grader that finds the right first
    // sentence but miscounts is caught too. A missing name does not by itself void the rest:
    // without S4, two-places still passes 2, while limit-switch without H1 passes 0.
    const struct {
        const char* lesson;
        int deleted; // component index
        int passed;
        const char* failure;
    } cases[] = {
        // the seal-in contact
        {"seal-in", 4, 4,
         "After \"release S1 left; wait 1\": K1 should be on. K1 is off. Way 1: S1 is not "
         "pressed."},
        {"motor-direct-on-line", 4, 2,
         "After \"press S1 left; wait 1; release S1 left; wait 1\": K1 should be on. K1 is off. "
         "Way 1: S1 is not pressed."},
        {"star-delta", 3, 2,
         "After \"press S1 left; release S1 left; cycle\": K1 should be on. K1 is off. Way 4: S1 "
         "is not pressed."},
        {"motor-sequence", 7, 3,
         "After \"press S1 left; wait 1; release S1 left; wait 1; press S2 left; wait 1; "
         "release S2 left; wait 1\": K2 should be on. K2 is off. "
         "Way 2: S2 is not pressed."},
        {"reversing-interlock", 5, 4,
         "After \"press S2 left; wait 1; release S2 left; wait 1\": K2 should be on. K2 is off. "
         "Way 2: S2 is not pressed."},
        // a named button gone: the line says so instead of failing silently
        {"two-places", 4, 2, "The drawing has no component named S4."},
        {"limit-switch", 7, 0, "The drawing has no component named H1."},
        // a broken drawing: the message Run shows
        {"on-delay-lamp", 3, 0,
         "Run stops with the message \"Error: There some elements not connected to the "
         "circuit.\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lesson);
        // The lesson name has no extension because it names both the exercise (.vex) and the
        // drawing (.trv). The exercise is the unchanged one; only the drawing is altered.
        const Exercise ex = Read_Exercise(Example(std::string(c.lesson) + ".vex"));
        Bench b(Example(std::string(c.lesson) + ".trv"));
        // Button_del is given no component, only the workbench, so the part has to be selected
        // first.
        Select_Component(b.w, c.deleted);
        Button_del(b.w);
        // Drops any box left from loading or deleting, so the grader sees only those of its own
        // run.
        b.desk.clear();
        const ExerciseGrade g = b.grade(ex);
        EXPECT_EQ(First_Failure(g), c.failure);
        EXPECT_EQ(g.passed, c.passed);
    }
}

// The same deletion as the first seal-in case above, graded in language 1. The quoted steps keep
// their English command words, since they are the exercise's own lines; only the sentence around
// them is translated.
TEST(ExerciseGrade, ExplainsInTurkish) {
    const Exercise ex = Read_Exercise(Example("seal-in.vex"));
    Bench b(Example("seal-in.trv"));
    Select_Component(b.w, 4);
    Button_del(b.w);
    EXPECT_EQ(First_Failure(b.grade(ex, 1)),
              "\"release S1 left; wait 1\" adımından sonra: K1 enerjili olmalı. K1 enerjisiz. "
              "Yol 1: S1 basılı değil.");
}

// On star-delta: the time relay's delay and the interlock between star and delta.
TEST(ExerciseGrade, NeverAndWithinOnStarDelta) {
    // Builds an exercise from bare lines. Title and task are left out, and the parser is expected
    // to accept that.
    const auto star_delta = [](const std::string& lines) {
        Exercise ex;
        auto error = Parse_Exercise(lines, ex);
        EXPECT_FALSE(error) << *error;
        return ex;
    };
    // A short press of S1 that begins each case. The exercise has one step to a line, and the
    // failure sentences join the steps with "; ".
    const std::string start = "press S1 left\nrelease S1 left\n";
    const struct {
        std::string exercise;
        // Shows both ways to miss the window of 4 to 6 s. With KT at 8 the window ends before K3
        // drops, so the sentence says it did not happen. With KT at 2 K3 drops too early, and the
        // sentence gives the measured 2.2 s.
        std::string time; // KT's time, "" for the lesson's own
        std::string failure;
    } cases[] = {
        {start + "within 4..6 s K3 off\nwithin 4..6 s K2 on\nexpect K2 on\nnever K2 and K3\n", "",
         ""},
        {start + "within 4..6 s K3 off\n", "8",
         "After \"press S1 left; release S1 left\": K3 should drop out between 4 and 6 s later, "
         "but that did not happen."},
        {start + "within 4..6 s K3 off\n", "2",
         "After \"press S1 left; release S1 left\": K3 should drop out between 4 and 6 s later, "
         "but that happened after 2.2 s."},
        // Holding the delta contactor in by hand during star start breaks the interlock.
        {start + "wait 1\npress K2 left\nwait 1\nexpect K1 on\nnever K2 and K3\n", "",
         "After \"press S1 left; release S1 left; wait 1; press K2 left\": K2 and K3 must never "
         "be on together, but they were at 1.0 s of run time. Then the run stopped with the "
         "message \"Error: Wrongly connected motor circuit.\""},
        {start + "never K2 and K9\n", "", "The drawing has no component named K9."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exercise + " / " + c.time);
        Bench b(Example("star-delta.trv"));
        if (!c.time.empty()) {
            // Components are numbered from 1 up to and including k_top, and slots not in use are
            // skipped. The delay is the text of the relay's second label, so it is changed there,
            // after loading and before grading.
            for (int i = 1; i <= b.w.c.k_top(); ++i)
                if (b.w.c.k_in_use(i) && b.w.c.k_info[i].k_type == kTimeDelayRelay)
                    b.w.c.label2[i].Caption = c.time;
        }
        const ExerciseGrade g = b.grade(star_delta(c.exercise));
        EXPECT_EQ(First_Failure(g), c.failure);
    }
}

// The grader's CSV for a small class: a pass, a drawing lacking the seal-in
// contact, one that does not compile, one that cannot be read, and a name
// that needs quoting. Paths print as given, so the folder is the golden's.
TEST(ExerciseGrade, ClassCsvMatchesTheGoldenFile) {
    // The process number in the name keeps test runs going on at the same time out of each other's
    // folder.
    const fs::path dir = fs::temp_directory_path() / ("veltro-grade-" + std::to_string(getpid()));
    const fs::path cls = dir / "class";
    // Clears what an earlier run with the same number may have left, because copy_file fails when
    // its target already exists.
    fs::remove_all(dir);
    // A folder with a drawing's extension stands for the drawing that cannot be read. The same
    // call creates the class folder around it.
    fs::create_directories(cls / "not-a-file.trv");
    fs::copy_file(Example("seal-in.trv"), cls / "ayse.trv");
    fs::copy_file(Example("unwired-contact-error.trv"), cls / "can.trv");
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the grader reads it.
    std::ofstream(cls / "deniz.trv") << "this is no circuit\n";
    std::ofstream(cls / "notes.txt") << "not graded\n";
    {
        // The drawing without its seal-in contact, component 4, is made from the shipped lesson
        // and written by the program's own writer, so it follows the file format. The comma and
        // the space in its name are what call for quoting in the CSV.
        Bench b(Example("seal-in.trv"));
        Select_Component(b.w, 4);
        Button_del(b.w);
        std::string bytes;
        ASSERT_FALSE(Write_Circuit_File(b.w, bytes));
        ASSERT_FALSE(Replace_File((cls / "bora, 2nd try.trv").string(), bytes));
    }
    const auto grade = [&] {
        std::ostringstream out, err;
        // The grader is given the relative path "class", so the printed paths hold neither the
        // temporary folder nor the process number and can match a fixed file. VELTRO_EXAMPLES has
        // to be an absolute path, because the exercise is opened after this change.
        fs::current_path(dir);
        int status = Check_Main({"--grade", Example("seal-in.vex"), "class"}, out, err);
        // Drawings that fail or cannot be read are results for the CSV, not errors of the grader:
        // the status stays 0 and nothing goes to the error stream.
        EXPECT_EQ(status, 0) << err.str();
        EXPECT_EQ(err.str(), "");
        return out.str();
    };
    // Taken before the first call of grade, which leaves the working folder changed. It is
    // restored before the temporary folder is removed, so the process is not left standing in a
    // deleted folder.
    const fs::path here = fs::current_path();
    const std::string first = grade();
    EXPECT_EQ(grade(), first); // the same every time
    fs::current_path(here);
    std::string reason;
    auto golden = Read_Whole_File(std::string(VELTRO_TEST_DATA) + "/exercise/class.csv", reason);
    ASSERT_TRUE(golden) << reason;
    EXPECT_EQ(first, *golden);
    fs::remove_all(dir);
}

// A drawing given in place of the exercise is refused at its first line, with file and line on the
// error stream and no part of a CSV on the output.
TEST(ExerciseGrade, ClassGraderRefusesAnUnreadableExercise) {
    std::ostringstream out, err;
    EXPECT_EQ(Check_Main({"--grade", Example("seal-in.trv"), Example("seal-in.trv")}, out, err),
              kCheckUnreadable);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("seal-in.trv: line 1: "), std::string::npos) << err.str();
    std::ostringstream out2, err2;
    // An exercise with no drawing to grade ends with the same status.
    EXPECT_EQ(Check_Main({"--grade", Example("seal-in.vex")}, out2, err2), kCheckUnreadable);
}

} // namespace
} // namespace veltro
