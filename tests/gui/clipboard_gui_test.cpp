// Copy and paste on screen: the Edit menu's entries and keys, the drawing's
// context menu, and the clipboard between two windows under the program's
// own type, which text copied elsewhere never has.

#include <QAction>
#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <map>

#include "app/drawing_key.h"
#include "app/language.h"
#include "app/main_window.h"
#include "app/undo_commands.h"
#include "editor/lamp_colour.h"
#include "editor/plane_view.h"
#include "event_helpers.h"
#include "modal_closer.h"
#include "support/table_check.h"

namespace veltro {
namespace {

using test::Mouse;
using test::Wait;

// Shows real main windows, works them by keys and mouse events, and checks both what is on screen
// and what each window's Workbench holds. A fixture owns a window, turns drawing units into view
// pixels and sends key chords, while small helpers send hand-built mouse events to the view and
// read a popup menu's usable entries. The clipboard belongs to the whole process, so a drawing
// copied in one window can be pasted in a second, and text set by a test stands for another
// program's copy. Snapshots taken before and after show whether a drawing changed.
struct Window {
    // Declared before win because members are built in order: the folder must exist when win takes
    // its path, and it is removed only after win is gone.
    QTemporaryDir settings;
    MainWindow win{settings.path()};
    Window() {
        win.resize(900, 650);
        win.show();
        (void)QTest::qWaitForWindowExposed(&win);
        win.activateWindow();
        QApplication::setActiveWindow(&win);
    }
    QPointF px(float x, float y) const { return win.view()->unitsToPixels(x, y); }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::ControlModifier) {
        // With two windows open, the other one may be active, and a shortcut of window scope fires
        // only in the active window. Each key therefore claims activation first.
        win.activateWindow();
        QApplication::setActiveWindow(&win);
        QTest::keyClick(&win, k, m);
        Wait(10);
    }
};

TEST(ClipboardOnScreen, TheEditMenuHoldsTheEntriesWithKeysNothingElseUses) {
    Window a;
    QMenu* edit = a.win.menuBar()->actions().at(1)->menu();
    std::vector<std::pair<std::string, std::string>> shown;
    for (QAction* act : edit->actions())
        if (!act->isSeparator())
            shown.emplace_back(act->text().toStdString(),
                               act->shortcut().toString(QKeySequence::PortableText).toStdString());
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"&Undo", "Ctrl+Z"},      {"&Redo", "Ctrl+Shift+Z"}, {"Cu&t", "Ctrl+X"},
        {"&Copy", "Ctrl+C"},      {"&Paste", "Ctrl+V"},      {"&Duplicate", "Ctrl+D"},
        {"Select &All", "Ctrl+A"}};
    EXPECT_EQ(shown, expected);
    // Counts each key over all the window's actions, not just this menu's. Qt treats a key shared
    // by two enabled actions as ambiguous and triggers neither, so a second use would silently
    // break the entry.
    std::map<std::string, int> uses;
    for (QAction* act : a.win.findChildren<QAction*>())
        for (const QKeySequence& k : act->shortcuts())
            ++uses[k.toString(QKeySequence::PortableText).toStdString()];
    // A key nobody uses is created here with a count of 0, so a missing shortcut fails as well as
    // a doubled one.
    for (const char* k : {"Ctrl+X", "Ctrl+C", "Ctrl+V", "Ctrl+D"})
        EXPECT_EQ(uses[k], 1) << k;

    // Nothing marked: only Paste can act.
    EXPECT_FALSE(edit->actions().at(3)->isEnabled());
    // Paste is entry 4 of the expected list but 5 here, because actions() counts separators too.
    EXPECT_TRUE(edit->actions().at(5)->isEnabled());
    a.key(Qt::Key_A);
    EXPECT_TRUE(edit->actions().at(3)->isEnabled());
}

TEST(ClipboardOnScreen, ADrawingCopiedInOneWindowIsPastedInAnother) {
    Window a, b;
    a.win.openPath(QStringLiteral(VELTRO_TEST_DATA "/rung.trv"));
    a.key(Qt::Key_A);
    a.key(Qt::Key_C);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasFormat(QStringLiteral("application/x-veltro-circuit")));
    EXPECT_FALSE(data->hasText()) << "no other program is offered the text";

    Workbench& w = b.win.bench();
    const std::string empty = Snapshot_Text(w);
    PlaneView* view = b.win.view();
    // Half a unit inside S0's top-left cell. The copy is held by its first component, so setting
    // it down here puts S0 back at (6, 4) and lets the two drawings be compared as equal below.
    const QPointF s0 = b.px(6.5f, 4.5f); // S0 lies at (6, 4) and comes first
    Mouse(view, QEvent::MouseMove, s0);
    b.key(Qt::Key_V);
    ASSERT_TRUE(w.ed.paste.on);
    // Entry 0 is Undo, which must be off while the pasted copy still follows the pointer.
    EXPECT_FALSE(b.win.menuBar()->actions().at(1)->menu()->actions().at(0)->isEnabled());
    // The modifier is spelled out because key() holds Ctrl by default. Escape drops the copy and
    // must leave no trace in the drawing.
    b.key(Qt::Key_Escape, Qt::NoModifier);
    EXPECT_FALSE(w.ed.paste.on);
    EXPECT_EQ(Snapshot_Text(w), empty);

    b.key(Qt::Key_V);
    ASSERT_TRUE(w.ed.paste.on);
    Mouse(view, QEvent::MouseMove, s0 + QPointF(1, 1));
    Mouse(view, QEvent::MouseButtonPress, s0);
    Mouse(view, QEvent::MouseButtonRelease, s0);
    Wait(20);
    EXPECT_FALSE(w.ed.paste.on);
    EXPECT_EQ(test::Faults_Text(w), "");
    EXPECT_TRUE(Same_Drawing(Snapshot_Data(w), Snapshot_Data(a.win.bench())));
    b.key(Qt::Key_Z);
    EXPECT_EQ(Snapshot_Text(w), empty) << "the paste is one step";
}

TEST(ClipboardOnScreen, TextCopiedByAnotherProgramIsNoDrawing) {
    Window a;
    QGuiApplication::clipboard()->setText(QStringLiteral("\"-\",\"a circuit, surely\"\r\n"));
    // Must exist before the paste: the refusal is a modal box, which would hold up the test until
    // something closes it.
    test::ModalCloser closer;
    const std::string before = Snapshot_Text(a.win.bench());
    a.key(Qt::Key_V);
    Wait(50);
    ASSERT_EQ(closer.texts.size(), 1);
    EXPECT_TRUE(closer.texts[0].contains(QStringLiteral("no part of a drawing")));
    EXPECT_FALSE(a.win.bench().ed.paste.on);
    EXPECT_EQ(Snapshot_Text(a.win.bench()), before);
}

// The pointer moved with no button held.
void Hover(QWidget* view, QPointF at) {
    QMouseEvent e(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(view, &e);
}

// Sends one half of a right click, so a test can stop after the press. Qt reports the buttons
// still down after the event, hence the right button on a press and none on a release.
void Right(QWidget* view, QEvent::Type type, QPointF at) {
    QMouseEvent e(type, at, view->mapToGlobal(at), Qt::RightButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::RightButton,
                  Qt::NoModifier);
    QApplication::sendEvent(view, &e);
    Wait(20);
}

// The entries a user can pick, in their order.
std::vector<std::string> Entries(const QMenu* menu) {
    std::vector<std::string> entries;
    for (QAction* act : menu->actions())
        if (!act->isSeparator() && act->isVisible() && act->isEnabled())
            entries.push_back(act->text().toStdString());
    return entries;
}

TEST(ClipboardOnScreen, ARightPressOnAMarkedComponentOffersTheEditCommands) {
    Window a;
    a.win.openPath(QStringLiteral(VELTRO_TEST_DATA "/rung.trv"));
    a.key(Qt::Key_A);
    Right(a.win.view(), QEvent::MouseButtonPress, a.px(13, 5));
    // The menu opens on the press alone and is still up when Right returns, so the test can read
    // it and close it itself.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Entries(menu),
              (std::vector<std::string>{"Cu&t", "&Copy", "&Paste", "&Duplicate", "Select &All"}));
    menu->close();
    EXPECT_EQ(a.win.bench().c.k[2].BorderStyle, 1) << "the marks stay for the menu";
    // The view was sent no release for this press, so the button must not be left counted as held
    // once the menu has taken over.
    EXPECT_EQ(a.win.bench().ed.buttons_held, 0);
}

// An unmarked lamp's right click opens its colour panel; a marked lamp's
// opens the menu, whose first entry opens the same panel for that lamp.
TEST(ClipboardOnScreen, TheColourPanelOfALampIsOnItsRightClickOrInTheMenuWhenMarked) {
    Window a;
    a.win.openPath(QStringLiteral(VELTRO_TEST_DATA "/lamps_motor.trv"));
    Workbench& w = a.win.bench();
    PlaneView* view = a.win.view();
    const int h2 = 7; // the lamp at (14, 6)
    // The index follows from the order of components in the data file; this stops the test if that
    // order changes.
    ASSERT_EQ(w.c.k_info[h2].k_type, kLamp);
    const QPointF lamp = a.px(15, 7);
    Right(view, QEvent::MouseButtonPress, lamp);
    Right(view, QEvent::MouseButtonRelease, lamp);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(w.ed.Color_panel.Visible);
    EXPECT_EQ(w.ed.hot_k, h2);
    Hover(view, a.px(25, 25)); // off the panel: it closes
    ASSERT_FALSE(w.ed.Color_panel.Visible);

    for (int lang : {0, 1}) {
        SCOPED_TRACE(lang);
        pChangeLang(w, lang);
        // The language was changed in the Workbench, so the window has to take it over before its
        // menu texts are read.
        a.win.syncFromCore();
        // Marks everything, the lamp included, so the same press that opened the panel above now
        // opens the menu.
        a.key(Qt::Key_A);
        Right(view, QEvent::MouseButtonPress, lamp);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        EXPECT_FALSE(w.ed.Color_panel.Visible);
        const std::vector<std::string> entries = Entries(menu);
        ASSERT_FALSE(entries.empty());
        EXPECT_EQ(entries.front(), lang == 0 ? "&Lamp Colour..." : "&Lamba Rengi...");
        // Chosen where the entry lies, the panel opens under the pointer, or
        // the first move would close it.
        const QPointF chosen = a.px(17.5f, 8);
        QCursor::setPos(view->mapToGlobal(chosen.toPoint()));
        menu->actions().front()->trigger();
        menu->close();
        Wait(20);
        EXPECT_TRUE(w.ed.Color_panel.Visible);
        EXPECT_NE(Color_Panel_Hit(w.ed.Color_panel, 17.5f, 8), kColorPanelOutside);
        EXPECT_EQ(w.ed.hot_k, h2) << "the panel chooses for the lamp pressed";
        EXPECT_EQ(w.c.k[h2].BorderStyle, 1) << "the marks stay";
        // Far from the panel in both rounds: y is 20 for language 0 and 22 for language 1.
        Hover(view, a.px(24, 20 + 2 * static_cast<float>(lang)));
        EXPECT_FALSE(w.ed.Color_panel.Visible);
    }
    // On a marked coil the entry is not offered.
    Right(view, QEvent::MouseButtonPress, a.px(7, 3));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    // The loop left the language at 1 and everything marked, so the first entry is Cut in Turkish,
    // with no lamp entry before it.
    EXPECT_EQ(Entries(menu).front(), "&Kes");
    menu->close();
}

} // namespace
} // namespace veltro
