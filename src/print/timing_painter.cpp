/*
 * Draws a recorded run as lanes over a time axis, ten ticks to the second. X_Of is the one mapping
 * from ticks to pixels, shared by axis, lanes and marks, so they stay aligned under scrolling and
 * zoom; Tick_At is its inverse. Paint_Timing works from back to front: background, axis and grid,
 * lanes, the run's end, the edge of the name column, then the hover and cursor marks on top.
 */
#include "print/timing_painter.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "model/qt_convert.h"
#include "sim/timing_diagram.h"

namespace veltro {

namespace {

QColor Lane_Colour(TimingLane::Kind kind) {
    switch (kind) {
    case TimingLane::Operated:
        return QColor(40, 90, 200); // the operator's hand
    case TimingLane::Motor:
        return QColor(200, 30, 30); // like the live motor conductors
    default:
        return QColor(255, 0, 255); // like an energised path
    }
}

// Seconds between two labelled marks, so that labels stand 60 px apart or more.
double Mark_Step(double px_per_second) {
    // Ascending, so the first step that fits is the smallest. At 4 px a tick, 40 px a second, 1 s
    // gives 40 px and fails, 2 s gives 80 px and is taken.
    static const double kSteps[] = {0.1, 0.2, 0.5, 1, 2, 5, 10, 15, 30, 60, 120, 300, 600, 1800};
    for (double s : kSteps)
        if (s * px_per_second >= 60) return s;
    return 3600;
}

QString Seconds_Text(double s, int lang) {
    // Marks are reached by repeated adding, so 1 s may arrive as 0.9999999; without the tolerance
    // it would read "1.0" instead of "1".
    const bool whole = std::abs(s - std::round(s)) < 1e-6;
    QString n =
        whole ? QString::number(static_cast<long>(std::round(s))) : QString::number(s, 'f', 1);
    if (lang == 1) n.replace(QLatin1Char('.'), QLatin1Char(','));
    return n + (lang == 1 ? QStringLiteral(" sn") : QStringLiteral(" s"));
}

void Paint_Axis(QPainter& p, const TimingView& v, int width, int height) {
    const double px_per_second = v.px_per_tick * 10;
    const double step = Mark_Step(px_per_second);
    // The first multiple of the step at or after the left edge, and not before zero: a start of 35
    // ticks with a step of 2 s gives 4 s.
    const double first = std::ceil(std::max(0.0, v.start / 10) / step) * step;
    p.setPen(QColor(60, 60, 60));
    p.drawLine(TimingView::kNames, TimingView::kAxis - 1, width, TimingView::kAxis - 1);
    // Ends only when a mark passes the right edge, so px_per_tick must be positive.
    for (double s = first;; s += step) {
        const double x = X_Of(v, s * 10);
        if (x > width) break;
        p.setPen(QColor(225, 225, 225));
        p.drawLine(QPointF(x, TimingView::kAxis), QPointF(x, height));
        p.setPen(QColor(60, 60, 60));
        p.drawLine(QPointF(x, TimingView::kAxis - 5), QPointF(x, TimingView::kAxis - 1));
        p.drawText(QPointF(x + 2, TimingView::kAxis - 7), Seconds_Text(s, v.lang));
    }
}

void Paint_Lane(QPainter& p, const TimingDiagram& d, const TimingView& v, std::size_t n,
                int width) {
    const TimingLane& lane = d.lanes()[n];
    const int top = TimingView::kAxis + static_cast<int>(n) * TimingView::kLane;
    // Five pixels inside the lane at top and bottom: lane 0 starts at 24, is on at 29 and off at
    // 43.
    const double high = top + 5, low = top + TimingView::kLane - 5;
    p.setPen(QColor(30, 30, 30));
    p.drawText(QRectF(4, top, TimingView::kNames - 8, TimingView::kLane),
               Qt::AlignVCenter | Qt::AlignLeft, q(lane.name));
    const QColor colour = Lane_Colour(lane.kind);
    QColor fill = colour;
    fill.setAlpha(40);
    const QFontMetrics metrics(p.font());
    const double left = TimingView::kNames;
    // Negative until a span has been drawn, so the first visible one gets no vertical edge.
    double last_y = -1;
    for (const LaneSpan& s : d.spans(n)) {
        // Clipped to the lanes' area, or a span begun before the left edge would run across the
        // names.
        double x0 = std::max(left, X_Of(v, static_cast<double>(s.from)));
        double x1 = std::min(static_cast<double>(width), X_Of(v, static_cast<double>(s.to)));
        if (x1 < left || x0 > width) continue;
        const double y = s.on ? high : low;
        if (s.on) p.fillRect(QRectF(x0, high, x1 - x0, low - high), fill);
        p.setPen(QPen(colour, 2));
        // An upright edge only where the level changes; neighbouring spans at the same level join
        // into one line.
        if (last_y >= 0 && last_y != y) p.drawLine(QPointF(x0, last_y), QPointF(x0, y));
        p.drawLine(QPointF(x0, y), QPointF(x1, y));
        last_y = y;
        const QString count = q(s.countdown);
        // Left out where it would not fit its span, rather than spilling into the next.
        if (!count.isEmpty() && x1 - x0 > metrics.horizontalAdvance(count) + 4) {
            p.setPen(QColor(30, 30, 30));
            p.drawText(QRectF(x0 + 3, high, x1 - x0 - 3, low - high), Qt::AlignVCenter, count);
        }
    }
    p.setPen(QColor(235, 235, 235));
    p.drawLine(0, top + TimingView::kLane - 1, width, top + TimingView::kLane - 1);
}

} // namespace

// With start 100 and 4 px a tick, tick 110 lies at 64 + 40 = 104; Tick_At turns 104 back into 110.
double X_Of(const TimingView& v, double tick) {
    return TimingView::kNames + (tick - v.start) * v.px_per_tick;
}

double Tick_At(const TimingView& v, double x) {
    return v.start + (x - TimingView::kNames) / v.px_per_tick;
}

void Paint_Timing(QPainter& p, const TimingDiagram& d, const TimingView& v, int width, int height) {
    p.fillRect(QRect(0, 0, width, height), Qt::white);
    p.setRenderHint(QPainter::Antialiasing, false);
    Paint_Axis(p, v, width, height);
    p.save();
    for (std::size_t n = 0; n < d.lanes().size(); ++n)
        Paint_Lane(p, d, v, n, width);
    p.restore();
    // The run so far ends here.
    const double end = X_Of(v, static_cast<double>(d.end()));
    // Not drawn when scrolled out of view, where it could cross the names.
    if (end >= TimingView::kNames && end <= width) {
        p.setPen(QPen(QColor(150, 150, 150), 1, Qt::DashLine));
        p.drawLine(QPointF(end, TimingView::kAxis), QPointF(end, height));
    }
    p.setPen(QColor(200, 200, 200));
    p.drawLine(TimingView::kNames - 1, 0, TimingView::kNames - 1, height);
    // Half a tick is added to stand in the middle of the tick's slot: from start 0 at 4 px, tick
    // 10 spans 104 to 108 and is marked at 106.
    auto mark = [&](long tick, const QColor& colour, int pen) {
        const double x = X_Of(v, static_cast<double>(tick) + 0.5);
        if (x < TimingView::kNames || x > width) return;
        p.setPen(QPen(colour, pen));
        p.drawLine(QPointF(x, 0), QPointF(x, height));
    };
    // Hover goes first so that the cursor covers it when both are on the same tick.
    if (v.hover >= 0) mark(v.hover, QColor(120, 120, 120), 1);
    if (v.cursor >= 0) mark(v.cursor, QColor(230, 120, 0), 2);
}

} // namespace veltro
