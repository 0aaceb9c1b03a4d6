#include "app/status_text.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

namespace veltro {

StatusText::StatusText(QWidget* parent) : QWidget(parent) {
    // It fills its whole face, so the status bar under it is never repainted.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    shown_.setTextFormat(Qt::PlainText);
    shown_.setPerformanceHint(QStaticText::AggressiveCaching);
}

void StatusText::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    shown_.setText(text);
    update();
}

QSize StatusText::sizeHint() const {
    return {0, fontMetrics().height()};
}

QSize StatusText::minimumSizeHint() const {
    return sizeHint();
}

void StatusText::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.fillRect(e->rect(), palette().window());
    if (text_.isEmpty()) return;
    p.setFont(font());
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.setClipRect(rect());
    const double top = (height() - shown_.size().height()) / 2.0;
    p.drawStaticText(QPointF(0, top), shown_);
}

void StatusText::changeEvent(QEvent* e) {
    // A new font shapes the text anew.
    if (e->type() == QEvent::FontChange) {
        shown_.setText(text_);
        updateGeometry();
    }
    QWidget::changeEvent(e);
}

} // namespace veltro
