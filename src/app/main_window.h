#pragma once
// The main window: menus, tool bar, the scrolling drawing area and the three
// timers. It forwards every event to the core and then brings its widgets in
// step with the core's state.

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "app/qt_desktop.h"
#include "app/qt_translations.h"
#include "app/surface_router.h"
#include "app/workbench.h"

class QAction;
class QMenu;
class QToolBar;

namespace veltro {

class LessonPanel;

class PlaneView;
class MotorPanelWidget;
class StatusText;
class MainFormWidget;
class AboutWindow;
class PrintDialog;
class EditorBoxes;
class HelpWindow;
class FileMenuExtras;
class ExerciseMenu;
class TimingPanel;
class RunControls;
class MeterControls;
class ViewLookMenu;
class FaultsUi;
class BoardMode;
class DrawingContextMenu;

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit MainWindow(QString settings_dir = {}, QWidget* parent = nullptr);
    ~MainWindow() override;

    Workbench& bench() { return w_; }
    PlaneView* view() const { return view_; }
    MotorPanelWidget* motorPanel() const { return motor_panel_; }
    QToolBar* toolbar() const { return toolbar_; }
    QAction* toolbarAction(int position) const {
        return buttons_[static_cast<std::size_t>(position)];
    }
    AboutWindow* about() const { return about_.get(); }
    PrintDialog* printDialog() const;
    EditorBoxes* editorBoxes() const { return editor_boxes_; }
    HelpWindow* help() const { return help_; }
    LessonPanel* lessonPanel() const { return lesson_panel_; }
    FileMenuExtras* fileExtras() const { return file_extras_; }
    ExerciseMenu* exerciseMenu() const { return exercise_menu_; }
    TimingPanel* timingPanel() const { return timing_panel_; }
    RunControls* runControls() const { return run_controls_; }
    MeterControls* meterControls() const { return meter_controls_; }
    DrawingContextMenu* contextMenu() const { return context_menu_; }
    ViewLookMenu* lookMenu() const { return look_menu_; }
    FaultsUi* faultsUi() const { return faults_ui_; }
    BoardMode* boardMode() const { return board_; }
    StatusText* statusLine() const { return status_; }

    // Brings every widget in step with the core (one-way).
    void syncFromCore();
    // True while a modal box of the core is open, or a compile runs (its
    // progress dialog lets events through).
    bool inModal() const { return modal_depth_ > 0 || compiling_; }
    // Opens a circuit file named on the command line or dropped on the window.
    void openPath(const QString& path);
    // One tick of Timer1; how many ticks ran the hover evaluation so far.
    void hoverTick();
    long hoverTicksRun() const { return hover_ticks_run_; }
    // One tick of the run clock.
    void runClockTick();
    // A run at rest: the run clock wakes once a second of run time and then
    // plays the ticks that fell due (main_window_run_clock.cpp).
    bool runResting() const { return run_resting_; }
    int runClockInterval() const { return run_clock_.interval(); }

  protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

  private:
    unsigned fault_revealed_ = 0; // the outline's count last brought into view
    void buildMenus();
    void buildUndoButtons();
    void syncUndo();
    // After a release, a key, a focus change or a drop: records an undo step
    // once the event is done, when what the file holds changed.
    void scheduleCheckpoint();
    void checkpoint();
    void buildToolbar();
    void syncMenus();
    void syncToolbar();
    void syncTimers();
    void syncScrollBars();
    void syncPrintDialog();
    void relayout();
    void applyLayoutRule();
    void setZoom(double zoom);
    // View > Zoom In, Zoom Out, Actual Size, Fit Drawing (main_window_view.cpp).
    void buildZoomMenu(QMenu* view);
    void fitDrawing();
    // Board mode: the drawing at whole pixels per unit filling the view's
    // height; leaving it brings back the zoom it had before.
    void boardChanged(bool on);
    void fillHeight();
    // In board mode another drawing opened is fitted too, once its event is done.
    void followBoardDocument();
    // Wide enough for the whole tool bar, as far as the screen allows.
    void widenForToolbar();
    // Scrolls what a new fault box points at into view.
    void revealFault();
    // The lesson's task beside the drawing, made when first shown.
    void syncLessonPanel();
    // The window's size, place, maximised state and zoom between runs.
    void storePlacement();
    void restorePlacement();
    // The run clock's timeout: one tick, or the ticks due since the rest began.
    void runClockFired();
    // At rest after a whole second of run time in which nothing changed.
    void restRunIfQuiet();
    // Plays the ticks that fell due while at rest, so that what comes next
    // lands at the tick it would have landed at; the clock ticks again.
    void wakeRun();
    void playDueTicks();
    // Runs a core handler unless a modal box is open, then syncs.
    template <class F> void forward(F&& f);
    // A tool bar button; Run compiles under the progress dialog.
    void clickToolbar(int position);

    QtTranslations qt_texts_; // Qt's own texts in the interface language
    QtDesktop desk_;
    Workbench w_;
    SurfaceRouter router_{w_};
    PlaneView* view_ = nullptr;
    MotorPanelWidget* motor_panel_ = nullptr; // floats above the circuit
    MainFormWidget* main_form_ = nullptr;
    StatusText* status_ = nullptr;        // the status line's text
    EditorBoxes* editor_boxes_ = nullptr; // the property editors over the drawing
    QToolBar* toolbar_ = nullptr;
    std::array<QAction*, kToolbarButtons + 1> buttons_{};
    std::array<int, kToolbarButtons + 1> shown_picture_{};
    QTimer timer1_, run_clock_;
    int modal_depth_ = 0;
    bool compiling_ = false;
    double laid_out_zoom_ = 0;
    bool syncing_ = false;
    bool hover_settled_ = false;     // the last hover tick changed nothing
    bool changed_since_tick_ = true; // something was synced since that tick
    long hover_ticks_run_ = 0;
    long quiet_ticks_ = 0;      // run clock ticks in a row that changed nothing
    bool run_resting_ = false;  // the run clock wakes once a second only
    QElapsedTimer rest_clock_;  // wall time since the rest began
    qint64 rest_origin_ms_ = 0; // when on rest_clock_ the last played tick fell due
    std::unique_ptr<AboutWindow> about_;
    QPointer<PrintDialog> print_dialog_;  // exists while the core's dialog does
    HelpWindow* help_ = nullptr;          // made on first use, a child of the window
    LessonPanel* lesson_panel_ = nullptr; // made on first use
    FileMenuExtras* file_extras_ = nullptr;
    ExerciseMenu* exercise_menu_ = nullptr;
    TimingPanel* timing_panel_ = nullptr;
    bool keep_replay_ = false; // a scroll of the drawing keeps a recorded moment shown
    RunControls* run_controls_ = nullptr;
    MeterControls* meter_controls_ = nullptr;
    ViewLookMenu* look_menu_ = nullptr; // View > Colours
    FaultsUi* faults_ui_ = nullptr;     // Tools > Faults, Run > Name the Fault
    BoardMode* board_ = nullptr;        // View > Board Mode
    double zoom_before_board_ = 1.0;
    // The file whose drawing board mode last fitted (none yet: the window
    // waits for its size at the start).
    std::optional<std::string> board_fitted_;
    QAction* file_print_separator_ = nullptr; // File > Save Log goes before it

    struct MenuBinding {
        QAction* action;
        MenuItem Menus::*item;
    };
    std::vector<MenuBinding> menu_bindings_;
    std::array<QMenu*, 3> top_menus_{};
    QMenu* edit_menu_ = nullptr;
    DrawingContextMenu* context_menu_ = nullptr; // Lamp Colour, Cut, Copy, Paste, ...
    std::array<QAction*, 2> undo_buttons_{};     // Undo, Redo after Delete
    std::array<int, 2> shown_undo_picture_{};
    bool checkpoint_pending_ = false;  // a gesture may have ended
    bool checkpoint_deferred_ = false; // it did so while a box was open
    QAction* lang_actions_[2] = {nullptr, nullptr};
};

} // namespace veltro
