/*
 * Shows the circuit's hidden faults as a list and keeps the drawing's outline in step with the
 * selected row. Each row number is also the index into hidden_faults, which both removal and
 * outlining rely on. Add only closes the dialog with its own result; the caller starts the pick.
 * Whatever way the dialog ends, done clears the outline.
 */
#include "app/faults_dialog.h"
#include "model/qt_convert.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "app/fault_lesson_texts.h"
#include "app/teacher_faults.h"
#include "app/workbench.h"

namespace veltro {

FaultsDialog::FaultsDialog(Workbench& w, std::function<void()> changed, QWidget* parent)
    : QDialog(parent), w_(w), changed_(std::move(changed)) {
    const int lang = w_.cur_lang;
    setWindowTitle(q(Fault_Text(FaultText::FaultsTitle, lang)));
    list_ = new QListWidget(this);
    list_->setMinimumSize(420, 200);
    add_ = new QPushButton(q(Fault_Text(FaultText::AddFault, lang)), this);
    remove_ = new QPushButton(q(Fault_Text(FaultText::RemoveFault, lang)), this);
    close_ = new QPushButton(q(Fault_Text(FaultText::CloseButton, lang)), this);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {add_, remove_})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(close_);
    auto* row = new QHBoxLayout(this);
    row->addWidget(list_, 1);
    row->addLayout(buttons);
    // AddChosen is 2, apart from QDialog's Rejected (0) and Accepted (1), so the caller can tell
    // Add from a plain close.
    connect(add_, &QPushButton::clicked, this, [this] { done(AddChosen); });
    connect(remove_, &QPushButton::clicked, this, [this] { removeChosen(); });
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    // Connected before fill, so that the first row it selects is outlined at once.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        remove_->setEnabled(row >= 0 && !w_.c.hidden_faults.empty());
        outline(row);
    });
    fill();
}

void FaultsDialog::fill() {
    const int lang = w_.cur_lang;
    list_->clear();
    for (const HiddenFault& f : w_.c.hidden_faults)
        list_->addItem(q(Fault_Caption(w_.c, f, lang)));
    // As wide as the longest line, so that a wire's name reads whole.
    const int widest = list_->sizeHintForColumn(0) + 2 * list_->frameWidth() +
                       list_->verticalScrollBar()->sizeHint().width();
    // A widest line of 300 still gives 420, and one of 1300 stops at 1000.
    list_->setMinimumWidth(std::clamp(widest, 420, 1000));
    if (w_.c.hidden_faults.empty()) {
        auto* none = new QListWidgetItem(q(Fault_Text(FaultText::NoFaults, lang)), list_);
        // Without flags the line can be neither selected nor clicked; it is a notice, not a fault.
        none->setFlags(Qt::NoItemFlags);
    } else {
        list_->setCurrentRow(0);
    }
    remove_->setEnabled(!w_.c.hidden_faults.empty() && list_->currentRow() >= 0);
    add_->setEnabled(w_.c.hidden_faults.size() < kMostHiddenFaults);
}

void FaultsDialog::outline(int row) {
    FaultOutline& o = w_.c.outline;
    o.clear();
    // The size check keeps the notice of an empty list, which is also row 0, from being read as a
    // fault.
    if (row >= 0 && static_cast<std::size_t>(row) < w_.c.hidden_faults.size()) {
        const HiddenFault& f = w_.c.hidden_faults[static_cast<std::size_t>(row)];
        // The kind decides what part means: a segment, a component, or a phase, which has nothing
        // to outline. Parts no longer in use are passed over.
        if (f.kind == FaultKind::WireBroken && w_.c.line_in_use(f.part))
            o.segments.push_back(f.part);
        else if (f.kind != FaultKind::PhaseLost && w_.c.k_in_use(f.part))
            o.components.push_back(f.part);
        ++o.shown; // brought into view
    }
    if (changed_) changed_();
}

// QDialog's accept and reject both end here, so Close and Escape clear the outline just as Add
// does.
void FaultsDialog::done(int result) {
    w_.c.outline.clear();
    if (changed_) changed_();
    QDialog::done(result);
}

void FaultsDialog::removeChosen() {
    const int row = list_->currentRow();
    if (row < 0 || !Remove_Hidden_Fault(w_, static_cast<std::size_t>(row))) return;
    fill();
    // Keeps the selection near the removed row: after removing row 2 of rows 0 to 2, two are left
    // and row 1 is chosen.
    list_->setCurrentRow(std::min(row, list_->count() - 1));
    if (changed_) changed_();
}

} // namespace veltro
