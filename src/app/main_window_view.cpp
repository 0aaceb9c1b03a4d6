// The View menu's zoom and the window's place between runs.

#include "app/main_window.h"

#include <QAction>
#include <QByteArray>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <cmath>

#include "app/board_mode.h"
#include "app/commands.h"
#include "app/lesson_panel.h"
#include "app/lesson_tasks.h"
#include "app/view_zoom.h"
#include "editor/plane_view.h"
#include "editor/zoom_steps.h"

namespace veltro {

namespace {

// Storing and restoring both go through these two names, so changing either one leaves a placement
// saved earlier unread.
constexpr const char* kSettingsApp = "Veltro";
constexpr const char* kWindowSection = "Window";

} // namespace

// Each entry starts with an empty text and is paired in menu_bindings_ with the core's menu item
// that it stands for.
void MainWindow::buildZoomMenu(QMenu* view) {
    view->addSeparator();
    auto add = [&](MenuItem Menus::*item, QList<QKeySequence> keys, auto action) {
        QAction* a = view->addAction(QString());
        a->setShortcuts(keys);
        // Also on the window, so the keys work while a run has the menu shut.
        addAction(a);
        // The slot keeps its own copy of action, because the parameter of add is gone long before
        // the entry is used. A trigger that arrives during a core box or a compile is dropped.
        connect(a, &QAction::triggered, this, [this, action] {
            if (!inModal()) action();
        });
        menu_bindings_.push_back({a, item});
    };
    // On many keyboards plus is the shifted equals key, so Ctrl with the bare equals key zooms in
    // too.
    add(&Menus::mnuViewZoomIn,
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
        [this] { setZoom(Zoom_In(view_->zoom())); });
    add(&Menus::mnuViewZoomOut, {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
        [this] { setZoom(Zoom_Out(view_->zoom())); });
    add(&Menus::mnuViewActualSize, {QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { setZoom(1.0); });
    add(&Menus::mnuViewFitDrawing, {QKeySequence(Qt::CTRL | Qt::Key_9)}, [this] { fitDrawing(); });
}

// The zoom comes from the drawing's bounds in units and the view's size in pixels; the scroll bars
// then move to the drawing's corner. With a left edge at 3.4 the horizontal bar goes to 3 - 1 = 2.
// The scroll calls act on the core, hence the sync at the end.
void MainWindow::fitDrawing() {
    const UnitRect r = Drawing_Bounds(w_.c, w_.motor.M_option);
    setZoom(Fit_Zoom(r, view_->width(), view_->height(), PlaneView::kBasePxPerUnit));
    // A unit of margin above and left of what is drawn.
    HScroll1_Change(w_, static_cast<int>(std::floor(r.left)) - 1);
    VScroll1_Change(w_, static_cast<int>(std::floor(r.top)) - 1);
    syncFromCore();
}

// The zoom has to be saved before fillHeight replaces it. storePlacement reads the saved value as
// well while board mode is on.
void MainWindow::boardChanged(bool on) {
    if (!on) {
        setZoom(zoom_before_board_);
        return;
    }
    zoom_before_board_ = view_->zoom();
    // The larger tool bar takes its height from the view first.
    if (layout()) layout()->activate();
    fillHeight();
}

// With a top of 2.6 and a bottom of 11.2, top becomes 1 and units 11.2; a view 700 pixels high
// gives 62.5, cut to 62 pixels per unit. The lower bound of 1 on units keeps the division sound
// for a drawing with hardly any height. The path is noted first, so followBoardDocument sees this
// file as fitted.
void MainWindow::fillHeight() {
    board_fitted_ = w_.doc.file_path;
    const UnitRect r = Drawing_Bounds(w_.c, w_.motor.M_option);
    const double top = std::floor(r.top) - 1, units = r.bottom + 1 - top;
    // Whole pixels per unit keep every stroke sharp.
    const double px = std::floor(view_->height() / std::max(units, 1.0));
    setZoom(std::clamp(px / PlaneView::kBasePxPerUnit, kZoomSteps.front(), kZoomSteps.back()));
    HScroll1_Change(w_, static_cast<int>(std::floor(r.left)) - 1);
    VScroll1_Change(w_, static_cast<int>(top));
    syncFromCore();
}

// The new path is noted at once rather than in the timer, so more calls before the timer fires do
// not queue a second fit. Board mode may have ended or a box opened by then, so both are tested
// again.
void MainWindow::followBoardDocument() {
    if (!board_ || !board_->on() || !board_fitted_ || *board_fitted_ == w_.doc.file_path) return;
    board_fitted_ = w_.doc.file_path;
    QTimer::singleShot(0, this, [this] {
        if (board_->on() && !inModal()) fillHeight();
    });
}

// Only ever widens. At 900 pixels, with a hint of 1000 and icons 24 wide, the wish is 1048; a
// screen with 1024 available limits it to 1024.
void MainWindow::widenForToolbar() {
    int wide = std::max(width(), toolbar_->sizeHint().width() + 2 * toolbar_->iconSize().width());
    if (QScreen* screen = QGuiApplication::primaryScreen())
        wide = std::min(wide, screen->availableGeometry().width());
    if (wide > width()) resize(wide, height());
}

// The outline's count tells a new fault box from one already handled, so the user can scroll away
// without being pulled back. It is noted before the bounds are tested, so an outline without
// bounds is not tried again.
void MainWindow::revealFault() {
    if (w_.c.outline.shown == fault_revealed_) return;
    fault_revealed_ = w_.c.outline.shown;
    const std::optional<UnitRect> r = Outline_Bounds(w_.c);
    if (!r) return;
    // Scroll values are in units, so the view's size is divided by pixels per unit: 800 pixels at
    // 40 per unit show 20 units.
    const double px = view_->pxPerUnit();
    ScrollBar& h = w_.ui.HScroll1;
    ScrollBar& v = w_.ui.VScroll1;
    HScroll1_Change(w_, Scroll_To_Show(h.Value, h.Max, r->left, r->right,
                                       static_cast<float>(view_->width() / px)));
    VScroll1_Change(w_, Scroll_To_Show(v.Value, v.Max, r->top, r->bottom,
                                       static_cast<float>(view_->height() / px)));
    // The box is about to open: the drawing behind it shows the parts now.
    syncFromCore();
    view_->repaintAll();
}

// Nothing is built until the core first shows its task panel. From then on the dock is synced on
// every call, also when the core's panel is hidden.
void MainWindow::syncLessonPanel() {
    if (!lesson_panel_ && !w_.ui.task_panel.Visible) return;
    if (!lesson_panel_) {
        lesson_panel_ = new LessonPanel(
            w_,
            [this] {
                Close_Task_Panel(w_);
                syncFromCore();
            },
            this);
        addDockWidget(Qt::RightDockWidgetArea, lesson_panel_);
    }
    lesson_panel_->syncFromCore();
}

// The geometry is binary, so it is stored as Base64 text. board_ and view_ must exist by now.
void MainWindow::storePlacement() {
    desk_.writeSetting(kSettingsApp, kWindowSection, "Geometry",
                       saveGeometry().toBase64().toStdString());
    // Board mode fits its own zoom; what is kept is the zoom without it.
    const double zoom = board_->on() ? zoom_before_board_ : view_->zoom();
    desk_.writeSetting(kSettingsApp, kWindowSection, "Zoom", QString::number(zoom).toStdString());
}

// A missing geometry leaves the window as it is. A zoom that is missing, unreadable, zero or
// negative is ignored, and the view keeps its own.
void MainWindow::restorePlacement() {
    const std::string geometry = desk_.readSetting(kSettingsApp, kWindowSection, "Geometry");
    if (!geometry.empty())
        restoreGeometry(QByteArray::fromBase64(QByteArray::fromStdString(geometry)));
    bool ok = false;
    const double zoom =
        QString::fromStdString(desk_.readSetting(kSettingsApp, kWindowSection, "Zoom"))
            .toDouble(&ok);
    if (ok && zoom > 0) view_->setZoom(Nearest_Zoom(zoom));
}

} // namespace veltro
