// File > Examples and the recent files as the menu shows them.

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include "app/document_commands.h"
#include "app/file_menu_extras.h"
#include "app/lesson_panel.h"
#include "app/lessons.h"
#include "app/main_window.h"
#include "editor/plane_view.h"
#include "modal_closer.h"

namespace veltro {
namespace {

// Checks the File menu through a main window: the examples and their language, the panel with a
// lesson's task, the recent files, and the question asked before a save replaces a file changed by
// another window. State is set either in the workbench, followed by a sync that carries it to the
// widgets, or by triggering actions as a user would. Modal boxes are answered by a closer that has
// to exist before the call that opens them. The test of the recent files runs two windows one
// after the other on one settings folder.
QStringList Texts_Of(QMenu* menu) {
    QStringList out;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) out << a->text();
    return out;
}

// Actions that have no file to show are hidden, not absent, so visibility has to be tested;
// counting the actions would not do.
QStringList Visible_Recent(const MainWindow& win) {
    QStringList out;
    for (QAction* a : win.fileExtras()->recentActions())
        if (a->isVisible()) out << a->text();
    return out;
}

TEST(FileMenu, TheExamplesSubmenuFollowsOpenAndTheLanguage) {
    QTemporaryDir settings;
    MainWindow win(settings.path());
    QMenu* file = win.menuBar()->actions().front()->menu();
    QMenu* examples = win.fileExtras()->examplesMenu();
    ASSERT_NE(examples, nullptr);
    EXPECT_EQ(file->actions().at(2), examples->menuAction()) << "right after Open";
    EXPECT_EQ(examples->title(), "&Examples");
    QStringList english, turkish;
    // Index 0 of a title is English, 1 is Turkish. The expected lists come from the lessons
    // themselves, so a new lesson needs no change here.
    for (const Lesson& l : Lessons()) {
        english << QString::fromUtf8(l.title[0]);
        turkish << QString::fromUtf8(l.title[1]);
    }
    // After the lessons, the tasks to draw from an empty drawing.
    english << "Draw It &Yourself";
    turkish << "&Kendiniz Çizin";
    EXPECT_EQ(Texts_Of(examples), english);
    // Drops a help page that may be waiting, so that a sync during the language switch does not
    // open it.
    win.bench().ui.help_requested.clear();
    // The languages are a submenu of the last menu, and the entry at position 1 is Turkish.
    for (QAction* a : win.menuBar()->actions().back()->menu()->actions())
        if (QMenu* lang = a->menu()) lang->actions().at(1)->trigger();
    EXPECT_EQ(examples->title(), "Ö&rnekler");
    EXPECT_EQ(Texts_Of(examples), turkish);
}

// The lesson's task shows in a panel right of the drawing, in the interface
// language; its close button closes it for good.
TEST(FileMenu, TheLessonsTaskShowsBesideTheDrawing) {
    QTemporaryDir settings;
    MainWindow win(settings.path());
    win.resize(1000, 700);
    win.show();
    Workbench& w = win.bench();
    EXPECT_EQ(win.lessonPanel(), nullptr);
    TaskPanel& task = w.ui.task_panel;
    task.Visible = true;
    task.Title = {"Seal-in", "Mühürleme"};
    // One list of rows for each language, English first, in the same order as the titles.
    task.Rows = {std::vector<TaskRow>{{"task", "Press S1."}},
                 std::vector<TaskRow>{{"görev", "S1'e basın."}}};
    win.syncFromCore();
    LessonPanel* panel = win.lessonPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->windowTitle(), "Lesson task");
    EXPECT_TRUE(panel->text()->toPlainText().contains("Your task\nPress S1."));
    // Both edges are mapped to the main window, because positions within two different widgets
    // cannot be compared.
    const QPoint view_right = win.view()->mapTo(&win, QPoint(win.view()->width(), 0));
    EXPECT_GE(panel->mapTo(&win, QPoint(0, 0)).x(), view_right.x()) << "beside, not over it";
    for (QAction* a : win.menuBar()->actions().back()->menu()->actions())
        if (QMenu* lang = a->menu()) lang->actions().at(1)->trigger();
    EXPECT_EQ(panel->windowTitle(), QString::fromUtf8("Ders görevi"));
    EXPECT_TRUE(panel->text()->toPlainText().contains(QString::fromUtf8("Göreviniz\nS1'e basın.")));
    panel->close();
    EXPECT_FALSE(task.Visible);
    // Closing the panel has cleared Visible in the core; if it had not, this sync would bring the
    // panel back.
    win.syncFromCore();
    EXPECT_FALSE(panel->isVisible());
}

TEST(FileMenu, ALessonThatIsNotThereIsNamedInAMessage) {
    QTemporaryDir settings;
    MainWindow win(settings.path());
    test::ModalCloser closer;
    win.fileExtras()->examplesMenu()->actions().front()->trigger();
    ASSERT_EQ(closer.texts.size(), 1);
    EXPECT_TRUE(closer.texts[0].startsWith("The lesson \"seal-in.trv\" was not found"))
        << closer.texts[0].toStdString();
    // The title is still that of a new file, so the failed open did not take over the lesson's
    // name.
    EXPECT_EQ(win.windowTitle(), "Veltro 1.0 - New File");
}

TEST(FileMenu, RecentFilesShowOnceOpenedAndStayForTheNextStart) {
    QTemporaryDir settings;
    const QString rung = QStringLiteral(VELTRO_TEST_DATA "/rung.trv");
    {
        // This window is gone before the next one is made, so the second can know the file only
        // from the settings folder.
        MainWindow win(settings.path());
        EXPECT_TRUE(Visible_Recent(win).isEmpty());
        win.openPath(rung);
        EXPECT_EQ(Visible_Recent(win), QStringList{"&1 rung.trv"});
        win.fileExtras()->recentActions().front()->trigger();
        EXPECT_EQ(win.windowTitle(), "Veltro 1.0 - rung.trv");
    }
    MainWindow again(settings.path());
    EXPECT_EQ(Visible_Recent(again), QStringList{"&1 rung.trv"});
    again.fileExtras()->recentActions().front()->trigger();
    EXPECT_EQ(again.windowTitle(), "Veltro 1.0 - rung.trv");
    EXPECT_GT(again.bench().c.k_top(), 0);
}

// Two windows on one file: the one that saves later is asked on the screen,
// with the three choices, before it replaces the other's work.
TEST(FileMenu, SavingOverAFileAnotherWindowSavedAsksWithThreeButtons) {
    QTemporaryDir settings, files;
    const QString path = files.filePath(QStringLiteral("shared.trv"));
    // A copy, since the test saves over the file and the test data must stay as it is.
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELTRO_TEST_DATA "/rung.trv"), path));
    MainWindow a(settings.path()), b(settings.path());
    a.openPath(path);
    b.openPath(path);
    test::ModalCloser closer;
    ASSERT_TRUE(Button_Save(b.bench())); // the save stamp alone makes the file new
    EXPECT_TRUE(closer.texts.isEmpty());
    QStringList buttons;
    // Called while the box is still open, so its buttons can be read and pressed.
    closer.on_box = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        for (QAbstractButton* button : box->buttons())
            buttons << button->text();
        // A loop of its own, so that all captions are collected before a click closes the box.
        for (QAbstractButton* button : box->buttons())
            if (button->text() == "Overwrite") button->click();
    };
    // B has saved since A opened the file, so A is asked; after "Overwrite" the save counts as
    // done.
    EXPECT_TRUE(Button_Save(a.bench()));
    ASSERT_EQ(closer.texts.size(), 1);
    EXPECT_TRUE(closer.texts[0].startsWith("The file \"shared.trv\" was changed on disk"))
        << closer.texts[0].toStdString();
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{"Cancel", "Overwrite", "Save As..."}));
    // Now B is the one behind; its box closed another way (Escape) cancels.
    closer.on_box = {};
    // A has now saved after B did. Closed without a choice, the box makes the save return false.
    EXPECT_FALSE(Button_Save(b.bench()));
    EXPECT_EQ(closer.texts.size(), 2);
}

} // namespace
} // namespace veltro
