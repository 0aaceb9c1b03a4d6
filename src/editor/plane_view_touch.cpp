// The drawing under fingers: each finger is delivered to the core as the
// mouse's left button would be, through the same surface events; a long hold
// latches as the right button does in a run and is the right button's click
// in the editor; two fingers off the push-buttons pan and pinch.

#include "editor/plane_view.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTimer>
#include <QTouchEvent>
#include <algorithm>
#include <cmath>
#include <vector>

#include "editor/surface_handlers.h"
#include "editor/zoom_steps.h"
#include "model/mouse_codes.h"

namespace veltro {

namespace {

constexpr int kLongHoldMs = 600;
constexpr int kHoldCheckMs = 50;

double distance(QPointF a, QPointF b) {
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

} // namespace

struct PlaneView::Finger {
    int id = -1;
    enum class Role { Waiting, Pressed, Gesture, Ignored } role = Role::Waiting;
    Hit hit;                // what its press went to
    QPointF start, last;    // in pixels
    bool still = true;      // has not moved beyond a tap's slack
    bool was_on = false;    // the component was operated before the press
    bool held_done = false; // its long hold has acted
    QElapsedTimer since;
};

struct PlaneView::Touch {
    std::vector<Finger> fingers;
    QTimer hold;
    double pinch_distance = 0, pinch_zoom = 1;
    QPointF pan_last, pan_units;
};

void PlaneView::TouchDeleter::operator()(Touch* t) const {
    delete t;
}

void PlaneView::initTouch() {
    touch_.reset(new Touch);
    setAttribute(Qt::WA_AcceptTouchEvents);
    touch_->hold.setInterval(kHoldCheckMs);
    connect(&touch_->hold, &QTimer::timeout, this, [this] { checkLongHolds(); });
}

bool PlaneView::event(QEvent* e) {
    switch (e->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        touchEvent(static_cast<QTouchEvent*>(e));
        return true;
    case QEvent::TouchCancel:
        cancelTouch();
        return true;
    default:
        return QWidget::event(e);
    }
}

PlaneView::Finger* PlaneView::finger(int id) {
    for (Finger& f : touch_->fingers)
        if (f.id == id) return &f;
    return nullptr;
}

// A component whose press the right button latches: push-buttons, jog
// buttons, limit switches and contactors.
bool PlaneView::latches(const Hit& h) const {
    return h.target == Target::Image && w_.c.k_in_use(h.index) &&
           Is_Hand_Operated(w_.c.k_info[static_cast<std::size_t>(h.index)].k_type);
}

void PlaneView::touchEvent(QTouchEvent* e) {
    for (const QEventPoint& p : e->points()) {
        switch (p.state()) {
        case QEventPoint::Pressed:
            fingerDown(p.id(), p.position());
            break;
        case QEventPoint::Updated:
            fingerMove(p.id(), p.position());
            break;
        case QEventPoint::Released:
            fingerUp(p.id(), p.position());
            break;
        default:
            break;
        }
    }
    gestureMove();
    // The last finger lifted: none is left down, whatever went missing.
    if (e->type() == QEvent::TouchEnd && !touch_->fingers.empty()) {
        cancelTouch();
        return;
    }
    if (after_event_) after_event_();
}

void PlaneView::fingerDown(int id, QPointF px) {
    Finger f;
    f.id = id;
    f.start = f.last = px;
    f.since.start();
    const QPointF u = pixelsToUnits(px);
    auto waiting = std::find_if(touch_->fingers.begin(), touch_->fingers.end(),
                                [](const Finger& g) { return g.role == Finger::Role::Waiting; });
    const bool busy =
        std::any_of(touch_->fingers.begin(), touch_->fingers.end(), [](const Finger& g) {
            return g.role == Finger::Role::Gesture ||
                   (g.role == Finger::Role::Pressed && g.hit.target != Target::Image);
        });
    const Hit h = hitTest(u);
    if (w_.running != 0 && h.target == Target::Image) {
        // In a run each finger on a component holds it, whatever the others do.
        f.role = Finger::Role::Pressed;
        f.hit = h;
        f.was_on = Held_By_Hand(w_.c.k_info[static_cast<std::size_t>(h.index)]);
        deliverMove(h, 0, 0, u);
        deliverDown(h, kMouseLeft, 0, u);
        touch_->hold.start();
    } else if (busy) {
        f.role = Finger::Role::Ignored;
    } else if (waiting != touch_->fingers.end()) {
        // A second finger off the components: the two pan and pinch.
        waiting->role = f.role = Finger::Role::Gesture;
        startGesture(waiting->last, px);
    } else {
        // The press waits to see whether the finger moves, lifts, or a
        // second finger joins; the pointer is here meanwhile, as a mouse
        // would have come here first.
        deliverMove(h, 0, 0, u);
        if (w_.running == 0) touch_->hold.start();
    }
    touch_->fingers.push_back(f);
}

void PlaneView::fingerMove(int id, QPointF px) {
    Finger* f = finger(id);
    if (!f) return;
    f->last = px;
    const int slack = QGuiApplication::styleHints()->startDragDistance();
    if (distance(px, f->start) > slack) f->still = false;
    const QPointF u = pixelsToUnits(px);
    if (f->role == Finger::Role::Waiting && !f->still) {
        const QPointF from = pixelsToUnits(f->start);
        f->hit = hitTest(from);
        f->role = Finger::Role::Pressed;
        deliverDown(f->hit, kMouseLeft, 0, from);
    }
    if (f->role == Finger::Role::Pressed) deliverMove(f->hit, kMouseLeft, 0, u);
}

void PlaneView::fingerUp(int id, QPointF px) {
    Finger* f = finger(id);
    if (!f) return;
    const Finger done = *f;
    touch_->fingers.erase(touch_->fingers.begin() + (f - touch_->fingers.data()));
    const QPointF u = pixelsToUnits(px);
    switch (done.role) {
    case Finger::Role::Waiting: {
        // A tap: press and release where the finger came down.
        const QPointF at = pixelsToUnits(done.start);
        const Hit h = hitTest(at);
        deliverDown(h, kMouseLeft, 0, at);
        deliverUp(h, kMouseLeft, 0, at);
        break;
    }
    case Finger::Role::Pressed:
        if (!(done.held_done && !done.was_on)) deliverUp(done.hit, kMouseLeft, 0, u);
        break;
    case Finger::Role::Gesture:
        // The other finger rests until it lifts too.
        for (Finger& g : touch_->fingers)
            if (g.role == Finger::Role::Gesture) g.role = Finger::Role::Ignored;
        break;
    case Finger::Role::Ignored:
        break;
    }
}

void PlaneView::cancelTouch() {
    for (const Finger& f : touch_->fingers)
        if (f.role == Finger::Role::Pressed && !(f.held_done && !f.was_on))
            deliverUp(f.hit, kMouseLeft, 0, pixelsToUnits(f.last));
    touch_->fingers.clear();
    touch_->hold.stop();
    if (after_event_) after_event_();
}

// A finger held still on a push-button, jog button, limit switch or contactor latches
// it, as the right button does: the left press is let go and a right click
// takes its place. One that was latched already is let go at the lift, as a
// left click lets it go.
void PlaneView::checkLongHolds() {
    bool waiting = false;
    for (Finger& f : touch_->fingers) {
        if (f.role == Finger::Role::Waiting && w_.running == 0 && f.still) {
            // In the editor a still hold is the right button's click (a
            // lamp's colours); the lift then does nothing more.
            if (f.since.elapsed() < kLongHoldMs) {
                waiting = true;
                continue;
            }
            f.role = Finger::Role::Ignored;
            const QPointF at = pixelsToUnits(f.start);
            const Hit h = hitTest(at);
            deliverDown(h, kMouseRight, 0, at);
            deliverUp(h, kMouseRight, 0, at);
            if (after_event_) after_event_();
            continue;
        }
        if (f.role != Finger::Role::Pressed || f.held_done || !latches(f.hit)) continue;
        if (!f.still) continue;
        if (f.since.elapsed() < kLongHoldMs) {
            waiting = true;
            continue;
        }
        f.held_done = true;
        if (f.was_on || w_.running == 0) continue;
        const QPointF u = pixelsToUnits(f.last);
        deliverUp(f.hit, kMouseLeft, 0, u);
        deliverDown(f.hit, kMouseRight, 0, u);
        deliverUp(f.hit, kMouseRight, 0, u);
        if (after_event_) after_event_();
    }
    if (!waiting) touch_->hold.stop();
}

void PlaneView::startGesture(QPointF a, QPointF b) {
    touch_->pinch_distance = distance(a, b);
    touch_->pinch_zoom = zoom_;
    touch_->pan_last = (a + b) / 2;
    touch_->pan_units = {};
}

// Two fingers: their midpoint drags the drawing, their spread zooms it in
// the zoom's own steps about that midpoint.
void PlaneView::gestureMove() {
    std::vector<QPointF> at;
    for (const Finger& f : touch_->fingers)
        if (f.role == Finger::Role::Gesture) at.push_back(f.last);
    if (at.size() != 2) return;
    const QPointF mid = (at[0] + at[1]) / 2;
    touch_->pan_units += (mid - touch_->pan_last) / pxPerUnit();
    touch_->pan_last = mid;
    const int dx = static_cast<int>(std::trunc(touch_->pan_units.x()));
    const int dy = static_cast<int>(std::trunc(touch_->pan_units.y()));
    if (dx != 0 || dy != 0) {
        touch_->pan_units -= QPointF(dx, dy);
        // The drawing follows the fingers: the view scrolls the other way.
        emit touchPanned(-dx, -dy);
    }
    if (touch_->pinch_distance > 0) {
        const double zoom =
            Nearest_Zoom(touch_->pinch_zoom * distance(at[0], at[1]) / touch_->pinch_distance);
        if (zoom != zoom_) {
            // What lies between the fingers stays there, to the nearest unit.
            const QPointF before = pixelsToUnits(mid);
            setZoom(zoom);
            const QPointF shift = before - pixelsToUnits(mid);
            const int sx = static_cast<int>(std::lround(shift.x()));
            const int sy = static_cast<int>(std::lround(shift.y()));
            if (sx != 0 || sy != 0) emit touchPanned(sx, sy);
        }
    }
}

} // namespace veltro
