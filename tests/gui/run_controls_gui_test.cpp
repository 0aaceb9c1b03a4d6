// Pause, Step and the event log with real events: the run is paused with F6,
// a press waits for the step, F7 steps it, and the log tells what happened;
// Ctrl held over a coil shows why it is on or off and outlines the part.

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "app/app_texts.h"
#include "app/document_commands.h"
#include "app/language.h"
#include "app/main_window.h"
#include "app/run_controls.h"
#include "app/timing_panel.h"
#include "editor/plane_view.h"
#include "event_helpers.h"
#include "sim/run_session.h"
#include "sim/run_texts.h"
#include "support/bench_fixture.h"

namespace veltro {
namespace {

using test::Mouse;
using test::Named;

QStringList Rows(QListView* list) {
    QStringList rows;
    for (int r = 0; r < list->model()->rowCount(); ++r)
        rows << list->model()->index(r, 0).data().toString();
    return rows;
}

QPointF Centre(const MainWindow& win, int k) {
    const ImageCtl& img = const_cast<MainWindow&>(win).bench().c.k[k];
    return win.view()->unitsToPixels(img.Left + img.Width / 2, img.Top + img.Height / 2);
}

TEST(RunControlsOnScreen, PauseTwoStepsAndTheLogTellsThePressAndWhatFollowed) {
    QTemporaryDir settings;
    MainWindow win(settings.path());
    win.resize(1000, 650);
    Workbench& w = win.bench();
    ASSERT_FALSE(Load_Circuit_File(w, std::string(VELTRO_EXAMPLES) + "/seal-in.trv"));
    win.syncFromCore();
    win.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&win));
    RunControls* run = win.runControls();
    EXPECT_FALSE(run->pauseAction()->isEnabled()) << "no run to pause";

    win.toolbarAction(kTbRun)->trigger();
    ASSERT_EQ(w.running, -1);
    run->logAction()->trigger();
    EXPECT_TRUE(run->logPanel()->isVisible());
    QTest::keyClick(&win, Qt::Key_F6);
    ASSERT_TRUE(w.sim.session.paused);
    EXPECT_EQ(run->pauseAction()->text(), "&Resume");
    EXPECT_TRUE(run->stepAction()->isEnabled());
    const long ticks = w.sim.session.ticks;

    // A click on S1 while paused waits for the step.
    const int s1 = Named(w, "S1", kStartButton), k1 = Named(w, "K1", kContactor);
    Mouse(win.view(), QEvent::MouseButtonPress, Centre(win, s1));
    Mouse(win.view(), QEvent::MouseButtonRelease, Centre(win, s1));
    EXPECT_EQ(w.c.k_info[static_cast<std::size_t>(k1)].state, 0);
    QTest::keyClick(&win, Qt::Key_F7);
    QTest::keyClick(&win, Qt::Key_F7);
    EXPECT_EQ(w.sim.session.ticks, ticks + 2);
    EXPECT_EQ(w.c.k_info[static_cast<std::size_t>(k1)].state, -1);
    const QString at = QString::fromStdString(Run_Time_Text(ticks, 0));
    EXPECT_EQ(Rows(run->logView()), (QStringList{at + "  S1 is pressed", at + "  K1 pulls in",
                                                 at + "  K1 normally open contact, rung 2, closes",
                                                 at + "  K1 normally open contact, rung 3, closes",
                                                 at + "  S1 is released", at + "  H1 lights"}));

    // Ctrl held over the coil: the note says why it is on and outlines its way.
    const QPointF coil = Centre(win, k1);
    QMouseEvent move(QEvent::MouseMove, coil, win.view()->mapToGlobal(coil), Qt::NoButton,
                     Qt::NoButton, Qt::ControlModifier);
    QApplication::sendEvent(win.view(), &move);
    EXPECT_TRUE(run->whyNote()->isVisible());
    EXPECT_EQ(run->whyNote()->text(), "K1 is on: fed through S0, K1.");
    EXPECT_FALSE(w.c.outline.components.empty());
    QKeyEvent let_go(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
    QApplication::sendEvent(&win, &let_go);
    EXPECT_FALSE(run->whyNote()->isVisible());
    EXPECT_TRUE(w.c.outline.components.empty());

    // A click on a line of the log outlines its component.
    run->logView()->clicked(run->logView()->model()->index(1, 0));
    EXPECT_EQ(w.c.outline.components, std::vector<int>{k1});

    QTest::keyClick(&win, Qt::Key_F6);
    EXPECT_FALSE(w.sim.session.paused);
    EXPECT_FALSE(run->stepAction()->isEnabled());
    win.toolbarAction(kTbRun)->trigger();
    EXPECT_EQ(Rows(run->logView()).back(),
              QString::fromStdString(Run_Time_Text(w.sim.session.ticks, 0)) + "  The run stops");
}

// The panels are built when first opened: opened in the middle of a run in
// Turkish, they show everything that came before, in Turkish, and the log is
// at its newest line.
TEST(RunControlsOnScreen, PanelsOpenedLateShowTheRunSoFarInTheWindowsLanguage) {
    QTemporaryDir settings;
    MainWindow win(settings.path());
    win.resize(1000, 650);
    Workbench& w = win.bench();
    ASSERT_FALSE(Load_Circuit_File(w, std::string(VELTRO_EXAMPLES) + "/seal-in.trv"));
    pChangeLang(w, 1);
    win.syncFromCore();
    win.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&win));
    RunControls* run = win.runControls();
    TimingPanel* timing = win.timingPanel();
    win.toolbarAction(kTbRun)->trigger();
    ASSERT_EQ(w.running, -1);
    const int s1 = Named(w, "S1", kStartButton);
    for (int n = 0; n < 40; ++n) { // the log outgrows its panel
        Run_Press(w, s1, 1);
        Clock_Tick(w);
        Run_Release(w, s1, 1);
        Clock_Tick(w);
    }
    win.syncFromCore();
    ASSERT_GT(w.run_log.lines().size(), 40u);

    run->logAction()->trigger();
    ASSERT_TRUE(run->logPanel()->isVisible());
    QApplication::processEvents();
    EXPECT_EQ(run->logPanel()->windowTitle(),
              QString::fromStdString(App_Text(AppText::LogTitle, 1)));
    const QStringList rows = Rows(run->logView());
    ASSERT_EQ(rows.size(), static_cast<int>(w.run_log.lines().size()));
    EXPECT_EQ(rows.back(), QString::fromStdString(Run_Time_Text(w.run_log.lines().back().tick, 1) +
                                                  "  " + w.run_log.lines().back().text));
    const QScrollBar* bar = run->logView()->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());

    timing->panelAction()->trigger();
    ASSERT_TRUE(timing->panel()->isVisible());
    EXPECT_EQ(timing->panel()->windowTitle(),
              QString::fromStdString(App_Text(AppText::TimingTitle, 1)));
    EXPECT_EQ(timing->diagram().end(),
              w.sim.session.ticks + 1); // the moment before the first tick too
    EXPECT_FALSE(timing->diagram().lanes().empty());

    // Closed and opened again, each panel is the one it was.
    QDockWidget* log_panel = run->logPanel();
    run->logAction()->trigger();
    EXPECT_FALSE(log_panel->isVisible());
    run->logAction()->trigger();
    EXPECT_EQ(run->logPanel(), log_panel);
    EXPECT_TRUE(log_panel->isVisible());
}

} // namespace
} // namespace veltro
