#pragma once
// File > Exercise (Open Exercise, Check My Circuit, Record) and the lesson
// tasks of File > Examples, kept in step with the core like the other menus.

#include <QObject>
#include <functional>
#include <optional>
#include <vector>

#include "app/exercise_session.h"

class QAction;
class QMenu;
class QWidget;

namespace veltro {

class Workbench;
class ExerciseWindow;

class ExerciseMenu : public QObject {
    Q_OBJECT
  public:
    using Run = std::function<void(const std::function<void()>&)>;
    ExerciseMenu(Workbench& w, Run run, QWidget* window);

    // The Exercise submenu at the end of `file`, the tasks at the end of `examples`.
    void addMenus(QMenu* file, QMenu* examples);
    void sync();

    // Opens the task of lesson `index` as an empty drawing and shows it.
    void openTask(int index);
    // Reads the exercise at `path` for the next checks and shows its task;
    // false (with a message) when it cannot be read.
    bool openExercise(const std::string& path);
    // Grades the open drawing with the open exercise and shows the result.
    void check();
    QAction* recordAction() const { return record_; }
    ExerciseWindow* window() const { return window_; }

  private:
    bool chooseExercise();
    void showWindow();

    Workbench& w_;
    Run run_;
    QWidget* parent_;
    QMenu *menu_ = nullptr, *tasks_ = nullptr;
    QAction *open_ = nullptr, *check_ = nullptr, *record_ = nullptr;
    std::vector<std::pair<QAction*, int>> task_actions_;
    std::optional<OpenExercise> open_exercise_;
    unsigned record_from_ = 0; // the record's run count when Record was chosen
    ExerciseWindow* window_ = nullptr;
};

} // namespace veltro
