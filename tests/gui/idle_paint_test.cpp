// An idle window costs nothing: Timer1 ticks repaint nothing while nothing
// changed, and a change repaints only around what changed.

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

#include "app/main_window.h"
#include "app/run_controls.h"
#include "app/status_text.h"
#include "editor/plane_view.h"
#include "event_helpers.h"
#include "modal_closer.h"
#include "model/mouse_codes.h"
#include "motor/motor_panel_widget.h"
#include "sim/run_session.h"
#include "sim/sim_common.h"
#include "support/circuit_builder.h"

namespace veltro {
namespace {

using test::Wait;

// Records the regions painted in one widget.
class PaintLog : public QObject {
  public:
    explicit PaintLog(QWidget* w) : w_(w) { w_->installEventFilter(this); }
    ~PaintLog() override { w_->removeEventFilter(this); }
    QRegion painted;
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            ++paints;
            painted += static_cast<QPaintEvent*>(e)->region();
        }
        return false;
    }

  private:
    QWidget* w_;
};

// Counts the layout requests a widget receives.
class LayoutLog : public QObject {
  public:
    explicit LayoutLog(QObject* o) : o_(o) { o_->installEventFilter(this); }
    ~LayoutLog() override { o_->removeEventFilter(this); }
    int requests = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::LayoutRequest) ++requests;
        return false;
    }

  private:
    QObject* o_;
};

// A shown window on scratch settings, with a circuit opened when one is named.
struct OpenWindow {
    QTemporaryDir settings;
    MainWindow win{settings.path()};
    explicit OpenWindow(QSize size, const QString& path = {}) {
        win.resize(size);
        win.show();
        if (!path.isEmpty()) win.openPath(path);
    }
};

int Named(const Circuit& c, const std::string& name) {
    for (int i = 1; i <= c.k_top(); ++i)
        if (c.k_in_use(i) && sim::Name_Of(c, i) == name) return i;
    return 0;
}

TEST(IdleWindow, TicksRepaintNothingAndAChangeRepaintsOnlyItsPlace) {
    OpenWindow opened({800, 600}, QStringLiteral(VELTRO_TEST_DATA "/rung.trv"));
    MainWindow& win = opened.win;
    ASSERT_TRUE(win.bench().ui.Timer1.Enabled);
    Wait(200);

    PaintLog log(win.view());
    Wait(400); // eight ticks of Timer1
    EXPECT_EQ(log.paints, 0);

    LineCtl& seg = win.bench().c.l[1];
    seg.BorderColor = colors::kMagenta;
    win.syncFromCore();
    Wait(100);
    ASSERT_GT(log.paints, 0);
    const QRect around = QRectF(win.view()->unitsToPixels(std::min(seg.X1, seg.X2) - 1, seg.Y1 - 1),
                                win.view()->unitsToPixels(std::max(seg.X1, seg.X2) + 1, seg.Y2 + 1))
                             .toAlignedRect();
    EXPECT_TRUE(around.contains(log.painted.boundingRect()))
        << "painted " << log.painted.boundingRect().width() << " x "
        << log.painted.boundingRect().height();
}

// Many changes at once (a run energising every rung) repaint one area that
// holds all of them.
TEST(IdleWindow, ManyChangesRepaintAnAreaHoldingEachOfThem) {
    OpenWindow opened({800, 600});
    MainWindow& win = opened.win;
    Workbench& w = win.bench();
    test::CircuitBuilder b(w, test::Drawn::InTables);
    for (int row = 0; row < 40; ++row) {
        int k = b.component(kContactor, 12, 2 + 3 * row, "K1");
        b.connect(b.left(k), b.leftRail());
        b.connect(b.right(k), b.rightRail());
    }
    win.syncFromCore();
    Wait(200);
    PaintLog log(win.view());
    std::vector<int> segs;
    for (int i = 1; i <= w.c.l.highest(); ++i)
        if (LineCtl* seg = w.c.l.find(i)) {
            seg->BorderColor = colors::kMagenta;
            segs.push_back(i);
        }
    ASSERT_GT(segs.size(), 64u);
    win.syncFromCore();
    Wait(100);
    const QRect shown = win.view()->rect();
    for (int i : segs) {
        const LineCtl& seg = w.c.l[i];
        const QRect at = QRectF(win.view()->unitsToPixels(std::min(seg.X1, seg.X2), seg.Y1),
                                win.view()->unitsToPixels(std::max(seg.X1, seg.X2), seg.Y2))
                             .toAlignedRect()
                             .intersected(shown);
        if (!at.isEmpty()) {
            EXPECT_TRUE(log.painted.contains(at)) << "segment " << i;
        }
    }
}

// Once a hover tick has changed nothing, further ticks do no work until an
// event reaches the core; then the next tick evaluates the hover again.
TEST(IdleWindow, HoverTicksRestUntilSomethingHappens) {
    OpenWindow opened({800, 600}, QStringLiteral(VELTRO_TEST_DATA "/rung.trv"));
    MainWindow& win = opened.win;
    for (int i = 0; i < 3; ++i)
        win.hoverTick();
    const long settled = win.hoverTicksRun();
    for (int i = 0; i < 20; ++i)
        win.hoverTick();
    EXPECT_EQ(win.hoverTicksRun(), settled);

    QMouseEvent move(QEvent::MouseMove, QPointF(300, 200), QPointF(300, 200), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(win.view(), &move);
    win.hoverTick();
    EXPECT_EQ(win.hoverTicksRun(), settled + 1);
    win.hoverTick();
    EXPECT_EQ(win.hoverTicksRun(), settled + 1);
}

TEST(IdleWindow, AShownMotorPanelRepaintsNothingWhileIdle) {
    OpenWindow opened({900, 650}, QStringLiteral(VELTRO_TEST_DATA "/lamps_motor.trv"));
    MainWindow& win = opened.win;
    ASSERT_TRUE(win.bench().motor.M_option.Visible);
    Wait(200);
    PaintLog view(win.view()), panel(win.motorPanel());
    std::vector<std::unique_ptr<PaintLog>> parts;
    for (QWidget* child : win.motorPanel()->findChildren<QWidget*>())
        parts.push_back(std::make_unique<PaintLog>(child));
    Wait(400);
    int part_paints = 0;
    for (const auto& p : parts)
        part_paints += p->paints;
    EXPECT_EQ(view.paints + panel.paints + part_paints, 0);
}

// The panel's own repaints (each frame of a turning motor) leave the drawing
// under it alone.
TEST(IdleWindow, APanelRepaintLeavesTheDrawingUnderIt) {
    OpenWindow opened({900, 650}, QStringLiteral(VELTRO_TEST_DATA "/lamps_motor.trv"));
    MainWindow& win = opened.win;
    ASSERT_TRUE(win.motorPanel()->isVisible());
    Wait(200);
    PaintLog view(win.view()), panel(win.motorPanel());
    win.motorPanel()->update();
    for (QWidget* child : win.motorPanel()->findChildren<QWidget*>())
        child->update();
    Wait(100);
    EXPECT_GT(panel.paints, 0);
    EXPECT_EQ(view.paints, 0);
}

// Runs the direct-on-line example and starts its motor with S1.
void Start_Motor(MainWindow& win) {
    win.toolbarAction(kTbRun)->trigger();
    Workbench& w = win.bench();
    const int s1 = Named(w.c, "S1");
    ASSERT_NE(s1, 0);
    Run_Press(w, s1, kMouseLeft);
    win.syncFromCore();
    Run_Release(w, s1, kMouseLeft);
    win.syncFromCore();
    for (int n = 0; n < 20; ++n)
        win.runClockTick();
    Wait(100);
    ASSERT_EQ(w.motor.motor_k_state[0], -1) << "the motor turns";
}

// A turning motor changes its picture at every tick and nothing else.
TEST(IdleWindow, ATurningMotorRepaintsItsPictureAlone) {
    OpenWindow opened({1000, 700}, QStringLiteral(VELTRO_EXAMPLES "/motor-direct-on-line.trv"));
    MainWindow& win = opened.win;
    ASSERT_NO_FATAL_FAILURE(Start_Motor(win));

    MotorPanelWidget* m = win.motorPanel();
    PaintLog view(win.view()), panel(m), picture(m->picture());
    std::vector<std::unique_ptr<PaintLog>> others;
    for (QWidget* child : m->findChildren<QWidget*>())
        if (child != m->picture()) others.push_back(std::make_unique<PaintLog>(child));
    for (int n = 0; n < 5; ++n) {
        win.runClockTick();
        QApplication::processEvents();
    }
    int other_paints = 0;
    for (const auto& p : others)
        other_paints += p->paints;
    EXPECT_EQ(picture.paints, 5);
    EXPECT_EQ(panel.paints + other_paints + view.paints, 0);
}

// Only the rotor's mark moves, so a tick repaints a small patch around where
// it was and where it is, and that patch holds every pixel that changed.
TEST(IdleWindow, ATurningTickRepaintsOnlyAroundTheRotor) {
    OpenWindow opened({1000, 700}, QStringLiteral(VELTRO_EXAMPLES "/motor-direct-on-line.trv"));
    MainWindow& win = opened.win;
    ASSERT_NO_FATAL_FAILURE(Start_Motor(win));
    const MotorState& m = win.bench().motor;
    const MotorShape& mark = m.Shape3[m.motor_type];
    QWidget* picture = win.motorPanel()->picture();
    const QSize size = picture->size();
    int compared = 0;
    for (int n = 0; n < 8; ++n) {
        const QImage before = picture->grab().toImage();
        QRegion painted;
        QPointF ticked_to;
        {
            PaintLog log(picture);
            win.runClockTick();
            ticked_to = QPointF(mark.Left, mark.Top);
            QApplication::processEvents();
            ASSERT_GE(log.paints, 1) << "tick " << n;
            painted = log.painted;
        }
        const QRect patch = painted.boundingRect();
        EXPECT_LT(patch.width() * patch.height(), size.width() * size.height() / 8)
            << "tick " << n << " painted " << patch.width() << " x " << patch.height();
        // The window's own run clock may have turned the rotor on meanwhile:
        // its repaint is still to come, so that tick's pixels are not judged.
        if (QPointF(mark.Left, mark.Top) != ticked_to) continue;
        ++compared;
        const QImage after = picture->grab().toImage();
        ASSERT_EQ(before.size(), after.size());
        int changed = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (before.pixel(x, y) != after.pixel(x, y)) {
                    ++changed;
                    EXPECT_TRUE(painted.contains(QPoint(x, y)))
                        << "tick " << n << ": pixel " << x << "," << y << " changed outside";
                }
        EXPECT_GT(changed, 0) << "tick " << n << ": the mark moved";
    }
    EXPECT_GE(compared, 4);
}

// Once the drive stops the rotor runs down: each tick that moves it repaints
// the picture, and a motor standing still repaints nothing.
TEST(IdleWindow, ARunningDownMotorRepaintsEachMoveAndAStillOneNothing) {
    OpenWindow opened({1000, 700}, QStringLiteral(VELTRO_EXAMPLES "/motor-direct-on-line.trv"));
    MainWindow& win = opened.win;
    win.toolbarAction(kTbRun)->trigger();
    Workbench& w = win.bench();
    for (const char* button : {"S1", "S0"}) {
        const int k = Named(w.c, button);
        ASSERT_NE(k, 0);
        for (int n = 0; n < 20; ++n)
            win.runClockTick();
        Run_Press(w, k, kMouseLeft);
        win.syncFromCore();
        Run_Release(w, k, kMouseLeft);
        win.syncFromCore();
    }
    ASSERT_EQ(w.motor.motor_k_state[0], 0) << "the drive is off";
    QApplication::processEvents();

    const int t = w.motor.motor_type;
    PaintLog picture(win.motorPanel()->picture());
    int moves = 0;
    for (int n = 0; n < 80; ++n) {
        const MotorShape before = w.motor.Shape3[t];
        win.runClockTick();
        QApplication::processEvents();
        const MotorShape& after = w.motor.Shape3[t];
        if (after.Left != before.Left || after.Top != before.Top) ++moves;
    }
    EXPECT_GT(moves, 10) << "the rotor ran down";
    EXPECT_LT(moves, 80) << "and came to rest";
    EXPECT_EQ(picture.paints, moves);
}

TEST(IdleWindow, AfterAFaultMessageTheDrawingShowsTheEditState) {
    // A motor fault in the first cycle: the rung is magenta while the box is
    // open and black once the run has been left.
    OpenWindow opened({900, 650});
    MainWindow& win = opened.win;
    Workbench& w = win.bench();
    test::CircuitBuilder b(w);
    for (int row : {4, 8}) {
        int k = b.component(kContactor, 12, row, row == 4 ? "K1" : "K2");
        b.connect(b.left(k), b.leftRail());
        b.connect(b.right(k), b.rightRail());
    }
    w.motor.motor_type = 3;
    w.motor.motor_k_label = {"K1", "K2", ""};
    win.syncFromCore();
    test::ModalCloser closer;
    // The box uncovering the window makes it paint in the middle of the
    // fault; what it painted then must be painted over once the run is left.
    std::unique_ptr<PaintLog> after;
    closer.on_box = [&] {
        win.view()->repaint();
        after = std::make_unique<PaintLog>(win.view());
    };
    win.toolbarAction(kTbRun)->trigger();
    Wait(400); // the first tick finds the fault
    ASSERT_EQ(closer.texts.size(), 1);
    ASSERT_EQ(w.running, 0);
    Wait(100);
    ASSERT_TRUE(after);
    QPoint on_rung = win.view()->unitsToPixels(20, 5).toPoint();
    EXPECT_TRUE(after->painted.contains(on_rung));
}

} // namespace
} // namespace veltro

namespace veltro {
namespace {

// A tick of the run clock that changes nothing moves the run time on the
// status line and repaints nothing; one that moves a countdown repaints it.
TEST(IdleWindow, RunTicksRepaintOnlyWhatTheyChange) {
    OpenWindow opened({900, 650}, QStringLiteral(VELTRO_EXAMPLES "/on-delay-lamp.trv"));
    MainWindow& win = opened.win;
    Workbench& w = win.bench();
    win.toolbarAction(kTbRun)->trigger();
    ASSERT_EQ(w.running, -1);
    for (int n = 0; n < 3; ++n)
        win.runClockTick();
    QApplication::processEvents();

    PaintLog idle(win.view());
    const QString before = win.statusLine()->text();
    for (int n = 0; n < 12; ++n)
        win.runClockTick();
    QApplication::processEvents();
    EXPECT_EQ(idle.paints, 0);
    EXPECT_NE(win.statusLine()->text(), before) << "the run time goes on";

    const int s1 = Named(w.c, "S1");
    ASSERT_NE(s1, 0);
    Run_Press(w, s1, kMouseRight);
    win.syncFromCore();
    Run_Release(w, s1, kMouseRight);
    win.syncFromCore();
    QApplication::processEvents();
    int contact = 0; // the time relay's contact, counting down
    for (int i = 1; i <= w.c.k_top(); ++i)
        if (i != Named(w.c, "T1") && w.c.k_in_use(i) && sim::Name_Of(w.c, i) == "T1") contact = i;
    ASSERT_NE(contact, 0);
    const std::string full = w.c.label2[contact].Caption;
    PaintLog counting(win.view());
    for (int n = 0; n < 10; ++n)
        win.runClockTick();
    QApplication::processEvents();
    EXPECT_NE(w.c.label2[contact].Caption, full);
    const LabelCtl& count = w.c.label2[contact];
    const QPoint on_count =
        win.view()
            ->unitsToPixels(count.Left + count.Width / 2, count.Top + count.Height / 2)
            .toPoint();
    EXPECT_TRUE(counting.painted.contains(on_count));

    for (int n = 0; n < 60 && w.c.k_info[Named(w.c, "H1")].state != -1; ++n)
        win.runClockTick();
    EXPECT_EQ(w.c.k_info[Named(w.c, "H1")].state, -1) << "the lamp lights after the delay";
}

// At normal speed the run time changes once a second; only its own few
// pixels follow it, and nothing is laid out. Paused, stepped or slowed down
// it tells the tenth.
TEST(IdleWindow, TheRunTimeRepaintsOnlyItsTextEachSecondAndLaysOutNothing) {
    OpenWindow opened({900, 650}, QStringLiteral(VELTRO_EXAMPLES "/motor-direct-on-line.trv"));
    MainWindow& win = opened.win;
    win.toolbarAction(kTbRun)->trigger();
    Workbench& w = win.bench();
    ASSERT_EQ(w.running, -1);
    for (int n = 0; n < 3; ++n)
        win.runClockTick();
    Wait(100); // whatever starting the run left to lay out

    // The window's own clock may tick too while events are processed.
    const RunSession& run = w.sim.session;
    auto seconds = [&] { return QStringLiteral("Run time: %1 s").arg(run.ticks / 10); };
    auto tenths = [&] { return QStringLiteral("%1.%2 s").arg(run.ticks / 10).arg(run.ticks % 10); };
    StatusText* text = win.statusLine();
    const QSize size = text->size();
    PaintLog bar(win.statusBar()), own(text);
    LayoutLog bar_layout(win.statusBar()), window_layout(&win);
    QSignalSpy syncs(win.view(), &PlaneView::synced);
    const long first = run.ticks;
    int changes = 0;
    for (int n = 0; n < 20; ++n) {
        const QString before = text->text();
        win.runClockTick();
        QApplication::processEvents();
        EXPECT_EQ(text->text(), seconds());
        if (text->text() != before) ++changes;
    }
    QApplication::processEvents();
    EXPECT_EQ(changes, run.ticks / 10 - first / 10);
    EXPECT_EQ(own.paints, changes) << "a paint at each new second, none between";
    EXPECT_EQ(syncs.count(), 0) << "a tick that changes nothing syncs nothing";
    EXPECT_TRUE(text->rect().contains(own.painted.boundingRect()));
    EXPECT_EQ(bar.paints, 0) << "the status bar under the text is left alone";
    EXPECT_EQ(bar_layout.requests, 0);
    EXPECT_EQ(window_layout.requests, 0);
    EXPECT_EQ(text->size(), size);

    // The same text again paints nothing.
    const QString same = text->text();
    PaintLog again(text);
    text->setText(same);
    QApplication::processEvents();
    EXPECT_EQ(again.paints, 0);

    // Paused and stepped the line is exact, and going on it counts seconds again.
    const QString paused = QStringLiteral("Paused at %1: F7 runs one step, F6 goes on");
    const RunControls* controls = win.runControls();
    controls->pauseAction()->trigger();
    EXPECT_EQ(text->text(), paused.arg(tenths()));
    const long at = run.ticks;
    controls->stepAction()->trigger();
    EXPECT_EQ(run.ticks, at + 1);
    EXPECT_EQ(text->text(), paused.arg(tenths()));
    controls->pauseAction()->trigger();
    EXPECT_EQ(text->text(), seconds());

    // Slowed down, each tick shows its tenth.
    Set_Run_Speed(w, 0);
    win.syncFromCore();
    win.runClockTick();
    EXPECT_EQ(text->text(), QStringLiteral("Run time: ") + tenths());
}

} // namespace
} // namespace veltro
