#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "editor/plane_view.h"
#include "event_helpers.h"
#include "modal_closer.h"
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

// A fault box shows the fixed text with its plain sentence, and the part it
// concerns is scrolled into view and outlined behind the box and after it,
// until the next click on the drawing.
TEST(RunOnScreen, AFaultBoxPointsAtThePartItConcerns) {
    QTemporaryDir settings;
    MainWindow win(settings.path());
    win.resize(700, 500);
    win.show();
    Workbench& w = win.bench();
    test::CircuitBuilder b(w);
    int lamp = b.component(kLamp, 80, 80, "H1"); // far outside the view, not wired
    win.syncFromCore();
    PlaneView* view = win.view();
    const QColor outline(255, 96, 0);
    auto outlined = [&] {
        // The frame round the lamp's image, half a unit outside its top edge.
        const ImageCtl& img = w.c.k[lamp];
        QPointF at = view->unitsToPixels(img.Left + img.Width / 2, img.Top - 0.4f);
        QImage shot = view->grab().toImage();
        if (!shot.rect().contains(at.toPoint())) return false;
        for (int dy = -2; dy <= 2; ++dy)
            if (shot.pixelColor(at.toPoint() + QPoint(0, dy)) == outline) return true;
        return false;
    };
    EXPECT_FALSE(outlined());

    test::ModalCloser closer;
    QString sentence;
    bool shown_behind = false;
    closer.on_box = [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            sentence = box->informativeText();
        shown_behind = outlined();
    };
    win.toolbarAction(kTbRun)->trigger();
    ASSERT_EQ(closer.texts, QStringList{"Error: There is short circuit."});
    EXPECT_EQ(sentence, "H1 is not wired: draw a wire from each of its terminals.");
    EXPECT_TRUE(shown_behind);
    EXPECT_TRUE(outlined());
    QPoint empty = view->unitsToPixels(static_cast<float>(w.ui.HScroll1.Value) + 2,
                                       static_cast<float>(w.ui.VScroll1.Value) + 2)
                       .toPoint();
    Mouse(view, QEvent::MouseButtonPress, empty);
    Mouse(view, QEvent::MouseButtonRelease, empty);
    EXPECT_FALSE(outlined());
}

} // namespace
} // namespace veltro
