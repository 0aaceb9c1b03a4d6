// File > Examples: the catalogue matches what examples/ ships, and a lesson
// opens as an untitled copy that a Save never writes back.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "app/document_commands.h"
#include "app/language.h"
#include "app/lessons.h"
#include "app/run_stop.h"
#include "app/workbench.h"
#include "support/fake_desktop.h"

namespace veltro {
namespace {

namespace fs = std::filesystem;

// Compares the lesson catalogue with the .trv files on disk, then opens lessons in a Workbench
// over a fake desktop and checks document, menus, prompts and messages. Most tests go through
// Beside, which registers every lesson file before loading the form; the missing-lesson test
// builds its own desktop with no files. Lessons are looked up by file name, so the tests don't
// depend on their order in the menu. The bytes of a shipped file are read before and after a Save
// to show that it is untouched.
std::string Bytes_Of(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// ADD_FAILURE records the failure but does not stop the test, so the function still has to return
// something. It gives -1, an index that Open_Lesson ignores.
int Lesson_Index(const std::string& file) {
    auto lessons = Lessons();
    for (std::size_t i = 0; i < lessons.size(); ++i)
        if (file == lessons[i].file) return static_cast<int>(i);
    ADD_FAILURE() << "no lesson " << file;
    return -1;
}

// A program whose examples folder lies beside it, as in a build tree.
struct Beside {
    // Must stay above w: members are built in the order they are declared, and w takes the desktop
    // in its initializer. It is also destroyed after w.
    test::FakeDesktop desk;
    Workbench w{desk};
    Beside() {
        // The program looks for an examples folder below its own, so its folder is the parent of
        // VELTRO_EXAMPLES.
        desk.folder = fs::path(VELTRO_EXAMPLES).parent_path().string();
        for (const Lesson& l : Lessons())
            desk.existing_files.push_back(std::string(VELTRO_EXAMPLES) + "/" + l.file);
        w.Form_Load();
    }
};

TEST(Lessons, TheCatalogueListsExactlyTheShippedCircuitsWithTitlesInBothLanguages) {
    std::set<std::string> shipped, listed;
    for (const auto& entry : fs::directory_iterator(VELTRO_EXAMPLES))
        if (entry.path().extension() == ".trv") shipped.insert(entry.path().filename().string());
    // Working circuits first, then the faulty circuits, then fault-finding.
    LessonKind last = LessonKind::Working;
    for (const Lesson& l : Lessons()) {
        // insert() returns false in second when the name is already in the set, which is how a
        // lesson listed twice shows up.
        EXPECT_TRUE(listed.insert(l.file).second) << l.file << " listed twice";
        EXPECT_NE(std::string(l.title[0]), "") << l.file;
        EXPECT_NE(std::string(l.title[1]), "") << l.file;
        // The std::string on the left makes this a comparison of characters, not of pointers.
        EXPECT_NE(std::string(l.title[0]), l.title[1]) << l.file << " has no Turkish title";
        // Relies on the enumerators standing in the order Working, ErrorMessage, FaultFinding. The
        // value may stay or rise from one lesson to the next; a working circuit after a faulty one
        // makes it fall and fails.
        EXPECT_GE(static_cast<int>(Lesson_Kind(l)), static_cast<int>(last))
            << l.file << " is out of its group";
        last = Lesson_Kind(l);
    }
    // These entries have no titles, so the kind can come only from the file name.
    EXPECT_EQ(Lesson_Kind({"short-circuit-error.trv", {}}), LessonKind::ErrorMessage);
    EXPECT_EQ(Lesson_Kind({"fault-seal-in.trv", {}}), LessonKind::FaultFinding);
    EXPECT_EQ(Lesson_Kind({"seal-in.trv", {}}), LessonKind::Working);
    // Equal sets catch both mistakes: a circuit shipped but not listed, and one listed but not
    // shipped.
    EXPECT_EQ(listed, shipped);
}

TEST(Lessons, TheSubmenuFollowsTheLanguage) {
    Beside s;
    // A reference to the live menus, so the same object shows the new captions after the language
    // changes. The & marks the access key, which moves from E to r.
    const Menus& m = s.w.ui.menus;
    ASSERT_EQ(m.mnuFileExample.size(), Lessons().size());
    EXPECT_EQ(m.mnuFileExamples.Caption, "&Examples");
    EXPECT_EQ(m.mnuFileExample[0].Caption, Lessons()[0].title[0]);
    mnuHelpLangSel_Click(s.w, 1);
    EXPECT_EQ(m.mnuFileExamples.Caption, "Ö&rnekler");
    EXPECT_EQ(m.mnuFileExample[0].Caption, Lessons()[0].title[1]);
}

// The short-circuit lesson is a lamp whose two ends are wired to one rail:
// its title says so in both languages, and Run points at that lamp.
TEST(Lessons, TheShortCircuitLessonIsTheLampItsTitleNames) {
    Beside s;
    const int index = Lesson_Index("short-circuit-error.trv");
    const Lesson& lesson = Lessons()[static_cast<std::size_t>(index)];
    EXPECT_NE(std::string(lesson.title[0]).find("lamp with both ends on one rail"),
              std::string::npos)
        << lesson.title[0];
    EXPECT_NE(std::string(lesson.title[1]).find("iki ucu da aynı baraya bağlı lamba"),
              std::string::npos)
        << lesson.title[1];
    Open_Lesson(s.w, index);
    Button_Run(s.w);
    ASSERT_EQ(s.desk.faults.size(), 1u);
    const FaultBox& f = s.desk.faults[0];
    // The fault names its parts by index into k_info. The single entry is asserted first, because
    // the next line uses it to look up the part's type.
    ASSERT_EQ(f.parts.size(), 1u);
    EXPECT_EQ(s.w.c.k_info[static_cast<std::size_t>(f.parts[0])].k_type, kLamp);
    // rfind with position 0 can match only at the very start, so this is a test for a prefix; the
    // rest of the explanation is left free.
    EXPECT_EQ(f.explanation.rfind("The two ends of H1 meet", 0), 0u) << f.explanation;
}

TEST(Lessons, ALessonOpensAsAnUntitledCopyThatSaveNeverWritesBack) {
    Beside s;
    const fs::path shipped = fs::path(VELTRO_EXAMPLES) / "star-delta.trv";
    const std::string before = Bytes_Of(shipped);
    Open_Lesson(s.w, Lesson_Index("star-delta.trv"));
    EXPECT_TRUE(s.desk.messages.empty());
    EXPECT_GT(s.w.c.k_top(), 0);
    EXPECT_EQ(s.w.motor.motor_type, 4);
    // The lesson's path is not kept. With an empty path Save has no file to write to and must ask
    // for a name.
    EXPECT_EQ(s.w.doc.file_path, "");
    EXPECT_EQ(s.w.doc.file_title, "New File");
    EXPECT_EQ(s.w.ui.Caption, "Veltro 1.0 - New File");
    EXPECT_EQ(s.w.doc.changed, 0);
    EXPECT_TRUE(s.w.doc.recent_files.empty()) << "a lesson is no file of the user's";

    // Save asks for a name, offering the lesson's; cancelled, nothing is written.
    EXPECT_FALSE(Button_Save(s.w));
    ASSERT_EQ(s.desk.save_initial_names.size(), 1u);
    EXPECT_EQ(s.desk.save_initial_names[0], "star-delta.trv");
    EXPECT_EQ(Bytes_Of(shipped), before);
}

TEST(Lessons, UnsavedChangesAreAskedAboutFirst) {
    struct Case {
        // Cancel keeps the sheet empty and the change mark at -1. No drops the changes, so the
        // lesson opens and the mark returns to 0.
        int answer;
        bool opens;
    } cases[] = {{kAnswerCancel, false}, {kAnswerNo, true}};
    for (const Case& c : cases) {
        Beside s;
        FileChanged(s.w, -1);
        // Queued before the lesson is opened, since the prompt is answered during that call.
        s.desk.answers = {c.answer};
        Open_Lesson(s.w, Lesson_Index("seal-in.trv"));
        ASSERT_EQ(s.desk.prompts.size(), 1u);
        EXPECT_EQ(s.desk.prompts[0].text, "Do you want to save changes to \"New File\"");
        EXPECT_EQ(s.w.c.k_top() > 0, c.opens) << c.answer;
        EXPECT_EQ(s.w.doc.changed, c.opens ? 0 : -1);
    }
}

TEST(Lessons, AMissingLessonIsNamedWithWhereItWasLookedFor) {
    for (int lang : {0, 1}) {
        test::FakeDesktop desk;
        // No files are registered, so both places fail: examples beside the program, then
        // share/veltro/examples next to bin. The message must name them in that order.
        desk.folder = "/usr/local/bin";
        Workbench w(desk);
        w.Form_Load();
        pChangeLang(w, lang);
        // With the document marked as changed, opening a lesson would normally ask about saving.
        // The empty prompt list below thus shows that the file is looked for before the question
        // is put.
        FileChanged(w, -1);
        Open_Lesson(w, Lesson_Index("seal-in.trv"));
        ASSERT_EQ(desk.messages.size(), 1u);
        const std::string expected =
            lang == 0 ? "The lesson \"seal-in.trv\" was not found (looked in "
                        "/usr/local/bin/examples, /usr/local/share/veltro/examples)."
                      : "\"seal-in.trv\" dersi bulunamadı (bakılan yerler: "
                        "/usr/local/bin/examples, /usr/local/share/veltro/examples).";
        EXPECT_EQ(desk.messages[0].text, expected);
        EXPECT_TRUE(desk.prompts.empty()) << "nothing to open, so nothing to ask";
        EXPECT_EQ(w.doc.changed, -1);
    }
}

TEST(Lessons, NothingOpensDuringARunOrForAnIndexOutOfRange) {
    Beside s;
    // The two nearest values outside the valid range, one below the first lesson and one past the
    // last.
    Open_Lesson(s.w, -1);
    Open_Lesson(s.w, static_cast<int>(Lessons().size()));
    EXPECT_EQ(s.w.c.k_top(), 0);
    Button_Run(s.w); // an empty drawing compiles and runs
    ASSERT_EQ(s.w.running, -1);
    // Index 0 is valid, so only the run can be what keeps the lesson from opening. The refusal is
    // silent: no message is shown.
    Open_Lesson(s.w, 0);
    EXPECT_EQ(s.w.c.k_top(), 0);
    EXPECT_TRUE(s.desk.messages.empty());
}

} // namespace
} // namespace veltro
