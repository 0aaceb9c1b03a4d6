// What the document and window commands do while a circuit runs: the menus
// are shut, and the one way out that stays open, closing the window, saves
// what Stop would leave.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/commands.h"
#include "app/document_commands.h"
#include "app/run_stop.h"
#include "app/step_player.h"
#include "support/bench_fixture.h"

namespace veltro {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps line ends as they are on disk, so two files can be compared byte for byte.
std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class RunModeCommands : public ::testing::Test {
  protected:
    fs::path dir =
        fs::temp_directory_path() /
        ("veltro-run-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        // A folder left by an earlier run with the same seed has to go first: copy_file in
        // Running_On_Delay has no overwrite option and throws when the target exists.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // A copy of the on-delay example, opened, changed, running, with the
    // relay's contact two seconds into its five-second countdown.
    fs::path Running_On_Delay(test::Started& s, const std::string& name) {
        fs::path file = dir / name;
        fs::copy_file(fs::path(VELTRO_EXAMPLES) / "on-delay-lamp.trv", file);
        // The helper returns a value, so it cannot use ASSERT_ macros, which need a void function;
        // a failure here is recorded and the rest still runs. Loading, parsing and resolving give
        // false when they succeed.
        EXPECT_FALSE(Load_Circuit_File(s.w, file.string()));
        FileChanged(s.w, -1);
        Button_Run(s.w);
        EXPECT_EQ(s.w.running, -1);
        std::vector<Step> steps;
        // Pressing and releasing S1 starts the five-second countdown, and two seconds of waiting
        // leave 5 - 2 = 3, the caption checked below.
        EXPECT_FALSE(Parse_Steps("press S1 right; release S1 right; wait 2", steps));
        EXPECT_FALSE(Resolve_Steps(s.w, steps));
        std::ostringstream out;
        Play_Steps(
            s.w, steps, [] { return std::vector<StepBox>{}; }, out);
        EXPECT_EQ(s.w.c.label2[3].Caption, "3"); // the contact T1 is counting
        return file;
    }
};

TEST_F(RunModeCommands, ExitDuringARunSavesWhatStopWouldLeave) {
    test::Started after_stop;
    fs::path reference = Running_On_Delay(after_stop, "stopped.trv");
    // The same command starts and stops a run, so this second call is the Stop. The file saved
    // after it is the yardstick for the one saved on exit.
    Button_Run(after_stop.w);
    ASSERT_TRUE(Button_Save(after_stop.w));

    test::Started exiting;
    fs::path file = Running_On_Delay(exiting, "exited.trv");
    exiting.desk.answers = {kAnswerYes};
    Unload_App(exiting.w);
    EXPECT_EQ(exiting.desk.quit_count, 1);
    EXPECT_EQ(Read(file), Read(reference));
    // The file must hold the preset 5, not the 3 that the contact shows at that moment.
    EXPECT_NE(Read(file).find("\"T1\",\"5\""), std::string::npos);
    // The run itself goes on until the program ends.
    EXPECT_EQ(exiting.w.running, -1);
    EXPECT_EQ(exiting.w.c.label2[3].Caption, "3");
}

TEST_F(RunModeCommands, ExitCancelledDuringARunKeepsTheRunAndTheMark) {
    test::Started s;
    Running_On_Delay(s, "kept.trv");
    s.desk.answers = {kAnswerCancel};
    Unload_App(s.w);
    EXPECT_EQ(s.desk.quit_count, 0);
    EXPECT_EQ(s.w.running, -1);
    // Cancel must leave the unsaved mark set as well, or a later exit could drop the changes
    // without asking.
    EXPECT_EQ(s.w.doc.changed, -1);
}

TEST_F(RunModeCommands, MenusKeysAndDroppedFilesDoNothingDuringARun) {
    test::Started s;
    Running_On_Delay(s, "locked.trv");
    const std::string caption = s.w.ui.Caption;
    // The help file is made to exist, so that an empty desk.opened shows the command was shut and
    // not that its file was missing.
    s.desk.existing_files = {s.w.ui.help_file};
    for (MenuCommand cmd :
         {MenuCommand::FileNew, MenuCommand::FileOpen, MenuCommand::FileSave,
          MenuCommand::FileSaveAs, MenuCommand::FileSaveAsBmp, MenuCommand::FilePrintPreview,
          MenuCommand::FilePrint, MenuCommand::FileExit, MenuCommand::ViewMotor,
          MenuCommand::HelpContents, MenuCommand::HelpTutorial, MenuCommand::HelpLangTurkish,
          MenuCommand::HelpAbout})
        Menu_Click(s.w, cmd);
    Form_KeyDown(s.w, kKeyF1); // the help follows its disabled menu
    Open_File_Path(s.w, (fs::path(VELTRO_EXAMPLES) / "seal-in.trv").string());
    // The document carries unsaved changes, so New, Open or Exit getting through would show up
    // here as a prompt.
    EXPECT_TRUE(s.desk.prompts.empty());
    EXPECT_TRUE(s.desk.messages.empty());
    EXPECT_TRUE(s.desk.opened.empty());
    EXPECT_TRUE(s.desk.started.empty());
    EXPECT_EQ(s.desk.quit_count, 0);
    EXPECT_FALSE(s.w.ui.about_requested);
    EXPECT_FALSE(s.w.print.Visible);
    EXPECT_FALSE(s.w.motor.M_option.Visible);
    // Language 0 is English; the Turkish menu item would have made it 1.
    EXPECT_EQ(s.w.cur_lang, 0);
    EXPECT_EQ(s.w.ui.Caption, caption);
    EXPECT_EQ(s.w.running, -1);
}

} // namespace
} // namespace veltro
