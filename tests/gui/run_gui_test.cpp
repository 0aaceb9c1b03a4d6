/*
 * Runs a small circuit in a shown main window and checks it by the coil's state and by the colour
 * of a wire on screen. The circuit is built in the core, synced to the view, then run by the
 * toolbar action and real timer ticks.
 */
#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "editor/plane_view.h"
#include "event_helpers.h"
#include "support/circuit_builder.h"

namespace veltro {
namespace {

using test::Mouse;
using test::Wait;

TEST(RunOnScreen, PressingTheStartButtonLightsTheSealedInRungUntilStop) {
    QTemporaryDir settings;
    MainWindow win(settings.path());
    win.resize(800, 600);
    win.show();
    Workbench& w = win.bench();
    test::CircuitBuilder b(w);
    int start = b.component(kStartButton, 8, 4, "S1");
    int coil = b.component(kContactor, 18, 4, "K1");
    int seal = b.component(kOpenSwitch, 8, 8, "K1");
    b.connect(b.left(start), b.leftRail());
    b.connect(b.right(start), b.left(coil));
    b.connect(b.right(coil), b.rightRail());
    // The K1 contact sits on row 9 and is wired up to the rung at units 6 and 14, either side of
    // the button, so it bridges S1.
    b.wire(b.left(seal), {{6, 9}}, b.onWire(6, 5));
    b.wire(b.right(seal), {{14, 9}}, b.onWire(14, 5));
    win.syncFromCore();

    win.toolbarAction(kTbRun)->trigger();
    ASSERT_EQ(w.running, -1);
    PlaneView* view = win.view();
    QPointF button = view->unitsToPixels(9, 5);
    Mouse(view, QEvent::MouseButtonPress, button);
    Mouse(view, QEvent::MouseButtonRelease, button);
    Wait(350); // a few ticks of the real cycle timer
    // The button is already released, so only the K1 contact can be holding the coil.
    EXPECT_EQ(w.c.k_info[coil].state, -1);
    QPointF on_wire = view->unitsToPixels(24, 5); // between the coil and the right rail
    QImage shot = view->grab().toImage();
    EXPECT_EQ(shot.pixelColor(on_wire.toPoint()), QColor(255, 0, 255));

    win.toolbarAction(kTbRun)->trigger();
    ASSERT_EQ(w.running, 0);
    shot = view->grab().toImage();
    EXPECT_EQ(shot.pixelColor(on_wire.toPoint()), QColor(0, 0, 0));
    (void)seal;
}

} // namespace
} // namespace veltro
