/*
 * Puts the run's controls into the window: start, stop, pause, step and speed actions, the event
 * log panel, the note beside a component and the keys used during a run. Most actions reach the
 * workbench as a function handed to run_, while start and stop go through toggle_. State flows
 * back through sync(), which sets texts, ticks and enabled states from the session and feeds the
 * log model. The menus must be added before the first sync(); the log panel, the note and the
 * speed box may be absent.
 */
#include "app/run_controls.h"
#include "model/qt_convert.h"

#include <QAbstractListModel>
#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QDockWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <QToolBar>
#include <utility>

#include "app/app_texts.h"
#include "app/run_keys.h"
#include "app/run_panel.h"
#include "app/workbench.h"
#include "editor/plane_view.h"
#include "sim/run_session.h"
#include "sim/run_texts.h"

namespace veltro {

// The log's lines as rows; rows are only ever added, except when a new run
// or another language starts the log afresh.
class LogModel : public QAbstractListModel {
  public:
    explicit LogModel(const Workbench& w, QObject* parent) : QAbstractListModel(parent), w_(w) {}
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(shown_);
    }
    QVariant data(const QModelIndex& index, int role) const override {
        const auto& lines = w_.run_log.lines();
        const auto row = static_cast<std::size_t>(index.row());
        // The log can be shorter than shown_ between a clearing and the next follow(), so the row
        // is checked against the lines themselves.
        if (role != Qt::DisplayRole || row >= lines.size()) return {};
        return q(Run_Time_Text(lines[row].tick, w_.cur_lang) + "  " + lines[row].text);
    }
    // True when rows were added or the log began anew.
    bool follow(unsigned run, int lang) {
        // shown_ is the row count the view has been told of, and it changes only between the begin
        // and end calls. The log may run ahead of it until the next follow().
        const std::size_t now = w_.run_log.lines().size();
        // A new language changes the time text of old rows too, so adding rows would not do. lang_
        // starts at -1, which makes the first call a reset.
        if (run != run_ || lang != lang_ || now < shown_) {
            beginResetModel();
            run_ = run;
            lang_ = lang;
            shown_ = now;
            endResetModel();
            return true;
        }
        if (now == shown_) return false;
        // The last row is inclusive: growing from 3 lines to 5 inserts rows 3 to 4.
        beginInsertRows({}, static_cast<int>(shown_), static_cast<int>(now) - 1);
        shown_ = now;
        endInsertRows();
        return true;
    }

  private:
    const Workbench& w_;
    std::size_t shown_ = 0;
    unsigned run_ = 0;
    int lang_ = -1;
};

namespace {

// Tool bar pictures drawn in the style of the others: two bars, and a bar
// with a triangle.
QIcon Run_Icon(bool step) {
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(64, 64, 64), 1));
    p.setBrush(QColor(70, 120, 200));
    if (step) {
        QPolygonF tri;
        tri << QPointF(6, 5) << QPointF(15, 12) << QPointF(6, 19);
        p.drawPolygon(tri);
        p.drawRect(QRectF(16, 5, 3, 14));
    } else {
        p.drawRect(QRectF(6, 5, 4, 14));
        p.drawRect(QRectF(14, 5, 4, 14));
    }
    return QIcon(pm);
}

// The position is the speed number given to Set_Run_Speed() and compared with the session's speed.
// A further entry also needs room in speeds_ and a higher bound in the loops that count to 5.
const char* const kSpeedCaptions[] = {"¼×", "½×", "1×", "2×", "4×"};

} // namespace

RunControls::RunControls(Workbench& w, Run run, QMainWindow* window)
    : QObject(window), w_(w), run_(std::move(run)), window_(window) {
    start_ = new QAction(QString(), this);
    start_->setShortcut(QKeySequence(Qt::Key_F5));
    stop_ = new QAction(QString(), this);
    stop_->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F5));
    // Both actions end in the same toggle_, so the test lets through only the fitting one: start_
    // with running 0 is true == true, stop_ during a run is false == false, and start_ during a
    // run is true == false and does nothing.
    for (QAction* a : {start_, stop_}) {
        connect(a, &QAction::triggered, this, [this, a] {
            // The key only ever starts or only ever stops.
            if ((a == start_) == (w_.running == 0) && toggle_) toggle_();
        });
        window->addAction(a);
    }
    pause_ = new QAction(Run_Icon(false), QString(), this);
    pause_->setShortcut(QKeySequence(Qt::Key_F6));
    connect(pause_, &QAction::triggered, this, [this] {
        run_([this] {
            if (w_.sim.session.paused)
                Resume_Run(w_);
            else
                Pause_Run(w_);
        });
    });
    step_ = new QAction(Run_Icon(true), QString(), this);
    step_->setShortcut(QKeySequence(Qt::Key_F7));
    connect(step_, &QAction::triggered, this, [this] {
        run_([this] {
            Step_Run(w_);
            Refresh_Why(w_);
        });
    });
    // The keys work while a run has the menus shut.
    window->addAction(pause_);
    window->addAction(step_);
    speed_group_ = new QActionGroup(this);
    for (int n = 0; n < 5; ++n) {
        QAction* a = new QAction(QString::fromUtf8(kSpeedCaptions[n]), this);
        a->setCheckable(true);
        speed_group_->addAction(a);
        // triggered fires on a user's choice but not on setChecked(), so sync() can tick the
        // current speed without setting it again.
        connect(a, &QAction::triggered, this,
                [this, n] { run_([this, n] { Set_Run_Speed(w_, n); }); });
        speeds_[static_cast<std::size_t>(n)] = a;
    }

    model_ = new LogModel(w_, this);
    log_ = new QAction(this);
    log_->setCheckable(true);
    // toggled also fires when the dock's own close button unticks the action, which keeps panel
    // and tick together. The exchange ends because setting an unchanged state emits nothing.
    connect(log_, &QAction::toggled, this, [this](bool on) {
        if (on) buildLog();
        if (dock_) dock_->setVisible(on);
    });
    save_ = new QAction(this);
    connect(save_, &QAction::triggered, this, [this] { run_([this] { Save_Log(w_); }); });
}

// The log panel and the note are built the first time they show, which
// keeps them out of the start-up.
void RunControls::buildLog() {
    if (dock_) return;
    dock_ = new QDockWidget(window_);
    dock_->setObjectName(QStringLiteral("EventLog"));
    list_ = new QListView(dock_);
    list_->setModel(model_);
    list_->setUniformItemSizes(true); // many thousand lines stay smooth
    list_->setMinimumWidth(230);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(list_, &QListView::clicked, this, [this](const QModelIndex& index) {
        run_([this, index] { Point_At_Log_Line(w_, static_cast<std::size_t>(index.row())); });
    });
    dock_->setWidget(list_);
    window_->addDockWidget(Qt::RightDockWidgetArea, dock_);
    // Hidden before the connection below is made; otherwise this would untick log_ while its
    // toggled handler is still opening the panel.
    dock_->hide();
    connect(dock_, &QDockWidget::visibilityChanged, log_, [this](bool shown) {
        // Minimising the window also reports the dock as hidden; taking that for a closed panel
        // would leave the log shut after restoring.
        if (!window_->isMinimized()) log_->setChecked(shown);
    });
    nameLog(w_.cur_lang);
    list_->scrollToBottom();
}

// Does nothing until the panel exists; buildLog() calls it once the dock and list are there, and
// sync() on a change of language.
void RunControls::nameLog(int lang) {
    if (!dock_) return;
    dock_->setWindowTitle(q(App_Text(AppText::LogTitle, lang)));
    list_->setToolTip(q(App_Text(AppText::WhyHint, lang)));
}

void RunControls::buildNote() {
    note_ = new QLabel(window_);
    // As a tool tip window the note is placed in screen coordinates and can reach beyond the main
    // window's edge.
    note_->setWindowFlags(Qt::ToolTip);
    // Keeps characters such as < in the lines from being read as markup.
    note_->setTextFormat(Qt::PlainText);
    note_->setMargin(6);
    note_->setStyleSheet(
        QStringLiteral("background: #fffbe6; color: black; border: 1px solid #c08000;"));
    note_->hide();
}

// Must run before sync(), which uses menu_, speed_menu_ and save_file_ without a check.
// addButtons() may be left out, since speed_box_ is checked.
void RunControls::addMenus(QAction* before, QMenu* view, QMenu* file, QAction* file_before) {
    menu_ = new QMenu(window_);
    window_->menuBar()->insertMenu(before, menu_);
    menu_->addAction(start_);
    menu_->addAction(stop_);
    menu_->addAction(pause_);
    menu_->addAction(step_);
    speed_menu_ = menu_->addMenu(QString());
    for (QAction* a : speeds_)
        speed_menu_->addAction(a);
    menu_->addSeparator();
    menu_->addAction(log_);
    menu_->addAction(save_);
    view->addSeparator();
    // The same action as in the Run menu, so both show one tick.
    view->addAction(log_);
    // File shows its own copy: its menu is shut during a run, the Run menu's is not.
    save_file_ = new QAction(this);
    file->insertAction(file_before, save_file_);
    connect(save_file_, &QAction::triggered, save_, &QAction::trigger);
}

void RunControls::addButtons(QToolBar* bar) {
    bar->addSeparator();
    bar->addAction(pause_);
    bar->addAction(step_);
    speed_box_ = new QComboBox(bar);
    for (const char* caption : kSpeedCaptions)
        speed_box_->addItem(QString::fromUtf8(caption));
    speed_box_->setFocusPolicy(Qt::NoFocus); // Space stays the push-button's
    // activated reports only a user's choice, so setCurrentIndex() in sync() does not come back as
    // a new speed.
    connect(speed_box_, &QComboBox::activated, this,
            [this](int n) { run_([this, n] { Set_Run_Speed(w_, n); }); });
    bar->addWidget(speed_box_);
}

void RunControls::sync() {
    const int lang = w_.cur_lang;
    const RunSession& s = w_.sim.session;
    // The texts fixed by language are renewed only when it changes; those of pause_ also depend on
    // the paused state and are set on each call.
    if (lang != lang_) {
        lang_ = lang;
        menu_->setTitle(q(App_Text(AppText::RunMenu, lang)));
        speed_menu_->setTitle(q(App_Text(AppText::RunSpeed, lang)));
        start_->setText(q(App_Text(AppText::StartRun, lang)));
        start_->setToolTip(q(App_Text(AppText::StartTip, lang)));
        stop_->setText(q(App_Text(AppText::StopRun, lang)));
        stop_->setToolTip(q(App_Text(AppText::StopTip, lang)));
        step_->setText(q(App_Text(AppText::StepRun, lang)));
        step_->setToolTip(q(App_Text(AppText::StepTip, lang)));
        log_->setText(q(App_Text(AppText::EventLog, lang)));
        save_->setText(q(App_Text(AppText::SaveLog, lang)));
        save_file_->setText(q(App_Text(AppText::SaveLog, lang)));
        nameLog(lang);
        if (speed_box_) speed_box_->setToolTip(q(App_Text(AppText::SpeedTip, lang)));
        menu_->setToolTipsVisible(true);
        menu_->setStatusTip(q(App_Text(AppText::WhyHint, lang)));
    }
    pause_->setText(q(App_Text(s.paused ? AppText::ResumeRun : AppText::PauseRun, lang)));
    pause_->setToolTip(q(App_Text(s.paused ? AppText::ResumeTip : AppText::PauseTip, lang)));
    start_->setEnabled(w_.running == 0 && w_.ui.button(kTbRun).Enabled);
    stop_->setEnabled(w_.running != 0);
    // A run can end while Space is down. Forgetting the component here keeps a later release of
    // the key from reaching it in the next run.
    if (w_.running == 0) space_held_ = 0;
    pause_->setEnabled(s.live);
    step_->setEnabled(s.live && s.paused);
    for (int n = 0; n < 5; ++n)
        speeds_[static_cast<std::size_t>(n)]->setChecked(n == s.speed);
    if (speed_box_ && speed_box_->currentIndex() != s.speed) speed_box_->setCurrentIndex(s.speed);
    Follow_Log(w_);
    // Measured before follow() adds rows, since a longer list can raise the maximum: at 90 of 90
    // the view is at the end, but the same 90 of 100 would look scrolled back. Without a list yet
    // it counts as at the end.
    const bool at_end =
        !list_ || list_->verticalScrollBar()->value() >= list_->verticalScrollBar()->maximum();
    const bool grown = model_->follow(s.record.run(), lang);
    save_->setEnabled(!w_.run_log.lines().empty());
    save_file_->setEnabled(!w_.run_log.lines().empty());
    // The newest line is followed unless the student scrolled back.
    if (grown && at_end && list_) list_->scrollToBottom();
    syncNote();
}

void RunControls::syncNote() {
    // The component can be gone while why.k still names it, so its existence is checked before it
    // is used below.
    if (w_.why.k == 0 || !w_.c.k.exists(w_.why.k)) {
        if (note_) note_->hide();
        return;
    }
    if (!note_) buildNote();
    QStringList lines;
    for (const std::string& l : w_.why.lines)
        lines << q(l);
    const QString text = lines.join(QLatin1Char('\n'));
    // The label is laid out again only for a new text; its place is worked out on each call, so it
    // follows scrolling and zooming.
    if (note_->text() != text) {
        note_->setText(text);
        note_->adjustSize();
    }
    // Beside the component, below its right edge.
    if (auto* view = window_->findChild<PlaneView*>()) {
        const ImageCtl& img = w_.c.k[w_.why.k];
        const QPoint at = view->mapToGlobal(
            view->unitsToPixels(img.Left + img.Width, img.Top + img.Height).toPoint());
        note_->move(at + QPoint(8, 8));
    }
    note_->show();
}

// Returns true when the key is used up and must not reach other widgets. Outside a run it takes
// nothing.
bool RunControls::key(const QKeyEvent& e) {
    if (w_.running == 0) return false;
    const bool press = e.type() == QEvent::KeyPress;
    switch (e.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (press) run_([&] { Move_Run_Focus(w_, e.key() == Qt::Key_Backtab); });
        // The release of Tab is taken as well, although only the press moves the focus.
        return true;
    case Qt::Key_Space:
        // A held key repeats; the push-button stays pressed until it is let go.
        if (e.isAutoRepeat()) return true;
        // Remembers which component was pressed, so the release goes to that one even if Tab has
        // moved the focus since.
        if (press && space_held_ == 0)
            run_([this] { space_held_ = Press_Focused(w_, 1); });
        else if (!press && space_held_ != 0)
            run_([this] {
                // Cleared before the release is carried out, so anything it sets off finds no key
                // held.
                const int k = std::exchange(space_held_, 0);
                Release_Component(w_, k, 1);
            });
        // With no component in focus the key is left to others; this is read after the action
        // above has run.
        return w_.c.focus_ring != 0;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter presses and releases in one go, on the component Press_Focused() returned, so
        // holding the key does not hold the component. Letting go of Enter does nothing more.
        if (press && !e.isAutoRepeat())
            run_([this] { Release_Component(w_, Press_Focused(w_, 2), 2); });
        return w_.c.focus_ring != 0;
    default:
        return false;
    }
}

void RunControls::ctrlReleased() {
    // With no explanation showing there is nothing to hide, and run_ is spared on ordinary
    // releases of Ctrl. The label itself disappears in a syncNote() that finds why.k at 0.
    if (w_.why.k == 0) return;
    run_([this] { Hide_Why(w_); });
}

} // namespace veltro
