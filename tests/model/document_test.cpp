/*
 * Runs the document commands New, Open, Save, Save As and Exit on a bench whose desk plays the
 * user: answers and file names are queued before a command, and prompts, messages and dialog calls
 * are recorded for checking afterwards. The tests follow the changed flag and the caption mark
 * that goes with it, which decide whether the user is asked before work is discarded. Saving is
 * tried against real files in a temporary folder, including links, a pipe, read-only files and a
 * limit on file size. Throughout, a command that is stopped or fails must leave both the document
 * and the old file as they were.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "app/document_commands.h"
#include "circuit_fixtures.h"
#include "motor/motor_panel.h"
#include "support/bench_fixture.h"
#include "support/circuit_builder.h"

namespace veltro {
namespace {

namespace fs = std::filesystem;
using test::Read_Bytes;
using test::Started;
using test::TempDir;

// An untitled document with one component and unsaved changes.
struct Edited : Started {
    // The base part is complete before this body runs, so the bench is already started. The
    // contactor becomes component 1, which later tests use by number, and FileChanged with -1 sets
    // both the flag and the caption mark.
    Edited() {
        test::CircuitBuilder(w).component(kContactor, 10, 4, "K1");
        FileChanged(w, -1);
    }
};

TEST(Document, CaptionCarriesOneMarkWhileChanged) {
    Started s;
    EXPECT_EQ(s.w.ui.Caption, "Veltro 1.0 - New File");
    FileChanged(s.w, -1);
    EXPECT_EQ(s.w.ui.Caption, "Veltro 1.0 - New File*");
    // Marking a changed document again must not add a second asterisk.
    FileChanged(s.w, -1);
    EXPECT_EQ(s.w.ui.Caption, "Veltro 1.0 - New File*");
    FileChanged(s.w, 0);
    EXPECT_EQ(s.w.ui.Caption, "Veltro 1.0 - New File");
    // Writing the flag directly leaves the caption without its asterisk. Clearing the mark must
    // then not cut the last character, which would turn File into Fil.
    s.w.doc.changed = -1; // a caption without the mark only loses the flag
    FileChanged(s.w, 0);
    EXPECT_EQ(s.w.doc.changed, 0);
    EXPECT_EQ(s.w.ui.Caption, "Veltro 1.0 - New File");
}

TEST(Document, NewOnAnUnchangedDocumentEmptiesItWithoutAsking) {
    Started s;
    test::Build_Fixture(s.w, "lamps_motor");
    Circuit& c = s.w.c;
    const int old_top = c.eleman_top;
    // A record above the old top that no component or segment refers to. Releasing the objects one
    // by one would not reach it, so New has to clear the record table as well.
    c.eleman[static_cast<std::size_t>(old_top + 1)].slot1 =
        EndRef{5, kKindSegment}; // owned by nothing
    c.eleman_top = old_top + 1;
    // The panel is shown and filled first; otherwise the checks for a hidden panel and empty lists
    // would hold even if New did nothing.
    Show_Motor(s.w, true);
    s.w.motor.M_option.Combo2[0].items = {"K1"};
    for (auto& labels : s.w.motor.slot_labels)
        for (int i = 0; i <= labels.highest(); ++i)
            if (MotorLabel* label = labels.find(i)) label->Caption = "K1";

    Button_New(s.w);
    // Building the fixture does not set the changed flag, so there is nothing to ask about.
    EXPECT_TRUE(s.desk.prompts.empty());
    // The range includes the stray record at old_top + 1.
    for (int e = 1; e <= old_top + 1; ++e)
        EXPECT_FALSE(c.eleman[static_cast<std::size_t>(e)].slot1.index) << e;
    for (int i = 1; i <= kMaxComponents; ++i)
        EXPECT_FALSE(c.k_in_use(i));
    // An emptied table still counts one control, so 1 is the right value here for no segments and
    // no junctions.
    EXPECT_EQ(c.l.count(), 1);
    EXPECT_EQ(c.nd.count(), 1);
    EXPECT_EQ(c.r0_lines[0], 0);
    // Numbering starts again from 1.
    EXPECT_EQ(c.Load_K(), 1);
    EXPECT_EQ(c.Load_Eleman(), 1);
    EXPECT_EQ(c.Load_Line(), 1);
    EXPECT_EQ(c.Load_Nd(), 1);
    EXPECT_EQ(c.r[1].X1, 30);
    EXPECT_EQ(c.r[1].Y2, 30);
    EXPECT_EQ(s.w.ed.rung_y_max, 10);
    EXPECT_TRUE(s.w.ed.Combo1.items.empty());
    EXPECT_TRUE(s.w.motor.M_option.Combo2[0].items.empty());
    EXPECT_EQ(s.w.motor.motor_type, 0);
    EXPECT_EQ(s.w.motor.motor_k_label, (std::array<std::string, 3>{"", "", ""}));
    for (std::size_t m = 0; m < 3; ++m) {
        const auto& labels = s.w.motor.slot_labels[m];
        // Counts the labels found, so that a slot without labels fails instead of passing a loop
        // that checked nothing.
        int shown = 0;
        for (int i = 0; i <= labels.highest(); ++i)
            if (const MotorLabel* label = labels.find(i)) {
                // The arrays count from 0 but the captions from 1, so slot 0 reads Empty 1.
                EXPECT_EQ(label->Caption, "Empty " + std::to_string(m + 1));
                ++shown;
            }
        EXPECT_GT(shown, 0) << "slot " << m;
    }
    EXPECT_FALSE(s.w.motor.M_option.Visible);
    // The toolbar button mirrors the panel and has to come up when the panel is hidden.
    EXPECT_FALSE(s.w.ui.button(kTbMotor).Pressed);
    EXPECT_EQ(s.w.doc.file_path, "");
    EXPECT_EQ(s.w.doc.file_title, "New File");
    EXPECT_EQ(s.w.ui.Caption, "Veltro 1.0 - New File");
}

enum class Command { New, Open, Exit };
// What becomes of the save that a Yes leads to. NotAsked goes with No and Cancel, where the save
// dialog must not appear at all.
enum class Save { Written, DialogCancelled, Fails, NotAsked };

// One row of the table: the command, the answer to the prompt, how the save turns out and whether
// the command may then complete.
struct PromptCase {
    Command command;
    int answer;
    Save save;
    bool goes_on;
};

// Unsaved work is lost only after an explicit No: Yes goes on only when the
// save was written.
TEST(Document, SavePromptAnswersForNewOpenAndExit) {
    // Three commands with five outcomes each, fifteen rows in all, so that no command treats an
    // answer differently from the others.
    const PromptCase cases[] = {
        {Command::New, kAnswerYes, Save::Written, true},
        {Command::New, kAnswerYes, Save::DialogCancelled, false},
        {Command::New, kAnswerYes, Save::Fails, false},
        {Command::New, kAnswerNo, Save::NotAsked, true},
        {Command::New, kAnswerCancel, Save::NotAsked, false},
        {Command::Open, kAnswerYes, Save::Written, true},
        {Command::Open, kAnswerYes, Save::DialogCancelled, false},
        {Command::Open, kAnswerYes, Save::Fails, false},
        {Command::Open, kAnswerNo, Save::NotAsked, true},
        {Command::Open, kAnswerCancel, Save::NotAsked, false},
        {Command::Exit, kAnswerYes, Save::Written, true},
        {Command::Exit, kAnswerYes, Save::DialogCancelled, false},
        {Command::Exit, kAnswerYes, Save::Fails, false},
        {Command::Exit, kAnswerNo, Save::NotAsked, true},
        {Command::Exit, kAnswerCancel, Save::NotAsked, false},
    };
    for (const PromptCase& c : cases) {
        SCOPED_TRACE("command " + std::to_string(static_cast<int>(c.command)) + ", answer " +
                     std::to_string(c.answer) + ", save " +
                     std::to_string(static_cast<int>(c.save)));
        // A new bench and folder for every row keep the recorded prompts and the written file from
        // leaking into the next one.
        Edited s;
        TempDir dir;
        const std::string target = dir.path("kept.trv");
        s.desk.answers = {c.answer};
        if (c.save == Save::Written) s.desk.save_names = {target};
        // An empty optional stands for a save dialog closed without a name.
        if (c.save == Save::DialogCancelled) s.desk.save_names = {std::nullopt};
        // The folder gone is never created, so the dialog gives a name but the write fails.
        if (c.save == Save::Fails) s.desk.save_names = {dir.path("gone/kept.trv")};
        // Queued in every row, though only the Open command takes it.
        s.desk.open_names = {test::Golden_Path("rung")};

        switch (c.command) {
        case Command::New:
            Button_New(s.w);
            break;
        case Command::Open:
            Button_Open(s.w);
            break;
        case Command::Exit:
            Unload_App(s.w);
            break;
        }

        // Has to stop the test on failure, because the next lines read the first prompt.
        ASSERT_EQ(s.desk.prompts.size(), 1u);
        EXPECT_EQ(s.desk.prompts[0].text, "Do you want to save changes to \"New File\"");
        EXPECT_EQ(s.desk.prompts[0].title, "Veltro");
        // The desk records one initial name each time the save dialog opens, cancelled or not, so
        // the size tells how often it was shown.
        EXPECT_EQ(s.desk.save_initial_names.size(), c.save == Save::NotAsked ? 0u : 1u);
        EXPECT_EQ(fs::exists(target), c.save == Save::Written);
        // Only a failed write produces a message; cancelling the dialog is the user's own choice
        // and stays silent.
        EXPECT_EQ(s.desk.messages.size(), c.save == Save::Fails ? 1u : 0u);
        // Each command leaves different evidence: New removes component 1, Open takes over the
        // title of the opened file, and Exit asks the desk to quit once.
        bool went_on = c.command == Command::New    ? !s.w.c.k_in_use(1)
                       : c.command == Command::Open ? s.w.doc.file_title == "rung.trv"
                                                    : s.desk.quit_count == 1;
        EXPECT_EQ(went_on, c.goes_on);
        // A command that stopped must keep the component, the flag and the caption. This includes
        // the failed save, where a new name had already been chosen but must not become the title.
        if (!c.goes_on) {
            EXPECT_TRUE(s.w.c.k_in_use(1));
            EXPECT_EQ(s.w.doc.changed, -1);
            EXPECT_EQ(s.w.ui.Caption, "Veltro 1.0 - New File*");
            EXPECT_EQ(s.desk.quit_count, 0);
        }
    }
}

TEST(Document, SaveWithTheDialogCancelledKeepsTitleAndMark) {
    Edited s;
    s.desk.save_names = {std::nullopt};
    // The return value tells callers such as the save prompt whether the work is really on disk,
    // so a cancelled dialog has to give false.
    EXPECT_FALSE(Button_Save(s.w));
    EXPECT_EQ(s.w.doc.file_title, "New File");
    EXPECT_EQ(s.w.ui.Caption, "Veltro 1.0 - New File*");
    EXPECT_EQ(s.w.doc.changed, -1);
}

TEST(Document, SaveNamesAnUntitledDocumentAsTypedAndSaveAsOffersTheLastName) {
    Edited s;
    TempDir dir;
    s.desk.save_names = {dir.path("circuit")};
    ASSERT_TRUE(Button_Save(s.w));
    // An untitled document has no name to offer, so the dialog starts with an empty one.
    EXPECT_EQ(s.desk.save_initial_names, std::vector<std::string>{""});
    EXPECT_EQ(s.desk.save_suffixes, std::vector<std::string>{"trv"});
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"circuit.trv"}); // as Open lists them
    EXPECT_EQ(s.w.doc.file_path, dir.path("circuit.trv"));
    EXPECT_EQ(s.w.doc.file_title, "circuit.trv");
    EXPECT_EQ(s.w.ui.Caption, "Veltro 1.0 - circuit.trv");
    EXPECT_EQ(s.w.doc.changed, 0);
    EXPECT_EQ(s.w.doc.working_folder, dir.dir());
    EXPECT_EQ(s.desk.working_folder, dir.dir()); // the dialogs start there next time
    EXPECT_EQ(test::Split_Lines(Read_Bytes(dir.path("circuit.trv")))[0],
              "\"-\",\"Tarvo. ver:1.0.1 Last saved: 18.12.2026 14:00\"");

    FileChanged(s.w, -1);
    ASSERT_TRUE(Button_Save(s.w)); // a titled document saves without the dialog
    // The record still holds the single entry from the first save, which shows that no second
    // dialog was opened.
    EXPECT_EQ(s.desk.save_initial_names.size(), 1u);
    EXPECT_EQ(s.w.ui.Caption, "Veltro 1.0 - circuit.trv");

    FileChanged(s.w, -1);
    s.desk.save_names = {std::nullopt};
    EXPECT_FALSE(Button_Save_As(s.w));
    // Save As opens the dialog even for a titled document and offers its full path. As it is
    // cancelled, the path stays and the mark remains.
    EXPECT_EQ(s.desk.save_initial_names.back(), dir.path("circuit.trv"));
    EXPECT_EQ(s.w.doc.file_path, dir.path("circuit.trv"));
    EXPECT_EQ(s.w.ui.Caption, "Veltro 1.0 - circuit.trv*");
}

// A name typed without an extension gets .trv; any other extension stays.
TEST(Document, SaveAsAddsTheExtensionToANameWithoutOne) {
    // Pairs of the name typed and the name written. In the last one the dot belongs to the folder,
    // so the file name itself has no extension and still gets one.
    const std::pair<const char*, const char*> cases[] = {
        {"my-copy", "my-copy.trv"},
        {"my.copy", "my.copy"},
        {"a.trv", "a.trv"},
        {"old.d/plain", "old.d/plain.trv"},
    };
    for (const auto& [typed, written] : cases) {
        SCOPED_TRACE(typed);
        Edited s;
        TempDir dir;
        // Needed by the last pair only, as saving does not create missing folders.
        fs::create_directory(dir.path("old.d"));
        s.desk.save_names = {dir.path(typed)};
        ASSERT_TRUE(Button_Save_As(s.w));
        EXPECT_EQ(s.w.doc.file_path, dir.path(written));
        EXPECT_TRUE(fs::is_regular_file(dir.path(written)));
    }
}

// Where the file would hold something other than what the document holds,
// nothing is written.
TEST(Document, ATextThatCannotBeWrittenIsReportedAndTheOldFileKept) {
    Edited s;
    TempDir dir;
    test::Write_Bytes(dir.path("old.trv"), "old contents");
    // With a path set the document counts as titled, so Save goes straight to this file without a
    // dialog.
    s.w.doc.file_path = dir.path("old.trv");
    // Component 1 is the contactor made by Edited. The check mark has no byte in the file's code
    // page.
    s.w.c.Label1[1].Caption = "K\u2713";
    EXPECT_FALSE(Button_Save(s.w));
    ASSERT_EQ(s.desk.messages.size(), 1u);
    EXPECT_EQ(s.desk.messages[0].text, "Cannot save \"" + dir.path("old.trv") +
                                           "\": the name of component 1 \"K\u2713\" holds "
                                           "\"\u2713\", which a circuit file cannot store.");
    // The text must be refused before the target is touched, otherwise the old contents would be
    // lost to a file that cannot be completed.
    EXPECT_EQ(Read_Bytes(dir.path("old.trv")), "old contents");
    EXPECT_EQ(s.w.doc.changed, -1);
}

// Limits the size of files this process writes, as a full disk would.
class FileSizeLimit {
  public:
    // Passing the limit raises SIGXFSZ, whose default action ends the process. With the signal
    // ignored the write fails with an error instead, so it is ignored before the limit is lowered.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered. The hard limit stays as it was, because an ordinary
        // process could not raise it again afterwards.
        rlimit small{bytes, old_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    // Lifts the limit before bringing back the old signal handling, so that no write can meet the
    // limit with the default action in force.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, old_handler_);
    }
    // A copy would restore the limit a second time, at the end of its own life.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit old_{};
    void (*old_handler_)(int) = nullptr;
};

TEST(Document, AFailedSaveKeepsTheOldFileAndTheMark) {
    // The ways a save can fail. Only DiskFull needs special handling in the loop; the others
    // follow from the target path alone.
    enum Failure { MissingFolder, DiskFull, TargetIsAFolder, TargetIsAPipe, LinkLoop };
    // A failure with the target it is provoked on and the reason expected in each language,
    // without the sentence around it.
    struct Case {
        Failure failure;
        const char* target;
        const char* reason;
        const char* turkish;
    };
    const Case cases[] = {
        {MissingFolder, "gone/old.trv", "No such file or directory",
         "Böyle bir dosya ya da klasör yok"},
        {DiskFull, "old.trv", "File too large", "Dosya çok büyük"},
        {TargetIsAFolder, "folder", "Is a directory", "Bu bir klasör"},
        {TargetIsAPipe, "pipe", "Not a regular file", "Sıradan bir dosya değil"},
        {LinkLoop, "loop-a", "Too many levels of symbolic links",
         "Sembolik bağlantı zinciri çok uzun"},
    };
    // Every failure runs in both languages on a new bench and folder, as each save leaves a
    // message behind.
    for (const Case& c : cases)
        for (int lang : {0, 1}) {
            SCOPED_TRACE(testing::Message() << c.target << ", language " << lang);
            Edited s;
            s.w.cur_lang = lang;
            TempDir dir;
            test::Write_Bytes(dir.path("old.trv"), "old contents");
            fs::create_directory(dir.path("folder"));
            // Nothing reads from this pipe, so simply opening it for writing would block. The save
            // has to recognise it as no regular file first.
            ASSERT_EQ(mkfifo(dir.path("pipe").c_str(), 0600), 0);
            // The two links point at each other, so following them never reaches a file.
            fs::create_symlink("loop-b", dir.path("loop-a"));
            fs::create_symlink("loop-a", dir.path("loop-b"));
            // Taken after the setup and before the save, so that any leftover file shows up as a
            // difference at the end.
            const auto entries = dir.entries();
            s.w.doc.file_path = dir.path(c.target);
            bool saved = true;
            if (c.failure == DiskFull) {
                // The header line alone is longer than 16 bytes, so the write is sure to fail. The
                // limit lasts only for this block and does not affect the checks below.
                FileSizeLimit limit(16);
                saved = Button_Save(s.w);
            } else {
                saved = Button_Save(s.w);
            }
            EXPECT_FALSE(saved);
            ASSERT_EQ(s.desk.messages.size(), 1u);
            // The Turkish sentence puts the path first, so the two languages need separately built
            // texts rather than one pattern.
            EXPECT_EQ(s.desk.messages[0].text,
                      lang == 0
                          ? "Cannot save \"" + dir.path(c.target) + "\": " + c.reason + "."
                          : "\"" + dir.path(c.target) + "\" kaydedilemiyor: " + c.turkish + ".");
            EXPECT_EQ(s.desk.messages[0].title, "Veltro");
            EXPECT_EQ(s.w.doc.changed, -1);
            // The caption shows the title, which is still New File because only the path was set
            // by hand.
            EXPECT_EQ(s.w.ui.Caption, "Veltro 1.0 - New File*");
            // Checked for every failure, not only where old.trv is the target: a failing save must
            // not harm a neighbouring file either.
            EXPECT_EQ(Read_Bytes(dir.path("old.trv")), "old contents");
            EXPECT_TRUE(fs::is_directory(dir.path("folder")));
            EXPECT_TRUE(fs::is_fifo(dir.path("pipe")));
            EXPECT_TRUE(fs::is_symlink(dir.path("loop-a")));
            EXPECT_TRUE(fs::is_symlink(dir.path("loop-b")));
            EXPECT_EQ(dir.entries(), entries); // no temporary file left behind
        }
}

TEST(Document, AReadOnlyFileIsReplacedKeepingItsPermissions) {
    Edited s;
    TempDir dir;
    const std::string path = dir.path("locked.trv");
    test::Write_Bytes(path, "old contents");
    // Nobody may write to the file, the owner included, so it could not simply be opened and
    // overwritten by an ordinary user.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    s.w.doc.file_path = path;
    ASSERT_TRUE(Button_Save(s.w));
    EXPECT_NE(Read_Bytes(path), "old contents");
    // The mode goes from 0444 to 0644: the owner's write permission is added, and the read
    // permissions for group and others are kept.
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write |
                                                  fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(s.w.doc.changed, 0);
}

// A failed write leaves a read-only file exactly as it was, mode included.
TEST(Document, AFailedSaveLeavesAReadOnlyFileAsItWas) {
    Edited s;
    TempDir dir;
    const std::string path = dir.path("locked.trv");
    test::Write_Bytes(path, "old contents");
    const auto read_only = fs::perms::owner_read | fs::perms::group_read;
    fs::permissions(path, read_only);
    s.w.doc.file_path = path;
    {
        // The limit ends with this block, before the file is read back and its mode compared.
        FileSizeLimit limit(16);
        EXPECT_FALSE(Button_Save(s.w));
    }
    EXPECT_EQ(Read_Bytes(path), "old contents");
    // The mode must match exactly. The owner's write permission that a successful save adds must
    // not appear here.
    EXPECT_EQ(fs::status(path).permissions(), read_only);
    EXPECT_EQ(s.w.doc.changed, -1);
}

// Saving through a symbolic link writes the file it points to; the links stay.
TEST(Document, SavingThroughALinkWritesTheLinkedFile) {
    Edited s;
    TempDir dir;
    fs::create_directory(dir.path("real"));
    const std::string real = dir.path("real/circuit.trv");
    test::Write_Bytes(real, "old contents");
    fs::create_symlink(real, dir.path("middle.trv"));
    // A relative target counts from the folder that holds the link, not from the working folder,
    // so the save has to resolve it there.
    fs::create_symlink("middle.trv", dir.path("link.trv")); // a chain, the last link relative
    s.w.doc.file_path = dir.path("link.trv");
    ASSERT_TRUE(Button_Save(s.w));
    // Replacing the link itself would leave a regular file here and the old contents in the real
    // one.
    EXPECT_TRUE(fs::is_symlink(dir.path("link.trv")));
    EXPECT_TRUE(fs::is_symlink(dir.path("middle.trv")));
    // The first number is 1, where an empty circuit writes 0, so the edited circuit did reach the
    // real file.
    EXPECT_EQ(test::Split_Lines(Read_Bytes(real))[1], "1,0,0,0,0,10");
    EXPECT_EQ(fs::directory_iterator(dir.path("real"))->path(), fs::path(real)); // nothing else
}

TEST(Document, OpenReplacesTheDocumentAndShowsItsMotorCircuit) {
    Started s;
    const std::string motor_file = test::Golden_Path("lamps_motor");
    // The desk hands out these names in order, one for each Open: first a cancelled dialog, then
    // the file with a motor circuit, then one without.
    s.desk.open_names = {std::nullopt, motor_file, test::Golden_Path("rung")};
    Button_Open(s.w); // cancelled in the dialog: nothing changes
    EXPECT_EQ(s.w.ui.Caption, "Veltro 1.0 - New File");

    Show_Motor(s.w, true);
    Button_Open(s.w);
    // Opening reports its failures as messages, so an empty list means the file was read without
    // complaint.
    EXPECT_TRUE(s.desk.messages.empty());
    EXPECT_EQ(s.w.doc.file_path, motor_file);
    EXPECT_EQ(s.w.doc.file_title, "lamps_motor.trv");
    EXPECT_EQ(s.w.doc.last_dialog_name, motor_file);
    EXPECT_EQ(s.w.ui.Caption, "Veltro 1.0 - lamps_motor.trv");
    EXPECT_EQ(s.w.doc.changed, 0);
    // The stamp is taken over from the opened file, not made from the clock.
    EXPECT_EQ(s.w.doc.save_stamp, "Tarvo. ver:1.0.1 Last saved: 18.12.2026 14:00");
    EXPECT_EQ(s.w.motor.motor_type, 4);
    EXPECT_TRUE(s.w.motor.M_option.Visible);
    EXPECT_TRUE(s.w.ui.button(kTbMotor).Pressed);
    EXPECT_FLOAT_EQ(s.w.motor.M_option.Left, 30.5f);

    Button_Open(s.w); // a file without a motor circuit hides the panel
    EXPECT_EQ(s.w.doc.file_title, "rung.trv");
    EXPECT_FALSE(s.w.motor.M_option.Visible);
}

// New and Open leave no gesture behind: a component that followed the
// cursor, an open wire, a property editor or the colour panel, a hover or a
// drag would otherwise refer to objects of the document just discarded.
TEST(Document, NewAndOpenReturnTheEditorToIdle) {
    // Both commands run through the same setup and the same checks. The bench has no unsaved
    // changes, so neither of them stops at the save prompt.
    const std::function<void(Started&)> commands[] = {
        [](Started& s) { Button_New(s.w); },
        [](Started& s) {
            s.desk.open_names = {test::Golden_Path("rung")};
            Button_Open(s.w);
        },
    };
    for (const auto& command : commands) {
        Started s;
        EditorState& ed = s.w.ed;
        // The state is written directly, and more of it at once than a user could produce, so that
        // one run covers every kind of gesture.
        ed.placing_k = -1;
        ed.drawing = -1;
        ed.edit_k = 3;
        ed.Text1.Visible = ed.Text2.Visible = ed.Combo1.Visible = true;
        ed.Text1.HasFocus = true;
        ed.Color_panel.Visible = true;
        ed.cur_line = ed.next_line = 7;
        ed.hot_k = ed.hot_line = ed.hot_nd = 2;
        ed.line_drag = 5;
        ed.plane_pointer = Pointer::SizeAll;
        // The ten component buttons are switched off here, and the command has to enable them
        // again or no component could be picked in the new document.
        for (int t = 0; t < 10; ++t)
            s.w.ui.button(kTbFirstComponent + t).Enabled = false;

        command(s);
        // Makes sure that Open really loaded the file, so that the idle state below is the result
        // of a completed command.
        EXPECT_TRUE(s.desk.messages.empty());
        EXPECT_EQ(ed.placing_k, 0);
        EXPECT_EQ(ed.drawing, 0);
        EXPECT_EQ(ed.edit_k, 0);
        EXPECT_FALSE(ed.Text1.Visible || ed.Text2.Visible || ed.Combo1.Visible);
        EXPECT_FALSE(ed.Text1.HasFocus);
        EXPECT_FALSE(ed.Color_panel.Visible);
        EXPECT_EQ(ed.cur_line + ed.next_line + ed.line_drag, 0);
        EXPECT_EQ(ed.hot_k + ed.hot_line + ed.hot_nd, 0);
        // The pointer has to go back with the drag it belonged to, or the plane would keep showing
        // the move cursor.
        EXPECT_EQ(ed.plane_pointer, Pointer::Default);
        for (int t = 0; t < 10; ++t)
            EXPECT_TRUE(s.w.ui.button(kTbFirstComponent + t).Enabled) << t;
    }
}

TEST(Document, ExitClosesThePrintDialogAndEnds) {
    Started s;
    // An open print dialog must be closed on the way out. The document is unchanged, so Exit goes
    // through without a prompt and quits exactly once.
    s.w.print.Visible = true;
    Unload_App(s.w);
    EXPECT_TRUE(s.desk.prompts.empty());
    EXPECT_FALSE(s.w.print.Visible);
    EXPECT_EQ(s.desk.quit_count, 1);
}

} // namespace
} // namespace veltro
