/*
 * Shows the recorded run as a timing diagram in a dock that is built on first use, and lets the
 * pointer put an earlier moment of the run on the drawing. sync() pulls language, run state and
 * new record data from the workbench; when the diagram reports a change, it resizes the widget and
 * passes through syncScroll(), which settles the visible start. The widget turns pointer positions
 * into ticks and hands them to showMoment() and showPresent(), while zoom, start, cursor and hover
 * live in the one TimingView shared by both classes. Exporting paints from a copy of that view, so
 * the screen keeps its position.
 */
#include "app/timing_panel.h"

#include <QAction>
#include <QDockWidget>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSvgGenerator>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "app/app_texts.h"
#include "app/timing_commands.h"
#include "app/workbench.h"
#include "model/program_info.h"
#include "model/qt_convert.h"
#include "sim/run_replay.h"

namespace veltro {

// Holds no diagram or view of its own: it paints from the panel's members and writes zoom, start
// and hover straight back into the panel's view.
class TimingWidget : public QWidget {
  public:
    // The member view is declared before panel_ and so is initialised first; it has to be bound
    // through the parameter, not through panel_.
    TimingWidget(TimingPanel& panel, QWidget* parent)
        : QWidget(parent), view(panel.view_), panel_(panel) {
        setMouseTracking(true);
        setMinimumHeight(TimingView::kAxis + 2 * TimingView::kLane);
        // Qt no longer erases the background with this attribute, so paintEvent must cover the
        // whole widget, which is why the empty case fills it with white first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    TimingView& view; // the panel's, which outlives the widget
    // The run time shown across the lanes, in ticks.
    double span() const { return (width() - TimingView::kNames) / view.px_per_tick; }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (panel_.diagram_.lanes().empty()) {
            p.fillRect(rect(), Qt::white);
            p.setPen(QColor(110, 110, 110));
            p.drawText(rect(), Qt::AlignCenter, q(App_Text(AppText::TimingEmpty, view.lang)));
            return;
        }
        Paint_Timing(p, panel_.diagram_, view, width(), height());
    }
    void wheelEvent(QWheelEvent* e) override {
        const double x = e->position().x();
        const double at = Tick_At(view, x);
        // A wheel step of 120 multiplies the zoom by 1.25 and a step of -120 divides by it. With
        // the pointer 100 pixels right of the names, going from 2 to 2.5 pixels per tick turns 50
        // ticks before the pointer into 40, so the start moves 10 ticks later.
        const double factor = std::pow(1.25, e->angleDelta().y() / 120.0);
        view.px_per_tick = std::clamp(view.px_per_tick * factor, 0.02, 40.0);
        // The time under the pointer stays under it.
        view.start = at - (x - TimingView::kNames) / view.px_per_tick;
        panel_.syncScroll();
        update();
        e->accept();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        const TimingDiagram& d = panel_.diagram_;
        // floor rounds towards the earlier tick even below zero, where a plain cast would turn
        // -0.5 into tick 0 and make a spot before the run look inside it.
        const long t = static_cast<long>(std::floor(Tick_At(view, e->position().x())));
        const bool inside =
            e->position().x() >= TimingView::kNames && t >= d.begin() && t < d.end();
        view.hover = inside ? t : -1;
        if (inside)
            QToolTip::showText(e->globalPosition().toPoint(), q(Timing_Hover_Text(d, t, view.lang)),
                               this);
        else
            QToolTip::hideText();
        // Dragging with the left button held replays continuously; the panel itself decides
        // whether a replay is allowed and skips a tick already shown.
        if (e->buttons() & Qt::LeftButton) panel_.showMoment(e->position().x());
        update();
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) panel_.showMoment(e->position().x());
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        // A release inside the widget keeps the recorded moment until the pointer leaves.
        // leaveEvent does not go back to the present while the left button is down, so a drag that
        // ends outside is finished here.
        if (!rect().contains(e->position().toPoint())) panel_.showPresent();
    }
    void leaveEvent(QEvent*) override {
        view.hover = -1;
        if (!(QGuiApplication::mouseButtons() & Qt::LeftButton)) panel_.showPresent();
        update();
    }

  private:
    TimingPanel& panel_;
};

TimingPanel::TimingPanel(Workbench& w, Run run, std::function<void()> repaint, QMainWindow* window)
    : QObject(window), w_(w), run_(std::move(run)), repaint_(std::move(repaint)), window_(window) {
    show_ = new QAction(this);
    show_->setCheckable(true);
    // Checking the action builds the dock before showing it. Unchecking it before any build finds
    // dock_ null and does nothing.
    connect(show_, &QAction::toggled, this, [this](bool on) {
        if (on) build();
        if (dock_) dock_->setVisible(on);
    });
}

// The panel is built the first time it is asked for, which keeps it out of
// the start-up.
void TimingPanel::build() {
    if (dock_) return;
    dock_ = new QDockWidget(window_);
    dock_->setObjectName(QStringLiteral("TimingDiagram"));
    auto* body = new QWidget(dock_);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(2);
    auto* buttons = new QHBoxLayout;
    export_ = new QToolButton(body);
    trace_ = new QToolButton(body);
    buttons->addWidget(export_);
    buttons->addWidget(trace_);
    buttons->addStretch(1);
    column->addLayout(buttons);
    widget_ = new TimingWidget(*this, body);
    column->addWidget(widget_, 1);
    scroll_ = new QScrollBar(Qt::Horizontal, body);
    column->addWidget(scroll_);
    dock_->setWidget(body);
    window_->addDockWidget(Qt::BottomDockWidgetArea, dock_);
    // Hidden before visibilityChanged is connected below, so this hide cannot uncheck the action
    // whose toggling started the build.
    dock_->hide();
    connect(scroll_, &QScrollBar::valueChanged, this, [this](int v) {
        // Only moves made by the user get past this test. Reaching the maximum turns following on
        // again, and scrolling back from it turns it off, so a growing run no longer pulls the
        // view along.
        if (syncing_) return;
        view_.start = v;
        follow_end_ = v >= scroll_->maximum();
        widget_->update();
    });
    connect(export_, &QToolButton::clicked, this, [this] { exportDiagram(); });
    connect(trace_, &QToolButton::clicked, this, [this] { run_([this] { Save_Trace(w_); }); });
    connect(dock_, &QDockWidget::visibilityChanged, show_, [this](bool shown) {
        // Minimizing the window also reports the dock as hidden; taking that over would uncheck
        // the action and leave the dock closed after the window is restored.
        if (!window_->isMinimized()) show_->setChecked(shown);
        if (shown) sync();
    });
    lang_ = -1; // the new parts take their texts at the next sync
}

QWidget* TimingPanel::diagramView() const {
    return widget_;
}

const TimingView& TimingPanel::view() const {
    return view_;
}

void TimingPanel::addMenus(QMenu* view) {
    view->addAction(show_);
}

bool TimingPanel::replayAllowed() const {
    return Replay_Allowed(w_, stopped_id_);
}

void TimingPanel::showMoment(double x) {
    if (!replayAllowed()) return;
    // The last tick that can be shown is end - 1: with a run from 0 to 50, a drag past the right
    // edge gives 49. The inner max keeps the upper bound from falling below the lower one when the
    // run is empty, as std::clamp requires.
    const long t = std::clamp(static_cast<long>(std::floor(Tick_At(view_, x))), diagram_.begin(),
                              std::max(diagram_.begin(), diagram_.end() - 1));
    // Many mouse moves fall on the same tick; this spares the drawing a repaint for each of them.
    if (w_.sim.session.replay.shown && w_.sim.session.replay.tick == t) return;
    if (!Show_Recorded(w_, t)) return;
    view_.cursor = t;
    widget_->update();
    repaint_();
}

void TimingPanel::showPresent() {
    view_.cursor = -1;
    if (!w_.sim.session.replay.shown) return;
    Show_Present(w_);
    // sync() can call this before the dock was ever built, so the widget may still be null.
    if (widget_) widget_->update();
    repaint_();
}

void TimingPanel::syncScroll() {
    // setRange and setValue can emit valueChanged. Without the flag the handler would replace the
    // fractional start by the bar's whole number and could change follow_end_ halfway through the
    // update.
    syncing_ = true;
    const double shown = widget_->span();
    // The latest start that still fills the width: for a run from 0 to 500 with 200 ticks shown it
    // is 300. A run shorter than the width gives its beginning, so the bar has nowhere to go.
    const long last = std::max<long>(diagram_.begin(), diagram_.end() - static_cast<long>(shown));
    scroll_->setRange(static_cast<int>(diagram_.begin()), static_cast<int>(last));
    scroll_->setPageStep(std::max(1, static_cast<int>(shown)));
    // A tenth of the visible time, but at least one tick: at a close zoom showing 6 ticks the
    // division would truncate to 0 and the arrows would not move.
    scroll_->setSingleStep(std::max(1, static_cast<int>(shown / 10)));
    if (follow_end_) view_.start = static_cast<double>(last);
    view_.start =
        std::clamp(view_.start, static_cast<double>(diagram_.begin()),
                   std::max(static_cast<double>(diagram_.begin()), static_cast<double>(last)));
    scroll_->setValue(static_cast<int>(view_.start));
    syncing_ = false;
}

void TimingPanel::sync() {
    const int lang = w_.cur_lang;
    if (lang != lang_) {
        lang_ = lang;
        show_->setText(q(App_Text(AppText::TimingDiagram, lang)));
        view_.lang = lang;
        if (dock_) {
            dock_->setWindowTitle(q(App_Text(AppText::TimingTitle, lang)));
            // These texts carry the ampersand that marks a menu shortcut; the buttons show them
            // without it.
            export_->setText(q(App_Text(AppText::ExportDiagram, lang)).remove(QLatin1Char('&')));
            trace_->setText(q(App_Text(AppText::SaveTrace, lang)).remove(QLatin1Char('&')));
            widget_->setToolTip(QString());
            widget_->setStatusTip(q(App_Text(AppText::TimingTip, lang)));
            dock_->setToolTip(q(App_Text(AppText::TimingTip, lang)));
            widget_->update();
        }
    }
    // After Stop, the drawing as it stands: a change of it ends the replay.
    const bool running = w_.running != 0;
    if (running_ && !running) stopped_id_ = w_.history.shown_id();
    if (running) stopped_id_ = -1;
    // Updated after the comparison above, which needs the previous state to notice the one sync at
    // which the run stops.
    running_ = running;
    // This and the cursor reset stand before the dock test because a replay can end through a
    // change of the drawing, whatever the state of the dock.
    if (w_.sim.session.replay.shown && !replayAllowed()) showPresent();
    if (!w_.sim.session.replay.shown) view_.cursor = -1;
    if (!dock_) return;
    const bool has_run = !w_.sim.session.record.trace().empty();
    export_->setEnabled(has_run);
    trace_->setEnabled(has_run);
    // A hidden panel does not follow the run; becoming visible calls sync() again, which catches
    // up.
    if (!dock_->isVisible()) return;
    const RunSession& s = w_.sim.session;
    if (diagram_.follow(w_.c, w_.motor, s.record, s.ticks, s.live)) {
        widget_->setMinimumHeight(Timing_Height(diagram_));
        syncScroll();
        widget_->update();
    }
}

bool TimingPanel::exportTo(const QString& path) const {
    // Works on a copy, so the pointer marks are left out of the picture and the panel keeps its
    // own start and zoom.
    TimingView view = view_;
    view.cursor = view.hover = -1;
    view.start = static_cast<double>(diagram_.begin());
    // At least one tick, so an empty run does not divide by zero below. A run of 1000 ticks at 10
    // pixels per tick is reduced to 4, while 100 ticks at 2.5 keep their zoom and take 250 pixels.
    const double ticks = static_cast<double>(std::max(1L, diagram_.end() - diagram_.begin()));
    // The whole run, as wide as the panel's zoom makes it, within 4000 pixels.
    view.px_per_tick = std::min(view.px_per_tick, 4000.0 / ticks);
    const int width =
        TimingView::kNames + static_cast<int>(std::ceil(ticks * view.px_per_tick)) + 8;
    const int height = Timing_Height(diagram_);
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        QSvgGenerator svg;
        svg.setFileName(path);
        svg.setSize(QSize(width, height));
        svg.setViewBox(QRect(0, 0, width, height));
        svg.setTitle(q(App_Text(AppText::TimingTitle, view.lang)));
        QPainter p;
        if (!p.begin(&svg)) return false;
        Paint_Timing(p, diagram_, view, width, height);
        // Ending the painter is what completes the SVG, so its result is the result of the export.
        return p.end();
    }
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    Paint_Timing(p, diagram_, view, width, height);
    p.end();
    return image.save(path, "PNG");
}

void TimingPanel::exportDiagram() {
    run_([this] {
        auto path = w_.desktop.saveFileName("*.svg *.png", "timing.svg", "svg");
        if (!path) return;
        const QString file = q(*path);
        const bool png = file.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive);
        // A name with neither ending gets .svg added, so "run1" becomes "run1.svg"; exportTo()
        // then picks the format from that ending.
        const QString named = png || file.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)
                                  ? file
                                  : file + QStringLiteral(".svg");
        if (!exportTo(named))
            w_.desktop.message(App_Text(AppText::DiagramNotSaved, w_.cur_lang, *path,
                                        App_Text(AppText::CannotWrite, w_.cur_lang)),
                               kAppTitle);
    });
}

} // namespace veltro
