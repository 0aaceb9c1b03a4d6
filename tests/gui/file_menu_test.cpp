// File > Examples and the recent files as the menu shows them.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/file_menu_extras.h"
#include "app/lessons.h"
#include "app/main_window.h"
#include "modal_closer.h"

namespace veltro {
namespace {

// Gives the texts in menu order with their mnemonic ampersands, leaving out separators.
QStringList Texts_Of(QMenu* menu) {
    QStringList out;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) out << a->text();
    return out;
}

// The recent-file actions can exist while hidden, so only the visible ones count as entries.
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
    for (const Lesson& l : Lessons()) {
        // Index 0 of a title is the English text and index 1 the Turkish, the same order as the
        // entries of the language menu.
        english << QString::fromUtf8(l.title[0]);
        turkish << QString::fromUtf8(l.title[1]);
    }
    EXPECT_EQ(Texts_Of(examples), english);
    win.bench().ui.help_requested.clear();
    // The language menu is found as the submenu inside the last menu of the bar; its second entry
    // switches to Turkish. The `examples` pointer is used again afterwards, so the switch has to
    // retitle the same menu rather than build a new one.
    for (QAction* a : win.menuBar()->actions().back()->menu()->actions())
        if (QMenu* lang = a->menu()) lang->actions().at(1)->trigger();
    EXPECT_EQ(examples->title(), "Ö&rnekler");
    EXPECT_EQ(Texts_Of(examples), turkish);
}

TEST(FileMenu, ALessonThatIsNotThereIsNamedInAMessage) {
    QTemporaryDir settings;
    MainWindow win(settings.path());
    // Must be in place before the trigger, since the message box blocks until it is closed.
    test::ModalCloser closer;
    win.fileExtras()->examplesMenu()->actions().front()->trigger();
    ASSERT_EQ(closer.texts.size(), 1);
    EXPECT_TRUE(closer.texts[0].startsWith("The lesson \"seal-in.trv\" was not found"))
        << closer.texts[0].toStdString();
    // The title still names a new file, so the failed opening has not replaced the document.
    EXPECT_EQ(win.windowTitle(), "Veltro 1.0 - New File");
}

TEST(FileMenu, RecentFilesShowOnceOpenedAndStayForTheNextStart) {
    QTemporaryDir settings;
    const QString rung = QStringLiteral(VELTRO_TEST_DATA "/rung.trv");
    {
        // The inner scope ends this window before the next one is built on the same settings
        // directory, which stands for leaving the program and starting it again.
        MainWindow win(settings.path());
        EXPECT_TRUE(Visible_Recent(win).isEmpty());
        win.openPath(rung);
        // An entry is its number, with the ampersand making it a mnemonic, and then the file name
        // without its directory.
        EXPECT_EQ(Visible_Recent(win), QStringList{"&1 rung.trv"});
        win.fileExtras()->recentActions().front()->trigger();
        EXPECT_EQ(win.windowTitle(), "Veltro 1.0 - rung.trv");
    }
    MainWindow again(settings.path());
    // The file was opened twice in the first window but is still listed once.
    EXPECT_EQ(Visible_Recent(again), QStringList{"&1 rung.trv"});
    again.fileExtras()->recentActions().front()->trigger();
    EXPECT_EQ(again.windowTitle(), "Veltro 1.0 - rung.trv");
    EXPECT_GT(again.bench().c.k_top(), 0);
}

} // namespace
} // namespace veltro
