// The fault-finding lessons: each is its working lesson with faults hidden in
// the file's last section, opens from File > Examples with them, saves the
// same bytes, and shows in a scripted run the symptom its task names, which
// the working lesson does not show.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "app/check_cli.h"
#include "app/document_commands.h"
#include "app/exercise_file.h"
#include "app/exercise_grade.h"
#include "app/fault_args.h"
#include "app/lesson_tasks.h"
#include "app/lessons.h"
#include "app/workbench.h"
#include "model/circuit_file_io.h"
#include "model/circuit_file_writer.h"
#include "model/fault_section.h"
#include "support/fake_desktop.h"

namespace veltro {
namespace {

namespace fs = std::filesystem;

std::string Shipped(const std::string& file) {
    return std::string(VELTRO_EXAMPLES) + "/" + file;
}

std::string Bytes_Of(const std::string& path) {
    std::string reason;
    auto text = Read_Whole_File(path, reason);
    EXPECT_TRUE(text) << path << ": " << reason;
    return text.value_or("");
}

struct FaultLesson {
    const char* file;
    const char* working;
    std::vector<std::string> faults; // as veltro-check --fault names them
    const char* observed;            // in the task's "what you observe", English
};

const FaultLesson kFaultLessons[] = {
    {"fault-seal-in.trv", "seal-in.trv", {"stuck-open K1#4"}, "K1 does not seal in"},
    {"fault-reversing.trv",
     "reversing-interlock.trv",
     {"main-contact-burnt K2"},
     "K2 pulls in and seals in, but the motor does not turn"},
    {"fault-star-delta.trv", "star-delta.trv", {"phase-lost S"}, "it hums in star and in delta"},
    {"fault-off-delay-lamp.trv",
     "off-delay-lamp.trv",
     {"relay-time T1 2"},
     "it goes out after about two seconds, not five"},
};

// What the checker's last step shows after `key`, up to the next separator.
std::string Value_After(const std::string& line, const std::string& key) {
    const auto at = line.find(key);
    if (at == std::string::npos) return "";
    const auto from = at + key.size();
    return line.substr(from, line.find_first_of(",}]\"", from) - from);
}

std::string Last_Step(const std::string& file, const std::string& steps) {
    std::ostringstream out, err;
    EXPECT_EQ(Check_Main({"--steps", steps, Shipped(file)}, out, err), 0) << err.str();
    std::string line, last;
    std::istringstream lines(out.str());
    while (std::getline(lines, line))
        last = line;
    return last;
}

struct Symptom {
    const char* lesson;
    const char* steps;
    const char* key;
    const char *working, *faulty;
};

constexpr const char* kStart = "press S1 left; release S1 left; wait 1";

const Symptom kSymptoms[] = {
    // K1 pulls in with the press and drops out with the release.
    {"fault-seal-in.trv", "press S1 left; wait 1", "\"K1#3\": ", "-1", "-1"},
    {"fault-seal-in.trv", kStart, "\"K1#3\": ", "-1", "0"},
    {"fault-seal-in.trv", kStart, "\"H1#6\": ", "-1", "0"},
    // Forward as ever; reverse pulls K2 in, its main contacts stay open.
    {"fault-reversing.trv", kStart, "\"motor_k_state\": [", "-1, 0, 0", "-1, 0, 0"},
    {"fault-reversing.trv", "press S2 left; release S2 left; wait 1", "\"K2#7\": ", "-1", "-1"},
    {"fault-reversing.trv", "press S2 left; release S2 left; wait 1", "\"motor_k_state\": [0, ",
     "-1", "0"},
    // Star, then delta at five seconds, and the motor hums in both.
    {"fault-star-delta.trv", "press S1 left; release S1 left; wait 2", "\"motor_k_state\": [",
     "-1, 0, -1", "-1, 0, -1"},
    {"fault-star-delta.trv", "press S1 left; release S1 left; wait 2", "\"motor_hums\": ", "",
     "true"},
    {"fault-star-delta.trv", "press S1 left; release S1 left; wait 7", "\"motor_k_state\": [",
     "-1, -1, 0", "-1, -1, 0"},
    {"fault-star-delta.trv", "press S1 left; release S1 left; wait 7", "\"motor_hums\": ", "",
     "true"},
    // The lamp stays lit five seconds after the button, not two.
    {"fault-off-delay-lamp.trv", "press S1 left; wait 1; release S1 left; wait 1",
     "\"H1#4\": ", "-1", "-1"},
    {"fault-off-delay-lamp.trv", "press S1 left; wait 1; release S1 left; wait 3",
     "\"H1#4\": ", "-1", "0"},
};

const FaultLesson& Lesson_Named(const std::string& file) {
    for (const FaultLesson& l : kFaultLessons)
        if (file == l.file) return l;
    throw std::runtime_error("no fault lesson " + file);
}

// The motor state list's values run to the closing bracket.
std::string Shown(const std::string& line, const std::string& key) {
    if (key.back() != '[') return Value_After(line, key);
    const auto at = line.find(key);
    if (at == std::string::npos) return "";
    const auto from = at + key.size();
    return line.substr(from, line.find(']', from) - from);
}

TEST(FaultLessons, EachShowsTheSymptomItsTaskNamesAndTheWorkingLessonDoesNot) {
    for (const Symptom& s : kSymptoms) {
        SCOPED_TRACE(std::string(s.lesson) + ": " + s.steps);
        const FaultLesson& l = Lesson_Named(s.lesson);
        const std::string working = Last_Step(l.working, s.steps);
        const std::string faulty = Last_Step(l.file, s.steps);
        EXPECT_EQ(Shown(working, s.key), s.working) << working;
        EXPECT_EQ(Shown(faulty, s.key), s.faulty) << faulty;
    }
    // Every lesson is played, and its task tells what the play shows.
    const std::string readme = Bytes_Of(Shipped("README.md"));
    for (const FaultLesson& l : kFaultLessons) {
        SCOPED_TRACE(l.file);
        bool played = false;
        for (const Symptom& s : kSymptoms)
            played = played || std::string(s.lesson) == l.file;
        EXPECT_TRUE(played);
        const std::vector<TaskRow> rows = Lesson_Task_Rows(readme, l.file, 0);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].heading, "what you observe");
        EXPECT_NE(rows[0].text.find(l.observed), std::string::npos) << rows[0].text;
        EXPECT_NE(rows[1].text.find("name the fault"), std::string::npos) << rows[1].text;
    }
}

TEST(FaultLessons, EachIsItsWorkingLessonWithTheListedFaultsHidden) {
    std::vector<std::string> listed;
    for (const Lesson& l : Lessons())
        if (Lesson_Kind(l) == LessonKind::FaultFinding) listed.push_back(l.file);
    std::vector<std::string> tabled;
    for (const FaultLesson& l : kFaultLessons)
        tabled.push_back(l.file);
    EXPECT_EQ(listed, tabled);
    EXPECT_GE(listed.size(), 4u);

    for (const FaultLesson& l : kFaultLessons) {
        SCOPED_TRACE(l.file);
        test::FakeDesktop desk;
        Workbench w(desk);
        w.Form_Load();
        ASSERT_EQ(Load_Circuit_File(w, Shipped(l.file)), std::nullopt);
        std::vector<FaultArg> args(l.faults.size());
        for (std::size_t i = 0; i < l.faults.size(); ++i)
            ASSERT_EQ(Parse_Fault_Arg(l.faults[i], args[i]), std::nullopt);
        HiddenFaults expected;
        ASSERT_EQ(Resolve_Faults(w.c, args, expected), std::nullopt);
        EXPECT_EQ(w.c.hidden_faults, expected);
        EXPECT_EQ(w.c.fault_lock, "") << "teachers set their own password";

        // Saved again it is the same bytes, and without its faults the working lesson.
        const std::string bytes = Bytes_Of(Shipped(l.file));
        EXPECT_EQ(Write_Circuit_Text(w), bytes);
        w.c.hidden_faults.clear();
        EXPECT_EQ(Write_Circuit_Text(w), Bytes_Of(Shipped(l.working)));
        // The lesson's exercise is the working lesson's: that passes it.
        Exercise ex;
        fs::path vex = Shipped(l.file);
        ASSERT_EQ(Parse_Exercise(Bytes_Of(vex.replace_extension(".vex").string()), ex),
                  std::nullopt);
        test::FakeDesktop working_desk;
        Workbench working(working_desk);
        working.Form_Load();
        ASSERT_EQ(Load_Circuit_File(working, Shipped(l.working)), std::nullopt);
        const ExerciseGrade g =
            Grade_Exercise(working, ex, 0, [] { return std::vector<StepBox>{}; });
        EXPECT_EQ(g.score(), 100);
        // No fault reads as plain text in the file.
        for (const std::string& f : l.faults)
            EXPECT_EQ(bytes.find(f.substr(0, f.find(' '))), std::string::npos) << f;
    }
}

// The teacher's table of the faults lies outside the sections the lesson
// panel reads, so the panel names no fault kind and no fault's place.
TEST(FaultLessons, TheLessonPanelShowsTheTaskButNotTheFault) {
    test::FakeDesktop desk;
    desk.folder = fs::path(VELTRO_EXAMPLES).parent_path().string();
    desk.existing_files.push_back(Shipped("README.md"));
    for (const Lesson& l : Lessons())
        desk.existing_files.push_back(Shipped(l.file));
    Workbench w(desk);
    w.Form_Load();
    const auto lessons = Lessons();
    for (std::size_t i = 0; i < lessons.size(); ++i) {
        if (Lesson_Kind(lessons[i]) != LessonKind::FaultFinding) continue;
        SCOPED_TRACE(lessons[i].file);
        Open_Lesson(w, static_cast<int>(i));
        EXPECT_TRUE(desk.messages.empty());
        EXPECT_FALSE(w.c.hidden_faults.empty());
        EXPECT_EQ(w.doc.file_path, "") << "opens as an untitled copy";
        const TaskPanel& p = w.ui.task_panel;
        ASSERT_TRUE(p.Visible);
        for (int lang : {0, 1}) {
            ASSERT_EQ(p.Rows[static_cast<std::size_t>(lang)].size(), 2u);
            EXPECT_EQ(Task_Heading(p.Rows[static_cast<std::size_t>(lang)][0].heading, lang),
                      lang == 0 ? "What you observe" : "Ne gözlüyorsunuz");
            for (const TaskRow& r : p.Rows[static_cast<std::size_t>(lang)])
                for (int k = 0; k < kFaultKinds; ++k)
                    EXPECT_EQ(r.text.find(Fault_Kind_Word(static_cast<FaultKind>(k))),
                              std::string::npos)
                        << r.text;
        }
    }
    // The teacher's table is there, in both languages, for each lesson.
    const std::string readme = Bytes_Of(Shipped("README.md"));
    for (const char* heading :
         {"## For teachers: the hidden faults", "## Öğretmenler için: gizli arızalar"}) {
        const auto at = readme.find(heading);
        ASSERT_NE(at, std::string::npos) << heading;
        const std::string section = readme.substr(at, readme.find("\n## ", at + 1) - at);
        for (const FaultLesson& l : kFaultLessons) {
            EXPECT_NE(section.find("| `" + std::string(l.file) + "` | "), std::string::npos)
                << heading << ": " << l.file;
            for (const std::string& f : l.faults)
                EXPECT_NE(section.find("`" + f + "`"), std::string::npos) << heading << ": " << f;
        }
    }
}

} // namespace
} // namespace veltro
