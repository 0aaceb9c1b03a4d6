#pragma once
// What the meter shows over the drawing: a small display in the view's
// corner (its reading in large figures, the supply, what to click next),
// and the red and black probes where they touch.

#include <QFrame>
#include <QPointF>
#include <QWidget>
#include <array>

class QLabel;

namespace veltro {

class PlaneView;
class Workbench;

class MeterDisplay : public QFrame {
  public:
    MeterDisplay(const Workbench& w, PlaneView* view);
    void sync();
    QLabel* reading() const { return reading_; }

  private:
    const Workbench& w_;
    PlaneView* view_;
    QLabel *title_ = nullptr, *reading_ = nullptr, *supply_ = nullptr, *hint_ = nullptr;
};

// Covers the view and lets every mouse event through to it.
class ProbeOverlay : public QWidget {
  public:
    ProbeOverlay(const Workbench& w, PlaneView* view);
    void sync();

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    const Workbench& w_;
    PlaneView* view_;
    // What was painted last: the probes' pixels. A paint of this overlay
    // repaints the drawing beneath it, so it is asked for only on a change.
    std::array<QPointF, 2> painted_{};
    int painted_probes_ = 0;
};

} // namespace veltro
