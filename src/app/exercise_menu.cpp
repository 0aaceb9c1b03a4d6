/*
 * Connects the exercise menus to opening, recording and grading, and shows tasks and results in
 * one window. Loading, grading, messages and file dialogs go through `run_`; its callbacks fill
 * locals that are read straight afterwards, so `run_` must finish the callback before it returns.
 * addMenus creates entries without text, and sync must follow to name them and again when the
 * language or running state changes.
 */
#include "app/exercise_menu.h"
#include "model/qt_convert.h"

#include <QAction>
#include <QMenu>

#include "app/exercise_record.h"
#include "app/exercise_texts.h"
#include "app/exercise_window.h"
#include "app/lessons.h"
#include "app/workbench.h"
#include "model/program_info.h"

namespace veltro {

ExerciseMenu::ExerciseMenu(Workbench& w, Run run, QWidget* window)
    : QObject(window), w_(w), run_(std::move(run)), parent_(window) {}

void ExerciseMenu::addMenus(QMenu* file, QMenu* examples) {
    menu_ = file->addMenu(QString());
    open_ = menu_->addAction(QString());
    check_ = menu_->addAction(QString());
    menu_->addSeparator();
    record_ = menu_->addAction(QString());
    record_->setCheckable(true);
    connect(open_, &QAction::triggered, this, [this] { chooseExercise(); });
    connect(check_, &QAction::triggered, this, [this] { check(); });
    // Switching on notes the current run number; switching off passes it on, so that
    // Save_Recorded_Exercise can tell whether a new run has started since.
    connect(record_, &QAction::toggled, this, [this](bool on) {
        using E = ExerciseText;
        if (on) {
            record_from_ = w_.sim.session.record.run();
            run_([this] {
                w_.desktop.message(Exercise_Text(E::Recording, w_.cur_lang), kAppTitle);
            });
        } else {
            run_([this] { Save_Recorded_Exercise(w_, record_from_); });
        }
    });
    // Without an examples menu `tasks_` stays null, which sync tests before using it.
    if (!examples) return;
    examples->addSeparator();
    tasks_ = examples->addMenu(QString());
    for (int index : Task_Lessons()) {
        QAction* a = tasks_->addAction(QString());
        connect(a, &QAction::triggered, this, [this, index] { openTask(index); });
        task_actions_.push_back({a, index});
    }
}

// The task is read into a local first, so a failed opening keeps the exercise that was open
// before. openExercise does the same.
void ExerciseMenu::openTask(int index) {
    bool opened = false;
    OpenExercise task;
    run_([&] { opened = Open_Lesson_Task(w_, index, task); });
    if (!opened) return;
    open_exercise_ = std::move(task);
    showWindow();
}

bool ExerciseMenu::chooseExercise() {
    std::optional<std::string> path;
    run_([&] { path = w_.desktop.openFileName(std::string("*") + kExerciseSuffix); });
    return path && openExercise(*path);
}

bool ExerciseMenu::openExercise(const std::string& path) {
    OpenExercise read;
    bool ok = false;
    run_([&] {
        if (auto error = Read_Exercise_File(path, w_.cur_lang, read))
            w_.desktop.message(*error, kAppTitle);
        else
            ok = true;
    });
    if (!ok) return false;
    open_exercise_ = std::move(read);
    showWindow();
    return true;
}

void ExerciseMenu::showWindow() {
    // The window is built on first use and then kept, so its signal is connected just once.
    if (!window_) {
        window_ = new ExerciseWindow(parent_);
        connect(window_, &ExerciseWindow::checkRequested, this, [this] { check(); });
    }
    window_->setTexts(w_.cur_lang, !w_.running);
    if (open_exercise_) window_->showTask(open_exercise_->ex, w_.cur_lang);
    window_->show();
    window_->raise();
}

// Does nothing while the circuit runs. With no exercise open it asks for one, and ends quietly if
// the dialog is cancelled.
void ExerciseMenu::check() {
    if (w_.running) return;
    if (!open_exercise_ && !chooseExercise()) return;
    CheckOutcome outcome;
    std::optional<std::string> error;
    run_([&] { error = Check_Drawing(w_, open_exercise_->ex, outcome); });
    // On an error the outcome is not shown; the window keeps what it had.
    if (error) {
        run_([&] { w_.desktop.message(*error, kAppTitle); });
        return;
    }
    showWindow();
    window_->showResult(outcome, w_.cur_lang);
}

// Can be called before addMenus or before the window exists, as each part is tested first.
void ExerciseMenu::sync() {
    using E = ExerciseText;
    const int lang = w_.cur_lang;
    if (menu_) {
        menu_->setTitle(q(Exercise_Text(E::ExerciseMenu, lang)));
        open_->setText(q(Exercise_Text(E::OpenExercise, lang)));
        check_->setText(q(Exercise_Text(E::CheckCircuit, lang)));
        record_->setText(q(Exercise_Text(E::RecordExercise, lang)));
    }
    if (tasks_) {
        tasks_->setTitle(q(Exercise_Text(E::TasksMenu, lang)));
        const auto lessons = Lessons();
        for (auto& [a, index] : task_actions_)
            a->setText(q(lessons[static_cast<std::size_t>(index)].title[lang == 1 ? 1 : 0]));
    }
    if (window_) window_->setTexts(lang, !w_.running);
}

} // namespace veltro
