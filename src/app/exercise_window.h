#pragma once
// The exercise's window: its title and task, and after a check a ✓ or ✗ for
// every line the student may see, the score and the first failure explained.

#include <QDialog>

#include "app/exercise_session.h"

class QLabel;
class QListWidget;
class QPushButton;
class QVBoxLayout;

namespace veltro {

class ExerciseWindow : public QDialog {
    Q_OBJECT
  public:
    explicit ExerciseWindow(QWidget* parent);

    // The task of `ex`, with the result cleared.
    void showTask(const Exercise& ex, int lang);
    void showResult(const CheckOutcome& outcome, int lang);
    // The texts of the window in language `lang`; Check enabled or not.
    void setTexts(int lang, bool can_check);

    QPushButton* checkButton() const { return check_; }
    QListWidget* rows() const { return rows_; }
    QLabel* score() const { return score_; }
    QLabel* verdict() const { return verdict_; }

  signals:
    void checkRequested();

  private:
    void showRows(bool shown);

    QVBoxLayout* box_ = nullptr;
    QLabel *title_, *task_heading_, *task_, *score_, *verdict_, *copy_note_;
    QListWidget* rows_;
    QPushButton *check_, *close_;
};

} // namespace veltro
