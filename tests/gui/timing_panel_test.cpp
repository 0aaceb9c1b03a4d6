// The timing diagram panel with real events, on the star-delta lesson: it
// follows the run, a drag while paused shows the drawing as it was then and
// leaving the panel brings the present back; after Stop an edit ends the
// replay; the diagram exports as SVG and PNG.

#include <QAction>
#include <QDockWidget>
#include <QFile>
#include <QImage>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "app/document_commands.h"
#include "app/main_window.h"
#include "app/status_text.h"
#include "app/timing_panel.h"
#include "event_helpers.h"
#include "sim/run_session.h"
#include "support/bench_fixture.h"

namespace veltro {
namespace {

using test::Mouse;
using test::Named;

// What the drawing shows: the magenta segments and every picture.
struct Look {
    std::vector<int> magenta, picture;
    friend bool operator==(const Look&, const Look&) = default;
};

// Copies the visible state into plain vectors, so a Look stays as it was while the run goes on and
// can be compared later.
Look Look_Of(const Workbench& w) {
    Look l;
    for (int s = 1; s <= w.c.line_top(); ++s)
        if (w.c.line_in_use(s) && w.c.l[s].BorderColor == colors::kMagenta) l.magenta.push_back(s);
    for (int i = 1; i <= w.c.k_top(); ++i)
        l.picture.push_back(w.c.k.exists(i) ? w.c.k[i].Picture : -1);
    return l;
}

struct StarDeltaOnScreen : ::testing::Test {
    // Declared before win so that the folder exists when the window is built with its path, and is
    // removed after the window is gone.
    QTemporaryDir settings;
    MainWindow win{settings.path()};
    Workbench& w = win.bench();
    TimingPanel* panel = nullptr;
    // live[t] is the look after t ticks. Entry 0 is taken after the button press and before the
    // first tick, so 70 ticks give 71 entries.
    std::vector<Look> live; // after every tick

    void SetUp() override {
        win.resize(1100, 750);
        // A true result means the file could not be loaded, hence ASSERT_FALSE.
        ASSERT_FALSE(Load_Circuit_File(w, std::string(VELTRO_EXAMPLES) + "/star-delta.trv"));
        // The bench was filled directly, past the window, so the window has to be brought up to
        // date before it is shown.
        win.syncFromCore();
        win.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&win));
        panel = win.timingPanel();
        panel->panelAction()->trigger();
        ASSERT_TRUE(panel->panel()->isVisible());
        win.toolbarAction(kTbRun)->trigger();
        // running is -1 during a run and 0 after Stop.
        ASSERT_EQ(w.running, -1);
        const int s1 = Named(w, "S1", kStartButton);
        Run_Press(w, s1, 1);
        Run_Release(w, s1, 1);
        live.push_back(Look_Of(w));
        for (int t = 0; t < 70; ++t) {
            Clock_Tick(w);
            live.push_back(Look_Of(w));
        }
        win.syncFromCore();
    }
    // Aims at the middle of the tick's column; on its border, rounding could pick the neighbouring
    // tick.
    QPointF at(long tick) const {
        return {X_Of(panel->view(), static_cast<double>(tick) + 0.5), 40.0};
    }
    QString status() const { return win.statusLine()->text(); }
};

TEST_F(StarDeltaOnScreen, TheDiagramFollowsTheRunAndADragWhilePausedShowsThatMoment) {
    // One past the last tick: the diagram holds ticks 0 to 70.
    EXPECT_EQ(panel->diagram().end(), 71);
    EXPECT_EQ(panel->diagram().lanes().size(), 7u);
    QWidget* diagram = panel->diagramView();
    // While the run goes on nothing is replayed.
    Mouse(diagram, QEvent::MouseButtonPress, at(20));
    EXPECT_FALSE(w.sim.session.replay.shown);
    Mouse(diagram, QEvent::MouseButtonRelease, at(20));

    QTest::keyClick(&win, Qt::Key_F6);
    ASSERT_TRUE(w.sim.session.paused);
    const Look present = Look_Of(w);
    // The first moment comes from the press, the others from moves with the button held. They jump
    // ahead, go on by a single tick and then jump back, so replay must work in both directions.
    for (long t : {20L, 52L, 53L, 10L}) {
        Mouse(diagram, t == 20 ? QEvent::MouseButtonPress : QEvent::MouseMove, at(t));
        ASSERT_TRUE(w.sim.session.replay.shown) << t;
        EXPECT_EQ(w.sim.session.replay.tick, t);
        EXPECT_TRUE(Look_Of(w) == live[static_cast<std::size_t>(t)]) << "at tick " << t;
    }
    // The drag ended at tick 10, which the status line gives as 1.0 s, a tenth of a second per
    // tick.
    EXPECT_TRUE(status().contains(QStringLiteral("Showing the run at 1.0 s")))
        << status().toStdString();
    Mouse(diagram, QEvent::MouseButtonRelease, at(10));
    EXPECT_TRUE(w.sim.session.replay.shown) << "the moment stays while the pointer is on it";
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(diagram, &leave);
    EXPECT_FALSE(w.sim.session.replay.shown);
    EXPECT_TRUE(Look_Of(w) == present);
    EXPECT_FALSE(status().contains(QStringLiteral("Showing")));

    // A step brings back the present before it runs.
    Mouse(diagram, QEvent::MouseButtonPress, at(5));
    Mouse(diagram, QEvent::MouseButtonRelease, at(5));
    ASSERT_TRUE(w.sim.session.replay.shown);
    QTest::keyClick(&win, Qt::Key_F7);
    EXPECT_FALSE(w.sim.session.replay.shown);
    // The 70 ticks of SetUp and this one step. Had the step run on from the replayed tick 5, the
    // count would not be 71.
    EXPECT_EQ(w.sim.session.ticks, 71);
}

TEST_F(StarDeltaOnScreen, AfterStopAMomentShowsUntilTheDrawingChanges) {
    win.toolbarAction(kTbRun)->trigger(); // Stop
    ASSERT_EQ(w.running, 0);
    QWidget* diagram = panel->diagramView();
    Mouse(diagram, QEvent::MouseButtonPress, at(60));
    ASSERT_TRUE(w.sim.session.replay.shown);
    // Stop changes the live drawing, yet the recorded moment must still match what was seen during
    // the run.
    EXPECT_TRUE(Look_Of(w) == live[60]);
    Mouse(diagram, QEvent::MouseButtonRelease, at(60));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(diagram, &leave);
    // Any change of the drawing ends the replays of that run.
    w.history.checkpoint(CircuitFileData{});
    win.syncFromCore();
    // The same press as before, which showed tick 60 until the change.
    Mouse(diagram, QEvent::MouseButtonPress, at(60));
    EXPECT_FALSE(w.sim.session.replay.shown);
    Mouse(diagram, QEvent::MouseButtonRelease, at(60));
}

TEST_F(StarDeltaOnScreen, TheDiagramExportsAsSvgAndPng) {
    QTemporaryDir out;
    const QString svg = out.filePath(QStringLiteral("t.svg")),
                  png = out.filePath(QStringLiteral("t.png"));
    ASSERT_TRUE(panel->exportTo(svg));
    ASSERT_TRUE(panel->exportTo(png));
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("<svg"));
    // The device name has to be found as text in the file, not merely as drawn outlines.
    EXPECT_TRUE(text.contains("K3"));
    const QImage image(png);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.height(), Timing_Height(panel->diagram()));
    // More than two pixels for each of the 71 ticks.
    EXPECT_GT(image.width(), 71 * 2);
}

} // namespace
} // namespace veltro
