/*
 * Shows the circuit and turns pointer positions into calls on the surface handlers. A press is
 * hit-tested in grid units and its target captured, so later moves and the release go to the same
 * object wherever the pointer has gone; with nothing captured, an event goes to what lies under
 * it. Painting goes the other way: syncFromCore compares a new snapshot of the scene with the last
 * one and asks for a repaint of the difference, or of the whole view once scroll or zoom has
 * changed.
 */
#include "editor/plane_view.h"
#include "model/qt_convert.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "editor/ladder_painter.h"
#include "editor/lamp_colour.h"
#include "editor/surface_handlers.h"
#include "editor/symbols.h"
#include "editor/zoom_steps.h"
#include "schematic/schematic_notes.h"

namespace veltro {

namespace {

// The right and bottom edges are outside, so a point on the border of two adjoining boxes belongs
// to one only: with left 10 and width 3, x = 13 misses.
bool inside(float left, float top, float width, float height, QPointF p) {
    return p.x() >= left && p.x() < left + width && p.y() >= top && p.y() < top + height;
}

} // namespace

PlaneView::PlaneView(LadderScene scene, SurfaceHandlers& handlers,
                     std::function<void()> after_event, QWidget* parent)
    : QWidget(parent), w_(scene), handlers_(handlers), after_event_(std::move(after_event)) {
    setMouseTracking(true);
    // Qt no longer clears the background first, so paintEvent has to fill the whole exposed area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    initTouch();
}

void PlaneView::setZoom(double zoom) {
    zoom_ = std::clamp(zoom, 0.5, 4.0);
    // The sync finds zoom_ different from last_zoom_ and repaints the whole view; a zoom clamped
    // to its old value repaints only what changed.
    syncFromCore();
}

// plane_left and plane_top are the grid's offset in units. At zoom 1 with plane_left = -20, x = 25
// lands at (25 - 20) * 10 = 50 px; pixelsToUnits takes it back as 50 / 10 + 20 = 25.
QPointF PlaneView::unitsToPixels(float x, float y) const {
    return {(x + w_.ui.plane_left) * pxPerUnit(), (y + w_.ui.plane_top) * pxPerUnit()};
}

QPointF PlaneView::pixelsToUnits(QPointF px) const {
    return {px.x() / pxPerUnit() - w_.ui.plane_left, px.y() / pxPerUnit() - w_.ui.plane_top};
}

void PlaneView::repaintAll() {
    update();
    emit repaintedAll();
}

void PlaneView::syncFromCore() {
    SceneSnapshot now;
    now.capture(w_);
    // A new offset or scale shifts every object on screen, so repainting single rectangles would
    // leave the rest at their old places.
    bool moved =
        last_left_ != w_.ui.plane_left || last_top_ != w_.ui.plane_top || last_zoom_ != zoom_;
    if (moved || shown_.empty()) {
        update();
    } else {
        // Uniting many rectangles one by one costs more than painting their
        // bounding box (a press in run mode on a big drawing changes
        // thousands of segments); a few are united, so a small change
        // repaints little.
        constexpr std::size_t kUniteLimit = 64;
        const std::vector<QRectF> changed = now.changedSince(shown_);
        // Board mode's thick wires and large labels reach further past
        // their objects.
        const int pad = look_.board ? 2 + static_cast<int>(std::ceil(pxPerUnit() * 0.5)) : 2;
        auto to_pixels = [this, pad](double left, double top, double right, double bottom) {
            QRectF px(unitsToPixels(static_cast<float>(left), static_cast<float>(top)),
                      unitsToPixels(static_cast<float>(right), static_cast<float>(bottom)));
            return px.toAlignedRect().adjusted(-pad, -pad, pad, pad);
        };
        if (changed.size() > kUniteLimit) {
            double left = changed[0].left(), top = changed[0].top();
            double right = left, bottom = top;
            // Both sides of a rectangle are tried at each end, so one with a negative width or
            // height still widens the box.
            for (const QRectF& r : changed) {
                left = std::min({left, r.left(), r.right()});
                right = std::max({right, r.left(), r.right()});
                top = std::min({top, r.top(), r.bottom()});
                bottom = std::max({bottom, r.top(), r.bottom()});
            }
            update(to_pixels(left, top, right, bottom));
        } else {
            QRegion dirty;
            for (const QRectF& r : changed)
                dirty += to_pixels(r.left(), r.top(), r.right(), r.bottom());
            if (!dirty.isEmpty()) update(dirty);
        }
    }
    shown_ = std::move(now);
    last_left_ = w_.ui.plane_left;
    last_top_ = w_.ui.plane_top;
    last_zoom_ = zoom_;
    emit synced(pxPerUnit(), unitsToPixels(0, 0));
    applyPointer();
}

void PlaneView::applyPointer() {
    // A pointer set on the whole ui overrides the plane's own, which counts only while the former
    // is Default.
    Pointer p = w_.ui.MousePointer != Pointer::Default ? w_.ui.MousePointer : w_.ed.plane_pointer;
    switch (p) {
    case Pointer::Hand:
        // Drawn once; a sync that keeps the pointer sets nothing.
        if (!hand_) hand_ = handCursor();
        if (cursor().pixmap().cacheKey() != hand_->pixmap().cacheKey()) setCursor(*hand_);
        break;
    case Pointer::SizeAll:
        setCursor(Qt::SizeAllCursor);
        break;
    case Pointer::SizeNS:
        setCursor(Qt::SizeVerCursor);
        break;
    case Pointer::SizeWE:
        setCursor(Qt::SizeHorCursor);
        break;
    case Pointer::SizeNWSE:
        setCursor(Qt::SizeFDiagCursor);
        break;
    case Pointer::Cross:
        setCursor(Qt::CrossCursor);
        break;
    default:
        unsetCursor();
        break;
    }
}

void PlaneView::setLook(const ViewLook& look) {
    look_ = look;
    // The look is no part of the snapshot, so a sync would not notice the change; everything is
    // repainted here.
    update();
}

void PlaneView::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.fillRect(e->rect(), palette().color(QPalette::Window));
    p.setClipRect(e->rect());
    LadderPaintOptions o;
    o.px_per_unit = pxPerUnit();
    o.origin = unitsToPixels(0, 0);
    QRectF r = e->rect();
    o.visible_units = QRectF(pixelsToUnits(r.topLeft()), pixelsToUnits(r.bottomRight()));
    o.fill_visible = true;
    o.look = look_;
    paintLadder(p, w_, o);
}

// The order of the tests is the order of precedence: colour panel, images, mirror entries, name
// labels, value labels, then the surface. Captures and the click checks in deliverUp both rest on
// it.
PlaneView::Hit PlaneView::hitTest(QPointF u) const {
    const Circuit& c = w_.c;
    // The colour panel floats above the drawing; its index is the row.
    const int row =
        Color_Panel_Hit(w_.ed.Color_panel, static_cast<float>(u.x()), static_cast<float>(u.y()));
    // Any other value, even a negative one, is a hit on the panel: it keeps the press from the
    // drawing beneath, and the deliver methods sort out the rows below 0.
    if (row != kColorPanelOutside) return {Target::ColorPanel, row};
    // Counting down lets the higher index win where images overlap.
    for (int i = c.k.highest(); i >= 1; --i) {
        const ImageCtl* img = c.k.find(i);
        if (img && img->Visible && inside(img->Left, img->Top, img->Width, img->Height, u))
            return {Target::Image, i};
    }
    // While a wire is drawn the labels take no press: the wire goes on there.
    if (w_.ed.drawing != 0) return {Target::Surface, 0};
    // Mirror_Entry_At gives 0 for no entry, and the search then goes on to the labels. While a
    // component is being placed the entries are passed over.
    if (w_.ui.layers.cross_references && w_.ed.placing_k == 0)
        if (int j = Mirror_Entry_At(
                Schematic_Notes(c, w_.ui.layers, w_.running == -1, Note_Text_Scale(look_)),
                static_cast<float>(u.x()), static_cast<float>(u.y())))
            return {Target::Mirror, j};
    for (int i = c.Label1.highest(); i >= 1; --i) {
        const LabelCtl* l = c.Label1.find(i);
        if (l && l->Visible && l->Enabled && inside(l->Left, l->Top, l->Width, l->Height, u))
            return {Target::NameLabel, i};
    }
    for (int i = c.label2.highest(); i >= 1; --i) {
        const LabelCtl* l = c.label2.find(i);
        if (l && l->Visible && l->Enabled && inside(l->Left, l->Top, l->Width, l->Height, u))
            return {Target::ValueLabel, i};
    }
    // Only a point that met nothing exactly gets the wider search, so a fingertip zone cannot take
    // a press from an object directly under it.
    return fingertipPx() > 0 ? fingertipHit(u) : Hit{Target::Surface, 0};
}

double PlaneView::fingertipPx() const {
    constexpr double kFingertipMm = 8.0, kMmPerInch = 25.4;
    // At 96 dpi this is 8 * 96 / 25.4, about 30.2 pixels.
    return look_.board ? kFingertipMm * logicalDpiY() / kMmPerInch : 0.0;
}

PlaneView::Hit PlaneView::fingertipHit(QPointF u) const {
    const Circuit& c = w_.c;
    const double tip = fingertipPx() / pxPerUnit();
    Hit best{Target::Surface, 0};
    double best_distance = 0;
    auto consider = [&](Target t, int i, float left, float top, float width, float height) {
        // The zone grows about the centre and never shrinks: with a tip of 3 units, a label 5 wide
        // and 1 high gets 5 by 3.
        const double half_w = std::max<double>(width, tip) / 2,
                     half_h = std::max<double>(height, tip) / 2;
        const double dx = u.x() - (left + width / 2.0), dy = u.y() - (top + height / 2.0);
        if (std::abs(dx) >= half_w || std::abs(dy) >= half_h) return;
        const double d = dx * dx + dy * dy;
        // Squared distances order the same as real ones, so no root is taken. Surface as target
        // means nothing found yet; on a tie the earlier candidate stays, which puts images before
        // labels.
        if (best.target == Target::Surface || d < best_distance) best = {t, i}, best_distance = d;
    };
    // In edit mode the surface round an image finds its terminals.
    if (w_.running != 0)
        for (int i = 1; i <= c.k.highest(); ++i)
            if (const ImageCtl* img = c.k.find(i); img && img->Visible)
                consider(Target::Image, i, img->Left, img->Top, img->Width, img->Height);
    for (int i = 1; i <= c.Label1.highest(); ++i)
        if (const LabelCtl* l = c.Label1.find(i); l && l->Visible && l->Enabled)
            consider(Target::NameLabel, i, l->Left, l->Top, l->Width, l->Height);
    for (int i = 1; i <= c.label2.highest(); ++i)
        if (const LabelCtl* l = c.label2.find(i); l && l->Visible && l->Enabled)
            consider(Target::ValueLabel, i, l->Left, l->Top, l->Width, l->Height);
    return best;
}

QPointF PlaneView::twipsInImage(int index, QPointF u) const {
    const ImageCtl* img = w_.c.k.find(index);
    if (!img) return {};
    // One grid unit is 150 twips: with Left = 12, u.x() = 13.5 gives 225. During a captured drag
    // the result can be negative or lie past the image's size.
    return {(u.x() - img->Left) * 150.0, (u.y() - img->Top) * 150.0};
}

// Labels and mirror entries fall to the default, since they act only on release, in deliverUp.
// Read nothing from h after a handler returns: mousePressEvent passes captured_ itself, which
// endCapture can reset meanwhile.
void PlaneView::deliverDown(const Hit& h, int button, int shift, QPointF u) {
    switch (h.target) {
    case Target::Image: {
        QPointF t = twipsInImage(h.index, u);
        handlers_.k_MouseDown(h.index, button, shift, static_cast<float>(t.x()),
                              static_cast<float>(t.y()));
        break;
    }
    case Target::Surface:
        handlers_.plane_MouseDown(button, shift, static_cast<float>(u.x()),
                                  static_cast<float>(u.y()));
        break;
    case Target::ColorPanel:
        if (h.index >= 0) handlers_.Label10_MouseDown(h.index, button);
        break;
    default:
        break;
    }
}

void PlaneView::deliverMove(const Hit& h, int button, int shift, QPointF u) {
    if (h.target == Target::Image) {
        QPointF t = twipsInImage(h.index, u);
        handlers_.k_MouseMove(h.index, button, shift, static_cast<float>(t.x()),
                              static_cast<float>(t.y()));
    } else if (h.target == Target::ColorPanel) {
        if (h.index >= 0)
            handlers_.Label10_MouseMove(h.index);
        else
            handlers_.Color_panel_MouseMove();
    } else if (h.target != Target::None) {
        // A label takes clicks only: a drag that began on it moves nothing,
        // since its release goes to the label, not to the surface.
        const bool label = h.target == Target::NameLabel || h.target == Target::ValueLabel;
        handlers_.plane_MouseMove(label ? 0 : button, shift, static_cast<float>(u.x()),
                                  static_cast<float>(u.y()));
    }
}

void PlaneView::deliverUp(const Hit& h, int button, int shift, QPointF u) {
    switch (h.target) {
    case Target::Image: {
        QPointF t = twipsInImage(h.index, u);
        // The release is handled before the click test, and hitTest is then asked afresh, so an
        // image that k_MouseUp moved away or hid gets no click.
        handlers_.k_MouseUp(h.index, button, shift, static_cast<float>(t.x()),
                            static_cast<float>(t.y()));
        // A click is a press and release over the same image.
        if (button == kMouseLeft && hitTest(u).target == Target::Image &&
            hitTest(u).index == h.index)
            handlers_.k_Click(h.index);
        break;
    }
    // Labels, like images, are clicked with the left button only.
    case Target::NameLabel:
        if (button == kMouseLeft && hitTest(u).target == Target::NameLabel &&
            hitTest(u).index == h.index)
            handlers_.Label1_Click(h.index);
        break;
    case Target::ValueLabel:
        if (button == kMouseLeft && hitTest(u).target == Target::ValueLabel &&
            hitTest(u).index == h.index)
            handlers_.label2_Click(h.index);
        break;
    case Target::Mirror:
        if (button == kMouseLeft && hitTest(u).target == Target::Mirror &&
            hitTest(u).index == h.index)
            handlers_.xref_Click(h.index);
        break;
    case Target::Surface:
        handlers_.plane_MouseUp(button, shift, static_cast<float>(u.x()),
                                static_cast<float>(u.y()));
        break;
    default:
        break;
    }
}

void PlaneView::endCapture() {
    captured_ = Hit{};
}

void PlaneView::mousePressEvent(QMouseEvent* e) {
    QPointF u = pixelsToUnits(e->position());
    // A press with no other button held starts a new capture, whatever
    // release went missing before it.
    if (captured_.target == Target::None || (e->buttons() & ~e->button()) == Qt::NoButton)
        captured_ = hitTest(u);
    deliverDown(captured_, buttonCode(e->button()), shiftCode(e->modifiers()), u);
    if (after_event_) after_event_();
}

void PlaneView::mouseMoveEvent(QMouseEvent* e) {
    QPointF u = pixelsToUnits(e->position());
    // A release that went elsewhere (to the context menu it opened) ends the
    // hold too: a move with no button goes to what lies under the pointer.
    if (e->buttons() == Qt::NoButton) captured_ = Hit{};
    Hit h = captured_.target != Target::None ? captured_ : hitTest(u);
    deliverMove(h, buttonsCode(e->buttons()), shiftCode(e->modifiers()), u);
    if (after_event_) after_event_();
}

void PlaneView::mouseReleaseEvent(QMouseEvent* e) {
    QPointF u = pixelsToUnits(e->position());
    // h is a copy, so the capture can be dropped before the handlers run. While another button is
    // still down the capture stays for its release.
    Hit h = captured_.target != Target::None ? captured_ : hitTest(u);
    if (e->buttons() == Qt::NoButton) captured_ = Hit{};
    deliverUp(h, buttonCode(e->button()), shiftCode(e->modifiers()), u);
    if (after_event_) after_event_();
}

void PlaneView::wheelEvent(QWheelEvent* e) {
    if (e->modifiers() & Qt::ControlModifier) {
        setZoom(e->angleDelta().y() > 0 ? Zoom_In(zoom_) : Zoom_Out(zoom_));
        if (after_event_) after_event_();
        e->accept();
        return;
    }
    // The base class ignores the event, so Qt offers it to the parent widget.
    QWidget::wheelEvent(e);
}

} // namespace veltro
