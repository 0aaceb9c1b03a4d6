// An idle window costs nothing: Timer1 ticks repaint nothing while nothing
// changed, and a change repaints only around what changed.

#include <QApplication>
#include <QEventLoop>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "editor/plane_view.h"

namespace veltro {
namespace {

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

void Wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

TEST(IdleWindow, TicksRepaintNothingAndAChangeRepaintsOnlyItsPlace) {
    QTemporaryDir settings;
    MainWindow win(settings.path());
    win.resize(800, 600);
    win.show();
    win.openPath(QStringLiteral(VELTRO_TEST_DATA "/rung.trv"));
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

} // namespace
} // namespace veltro
