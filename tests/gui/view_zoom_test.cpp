// View > Zoom In, Zoom Out, Actual Size and Fit Drawing, their keys, and the
// window's size, place, maximised state and zoom between runs.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include "app/document_commands.h"
#include "app/main_window.h"
#include "editor/plane_view.h"
#include "editor/zoom_steps.h"
#include "quit_reset.h"
#include "support/circuit_builder.h"

namespace veltro {
namespace {

// File 0, Edit 1, View 2, Run 3, Help 4.
QMenu* Menu(MainWindow& win, int i) {
    // Menus are looked up by position, not by text, so the lookup still works after a change of
    // language. The entry must carry a submenu, else the result is null.
    return win.menuBar()->actions().at(i)->menu();
}

// Leaves by the File menu's last entry, again by position. The reset has to follow the trigger,
// because the test process goes on and opens further windows.
void Exit(MainWindow& win) {
    Menu(win, 0)->actions().back()->trigger(); // File > Exit, nothing unsaved
    test::ClearQuit();
}

TEST(ViewZoomMenu, ListsTheZoomCommandsWithTheirKeysInBothLanguages) {
    QTemporaryDir settings;
    MainWindow win(settings.path());
    // Reads the menu anew at each call, so one lambda serves before and after the language change.
    // A separator has neither text nor key and comes out as an empty string, which pins the
    // grouping too.
    auto texts = [&] {
        QStringList t;
        for (QAction* a : Menu(win, 2)->actions())
            t << a->text() + (a->shortcut().isEmpty() ? "" : " " + a->shortcut().toString());
        return t;
    };
    // The order matters beyond this test: the tests below trigger entry 2 as Zoom In and entry 5
    // as Fit Drawing.
    EXPECT_EQ(texts(),
              (QStringList{"&Motor Circuit", "", "Zoom &In Ctrl++", "Zoom &Out Ctrl+-",
                           "&Actual Size Ctrl+0", "&Fit Drawing Ctrl+9", "", "&Rung Numbers",
                           "&Cross-References", "&Terminal Markings", "", "&Event Log",
                           "Timing &Diagram", "", "Co&lours", "&Board Mode"}));
    // The language list is the Help entry that has a submenu; its second entry is picked by
    // position.
    for (QAction* a : win.menuBar()->actions().back()->menu()->actions()) // Help
        if (a->menu()) a->menu()->actions().at(1)->trigger();             // Turkish
    // Only words and mnemonic letters differ here; the order, the separators and the keys must
    // stay as in English.
    EXPECT_EQ(
        texts(),
        (QStringList{"&Motor Devresi", "", "&Yakınlaştır Ctrl++", "&Uzaklaştır Ctrl+-",
                     "&Gerçek Boyut Ctrl+0", "Çizimi &Sığdır Ctrl+9", "", "&Basamak Numaraları",
                     "Ç&apraz Başvurular", "Bağlantı Ucu &İşaretleri", "", "&Olay Günlüğü",
                     "&Zamanlama Diyagramı", "", "&Renkler", "&Tahta Modu"}));
}

// Zooming changes nothing of the circuit, so its keys work during a run too,
// while the document's keys do nothing then.
TEST(ViewZoomMenu, KeysThroughTheWindowZoomInEveryModeAndDocumentKeysWaitForStop) {
    QTemporaryDir settings;
    MainWindow win(settings.path());
    win.show();
    win.activateWindow();
    // Qt matches a window's shortcuts only while that window is active, so being exposed is not
    // enough here.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&win));
    // Keys go to the native window handle rather than to a widget, so they pass through Qt's
    // shortcut matching as typed keys do.
    QWindow* handle = win.windowHandle();
    // The menu shows Ctrl++, yet on many layouts plus is the shifted equals key, so Ctrl+= has to
    // zoom in as well.
    QTest::keyClick(handle, Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(win.view()->zoom(), 1.2);
    win.toolbarAction(kTbRun)->trigger();
    ASSERT_EQ(win.bench().running, -1);
    FileChanged(win.bench(), -1); // New, Open and Exit would ask first
    // Taken after the change mark is set, so a difference later can only come from the keys.
    const QString title = win.windowTitle();
    for (Qt::Key key : {Qt::Key_N, Qt::Key_O, Qt::Key_S, Qt::Key_P})
        QTest::keyClick(handle, key, Qt::ControlModifier);
    // A question or file dialog would show up as a modal widget; the title and the running state
    // catch a command that acted without asking.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(win.windowTitle(), title);
    EXPECT_EQ(win.bench().running, -1);
    // Two steps down from 1.2 end at 0.8, which leaves Ctrl+0 something to change.
    QTest::keyClick(handle, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(handle, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(win.view()->zoom(), 0.8);
    QTest::keyClick(handle, Qt::Key_0, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(win.view()->zoom(), 1.0);
}

TEST(ViewZoomMenu, FitDrawingShowsAllOfItAtTheLargestStepThatFits) {
    QTemporaryDir settings;
    MainWindow win(settings.path());
    win.resize(800, 600);
    win.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&win));
    test::CircuitBuilder b(win.bench());
    struct Case {
        int left, top; // of a lamp far out on the surface
    };
    // Both passes use the same window, so the first lamp is still there in the second. The new
    // lamp at 75, 70 lies beyond it both ways, and its far corner can stand for the drawing's
    // extent.
    for (Case c : {Case{40, 10}, Case{75, 70}}) {
        SCOPED_TRACE(c.left);
        int lamp = b.component(kLamp, c.left, c.top, "H" + std::to_string(c.left));
        win.syncFromCore();
        Menu(win, 2)->actions().at(5)->trigger(); // Fit Drawing
        PlaneView* view = win.view();
        const QRectF shown = view->rect();
        const ImageCtl& img = win.bench().c.k[lamp];
        EXPECT_TRUE(
            shown.contains(view->unitsToPixels(img.Left + img.Width, img.Top + img.Height)));
        EXPECT_TRUE(shown.contains(view->unitsToPixels(3, 1))); // the left rail's top
        // Pixels per unit at the next larger step, to show that the chosen one is the largest that
        // fits.
        const double ppu = Zoom_In(view->zoom()) * PlaneView::kBasePxPerUnit;
        // From the rail's top at 3, 1 to the lamp's far corner, plus two units of margin. A lamp
        // with Left 40 and Top 10 gives 39 plus its width by 11 plus its height.
        const double wide = img.Left + img.Width - 3 + 2, high = img.Top + img.Height - 1 + 2;
        // Overflow in one direction is enough, since a fit needs both.
        EXPECT_TRUE(wide * ppu > view->width() || high * ppu > view->height())
            << "one step closer would fit too: " << view->zoom();
    }
}

TEST(WindowPlacement, SizePlaceMaximisedAndZoomComeBackAtTheNextStart) {
    QTemporaryDir settings;
    {
        // The three windows share one settings folder, and the scopes destroy each window before
        // the next one reads it.
        MainWindow first(settings.path());
        // Nothing stored yet: the whole tool bar shows, unless the screen is
        // narrower than it.
        const QRect avail = first.screen()->availableGeometry();
        EXPECT_EQ(first.height(), std::min(515, avail.height()));
        EXPECT_LE(first.width(), avail.width());
        first.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&first));
        // Qt's own name for the button that a tool bar shows when its entries do not all fit.
        QWidget* more = first.toolbar()->findChild<QWidget*>("qt_toolbar_ext_button");
        ASSERT_NE(more, nullptr);
        EXPECT_TRUE(!more->isVisible() || first.width() == avail.width());
        first.setGeometry(30, 20, 760, 540);
        // Lets the new geometry reach the window before it exits.
        QApplication::processEvents();
        Menu(first, 2)->actions().at(2)->trigger(); // Zoom In, twice
        Menu(first, 2)->actions().at(2)->trigger();
        Exit(first);
    }
    {
        MainWindow second(settings.path());
        // Checked before any show(), so the constructor alone must have restored the geometry and
        // the zoom; two steps up are 1.5.
        EXPECT_EQ(second.geometry(), QRect(30, 20, 760, 540));
        EXPECT_DOUBLE_EQ(second.view()->zoom(), 1.5);
        second.showMaximized();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
        Exit(second);
    }
    MainWindow third(settings.path());
    // This window is never shown either: the maximised state has to be set by the constructor.
    EXPECT_TRUE(third.windowState() & Qt::WindowMaximized);
}

} // namespace
} // namespace veltro
