/*
 * Shows an exercise's task and, after a check, its result, in one dialog that switches between the
 * two layouts. showTask and showResult fill the labels and the list, and both end in showRows,
 * which shows or hides the result part and moves the spare height. The window does no grading: its
 * Check button emits checkRequested, and the outcome comes back through showResult. setTexts
 * supplies the fixed captions, which the constructor leaves empty.
 */
#include "app/exercise_window.h"
#include "model/qt_convert.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/exercise_texts.h"

namespace veltro {

namespace {

// The parent owns the label, so it needs no delete. Its text can be selected with the mouse for
// copying.
QLabel* Wrapping_Label(QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setWordWrap(true);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

} // namespace

ExerciseWindow::ExerciseWindow(QWidget* parent) : QDialog(parent) {
    setObjectName("exerciseWindow");
    // Not modal, so the drawing can be edited while the task stays in view.
    setModal(false);
    resize(560, 520);
    title_ = Wrapping_Label(this);
    QFont big = title_->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.2);
    title_->setFont(big);
    task_heading_ = new QLabel(this);
    QFont bold = task_heading_->font();
    bold.setBold(true);
    task_heading_->setFont(bold);
    task_ = Wrapping_Label(this);
    rows_ = new QListWidget(this);
    rows_->setSelectionMode(QAbstractItemView::NoSelection);
    score_ = Wrapping_Label(this);
    score_->setFont(bold);
    verdict_ = Wrapping_Label(this);
    copy_note_ = Wrapping_Label(this);
    check_ = new QPushButton(this);
    close_ = new QPushButton(this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(check_);
    buttons->addWidget(close_);
    auto* box = new QVBoxLayout(this);
    box->addWidget(title_);
    box->addWidget(task_heading_);
    box->addWidget(task_);
    box->addWidget(rows_, 1);
    box->addWidget(score_);
    box->addWidget(verdict_);
    box->addWidget(copy_note_);
    // Before a check the task stays at the top.
    box->addStretch(1);
    box_ = box;
    box->addLayout(buttons);
    connect(check_, &QPushButton::clicked, this, &ExerciseWindow::checkRequested);
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
    // Must come after the layout is complete, because showRows uses box_ and finds the stretch by
    // its place before the buttons.
    showRows(false);
}

void ExerciseWindow::showTask(const Exercise& ex, int lang) {
    title_->setText(q(ex.title_in(lang)));
    // An exercise without a title hides the label, so no blank line is left above the task
    // heading.
    title_->setVisible(!ex.title_in(lang).empty());
    const std::string& task = ex.task_in(lang);
    task_->setText(q(task.empty() ? Exercise_Text(ExerciseText::NoTask, lang) : task));
    rows_->clear();
    showRows(false);
}

void ExerciseWindow::showRows(bool shown) {
    rows_->setVisible(shown);
    score_->setVisible(shown);
    verdict_->setVisible(shown);
    copy_note_->setVisible(shown);
    // The stretch is the last item but one: seven widgets take 0 to 6, the stretch 7 and the
    // buttons 8, so count() - 2 is 7. Adding an item after the stretch would break this. At 0 it
    // leaves the spare height to the list.
    box_->setStretch(box_->count() - 2, shown ? 0 : 1);
}

void ExerciseWindow::showResult(const CheckOutcome& outcome, int lang) {
    // Clearing first keeps the rows of an earlier check from staying above the new ones.
    rows_->clear();
    for (const ResultRow& r : outcome.rows) {
        auto* item = new QListWidgetItem(QString::fromUtf8(r.passed ? "✓  " : "✗  ") +
                                         QString::number(r.number) + ": " + q(r.text));
        // The same green and red as the verdict's style sheet below: 120 is hex 78 and 190 is hex
        // be.
        item->setForeground(r.passed ? QColor(0, 120, 0) : QColor(190, 0, 0));
        rows_->addItem(item);
    }
    score_->setText(q(outcome.score));
    verdict_->setText(q(outcome.verdict));
    verdict_->setStyleSheet(outcome.all_pass ? "color: #007800;" : "color: #be0000;");
    copy_note_->setText(q(Exercise_Text(ExerciseText::OnACopy, lang)));
    showRows(true);
}

void ExerciseWindow::setTexts(int lang, bool can_check) {
    using E = ExerciseText;
    setWindowTitle(q(Exercise_Text(E::ResultTitle, lang)));
    task_heading_->setText(q(Exercise_Text(E::TaskHeading, lang)));
    QString check = q(Exercise_Text(E::CheckCircuit, lang));
    // The text is shared with the menu; left in, the ampersand would give the button a shortcut
    // letter of its own.
    check.remove('&');
    check_->setText(check);
    check_->setEnabled(can_check);
    close_->setText(q(Exercise_Text(E::CloseButton, lang)));
}

} // namespace veltro
