/*
 * Places the drawing view, both scroll bars and the corner box by hand, and turns the wheel into
 * scroll bar moves. The view comes later through setView, so resizeEvent must work without one.
 */
#include "app/main_form_widget.h"

#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>

#include "editor/plane_view.h"

namespace veltro {

MainFormWidget::MainFormWidget(QWidget* parent)
    : QWidget(parent), hscroll_(new QScrollBar(Qt::Horizontal, this)),
      vscroll_(new QScrollBar(Qt::Vertical, this)), corner_(new QPushButton(". :", this)) {
    corner_->setEnabled(false);
    corner_->setFocusPolicy(Qt::NoFocus);
    hscroll_->setFocusPolicy(Qt::NoFocus);
    vscroll_->setFocusPolicy(Qt::NoFocus);
}

void MainFormWidget::setView(PlaneView* view) {
    view_ = view;
    view_->setParent(this);
    // A newly parented child lies on top; lowering it keeps the bars and the corner above.
    view_->lower();
}

void MainFormWidget::resizeEvent(QResizeEvent*) {
    int sh = hscroll_->sizeHint().height();
    int sw = vscroll_->sizeHint().width();
    hscroll_->setGeometry(0, height() - sh, width() - sw, sh);
    vscroll_->setGeometry(width() - sw, 0, sw, height() - sh);
    corner_->setGeometry(width() - sw, height() - sh, sw, sh);
    if (view_) view_->setGeometry(0, 0, width() - sw, height() - sh);
}

void MainFormWidget::wheelEvent(QWheelEvent* e) {
    QScrollBar* bar = (e->modifiers() & Qt::ShiftModifier) ? hscroll_ : vscroll_;
    // A wheel notch is 120 units: an angle of 240 gives 2 steps and lowers the value by 6 single
    // steps.
    int steps = e->angleDelta().y() / 120;
    if (steps == 0) steps = e->angleDelta().x() / 120;
    bar->setValue(bar->value() - steps * bar->singleStep() * 3);
    e->accept();
}

} // namespace veltro
