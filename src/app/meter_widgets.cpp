/*
 * Two widgets laid over a PlaneView mirror the meter state held in the workbench, which they only
 * read. The owner calls sync() on each after a change: the display rewrites its labels and moves
 * to its corner, while the overlay turns the probes' grid positions into pixels and asks for a
 * paint only if something differs. The paint comes later and draws from those remembered pixels,
 * not from the meter.
 */
#include "app/meter_widgets.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "app/meter_texts.h"
#include "app/workbench.h"
#include "editor/plane_view.h"
#include "model/qt_convert.h"

namespace veltro {

MeterDisplay::MeterDisplay(const Workbench& w, PlaneView* view) : QFrame(view), w_(w), view_(view) {
    setObjectName(QStringLiteral("MeterDisplay"));
    // A meter's yellow case round a grey-green display.
    setStyleSheet(QStringLiteral(
        "#MeterDisplay { background: #f2c500; border: 2px solid #5a4a00; border-radius: 8px; }"
        "QLabel { color: black; }"
        "#MeterReading { background: #c9d6b8; border: 1px solid #444; border-radius: 3px;"
        " font-family: monospace; font-size: 22px; font-weight: bold; padding: 4px 8px; }"));
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(8, 6, 8, 6);
    box->setSpacing(3);
    title_ = new QLabel(this);
    title_->setStyleSheet(QStringLiteral("font-weight: bold;"));
    reading_ = new QLabel(this);
    reading_->setObjectName(QStringLiteral("MeterReading"));
    reading_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    reading_->setMinimumWidth(130);
    supply_ = new QLabel(this);
    hint_ = new QLabel(this);
    hint_->setWordWrap(true);
    hint_->setMaximumWidth(190);
    for (QLabel* l : {title_, reading_, supply_, hint_})
        box->addWidget(l);
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    hide();
}

// A meter put away hides the display and leaves the old texts in the labels; the next sync() with
// the meter out rewrites all four before anything is read from them.
void MeterDisplay::sync() {
    const MeterTool& m = w_.meter;
    setVisible(m.active);
    if (!m.active) return;
    const int lang = w_.cur_lang;
    const bool off = w_.sim.session.power_off;
    // The menu's captions without their access keys.
    title_->setText(
        q(Meter_Text(MeterText::Meter, lang) + " · " +
          Meter_Text(m.mode == MeterMode::Voltage ? MeterText::Voltage : MeterText::Continuity,
                     lang))
            .remove('&'));
    reading_->setText(q(Meter_Reading_Text(w_)));
    supply_->setText(
        q(Meter_Text(off ? MeterText::SupplyOff : MeterText::SupplyOn, lang) + " · " +
          Meter_Text(MeterText::Measured, lang, std::to_string(w_.sim.session.measurements))));
    hint_->setText(q(Meter_Hint_Text(w_)));
    // The size must be settled before the move, because x is counted back from the display's own
    // width: in a view 800 wide, a display 200 wide goes to 800 - 200 - 12 = 588.
    adjustSize();
    // In the view's top right corner, clear of the scroll bars.
    move(view_->width() - width() - 12, 12);
    raise();
}

ProbeOverlay::ProbeOverlay(const Workbench& w, PlaneView* view)
    : QWidget(view), w_(w), view_(view) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

// A meter put away counts as no probes, whatever m.probes still holds.
void ProbeOverlay::sync() {
    const MeterTool& m = w_.meter;
    const int probes = m.active ? m.probes : 0;
    const std::array<QPointF, 2> at{view_->unitsToPixels(m.red_x, m.red_y),
                                    view_->unitsToPixels(m.black_x, m.black_y)};
    // Scrolling or zooming moves the pixels though the grid positions stay, and resizing the view
    // changes its rectangle, so both are compared. Without probes the overlay is hidden and its
    // geometry does not matter.
    if (probes == painted_probes_ && at == painted_ &&
        (probes == 0 || (isVisible() && geometry() == view_->rect())))
        return;
    painted_probes_ = probes;
    painted_ = at;
    setVisible(probes > 0);
    if (probes == 0) return;
    setGeometry(view_->rect());
    raise();
    update();
}

namespace {

// A probe drawn as a test lead's pen: the metal tip on the point, the
// coloured grip slanting up and away from it.
void Paint_Probe(QPainter& p, QPointF tip, const QColor& grip, double unit, bool right) {
    // A tenth of a grid unit in pixels, but at least 0.8 so a probe stays visible when zoomed out.
    // At 20 pixels per unit s is 2, and the grip ends about 68 pixels from the tip; at 5 the
    // result 0.5 becomes 0.8.
    const double s = std::max(unit / 10.0, 0.8);
    const QPointF dir(right ? 0.55 : -0.55, -0.83);
    const QPointF shank = tip + dir * (8 * s), end = tip + dir * (34 * s);
    p.setPen(QPen(QColor(90, 90, 90), 2 * s, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(tip, shank);
    // The wide dark line goes first and the narrower one in the grip's colour over it, which
    // leaves a dark rim of s pixels on either side.
    p.setPen(QPen(grip.darker(160), 7 * s, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(shank, end);
    p.setPen(QPen(grip, 5 * s, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(shank, end);
    p.setPen(QPen(grip.darker(160), 1));
    p.setBrush(grip);
    p.drawEllipse(tip, 3 * s, 3 * s);
}

} // namespace

void ProbeOverlay::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The red probe leans left and the black one right, so their grips stay apart on neighbouring
    // points.
    if (painted_probes_ >= 1)
        Paint_Probe(p, painted_[0], QColor(210, 30, 30), view_->pxPerUnit(), false);
    if (painted_probes_ >= 2)
        Paint_Probe(p, painted_[1], QColor(30, 30, 30), view_->pxPerUnit(), true);
}

} // namespace veltro
