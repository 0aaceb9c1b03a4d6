/*
 * Turns the meter and supply actions into calls on the core and shows the core's state in them. A
 * click passes through run_ to functions such as Start_Meter or Toggle_Power, which change the
 * workbench. The view's synced signal then calls sync, which copies that state back into the
 * actions, the display and the probes. The actions hold no state of their own that counts:
 * whatever Qt toggled on a click is overwritten by the next sync.
 */
#include "app/meter_controls.h"

#include <QAction>
#include <QActionGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QToolBar>

#include "app/meter_texts.h"
#include "app/meter_widgets.h"
#include "app/workbench.h"
#include "editor/plane_view.h"
#include "model/qt_convert.h"

namespace veltro {

namespace {

// Tool bar pictures in the style of the others: a meter with its two leads,
// and the supply switch's symbol.
QIcon Meter_Icon() {
    // The half-pixel coordinates let the one-pixel outline cover whole pixels despite
    // antialiasing. The leads start at 19.5, the lower edge of the body (2.5 + 17).
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(64, 64, 64), 1));
    p.setBrush(QColor(242, 197, 0));
    p.drawRoundedRect(QRectF(4.5, 2.5, 12, 17), 2, 2);
    p.setBrush(QColor(201, 214, 184));
    p.drawRect(QRectF(6.5, 4.5, 8, 5));
    p.setPen(QPen(QColor(200, 30, 30), 1.6));
    p.drawLine(QPointF(8, 19.5), QPointF(13, 23));
    p.setPen(QPen(QColor(30, 30, 30), 1.6));
    p.drawLine(QPointF(13, 19.5), QPointF(20, 21));
    return QIcon(pm);
}

// drawArc counts in sixteenths of a degree, anticlockwise from three o'clock. Starting at 120 and
// sweeping 300 ends at 60, which leaves a gap of 60 degrees centred at the top, where the vertical
// line passes through.
QIcon Power_Icon() {
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(70, 120, 200), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(5, 6, 14, 14), 120 * 16, 300 * 16);
    p.drawLine(QPointF(12, 3.5), QPointF(12, 12));
    return QIcon(pm);
}

} // namespace

// The view is the parent and so owns this object. The actions are connected by triggered, which
// setChecked does not emit, so sync can set the check marks without calling the core again.
MeterControls::MeterControls(Workbench& w, Run run, PlaneView* view)
    : QObject(view), w_(w), run_(std::move(run)), view_(view) {
    meter_ = new QAction(Meter_Icon(), QString(), this);
    meter_->setCheckable(true);
    connect(meter_, &QAction::triggered, this, [this](bool on) {
        run_([this, on] {
            if (on)
                Start_Meter(w_);
            else
                End_Meter(w_);
        });
    });
    // The group is exclusive, so checking one mode unchecks the other.
    modes_ = new QActionGroup(this);
    voltage_ = new QAction(this);
    continuity_ = new QAction(this);
    for (QAction* a : {voltage_, continuity_}) {
        a->setCheckable(true);
        modes_->addAction(a);
        const MeterMode mode = a == voltage_ ? MeterMode::Voltage : MeterMode::Continuity;
        connect(a, &QAction::triggered, this, [this, mode] {
            // Choosing a mode also takes the meter. Start_Meter comes first and lifts both probes,
            // so the mode change that follows has no old pair to measure again.
            run_([this, mode] {
                Start_Meter(w_);
                Set_Meter_Mode(w_, mode);
            });
        });
    }
    power_ = new QAction(Power_Icon(), QString(), this);
    power_->setCheckable(true);
    // The action's checked state is ignored here: the core flips its own supply flag, and sync
    // shows the result.
    connect(power_, &QAction::triggered, this, [this] { run_([this] { Toggle_Power(w_); }); });
    probes_ = new ProbeOverlay(w_, view);
    connect(view, &PlaneView::synced, this, [this] { sync(); });
}

QWidget* MeterControls::display() const {
    return display_;
}

// Null until the meter has been taken once, as sync builds the display only then.
QLabel* MeterControls::readingLabel() const {
    return display_ ? display_->reading() : nullptr;
}

// The menu and the tool bar share the same action objects, so one setEnabled or setChecked in sync
// serves both.
void MeterControls::addMenus(QMenu* run_menu) {
    run_menu->addSeparator();
    run_menu->addAction(meter_);
    run_menu->addAction(voltage_);
    run_menu->addAction(continuity_);
    run_menu->addAction(power_);
}

void MeterControls::addButtons(QToolBar* bar) {
    bar->addAction(meter_);
    bar->addAction(power_);
}

void MeterControls::sync() {
    const int lang = w_.cur_lang;
    const MeterTool& m = w_.meter;
    const bool off = w_.sim.session.power_off;
    // lang_ starts at -1 so that the first sync fills in the texts; later ones do so only after a
    // change of language. The power action's text stays outside this block because it changes with
    // the supply too.
    if (lang != lang_) {
        lang_ = lang;
        meter_->setText(q(Meter_Text(MeterText::Meter, lang)));
        meter_->setToolTip(q(Meter_Text(MeterText::MeterTip, lang)));
        voltage_->setText(q(Meter_Text(MeterText::Voltage, lang)));
        continuity_->setText(q(Meter_Text(MeterText::Continuity, lang)));
        power_->setToolTip(q(Meter_Text(MeterText::PowerTip, lang)));
    }
    // The switch is named for what it does next.
    power_->setText(q(Meter_Text(off ? MeterText::PowerOn : MeterText::PowerOff, lang)));
    const bool running = w_.running != 0;
    for (QAction* a : {meter_, voltage_, continuity_, power_})
        a->setEnabled(running);
    meter_->setChecked(m.active);
    voltage_->setChecked(m.mode == MeterMode::Voltage);
    continuity_->setChecked(m.mode == MeterMode::Continuity);
    // A supply flag still set outside a run does not show as a pressed switch.
    power_->setChecked(running && off);
    // The display is built the first time the meter is taken, which keeps
    // it (and its style sheet) out of the start-up; it raises itself.
    if (!display_ && m.active) display_ = new MeterDisplay(w_, view_);
    if (display_) display_->sync();
    probes_->sync();
}

// Returning true tells the caller that the key is used up. Without an active meter Esc is left for
// others to handle.
bool MeterControls::key(const QKeyEvent& e) {
    if (e.type() != QEvent::KeyPress || e.key() != Qt::Key_Escape || !w_.meter.active) return false;
    run_([this] { End_Meter(w_); });
    return true;
}

} // namespace veltro
