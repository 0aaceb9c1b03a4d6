/*
 * Joins the Qt window to the Workbench, which holds the program's state as plain data. User
 * actions enter through forward(), which runs them on the core, and syncFromCore() then copies
 * captions, flags, timers and scroll values back to the widgets. While that copying runs, syncing_
 * keeps the widgets' own signals from being taken for input, and modal_depth_ shuts actions out
 * while a box is open. The hover timer and the run clock have their own paths, which skip the full
 * copy when a tick changed nothing. The constructor builds menus, then tool bar, then the controls
 * that attach to both.
 */
#include "app/main_window.h"
#include "model/qt_convert.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "app/about_window.h"
#include "app/board_mode.h"
#include "app/commands.h"
#include "app/compile_progress.h"
#include "app/compile_watch.h"
#include "app/document_commands.h"
#include "app/drawing_context_menu.h"
#include "app/exercise_menu.h"
#include "app/faults_ui.h"
#include "app/file_menu_extras.h"
#include "app/help_window.h"
#include "app/main_form_widget.h"
#include "app/meter_controls.h"
#include "app/run_controls.h"
#include "app/run_input.h"
#include "app/run_panel.h"
#include "app/run_stop.h"
#include "app/status_line.h"
#include "app/status_text.h"
#include "app/timing_panel.h"
#include "app/undo_commands.h"
#include "app/view_look_menu.h"
#include "editor/editor_boxes.h"
#include "editor/editor_commands.h"
#include "editor/hover_look.h"
#include "editor/plane_view.h"
#include "editor/symbols.h"
#include "motor/motor_animation.h"
#include "motor/motor_panel_widget.h"
#include "print/print_dialog.h"
#include "sim/run_replay.h"
#include "sim/simulation.h"

namespace veltro {

namespace {

// There are 1440 twips to the inch, and 1440 / 96 = 15, so 1500 twips are 100 pixels.
constexpr double kTwipsPerPixel = 15.0; // at 96 dpi

} // namespace

template <class F> void MainWindow::forward(F&& f) {
    // An action that arrives while a box is open is dropped, not queued.
    if (inModal()) return;
    wakeRun();
    // Anything the student does brings back the present first.
    if (!keep_replay_) Show_Present(w_);
    // The sync comes last so that the widgets show whatever f left in the core, including changes
    // f made beyond its own control.
    f();
    desk_.flushNotes();
    syncFromCore();
}

MainWindow::MainWindow(QString settings_dir, QWidget* parent)
    : QMainWindow(parent), desk_(std::move(settings_dir)), w_(desk_) {
    desk_.setParent(this);
    desk_.setLanguage([this] { return w_.cur_lang; });
    // modal_depth_ counts nested boxes, and the extra work belongs to the outermost one. Opening a
    // second box gives 2 and does nothing more; closing it gives 1 again, but with a negative
    // delta, so the opening branch stays shut. view_ is tested because the hook is set before the
    // view is built.
    desk_.setModalHook([this](int delta) {
        modal_depth_ += delta;
        // The box takes the release of a press that opened it.
        if (modal_depth_ == 1 && delta > 0 && view_) {
            view_->endCapture();
            w_.ed.buttons_held = 0;
            revealFault();
        }
        // While the box was open the drawing may have been painted in a state
        // that the code after it (leaving run mode) changes back.
        if (modal_depth_ == 0 && view_) view_->repaintAll();
        // A gesture that ended while the box was open could not be recorded then, so its
        // checkpoint is scheduled again now.
        if (modal_depth_ == 0 && checkpoint_deferred_) {
            checkpoint_deferred_ = false;
            scheduleCheckpoint();
        }
    });
    setWindowTitle(QStringLiteral("Veltro"));
    // The order matters: the menus fill top_menus_ and file_print_separator_, and the tool bar
    // sets toolbar_, all of which the controls below are given.
    buildMenus();
    buildToolbar();
    run_controls_ = new RunControls(
        w_, [this](const std::function<void()>& f) { forward(f); }, this);
    // top_menus_ holds File, View and Help in that order, so index 2 is Help, 1 is View and 0 is
    // File.
    run_controls_->addMenus(top_menus_[2]->menuAction(), top_menus_[1], top_menus_[0],
                            file_print_separator_);
    run_controls_->addButtons(toolbar_);
    // The last callback changes modal_depth_ alone: it shuts out forwarded actions without the
    // capture, repaint and checkpoint work of the modal hook.
    faults_ui_ = new FaultsUi(
        w_, [this](const std::function<void()>& f) { forward(f); }, [this] { syncFromCore(); },
        [this](int delta) { modal_depth_ += delta; }, this);
    faults_ui_->addMenus(top_menus_[2]->menuAction(), run_controls_->runMenu());
    timing_panel_ = new TimingPanel(
        w_, [this](const std::function<void()>& f) { forward(f); }, [this] { syncFromCore(); },
        this);
    timing_panel_->addMenus(top_menus_[1]);
    // Goes through clickToolbar() so that a run started this way gets the same compile progress
    // box as one started from the button.
    run_controls_->setRunToggle([this] { forward([&] { clickToolbar(kTbRun); }); });
    main_form_ = new MainFormWidget(this);
    view_ = new PlaneView(w_, router_, [this] { syncFromCore(); });
    look_menu_ = new ViewLookMenu(desk_, view_, top_menus_[1], this);
    board_ = new BoardMode(
        desk_, view_, toolbar_, top_menus_[1], [this](bool on) { boardChanged(on); }, this);
    motor_panel_ = new MotorPanelWidget(
        w_, [this] { syncFromCore(); }, view_);
    // The panel follows the view's signals, so it is brought up to date after the view and not
    // separately by syncFromCore().
    connect(view_, &PlaneView::synced, motor_panel_, &MotorPanelWidget::syncFromCore);
    connect(view_, &PlaneView::repaintedAll, motor_panel_, &MotorPanelWidget::repaintAll);
    // A pan adds its distance to the core's scroll values; the bars themselves are moved by the
    // sync that follows.
    connect(view_, &PlaneView::touchPanned, this, [this](int dx, int dy) {
        forward([&] {
            HScroll1_Change(w_, w_.ui.HScroll1.Value + dx);
            VScroll1_Change(w_, w_.ui.VScroll1.Value + dy);
        });
    });
    editor_boxes_ = new EditorBoxes(
        w_, [this] { return inModal(); }, [this] { syncFromCore(); }, view_);
    connect(view_, &PlaneView::synced, editor_boxes_, &EditorBoxes::syncFromCore);
    meter_controls_ = new MeterControls(
        w_, [this](const std::function<void()>& f) { forward(f); }, view_);
    meter_controls_->addMenus(run_controls_->runMenu());
    meter_controls_->addButtons(toolbar_);
    main_form_->setView(view_);
    setCentralWidget(main_form_);
    status_ = new StatusText(statusBar());
    statusBar()->addWidget(status_, 1);
    // Setting a bar's value during a sync also emits valueChanged, and the syncing_ test keeps
    // that from running the change as if the user had scrolled. keep_replay_ lets the user scroll
    // around a replayed moment without forward() jumping back to the present.
    connect(main_form_->hscroll(), &QScrollBar::valueChanged, this, [this](int v) {
        keep_replay_ = true;
        if (!syncing_) forward([&] { HScroll1_Change(w_, v); });
        keep_replay_ = false;
    });
    connect(main_form_->vscroll(), &QScrollBar::valueChanged, this, [this](int v) {
        keep_replay_ = true;
        if (!syncing_) forward([&] { VScroll1_Change(w_, v); });
        keep_replay_ = false;
    });
    connect(&timer1_, &QTimer::timeout, this, &MainWindow::hoverTick);
    connect(&run_clock_, &QTimer::timeout, this, &MainWindow::runClockFired);
    // Installed on the application, the filter sees the events of every widget, among them those
    // of other windows, which is why eventFilter() checks whose event it has.
    qApp->installEventFilter(this);
    setAcceptDrops(true);
    // Runs once the widgets exist, and before the core's width and height are read for the first
    // size.
    w_.Form_Load();
    resize(static_cast<int>(w_.ui.WidthTwips / kTwipsPerPixel),
           static_cast<int>(w_.ui.HeightTwips / kTwipsPerPixel));
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect avail = screen->availableGeometry();
        // A small screen, or a large scale, still shows all of the window.
        resize(std::min(width(), avail.width()), std::min(height(), avail.height()));
        widenForToolbar();
        move(avail.center() - rect().center());
    }
    // Comes after the default size and centring, so that a stored placement can override them.
    restorePlacement();
    zoom_before_board_ = view_->zoom();
    desk_.setQuitHook([this] { storePlacement(); });
    syncFromCore();
}

MainWindow::~MainWindow() {
    // The members are destroyed after this body, and an event sent meanwhile would otherwise still
    // reach eventFilter().
    qApp->removeEventFilter(this);
}

void MainWindow::buildMenus() {
    Menus& m = w_.ui.menus;
    // Actions are made without text. The stored pair of action and menu item member lets
    // syncMenus() fill in caption, enabled and checked state, so a new item needs only one call
    // here.
    auto add = [&](QMenu* menu, MenuItem Menus::*item, MenuCommand cmd, QKeySequence key = {}) {
        QAction* a = menu->addAction(QString());
        if (!key.isEmpty()) a->setShortcut(key);
        connect(a, &QAction::triggered, this,
                [this, cmd] { forward([&] { Menu_Click(w_, cmd); }); });
        menu_bindings_.push_back({a, item});
        return a;
    };
    // Built before the File menu because that menu takes its examples and recent files from it.
    // The exercise menu comes later, as it needs the examples submenu to exist.
    file_extras_ = new FileMenuExtras(
        w_, [this](const std::function<void()>& f) { forward(f); }, this);
    QMenu* file = menuBar()->addMenu(QString());
    add(file, &Menus::mnuFileNew, MenuCommand::FileNew, QKeySequence(Qt::CTRL | Qt::Key_N));
    add(file, &Menus::mnuFileOpen, MenuCommand::FileOpen, QKeySequence(Qt::CTRL | Qt::Key_O));
    file_extras_->addExamples(file);
    exercise_menu_ = new ExerciseMenu(
        w_, [this](const std::function<void()>& f) { forward(f); }, this);
    exercise_menu_->addMenus(file, file_extras_->examplesMenu());
    file->addSeparator();
    add(file, &Menus::mnuFileSave, MenuCommand::FileSave, QKeySequence(Qt::CTRL | Qt::Key_S));
    add(file, &Menus::mnuFileSaveAs, MenuCommand::FileSaveAs);
    add(file, &Menus::mnuFileSaveAsBmp, MenuCommand::FileSaveAsBmp);
    add(file, &Menus::mnuFileExportPartsList, MenuCommand::FileExportPartsList);
    file_print_separator_ = file->addSeparator();
    add(file, &Menus::mnuFilePrintPreview, MenuCommand::FilePrintPreview);
    add(file, &Menus::mnuFilePrint, MenuCommand::FilePrint, QKeySequence(Qt::CTRL | Qt::Key_P));
    file->addSeparator();
    file_extras_->addRecent(file);
    add(file, &Menus::mnuFileExit, MenuCommand::FileExit, QKeySequence(Qt::CTRL | Qt::Key_Q));
    edit_menu_ = menuBar()->addMenu(QString());
    add(edit_menu_, &Menus::mnuEditUndo, MenuCommand::EditUndo, QKeySequence(Qt::CTRL | Qt::Key_Z));
    add(edit_menu_, &Menus::mnuEditRedo, MenuCommand::EditRedo)
        ->setShortcuts(
            {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    edit_menu_->addSeparator();
    // The same actions go into the drawing's context menu, so both menus share one caption,
    // shortcut and enabled state.
    std::vector<QAction*> clip = {add(edit_menu_, &Menus::mnuEditCut, MenuCommand::EditCut,
                                      QKeySequence(Qt::CTRL | Qt::Key_X)),
                                  add(edit_menu_, &Menus::mnuEditCopy, MenuCommand::EditCopy,
                                      QKeySequence(Qt::CTRL | Qt::Key_C)),
                                  add(edit_menu_, &Menus::mnuEditPaste, MenuCommand::EditPaste,
                                      QKeySequence(Qt::CTRL | Qt::Key_V)),
                                  add(edit_menu_, &Menus::mnuEditDuplicate,
                                      MenuCommand::EditDuplicate,
                                      QKeySequence(Qt::CTRL | Qt::Key_D))};
    edit_menu_->addSeparator();
    clip.push_back(add(edit_menu_, &Menus::mnuEditSelectAll, MenuCommand::EditSelectAll,
                       QKeySequence(Qt::CTRL | Qt::Key_A)));
    // Belongs to no menu of the menu bar, so it is made by hand, but it is bound like the others
    // and syncMenus() keeps its caption current.
    auto* lamp = new QAction(this);
    connect(lamp, &QAction::triggered, this, [this] {
        forward([&] {
            const QPointF u = view_->pixelsToUnits(view_->mapFromGlobal(QCursor::pos()).toPointF());
            w_.ui.context_x = static_cast<float>(u.x());
            w_.ui.context_y = static_cast<float>(u.y());
            Menu_Click(w_, MenuCommand::LampColour);
        });
    });
    menu_bindings_.push_back({lamp, &Menus::mnuLampColour});
    context_menu_ = new DrawingContextMenu(lamp, clip, this);
    QMenu* view = menuBar()->addMenu(QString());
    add(view, &Menus::mnuViewMotor, MenuCommand::ViewMotor)->setCheckable(true);
    buildZoomMenu(view);
    view->addSeparator();
    add(view, &Menus::mnuViewRungNumbers, MenuCommand::ViewRungNumbers)->setCheckable(true);
    add(view, &Menus::mnuViewCrossReferences, MenuCommand::ViewCrossReferences)->setCheckable(true);
    add(view, &Menus::mnuViewTerminalMarkings, MenuCommand::ViewTerminalMarkings)
        ->setCheckable(true);
    QMenu* help = menuBar()->addMenu(QString());
    // The F1 text is part of the caption; the key itself is caught for the whole window.
    add(help, &Menus::mnuHelpContents, MenuCommand::HelpContents);
    add(help, &Menus::mnuHelpTutorial, MenuCommand::HelpTutorial);
    QMenu* lang = help->addMenu(QString());
    // The submenu's own action is bound as an ordinary item; its two languages come from an array
    // in the core and are handled separately in syncMenus().
    menu_bindings_.push_back({lang->menuAction(), &Menus::mnuHelpLang});
    lang_actions_[0] = lang->addAction(QString());
    lang_actions_[1] = lang->addAction(QString());
    for (int i = 0; i < 2; ++i) {
        lang_actions_[i]->setCheckable(true);
        MenuCommand cmd = i == 0 ? MenuCommand::HelpLangEnglish : MenuCommand::HelpLangTurkish;
        connect(lang_actions_[i], &QAction::triggered, this,
                [this, cmd] { forward([&] { Menu_Click(w_, cmd); }); });
    }
    help->addSeparator();
    add(help, &Menus::mnuHelpAbout, MenuCommand::HelpAbout);
    // syncMenus() pairs these by index with its own list of core items, so the two orders must
    // agree.
    top_menus_ = {file, view, help};
    (void)m;
}

void MainWindow::buildToolbar() {
    toolbar_ = addToolBar(QStringLiteral("Toolbar1"));
    toolbar_->setMovable(false);
    toolbar_->setFloatable(false);
    toolbar_->setIconSize(QSize(24, 24));
    toolbar_->setContextMenuPolicy(Qt::PreventContextMenu);
    // Positions count from 1, as in the core, and buttons_ is indexed by them directly.
    for (int pos = 1; pos <= kToolbarButtons; ++pos) {
        if (w_.ui.button(pos).Separator) {
            buttons_[static_cast<std::size_t>(pos)] = toolbar_->addSeparator();
            continue;
        }
        QAction* a = toolbar_->addAction(QString());
        a->setCheckable(pos == kTbMotor);
        connect(a, &QAction::triggered, this, [this, pos, a] {
            forward([&] { clickToolbar(pos); });
            // A two-state button shows what the core says, not what the click toggled.
            a->setChecked(w_.ui.button(pos).Pressed);
        });
        buttons_[static_cast<std::size_t>(pos)] = a;
        // Undo and Redo are placed after Delete but get no position of their own, so the numbers
        // of the core's buttons do not shift.
        if (pos == kTbDelete) buildUndoButtons();
    }
}

void MainWindow::buildUndoButtons() {
    const MenuCommand commands[2] = {MenuCommand::EditUndo, MenuCommand::EditRedo};
    for (std::size_t i = 0; i < 2; ++i) {
        QAction* a = toolbar_->addAction(QString());
        const MenuCommand cmd = commands[i];
        connect(a, &QAction::triggered, this,
                [this, cmd] { forward([&] { Menu_Click(w_, cmd); }); });
        undo_buttons_[i] = a;
    }
}

void MainWindow::syncUndo() {
    // Must run before the flags are read below, and syncFromCore() calls this method before
    // syncMenus() for the same reason.
    Sync_Undo_Controls(w_);
    const Menus& m = w_.ui.menus;
    edit_menu_->setTitle(q(m.mnuEdit.Caption));
    edit_menu_->menuAction()->setEnabled(m.mnuEdit.Enabled);
    const ToolButton* core[2] = {&w_.ui.tbUndo, &w_.ui.tbRedo};
    for (std::size_t i = 0; i < 2; ++i) {
        QAction* a = undo_buttons_[i];
        a->setEnabled(core[i]->Enabled);
        a->setToolTip(q(core[i]->ToolTipText));
        // The icon is replaced only when the picture differs from the one shown, since this runs
        // on every sync.
        if (shown_undo_picture_[i] != core[i]->Picture) {
            a->setIcon(toolbarIcon(core[i]->Picture));
            shown_undo_picture_[i] = core[i]->Picture;
        }
    }
}

void MainWindow::scheduleCheckpoint() {
    // Several releases in one turn of the event loop give one checkpoint. The zero timer lets the
    // handlers of the release finish first, so the checkpoint sees their result.
    if (checkpoint_pending_) return;
    checkpoint_pending_ = true;
    QTimer::singleShot(0, this, &MainWindow::checkpoint);
}

void MainWindow::checkpoint() {
    // Cleared before any return, or no later gesture could schedule a checkpoint.
    checkpoint_pending_ = false;
    if (inModal()) {
        // The modal hook picks this up when the outermost box closes.
        checkpoint_deferred_ = true;
        return;
    }
    // A drag still under way ends with its own release.
    if (QGuiApplication::mouseButtons() != Qt::NoButton) return;
    if (Record_Gesture_End(w_)) syncFromCore();
}

void MainWindow::clickToolbar(int position) {
    // Only a click on Run that starts a run needs the progress box; with a run under way the same
    // button takes the plain path.
    if (position != kTbRun || w_.running != 0) return Toolbar1_ButtonClick(w_, position);
    QElapsedTimer clock;
    clock.start();
    CompileProgress progress(
        this, [&clock] { return clock.elapsed(); }, q(Compile_Progress_Text(w_.cur_lang)),
        q(w_.str(55)));
    compiling_ = true;
    // The core holds a pointer to a local object here, so it must be reset before this function
    // returns.
    w_.comp.watch = &progress;
    Toolbar1_ButtonClick(w_, position);
    w_.comp.watch = nullptr;
    compiling_ = false;
}

void MainWindow::syncMenus() {
    Menus& m = w_.ui.menus;
    for (const MenuBinding& b : menu_bindings_) {
        const MenuItem& item = m.*(b.item);
        b.action->setText(q(item.Caption));
        b.action->setEnabled(item.Enabled);
        // setChecked() emits toggled but not triggered, and the commands hang on triggered, so
        // copying the state back cannot run a command.
        if (b.action->isCheckable()) b.action->setChecked(item.Checked);
    }
    const MenuItem* tops[3] = {&m.mnuFile, &m.mnuView, &m.mnuHelp};
    for (int i = 0; i < 3; ++i) {
        top_menus_[static_cast<std::size_t>(i)]->setTitle(q(tops[i]->Caption));
        top_menus_[static_cast<std::size_t>(i)]->menuAction()->setEnabled(tops[i]->Enabled);
    }
    for (int i = 0; i < 2; ++i) {
        lang_actions_[i]->setText(q(m.mnuHelpLangSel[static_cast<std::size_t>(i)].Caption));
        lang_actions_[i]->setChecked(m.mnuHelpLangSel[static_cast<std::size_t>(i)].Checked);
    }
    file_extras_->sync();
    exercise_menu_->sync();
    run_controls_->sync();
    if (meter_controls_) meter_controls_->sync();
    timing_panel_->sync();
    if (look_menu_) look_menu_->sync(w_.cur_lang);
    if (board_) board_->sync(w_.cur_lang);
    if (faults_ui_) faults_ui_->sync();
}

void MainWindow::syncToolbar() {
    for (int pos = 1; pos <= kToolbarButtons; ++pos) {
        // The position travels the other way, from widget to core: a button at x = 40 is stored as
        // 600 twips. It is done before the separator test, so separators get theirs too.
        ToolButton& b = w_.ui.button(pos);
        QAction* a = buttons_[static_cast<std::size_t>(pos)];
        if (QWidget* widget = toolbar_->widgetForAction(a))
            b.LeftTwips = static_cast<float>(widget->x() * kTwipsPerPixel);
        if (b.Separator) continue;
        a->setEnabled(b.Enabled);
        a->setToolTip(q(b.ToolTipText));
        if (a->isCheckable()) a->setChecked(b.Pressed);
        if (shown_picture_[static_cast<std::size_t>(pos)] != b.Picture) {
            a->setIcon(toolbarIcon(b.Picture));
            shown_picture_[static_cast<std::size_t>(pos)] = b.Picture;
        }
    }
}

void MainWindow::syncTimers() {
    // The timer is touched only where it differs from the core. Starting a running QTimer begins
    // its interval again, so with syncs arriving faster than the interval it would never fire.
    auto follow = [](QTimer& t, const Timer& core) {
        if (t.interval() != core.Interval) t.setInterval(core.Interval);
        if (core.Enabled && !t.isActive()) t.start();
        if (!core.Enabled && t.isActive()) t.stop();
    };
    follow(timer1_, w_.ui.Timer1);
    // One clock for the run: its cycles and, after every tenth, the relays.
    const RunSession& run = w_.sim.session;
    // Pausing stops the clock although the core's timer stays enabled.
    const bool ticking = w_.ui.Timer2.Enabled && !run.paused;
    // A run that has been paused or stopped falls through, which ends the rest and lets the clock
    // be stopped.
    if (run_resting_ && ticking) return; // the rest keeps its once-a-second wake
    run_resting_ = false;
    follow(run_clock_, Timer{Tick_Interval_Ms(run), ticking});
}

void MainWindow::syncScrollBars() {
    auto follow = [](QScrollBar* bar, const ScrollBar& core) {
        // The range goes first because QScrollBar clamps its value: with an old maximum of 100, a
        // new value of 150 would end up as 100.
        bar->setRange(core.Min, core.Max);
        bar->setSingleStep(core.SmallChange);
        bar->setPageStep(core.LargeChange);
        bar->setValue(core.Value);
    };
    follow(main_form_->hscroll(), w_.ui.HScroll1);
    follow(main_form_->vscroll(), w_.ui.VScroll1);
}

// With the pointer still and the drawing unchanged a tick finds what the last
// one found, so once a tick has changed nothing the timer rests until the
// next sync (any event that reaches the core) starts it again; a tick that
// changes nothing syncs nothing.
void MainWindow::hoverTick() {
    if (inModal()) return;
    // Both conditions are needed to rest. Say tick 1 changes the look: tick 2 finds it the same
    // and marks it settled, and tick 3 stops the timer if no sync came between.
    if (hover_settled_ && !changed_since_tick_) {
        timer1_.stop();
        return;
    }
    wakeRun();
    const HoverLook before = Hover_Look(w_.c, w_.ed);
    Line_Nd(w_);
    hover_settled_ = Hover_Look(w_.c, w_.ed) == before;
    if (!hover_settled_) syncFromCore();
    // Cleared after the sync, which sets it, so that the tick's own update does not count as a
    // change from outside.
    changed_since_tick_ = false;
    ++hover_ticks_run_;
}

namespace {

// What a tick of the run clock can change outside the motor panel and the
// run time: every change of a state, way or countdown is an event of the
// record, so an unchanged count means an unchanged drawing.
struct RunLook {
    int running;
    bool live, paused, recording;
    std::size_t waiting, events;
    unsigned run;
    std::vector<std::string> why;
    int why_k;
    unsigned outline_shown;
    std::vector<int> outlined, outlined_segments;
    // Compares every member, so anything added here takes part in deciding whether a tick needs a
    // full sync.
    bool operator==(const RunLook&) const = default;
};

RunLook Run_Look(const Workbench& w) {
    const RunSession& s = w.sim.session;
    // The values are matched to the members by position, so the order must follow the struct.
    return {w.running,
            s.live,
            s.paused,
            s.recording,
            s.waiting.size(),
            s.record.end(),
            s.record.run(),
            w.why.lines,
            w.why.k,
            w.c.outline.shown,
            w.c.outline.components,
            w.c.outline.segments};
}

} // namespace

// A tick that changed nothing but the run time (and the motor's turning)
// updates the status line (and the motor panel) only, and a motor standing
// still before and after the tick is not looked at: an idle run costs
// almost nothing.
void MainWindow::runClockTick() {
    if (inModal()) return;
    // These three are taken before the clock moves, because afterwards the old state is gone.
    const RunLook before = Run_Look(w_);
    const bool motor_still = Motor_Stands_Still(w_.motor);
    const std::array<int, 3> slots_before = w_.motor.relay_x;
    Clock_Tick(w_);
    Refresh_Why(w_);
    desk_.flushNotes();
    // A full sync is also made when the tick opened a box, and when nothing is being recorded, as
    // the event count then cannot vouch for an unchanged drawing.
    if (inModal() || syncing_ || !w_.sim.session.recording || !(Run_Look(w_) == before)) {
        quiet_ticks_ = 0;
        syncFromCore();
        return;
    }
    const bool still = motor_still && Motor_Stands_Still(w_.motor);
    // Counts ticks in a row with the motor at rest and its relay positions unchanged; a single
    // tick that moves either starts the count again.
    quiet_ticks_ = still && w_.motor.relay_x == slots_before ? quiet_ticks_ + 1 : 0;
    if (const QString line = q(Status_Line(w_)); status_->text() != line) status_->setText(line);
    if (w_.motor.motor_type > 0 && !still)
        motor_panel_->followTick(view_->pxPerUnit(), view_->unitsToPixels(0, 0));
}

void MainWindow::syncFromCore() {
    // Setters and windows used below can call back into this method, and the flag ends such nested
    // calls at once. It is cleared only on the last line, so a return added in between would block
    // every later sync.
    if (syncing_) return;
    syncing_ = true;
    changed_since_tick_ = true;
    qt_texts_.follow(w_.cur_lang);
    // Done before the copying, so that whatever the layout changes in the core is shown by this
    // same pass.
    if (laid_out_zoom_ != view_->zoom()) applyLayoutRule(); // zoomed with the wheel
    if (windowTitle() != q(w_.ui.Caption)) setWindowTitle(q(w_.ui.Caption));
    syncUndo();
    syncMenus();
    syncToolbar();
    syncTimers();
    syncScrollBars();
    if (const QString line = q(Status_Line(w_)); status_->text() != line) status_->setText(line);
    view_->syncFromCore();
    if (context_menu_) context_menu_->showIfAsked(w_);
    if (w_.ui.about_requested) {
        // The request is cleared before the window is shown, so that it opens once and not again
        // on the next sync.
        w_.ui.about_requested = false;
        if (!about_) about_ = std::make_unique<AboutWindow>(desk_, this);
        about_->showCentred(w_.cur_lang);
    }
    syncPrintDialog();
    syncLessonPanel();
    followBoardDocument();
    if (help_ && help_->isVisible()) help_->followLanguage(q(w_.str(68)), w_.cur_lang);
    if (!w_.ui.help_requested.empty()) {
        // The page is copied out first, because clearing the request empties the string it comes
        // from.
        QString page = q(w_.ui.help_requested);
        w_.ui.help_requested.clear();
        if (!help_) help_ = new HelpWindow(this);
        help_->showPage(page, w_.cur_lang);
    }
    syncing_ = false;
}

// Null before the first print and again once the dialog has been taken down.
PrintDialog* MainWindow::printDialog() const {
    return print_dialog_.data();
}

// The dialog widget lives as long as the core's dialog: closed, it goes, and
// the next Button_Print builds a new one.
void MainWindow::syncPrintDialog() {
    PrintState& d = w_.print;
    if (!d.Visible) {
        if (print_dialog_) {
            // Hidden at once, while the deletion waits for the event loop. Dropping the pointer
            // lets a new dialog be built even before the old one is gone.
            print_dialog_->hide();
            print_dialog_->deleteLater(); // it may be inside one of its own events
            print_dialog_ = nullptr;
        }
        return;
    }
    if (!print_dialog_) {
        PrintDialogEnv env{d,
                           w_.texts(),
                           desk_,
                           [this] { return inModal(); },
                           [this] { syncFromCore(); },
                           [this](int delta) { modal_depth_ += delta; }};
        print_dialog_ = new PrintDialog(std::move(env), this);
    }
    print_dialog_->syncFromCore();
    // The window is raised only on request, so that an ordinary sync does not take the focus from
    // the window being used.
    if (d.focus_requested) {
        d.focus_requested = false;
        print_dialog_->show();
        print_dialog_->raise();
        print_dialog_->activateWindow();
    }
}

void MainWindow::applyLayoutRule() {
    // A resize can arrive before the constructor has built the picture area, and there is nothing
    // to lay out yet.
    if (!main_form_) return;
    // At zoom 1 a unit is 150 twips, or 10 pixels; at zoom 2 it is 300 twips, or 20 pixels.
    const double twips_per_unit = 150.0 * view_->zoom(); // a zoomed unit spans more of the screen
    const int chrome = menuBar()->height() + toolbar_->height() + statusBar()->height();
    const auto tw = [](double px) { return static_cast<float>(px * kTwipsPerPixel); };
    float window_h = tw(height());
    float want =
        Form_Resize(w_, window_h, tw(main_form_->width()), tw(main_form_->height() + chrome),
                    tw(chrome), isMinimized(), static_cast<float>(twips_per_unit));
    // Noted so that syncFromCore() lays out again only after the zoom has really changed.
    laid_out_zoom_ = view_->zoom();
    // Turns a screen size into drawing units, so the touch area stays the same on the screen at
    // any zoom: 40 pixels at 10 pixels per unit are 4 units.
    w_.ed.fingertip = static_cast<float>(view_->fingertipPx() / view_->pxPerUnit());
    // The height is only ever raised here. The half twip absorbs float rounding, which could
    // otherwise ask for a resize, and so another layout, without need.
    if (!isMinimized() && want > window_h + 0.5f)
        resize(width(), static_cast<int>(want / kTwipsPerPixel));
}

void MainWindow::relayout() {
    applyLayoutRule();
    syncFromCore();
}

void MainWindow::setZoom(double zoom) {
    view_->setZoom(zoom);
    relayout();
}

void MainWindow::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    // Leaves at least 100 pixels below the menu and tool bar: hints of 22 and 36 pixels give a
    // minimum of 158.
    setMinimumHeight(menuBar()->sizeHint().height() + toolbar_->sizeHint().height() + 100);
    relayout();
}

void MainWindow::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // Laid out again because the bars may get their real heights only when the window is shown.
    relayout();
    if (board_->on() && !board_fitted_) fillHeight();
}

void MainWindow::closeEvent(QCloseEvent* e) {
    // The frame's close box never closes the window itself: Exit decides.
    e->ignore();
    // Passing through forward() means that a close request is ignored while a box is open.
    forward([&] { Form_QueryUnload(w_); });
}

void MainWindow::openPath(const QString& path) {
    // toStdString() gives UTF-8, so that is the encoding the core receives for names with Turkish
    // letters.
    forward([&] { Open_File_Path(w_, path.toStdString()); });
}

namespace {

// The first local .trv file among the dropped URLs, or an empty string.
QString droppedCircuit(const QMimeData* mime) {
    if (!mime || !mime->hasUrls()) return {};
    for (const QUrl& url : mime->urls()) {
        // Empty for a URL that is not a local file, so web links are passed over. The case of the
        // ending does not matter: from "notes.txt" and "A.TRV" the second is chosen.
        QString path = url.toLocalFile();
        if (!path.isEmpty() && path.endsWith(QStringLiteral(".trv"), Qt::CaseInsensitive))
            return path;
    }
    return {};
}

} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* e) {
    // A run keeps its circuit: the pointer must not promise an open.
    if (!inModal() && w_.running == 0 && !droppedCircuit(e->mimeData()).isEmpty())
        e->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* e) {
    QString path = droppedCircuit(e->mimeData());
    if (path.isEmpty()) return;
    e->acceptProposedAction();
    // Opening may ask about unsaved changes; leave the drop's own event first.
    QTimer::singleShot(0, this, [this, path] { openPath(path); });
}

bool MainWindow::eventFilter(QObject* obj, QEvent* e) {
    // Runs ahead of every filter below, so that input meant for the run wakes its clock whichever
    // widget gets it.
    if (run_resting_ && Reaches_Run(e->type())) wakeRun();
    // Stands before the test for the first delivery, so letting go of Ctrl is noticed wherever the
    // focus is. One release may be reported more than once as it travels up.
    if (e->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Control &&
        !inModal())
        run_controls_->ctrlReleased();
    // These events can end a gesture. The event itself goes on as usual, since the checkpoint only
    // runs later.
    switch (e->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
    case QEvent::KeyRelease:
    case QEvent::FocusOut:
    case QEvent::Drop:
        scheduleCheckpoint();
        break;
    default:
        break;
    }
    const bool key_event = e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease;
    if (!key_event || inModal()) return QMainWindow::eventFilter(obj, e);
    // A key event travels up from the focus widget; act on its first delivery only.
    QWidget* focus = QApplication::focusWidget();
    // Qt also delivers keys to window objects that are not widgets; the cast gives null for those
    // and they pass through. With no focus widget, only the delivery to this window counts.
    auto* widget = qobject_cast<QWidget*>(obj);
    if (!widget || widget->window() != this || (focus ? obj != focus : obj != this))
        return QMainWindow::eventFilter(obj, e);
    // The meter and then the run controls get the first say, on presses and releases alike;
    // returning true stops the key there. The editor keys below act on presses only.
    if (meter_controls_->key(*static_cast<QKeyEvent*>(e))) return true;
    if (run_controls_->key(*static_cast<QKeyEvent*>(e))) return true;
    if (e->type() != QEvent::KeyPress) return QMainWindow::eventFilter(obj, e);
    int key = static_cast<QKeyEvent*>(e)->key();
    if (key == Qt::Key_F1) {
        forward([&] { Form_KeyDown(w_, kKeyF1); });
        return true;
    }
    // Escape is taken only while something is being drawn or pasted; otherwise it goes on to the
    // widget.
    if (key == Qt::Key_Escape && (w_.ed.drawing != 0 || w_.ed.paste.on)) {
        forward([&] { Form_KeyDown(w_, kKeyEscape); });
        return true;
    }
    // In a name or time box Delete edits the text only.
    if (key == Qt::Key_Delete && !obj->inherits("QLineEdit")) {
        forward([&] { Form_KeyDown(w_, kKeyDelete); });
        return true;
    }
    return QMainWindow::eventFilter(obj, e);
}

} // namespace veltro
