/*
 * Paints the picture buttons, page pictures and decorations of the print dialog and passes mouse
 * events to callbacks that the dialog sets. The widgets change no print state themselves: a
 * callback leads to the core, and setLook or follow later brings back the result and asks for a
 * repaint where something differs. An unset callback is skipped.
 */
#include "print/print_dialog_parts.h"

#include <QMouseEvent>
#include <QPainter>

#include "print/dialog_artwork.h"
#include "print/page_painter.h"
#include "print/print_layout.h"

namespace veltro {

namespace {

QPointF twips(const QMouseEvent* e) {
    // The core counts in twips: a point 10 pixels into the picture is passed on as 150.
    return e->position() * kTwipsPerPagePixel;
}

} // namespace

int heldButtons(Qt::MouseButtons b) {
    // Held buttons add up in one number, so left and right together differ from left alone and do
    // not drag a picture. Other buttons count as none.
    return (b & Qt::LeftButton ? kPrintLeftButton : 0) |
           (b & Qt::RightButton ? kPrintRightButton : 0) |
           (b & Qt::MiddleButton ? kPrintMiddleButton : 0);
}

PictureButton::PictureButton(QWidget* parent) : QWidget(parent) {
    // Hovering needs moves with no button held; the core ignores the others.
    setMouseTracking(true);
}

void PictureButton::setLook(int picture, const QString& caption, const QString& tip) {
    // Compared before the new values are stored. update only schedules the painting, which then
    // sees the new look, and a sync without changes costs no repaint.
    if (picture != picture_ || caption != caption_) update();
    picture_ = picture;
    caption_ = caption;
    setToolTip(tip);
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintDialogPicture(p, QRectF(rect()), picture_, caption_);
}

void PictureButton::mousePressEvent(QMouseEvent* e) {
    if (pressed) pressed(heldButtons(e->button()));
}

void PictureButton::mouseMoveEvent(QMouseEvent* e) {
    if (moved) moved(heldButtons(e->buttons()));
}

void PictureButton::mouseReleaseEvent(QMouseEvent* e) {
    // A release off the button is no click.
    if (released && rect().contains(e->position().toPoint())) released();
}

PagePictureWidget::PagePictureWidget(const PrintState& d, PagePictureId id, QWidget* parent)
    : QWidget(parent), d_(d), id_(id) {
    setCursor(Qt::SizeAllCursor);
}

const PagePicture& PagePictureWidget::picture() const {
    return d_.picture(id_);
}

void PagePictureWidget::follow() {
    // The painted values are recorded in paintEvent, not here, so the widget stays due until it
    // has really been painted.
    if (painted_snapshot_ != d_.snapshot || painted_border_ != picture().BorderStyle) update();
}

void PagePictureWidget::paintEvent(QPaintEvent*) {
    painted_snapshot_ = d_.snapshot;
    painted_border_ = picture().BorderStyle;
    QPainter p(this);
    const QRectF box(rect());
    if (id_ == PagePictureId::Control)
        paintControlPicture(p, d_.control, box);
    else if (id_ == PagePictureId::Motor)
        paintMotorPicture(p, d_.motor, box);
    else if (id_ == PagePictureId::Parts)
        paintPartsPicture(p, d_.parts, box);
    else
        paintTimingPicture(p, d_.timing, box);
    if (picture().BorderStyle == 1) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        // A one-pixel outline reaches one pixel past the rectangle's width and height; without the
        // -1 the right and bottom edges would fall outside the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PagePictureWidget::mousePressEvent(QMouseEvent* e) {
    const QPointF at = twips(e);
    if (pressed) pressed(static_cast<float>(at.x()), static_cast<float>(at.y()));
}

void PagePictureWidget::mouseMoveEvent(QMouseEvent* e) {
    const QPointF at = twips(e);
    if (moved)
        moved(heldButtons(e->buttons()), static_cast<float>(at.x()), static_cast<float>(at.y()));
}

void PagePictureWidget::mouseReleaseEvent(QMouseEvent*) {
    // No check of the position, unlike the buttons: a drag may end anywhere and must still take
    // the border off.
    if (released) released();
}

void DecorationWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintDialogDecoration(p, QRectF(rect()), which_);
}

} // namespace veltro
