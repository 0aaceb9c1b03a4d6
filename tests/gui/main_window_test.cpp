/*
 * Drives a real MainWindow through its toolbar, menus, drag events and close(), and checks what a
 * user would see: title, texts, pixels, scroll range and prompts. Each test gives the window its
 * own temporary settings directory. Changes made straight in bench() reach the window through
 * syncFromCore(), so a check on title or drawing follows that call. A modal box blocks the call
 * that raises it, so a ModalCloser has to be alive beforehand; it also collects the box texts.
 */
#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolBar>
#include <QUrl>
#include <cmath>
#include <gtest/gtest.h>

#include "app/document_commands.h"
#include "app/main_window.h"
#include "editor/plane_view.h"
#include "modal_closer.h"
#include "quit_reset.h"

namespace veltro {
namespace {

class MainWindowTest : public ::testing::Test {
  protected:
    // Belongs to the fixture, so the directory outlives every window in a test and a second window
    // can read what the first one stored.
    QTemporaryDir settings;
};

TEST_F(MainWindowTest, StartsUntitledInEnglishWithDeleteDisabled) {
    MainWindow win(settings.path());
    win.show();
    EXPECT_EQ(win.windowTitle(), "Veltro 1.0 - New File");
    EXPECT_FALSE(win.toolbarAction(kTbDelete)->isEnabled());
    EXPECT_TRUE(win.toolbarAction(kTbRun)->isEnabled());
    EXPECT_EQ(win.toolbarAction(kTbDelete)->toolTip(), "Delate");
    EXPECT_TRUE(win.toolbarAction(kTbMotor)->isCheckable());
    QStringList titles;
    for (QAction* a : win.menuBar()->actions())
        titles << a->text();
    EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&View", "&Run", "&Tools", "&Help"}));
    QStringList shortcuts;
    // Entries without a shortcut are skipped, so the expected list pins the order of the shortcuts
    // but not the number of entries in the menu.
    for (QAction* a : win.menuBar()->actions().front()->menu()->actions())
        if (!a->shortcut().isEmpty()) shortcuts << a->shortcut().toString();
    EXPECT_EQ(shortcuts, (QStringList{"Ctrl+N", "Ctrl+O", "Ctrl+S", "Ctrl+P", "Ctrl+Q"}));
}

TEST_F(MainWindowTest, TurkishIsStoredAndComesBackAtTheNextStart) {
    {
        // The block destroys this window before the next one is built, so the settings directory
        // carries the language over.
        MainWindow win(settings.path());
        QMenu* help = win.menuBar()->actions().back()->menu();
        QMenu* lang = nullptr;
        // The language menu is found as the Help entry that has a submenu, not by its text, which
        // changes with the language.
        for (QAction* a : help->actions())
            if (a->menu()) lang = a->menu();
        ASSERT_NE(lang, nullptr);
        lang->actions().at(1)->trigger();
        EXPECT_EQ(win.menuBar()->actions().front()->text(), "&Dosya");
        EXPECT_TRUE(lang->actions().at(1)->isChecked());
        EXPECT_FALSE(lang->actions().at(0)->isChecked());
    }
    MainWindow again(settings.path());
    EXPECT_EQ(again.windowTitle(), "Veltro 1.0 - Yeni Dosya");
    EXPECT_EQ(again.toolbarAction(kTbDelete)->toolTip(), "Sil");
}

TEST_F(MainWindowTest, ASegmentColouredMagentaInTheDataShowsMagentaWhereItLies) {
    MainWindow win(settings.path());
    win.resize(800, 600);
    win.show();
    Workbench& w = win.bench();
    int s = w.c.Load_Line();
    // The record must exist before l[s] is referenced and filled below.
    ASSERT_TRUE(w.c.Create_Line_Record(s));
    LineCtl& line = w.c.l[s];
    // A horizontal segment from (5, 8) to (20, 8). The sample at (12, 8) lies on it; the one at
    // (12, 12) is four units below, so a view tinted all over would fail.
    line = LineCtl{5, 8, 20, 8, colors::kMagenta, 2, LineStyle::Solid, true};
    win.syncFromCore();
    QImage img = win.view()->grab().toImage();
    QPointF mid = win.view()->unitsToPixels(12, 8);
    QColor at = img.pixelColor(mid.toPoint());
    EXPECT_EQ(at, QColor(255, 0, 255));
    QPointF off = win.view()->unitsToPixels(12, 12);
    EXPECT_NE(img.pixelColor(off.toPoint()), QColor(255, 0, 255));
    // The reference still points into the table, so this recolours the same segment; a stale
    // magenta pixel would show that the sync missed it.
    line.BorderColor = colors::kBlack;
    win.syncFromCore();
    img = win.view()->grab().toImage();
    EXPECT_EQ(img.pixelColor(mid.toPoint()), QColor(0, 0, 0));
}

TEST_F(MainWindowTest, CaptionFollowsTheUnsavedMark) {
    MainWindow win(settings.path());
    FileChanged(win.bench(), -1);
    win.syncFromCore();
    EXPECT_EQ(win.windowTitle(), "Veltro 1.0 - New File*");
    // Marking a changed document again must not add a second asterisk.
    FileChanged(win.bench(), -1);
    win.syncFromCore();
    EXPECT_EQ(win.windowTitle(), "Veltro 1.0 - New File*");
    FileChanged(win.bench(), 0);
    win.syncFromCore();
    EXPECT_EQ(win.windowTitle(), "Veltro 1.0 - New File");
}

} // namespace
} // namespace veltro

namespace veltro {
namespace {

TEST(MainWindowOpen, ACircuitNamedOnTheCommandLineOpensWithoutADialog) {
    QTemporaryDir settings;
    MainWindow win(settings.path());
    win.openPath(QStringLiteral(VELTRO_TEST_DATA "/rung.trv"));
    EXPECT_EQ(win.windowTitle(), "Veltro 1.0 - rung.trv");
    EXPECT_GT(win.bench().c.k_top(), 0);
    // Created only after the good open, so the single text counted below belongs to the refused
    // file.
    test::ModalCloser closer;
    win.openPath(QStringLiteral(VELTRO_TEST_DATA "/no-such-file.trv"));
    EXPECT_EQ(win.windowTitle(), "Veltro 1.0 - rung.trv"); // refused: the document stays
    ASSERT_EQ(closer.texts.size(), 1);
    EXPECT_TRUE(closer.texts[0].contains("no-such-file.trv")) << closer.texts[0].toStdString();
}

} // namespace
} // namespace veltro

namespace veltro {
namespace {

TEST(MainWindowZoom, ScrollRangeFollowsTheUnitsInView) {
    QTemporaryDir settings;
    MainWindow win(settings.path());
    win.resize(800, 600);
    win.show();
    // Lets the layout settle, since the expected range is computed from the view's actual width.
    QApplication::processEvents();
    const ScrollBar& h = win.bench().ui.HScroll1;
    // A unit is 10 pixels at zoom 1. A view 800 pixels wide would show 80 units, giving Max 103 -
    // 80 = 23; at zoom 2 it shows 40, giving 63. The tolerance of 1 absorbs rounding and the
    // integer halving.
    int units_wide = static_cast<int>(std::lround(win.view()->width() / 10.0));
    EXPECT_NEAR(h.Max, 103 - units_wide, 1);
    win.view()->setZoom(2.0);
    win.syncFromCore();
    EXPECT_NEAR(h.Max, 103 - units_wide / 2, 1);
}

} // namespace
} // namespace veltro

namespace veltro {
namespace {

// Drops one file on the window and lets the deferred open run.
void Drop(MainWindow& win, const QString& path) {
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    const QPoint at(200, 200);
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&win, &enter);
    // A refused drag gets no drop, as with a real drag.
    if (!enter.isAccepted()) return;
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&win, &drop);
    // The open, and any prompt it raises, runs in here, so a caller expecting a prompt needs its
    // ModalCloser before calling Drop.
    QApplication::processEvents();
}

TEST(MainWindowDrop, ADroppedCircuitOpensAfterTheSavePrompt) {
    QTemporaryDir settings;
    MainWindow win(settings.path());
    win.show();
    Drop(win, QStringLiteral(VELTRO_TEST_DATA "/README.md")); // not a circuit file
    EXPECT_EQ(win.windowTitle(), "Veltro 1.0 - New File");

    FileChanged(win.bench(), -1);
    {
        test::ModalCloser closer; // closes the prompt, which counts as Cancel
        Drop(win, QStringLiteral(VELTRO_TEST_DATA "/rung.trv"));
        ASSERT_EQ(closer.texts.size(), 1);
        EXPECT_EQ(closer.texts[0], "Do you want to save changes to \"New File\"");
    }
    EXPECT_EQ(win.windowTitle(), "Veltro 1.0 - New File*");

    // With the mark cleared no prompt is due, and no closer is alive to dismiss one.
    FileChanged(win.bench(), 0);
    Drop(win, QStringLiteral(VELTRO_TEST_DATA "/rung.trv"));
    EXPECT_EQ(win.windowTitle(), "Veltro 1.0 - rung.trv");
    EXPECT_GT(win.bench().c.k_top(), 0);
}

TEST(MainWindowDrop, ADragDuringARunIsRefused) {
    QTemporaryDir settings;
    MainWindow win(settings.path());
    win.show();
    win.toolbarAction(kTbRun)->trigger();
    ASSERT_EQ(win.bench().running, -1);
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(QStringLiteral(VELTRO_TEST_DATA "/rung.trv"))});
    // Same file, position and action as in Drop, where the drag is accepted, so the run is what
    // makes the difference.
    QDragEnterEvent enter(QPoint(200, 200), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&win, &enter);
    EXPECT_FALSE(enter.isAccepted());
}

} // namespace
} // namespace veltro

namespace veltro {
namespace {

// The close box asks about unsaved changes like Exit; the window stays on
// Cancel, and the program ends otherwise.
TEST(MainWindowClose, TheCloseBoxRunsExit) {
    QTemporaryDir settings;
    MainWindow win(settings.path());
    win.show();
    FileChanged(win.bench(), -1);
    {
        test::ModalCloser closer; // Cancel
        EXPECT_FALSE(win.close());
        EXPECT_EQ(closer.texts, QStringList{"Do you want to save changes to \"New File\""});
    }
    EXPECT_TRUE(win.isVisible());
    EXPECT_EQ(win.windowTitle(), "Veltro 1.0 - New File*");
    // The stored geometry serves as the sign that the exit went through: absent after Cancel,
    // present after the second close.
    QSettings stored(settings.path() + "/Veltro.conf", QSettings::IniFormat);
    EXPECT_FALSE(stored.contains("Window/Geometry"));

    FileChanged(win.bench(), 0);
    win.close();
    test::ClearQuit();
    // The object was opened before the second close, so it is brought up to date with the file
    // first.
    stored.sync();
    EXPECT_TRUE(stored.contains("Window/Geometry")) << "the program did not end";
}

} // namespace
} // namespace veltro
