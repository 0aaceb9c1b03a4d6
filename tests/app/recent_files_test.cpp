// File > recently opened files: the last four, newest first, in the settings
// store of the fake desktop.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/document_commands.h"
#include "app/recent_files.h"
#include "app/workbench.h"
#include "support/fake_desktop.h"

namespace veltro {
namespace {

namespace fs = std::filesystem;

// Copies of a lesson under names of our own, in a folder that goes away.
class RecentFiles : public ::testing::Test {
  protected:
    // The seed and the test's name go into the folder name, so tests running side by side do not
    // share files. The desktop and the workbench are already built when this body runs, so
    // Form_Load can be called here.
    RecentFiles() {
        dir_ =
            fs::temp_directory_path() /
            ("veltro-recent-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
        w.Form_Load();
    }
    ~RecentFiles() override { fs::remove_all(dir_); }

    // Besides copying the example, this lists the path in desk.existing_files, the list that a
    // later test cuts down to make a file go missing.
    std::string circuit(const std::string& name) {
        fs::path p = dir_ / name;
        fs::copy_file(fs::path(VELTRO_EXAMPLES) / "seal-in.trv", p,
                      fs::copy_options::overwrite_existing);
        desk.existing_files.push_back(p.string());
        return p.string();
    }
    std::vector<std::string> captions() const {
        std::vector<std::string> out;
        for (const MenuItem& m : w.ui.menus.mnuFileRecent)
            out.push_back(m.Caption);
        return out;
    }
    // Slots count from 1. Looking up an absent key with [] adds an empty text, so a slot never
    // written and one that was cleared both read as "".
    std::string stored(int n) { return desk.settings["Veltro/Recent/File" + std::to_string(n)]; }

    fs::path dir_;
    // Must stand before w: members are built in the order they are declared, and w is built from
    // the desktop.
    test::FakeDesktop desk;
    Workbench w{desk};
};

TEST_F(RecentFiles, TheLastFourOpenedComeNewestFirstWithoutRepeats) {
    std::vector<std::string> paths;
    for (const char* name : {"a.trv", "b.trv", "c.trv", "d.trv", "e.trv"})
        paths.push_back(circuit(name));
    for (const std::string& p : paths)
        Open_File_Path(w, p);
    EXPECT_EQ(captions(),
              (std::vector<std::string>{"&1 e.trv", "&2 d.trv", "&3 c.trv", "&4 b.trv"}));
    // Five files for four places: e, paths[4], sits in File1, b, paths[1], in File4, and a has
    // dropped out.
    EXPECT_EQ(stored(1), paths[4]);
    EXPECT_EQ(stored(4), paths[1]);
    // Opening one again moves it to the top instead of listing it twice.
    Open_File_Path(w, paths[2]);
    EXPECT_EQ(captions(),
              (std::vector<std::string>{"&1 c.trv", "&2 e.trv", "&3 d.trv", "&4 b.trv"}));
    EXPECT_TRUE(desk.messages.empty());
}

TEST_F(RecentFiles, OpenDialogAndSaveUnderANewNameAddToo) {
    std::string opened = circuit("opened.trv");
    desk.open_names = {opened};
    Button_Open(w);
    std::string saved = (dir_ / "saved & sealed.trv").string();
    desk.save_names = {saved};
    ASSERT_TRUE(Button_Save_As(w));
    // A single & in a menu caption marks the access key, so one in a file name is doubled. Places
    // without a file keep an empty caption.
    EXPECT_EQ(captions(),
              (std::vector<std::string>{"&1 saved && sealed.trv", "&2 opened.trv", "", ""}));
    // The store holds the plain path, with its single &.
    EXPECT_EQ(stored(1), saved);
    EXPECT_EQ(stored(3), "");
}

TEST_F(RecentFiles, ARefusedFileIsNotListed) {
    fs::path bad = dir_ / "bad.trv";
    // The file exists but cannot be read as a circuit, so it must give one message and stay off
    // the list.
    std::ofstream(bad) << "not a circuit\r\n";
    Open_File_Path(w, bad.string());
    ASSERT_EQ(desk.messages.size(), 1u);
    EXPECT_TRUE(w.doc.recent_files.empty());
}

TEST_F(RecentFiles, TheListComesBackAtTheNextStart) {
    std::string a = circuit("a.trv"), b = circuit("b.trv");
    Open_File_Path(w, a);
    Open_File_Path(w, b);
    test::FakeDesktop next;
    next.settings = desk.settings;
    next.settings["Veltro/Recent/File3"] = b; // a repeat in a hand-edited store
    Workbench again(next);
    again.Form_Load();
    EXPECT_EQ(again.doc.recent_files, (std::vector<std::string>{b, a}));
    // The menu array counts from 0 and the captions from 1. The repeat of b was dropped on
    // reading, so the third place is empty.
    EXPECT_EQ(again.ui.menus.mnuFileRecent[1].Caption, "&2 a.trv");
    EXPECT_EQ(again.ui.menus.mnuFileRecent[2].Caption, "");
}

TEST_F(RecentFiles, ChoosingOneOpensItAfterTheSavePrompt) {
    std::string a = circuit("a.trv"), b = circuit("b.trv");
    Open_File_Path(w, a);
    Open_File_Path(w, b);
    FileChanged(w, -1);
    desk.answers = {kAnswerCancel};
    // The list is b, a, so index 1 means a.trv.
    Open_Recent_File(w, 1);
    EXPECT_EQ(w.doc.file_title, "b.trv"); // cancelled: nothing changed
    EXPECT_EQ(w.doc.changed, -1);
    desk.answers = {kAnswerNo};
    Open_Recent_File(w, 1);
    EXPECT_EQ(w.doc.file_title, "a.trv");
    EXPECT_EQ(desk.prompts.size(), 2u);
    EXPECT_EQ(captions()[0], "&1 a.trv");
}

TEST_F(RecentFiles, AFileThatIsGoneIsTakenOffTheListAndTheDocumentStays) {
    std::string a = circuit("a.trv"), b = circuit("b.trv");
    Open_File_Path(w, a);
    Open_File_Path(w, b);
    // The document has unsaved changes, yet no prompt may appear: the missing file must be noticed
    // before the user is asked about saving.
    FileChanged(w, -1);
    fs::remove(a);
    desk.existing_files = {b};
    Open_Recent_File(w, 1);
    ASSERT_EQ(desk.messages.size(), 1u);
    EXPECT_EQ(desk.messages[0].text,
              "The file \"" + a + "\" no longer exists; it was taken off the recent files.");
    EXPECT_TRUE(desk.prompts.empty());
    EXPECT_EQ(w.doc.file_title, "b.trv");
    EXPECT_EQ(w.doc.changed, -1);
    EXPECT_EQ(w.doc.recent_files, std::vector<std::string>{b});
    // The list got shorter, so the second slot must be cleared; otherwise a would come back at the
    // next start.
    EXPECT_EQ(stored(2), "");
    Open_Recent_File(w, 3); // beyond the list: nothing
    EXPECT_EQ(desk.messages.size(), 1u);
}

} // namespace
} // namespace veltro
