// A lesson opened from File > Examples shows its task, as examples/README.md
// tells it in both languages, in a panel beside the drawing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/document_commands.h"
#include "app/lesson_tasks.h"
#include "app/lessons.h"
#include "app/workbench.h"
#include "support/fake_desktop.h"

namespace veltro {
namespace {

namespace fs = std::filesystem;

// Checks how README text becomes task rows and how those rows reach the panel. The shipped README
// is read whole and searched for each catalogued lesson in both languages, then a small
// handwritten text pins down which table a row may come from. The last test opens lessons in a
// Workbench and follows the panel as it appears and goes. A README that cannot be read gives an
// empty string here, which then fails at the first count of rows.
std::string Readme() {
    std::ifstream in(fs::path(VELTRO_EXAMPLES) / "README.md", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Keeps the order of the rows, so a comparison with the expected list also fails when the two
// headings are swapped.
std::vector<std::string> Headings(const std::vector<TaskRow>& rows) {
    std::vector<std::string> out;
    for (const TaskRow& r : rows)
        out.push_back(r.heading);
    return out;
}

TEST(LessonTasks, EveryShippedLessonHasItsTaskInBothLanguages) {
    const std::string readme = Readme();
    for (const Lesson& l : Lessons()) {
        SCOPED_TRACE(l.file);
        const LessonKind kind = Lesson_Kind(l);
        for (int lang : {0, 1}) {
            std::vector<TaskRow> rows = Lesson_Task_Rows(readme, l.file, lang);
            // An ASSERT leaves the whole test, so the first lesson without exactly two rows ends
            // the check and the lessons after it are not looked at.
            ASSERT_EQ(rows.size(), 2u) << "lang " << lang;
            for (const TaskRow& r : rows) {
                EXPECT_FALSE(r.text.empty());
                // The README puts names between backticks. The panel shows plain text, so they
                // must be gone from every row.
                EXPECT_EQ(r.text.find('`'), std::string::npos) << r.text;
            }
            // The kind of lesson decides the column headings: a faulty circuit has a message and
            // its fault, a fault-finding one an observation and a way to find it, and a working
            // one a task and its result.
            const std::vector<std::string> english =
                kind == LessonKind::ErrorMessage ? std::vector<std::string>{"message", "the fault"}
                : kind == LessonKind::FaultFinding
                    ? std::vector<std::string>{"what you observe", "how to find it"}
                    : std::vector<std::string>{"task", "what you should see"};
            // Only the English headings are compared by word. The Turkish rows are held to their
            // count, to having text and to having no backticks.
            if (lang == 0) {
                EXPECT_EQ(Headings(rows), english);
            }
        }
    }
    std::vector<TaskRow> seal = Lesson_Task_Rows(readme, "seal-in.trv", 0);
    ASSERT_EQ(seal.size(), 2u);
    EXPECT_EQ(seal[0].text, "Press S1 and let go. Then press S0.");
    EXPECT_EQ(Lesson_Task_Rows(readme, "seal-in.trv", 1)[0].text,
              "S1'e basıp bırakın. Sonra S0'a basın.");
}

// Only the rows of the language's own section count: the overview table
// above it and the other language's tables name the same files.
TEST(LessonTasks, RowsComeFromTheirLanguagesSectionOnly) {
    // a.trv stands in three tables. The English call must return only "Error: x": the overview
    // comes before the Lessons heading, while the ### heading stays inside that section. The last
    // line ends in \r\n, so the Turkish text also shows that the carriage return is dropped.
    const std::string readme = "# Examples\n\n| file | what it shows |\n|---|---|\n"
                               "| `a.trv` | the overview |\n\n## Lessons\n\n"
                               "| lesson | task |\n|---|---|\n| `b.trv` | press `S1` |\n\n"
                               "### Faulty\n\n| lesson | message |\n|---|---|\n"
                               "| `a.trv` | Error: x |\n\n## Dersler\n\n"
                               "| ders | görev |\n|---|---|\n| `a.trv` | Run'a basın |\r\n";
    const std::vector<TaskRow> a_en = Lesson_Task_Rows(readme, "a.trv", 0);
    ASSERT_EQ(a_en.size(), 1u);
    // The heading comes from the table's own header row, second column, so each table names its
    // rows itself.
    EXPECT_EQ(a_en[0].heading, "message");
    EXPECT_EQ(a_en[0].text, "Error: x");
    EXPECT_EQ(Lesson_Task_Rows(readme, "b.trv", 0)[0].text, "press S1");
    EXPECT_TRUE(Lesson_Task_Rows(readme, "b.trv", 1).empty());
    const std::vector<TaskRow> a_tr = Lesson_Task_Rows(readme, "a.trv", 1);
    ASSERT_EQ(a_tr.size(), 1u);
    EXPECT_EQ(a_tr[0].heading, "görev");
    EXPECT_EQ(a_tr[0].text, "Run'a basın");
    EXPECT_TRUE(Lesson_Task_Rows("no sections", "a.trv", 0).empty());
}

TEST(LessonTasks, ALessonOpensWithItsTaskAndAnotherDocumentClosesIt) {
    test::FakeDesktop desk;
    desk.folder = fs::path(VELTRO_EXAMPLES).parent_path().string();
    // The README goes in before the lessons because the end of the test removes it with
    // erase(begin()). That needs the fake's list to start empty.
    desk.existing_files.push_back(std::string(VELTRO_EXAMPLES) + "/README.md");
    for (const Lesson& l : Lessons())
        desk.existing_files.push_back(std::string(VELTRO_EXAMPLES) + "/" + l.file);
    Workbench w(desk);
    w.Form_Load();
    EXPECT_FALSE(w.ui.task_panel.Visible);
    Open_Lesson(w, 0);
    // A reference, so each later check sees the panel as the last command left it.
    const TaskPanel& p = w.ui.task_panel;
    ASSERT_TRUE(p.Visible);
    EXPECT_EQ(p.Title[0], Lessons()[0].title[0]);
    EXPECT_EQ(p.Title[1], Lessons()[0].title[1]);
    // Title and Rows are indexed by language, 1 being Turkish. Both languages are filled when the
    // lesson opens, although the interface language has not been changed.
    ASSERT_EQ(p.Rows[1].size(), 2u);
    EXPECT_EQ(p.Rows[1][0].heading, "görev");
    Close_Task_Panel(w);
    EXPECT_FALSE(p.Visible);
    Open_Lesson(w, 1);
    EXPECT_TRUE(p.Visible);
    Button_New(w); // nothing changed: no prompt
    EXPECT_FALSE(p.Visible);

    // Without the README the lesson opens all the same, with no panel.
    desk.existing_files.erase(desk.existing_files.begin());
    Open_Lesson(w, 0);
    // Parts on the sheet show that the lesson did load, so the hidden panel is not the result of a
    // failed opening.
    EXPECT_GT(w.c.k_top(), 0);
    EXPECT_FALSE(p.Visible);
}

} // namespace
} // namespace veltro
