// A press whose handler opens a modal box never gets its release: the box
// takes it. Driven through the window system, as a real mouse is.

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "editor/plane_view.h"
#include "modal_closer.h"
#include "sim/simulation.h"
#include "support/circuit_builder.h"

namespace veltro {
namespace {

class LostRelease : public ::testing::Test {
  protected:
    QTemporaryDir settings;
    MainWindow win{settings.path()};
    Workbench& w = win.bench();
    test::CircuitBuilder b{w};
    int s1 = 0, k1 = 0, k2 = 0, s2 = 0, h1 = 0;

    // Reversing motor: K2 pulls in at once, so pressing S1 (for K1) shorts
    // the drive. S2 lights H1 on a rung of its own.
    void SetUp() override {
        win.resize(800, 600);
        win.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&win));
        s1 = b.component(kStartButton, 6, 4, "S1");
        k1 = b.component(kContactor, 18, 4, "K1");
        k2 = b.component(kContactor, 18, 8, "K2");
        s2 = b.component(kStartButton, 6, 12, "S2");
        h1 = b.component(kLamp, 18, 12, "H1");
        Rung(s1, k1);
        b.connect(b.left(k2), b.leftRail());
        b.connect(b.right(k2), b.rightRail());
        Rung(s2, h1);
        w.motor.motor_type = 3;
        w.motor.motor_k_label = {"K1", "K2", ""};
        win.syncFromCore();
    }
    void Rung(int first, int second) {
        b.connect(b.left(first), b.leftRail());
        b.connect(b.right(first), b.left(second));
        b.connect(b.right(second), b.rightRail());
    }
    // Window coordinates of the middle of a component's image.
    QPoint At(int comp) {
        const ImageCtl& img = w.c.k[comp];
        QPointF px = win.view()->unitsToPixels(img.Left + img.Width / 2, img.Top + img.Height / 2);
        return win.view()->mapTo(&win, px.toPoint());
    }
    void Run() {
        win.toolbarAction(kTbRun)->trigger();
        ASSERT_EQ(w.running, -1);
    }
};

TEST_F(LostRelease, APressThatFaultsDoesNotStealTheNextPress) {
    Run();
    test::ModalCloser closer;
    // The user lets go while the fault box is up: the box takes the release.
    closer.on_box = [&] { QTest::mouseRelease(win.windowHandle(), Qt::LeftButton, {}, At(s1)); };
    QTest::mousePress(win.windowHandle(), Qt::LeftButton, {}, At(s1));
    ASSERT_EQ(closer.texts, QStringList{"Error: Short circuit in motor drive."});
    ASSERT_EQ(w.running, 0);

    Run();
    QTest::mousePress(win.windowHandle(), Qt::LeftButton, {}, At(s2));
    EXPECT_EQ(w.running, -1) << "the press went to S1 again";
    EXPECT_EQ(w.c.k_info[static_cast<std::size_t>(h1)].state, -1);
    EXPECT_EQ(w.c.k_info[static_cast<std::size_t>(s1)].state, 0);
    QTest::mouseRelease(win.windowHandle(), Qt::LeftButton, {}, At(s2));
    EXPECT_EQ(w.c.k_info[static_cast<std::size_t>(s2)].state, 0);
    EXPECT_EQ(closer.texts.size(), 1);
}

TEST_F(LostRelease, AContactorWhosePressFaultedIsNotPulledInByTheNextClick) {
    // Once K2 has pulled in, pulling K1 in by hand is the fault.
    Run();
    Update_Action(w);
    test::ModalCloser closer;
    closer.on_box = [&] { QTest::mouseRelease(win.windowHandle(), Qt::LeftButton, {}, At(k1)); };
    QTest::mousePress(win.windowHandle(), Qt::LeftButton, {}, At(k1));
    ASSERT_EQ(closer.texts.size(), 1);
    ASSERT_EQ(w.running, 0);

    Run();
    QTest::mousePress(win.windowHandle(), Qt::LeftButton, {}, At(s2));
    EXPECT_EQ(w.c.k_info[static_cast<std::size_t>(k1)].forced, 0) << "K1 pulled in by hand";
    EXPECT_EQ(w.c.k_info[static_cast<std::size_t>(s2)].state, -1);
    QTest::mouseRelease(win.windowHandle(), Qt::LeftButton, {}, At(s2));
    EXPECT_EQ(w.running, -1);
}

} // namespace
} // namespace veltro
