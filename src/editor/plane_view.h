#pragma once
// The drawing surface on screen: paints the circuit from the core's data and
// routes mouse and touch events to the handlers of the object under the
// cursor or finger.

#include <QCursor>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "editor/ladder_painter.h"
#include "editor/ladder_scene.h"
#include "editor/scene_snapshot.h"

class QTouchEvent;

namespace veltro {

class SurfaceHandlers;

class PlaneView : public QWidget {
    Q_OBJECT
  public:
    PlaneView(LadderScene scene, SurfaceHandlers& handlers, std::function<void()> after_event,
              QWidget* parent = nullptr);

    // Pixels per grid unit at zoom 1 (96 dpi: 150 twips = 10 px).
    static constexpr double kBasePxPerUnit = 10.0;
    double pxPerUnit() const { return kBasePxPerUnit * zoom_; }
    void setZoom(double zoom);
    double zoom() const { return zoom_; }
    void setLook(const ViewLook& look);
    const ViewLook& look() const { return look_; }
    // The least size of a hot zone in pixels: a fingertip (8 mm) in board
    // mode, 0 otherwise.
    double fingertipPx() const;

    // Repaints everything, what floats above it too: after a modal box, whose
    // event loop may have painted a state that no longer holds.
    void repaintAll();
    // Brings the screen in step with the core: repaints what changed.
    void syncFromCore();
    // Forgets the object that got the last press: a modal box opened by its
    // handler takes the release, which then never reaches the view.
    void endCapture();
    QPointF unitsToPixels(float x, float y) const;
    QPointF pixelsToUnits(QPointF px) const;

  signals:
    // For what floats above the circuit: the surface was brought in step, at
    // px_per_unit pixels per grid unit with its (0, 0) at origin_px.
    void synced(double px_per_unit, QPointF origin_px);
    void repaintedAll();
    // Two fingers dragged the drawing: the window scrolls by whole units.
    void touchPanned(int dx_units, int dy_units);

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    bool event(QEvent* e) override;

  private:
    enum class Target { None, Surface, Image, NameLabel, ValueLabel, ColorPanel, Mirror };
    struct Hit {
        Target target = Target::None;
        int index = 0;
    };
    Hit hitTest(QPointF units) const;
    // A press that met nothing, within a fingertip of a push-button (in a
    // run) or a label: the one whose centre is nearest.
    Hit fingertipHit(QPointF units) const;
    void deliverDown(const Hit& h, int button, int shift, QPointF units);
    void deliverMove(const Hit& h, int button, int shift, QPointF units);
    void deliverUp(const Hit& h, int button, int shift, QPointF units);
    QPointF twipsInImage(int index, QPointF units) const;
    void applyPointer();

    // Fingers (plane_view_touch.cpp).
    struct Finger;
    struct Touch;
    struct TouchDeleter {
        void operator()(Touch* t) const;
    };
    void initTouch();
    void touchEvent(QTouchEvent* e);
    Finger* finger(int id);
    bool latches(const Hit& h) const;
    void fingerDown(int id, QPointF px);
    void fingerMove(int id, QPointF px);
    void fingerUp(int id, QPointF px);
    void cancelTouch();
    void checkLongHolds();
    void startGesture(QPointF a, QPointF b);
    void gestureMove();

    LadderScene w_;
    SurfaceHandlers& handlers_;
    std::function<void()> after_event_;
    double zoom_ = 1.0;
    ViewLook look_;
    Hit captured_;
    Hit pressed_label_;
    SceneSnapshot shown_;
    float last_left_ = 0, last_top_ = 0;
    double last_zoom_ = 1.0;
    std::optional<QCursor> hand_;
    std::unique_ptr<Touch, TouchDeleter> touch_;
};

} // namespace veltro
