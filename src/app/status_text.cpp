#include "app/status_text.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace veltro {

namespace {

// Holds every digit, the few words of each status and then some.
constexpr qsizetype kMostRuns = 256;

// Splits after and before every digit: "Run time: 12.3 s" gives
// "Run time: ", "1", "2", ".", "3", " s".
template <class F> void For_Each_Run(const QString& text, F&& f) {
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i].isDigit()) {
            if (i > start) f(text.mid(start, i - start));
            f(text.mid(i, 1));
            start = i + 1;
        }
    if (start < text.size()) f(text.mid(start));
}

} // namespace

StatusText::StatusText(QWidget* parent) : QWidget(parent) {
    // It fills its whole face, so the status bar under it is never repainted.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void StatusText::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    update();
}

QSize StatusText::sizeHint() const {
    return {0, fontMetrics().height()};
}

QSize StatusText::minimumSizeHint() const {
    return sizeHint();
}

const StatusText::Run& StatusText::run(const QString& s) {
    if (auto it = runs_.constFind(s); it != runs_.constEnd()) return *it;
    if (runs_.size() >= kMostRuns) runs_.clear();
    const QFontMetricsF fm(font());
    const double ratio = devicePixelRatioF();
    const int pad = int(std::ceil(fm.height() / 4));
    Run r;
    r.advance = fm.horizontalAdvance(s);
    const QSize size(int(std::ceil(r.advance)) + 2 * pad, int(std::ceil(fm.height())));
    r.picture = QPixmap(size * ratio);
    r.picture.setDevicePixelRatio(ratio);
    r.picture.fill(Qt::transparent);
    QPainter p(&r.picture);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(QPointF(pad, fm.ascent()), s);
    return *runs_.insert(s, std::move(r));
}

void StatusText::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.fillRect(e->rect(), palette().window());
    if (text_.isEmpty()) return;
    const double pad = std::ceil(QFontMetricsF(font()).height() / 4);
    const double top = std::round((height() - QFontMetricsF(font()).height()) / 2);
    double x = 0;
    For_Each_Run(text_, [&](const QString& s) {
        const Run& r = run(s);
        // Whole device pixels, so that a digit looks the same wherever it stands.
        const double ratio = devicePixelRatioF();
        p.drawPixmap(QPointF(std::round(x * ratio) / ratio - pad, top), r.picture);
        x += r.advance;
    });
}

void StatusText::changeEvent(QEvent* e) {
    // A new font, palette or state renders the runs anew.
    switch (e->type()) {
    case QEvent::FontChange:
        updateGeometry();
        [[fallthrough]];
    case QEvent::PaletteChange:
    case QEvent::EnabledChange:
        runs_.clear();
        update();
        break;
    default:
        break;
    }
    QWidget::changeEvent(e);
}

} // namespace veltro
