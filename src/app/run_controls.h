#pragma once
// The run's controls in the window: the Run menu (Pause or Resume, Step,
// Speed, Event Log, Save Log), their tool bar buttons, the event log panel
// beside the drawing and the "why?" note. They follow the core's run session
// like the other widgets follow the core.

#include <QObject>
#include <array>
#include <functional>

class QAction;
class QKeyEvent;
class QActionGroup;
class QComboBox;
class QDockWidget;
class QLabel;
class QListView;
class QMainWindow;
class QMenu;
class QToolBar;

namespace veltro {

class Workbench;
class LogModel;

class RunControls : public QObject {
    Q_OBJECT
  public:
    using Run = std::function<void(const std::function<void()>&)>;
    RunControls(Workbench& w, Run run, QMainWindow* window);
    // What Run (F5) and Stop (Shift+F5) do: the Run button's click.
    void setRunToggle(std::function<void()> toggle) { toggle_ = std::move(toggle); }
    // A key in run mode (Tab, Shift+Tab, Space, Enter); true when it was taken.
    bool key(const QKeyEvent& e);

    // The Run menu before `before` on the window's menu bar; Event Log at
    // the end of `view`, Save Log in `file` before `file_before`.
    void addMenus(QAction* before, QMenu* view, QMenu* file, QAction* file_before);
    void addButtons(QToolBar* bar);
    void sync();
    // The note is taken away when Ctrl is let go.
    void ctrlReleased();

    QMenu* runMenu() const { return menu_; }
    QAction* startAction() const { return start_; }
    QAction* stopAction() const { return stop_; }
    QAction* pauseAction() const { return pause_; }
    QAction* stepAction() const { return step_; }
    QAction* logAction() const { return log_; }
    // The panel, its list and the note, once they have shown.
    QDockWidget* logPanel() const { return dock_; }
    QListView* logView() const { return list_; }
    QLabel* whyNote() const { return note_; }

  private:
    void buildLog();
    void nameLog(int lang);
    void buildNote();
    void syncNote();

    Workbench& w_;
    Run run_;
    std::function<void()> toggle_;
    QAction *start_ = nullptr, *stop_ = nullptr;
    int space_held_ = 0; // the component Space holds pressed
    QMainWindow* window_;
    QMenu* menu_ = nullptr;
    QMenu* speed_menu_ = nullptr;
    QAction *pause_ = nullptr, *step_ = nullptr, *log_ = nullptr, *save_ = nullptr;
    QAction *log_view_ = nullptr, *save_file_ = nullptr;
    std::array<QAction*, 5> speeds_{};
    QActionGroup* speed_group_ = nullptr;
    QComboBox* speed_box_ = nullptr;
    QDockWidget* dock_ = nullptr;
    QListView* list_ = nullptr;
    LogModel* model_ = nullptr;
    QLabel* note_ = nullptr;
    int lang_ = -1;
};

} // namespace veltro
