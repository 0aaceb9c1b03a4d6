#include "app/compile_progress.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace veltro {

CompileProgress::CompileProgress(QWidget* parent, std::function<qint64()> clock, QString label,
                                 QString cancel)
    : parent_(parent), clock_(std::move(clock)), label_(std::move(label)),
      cancel_(std::move(cancel)), start_(clock_()) {}

CompileProgress::~CompileProgress() = default;

bool CompileProgress::cancelled() {
    if (!dialog_) {
        if (clock_() - start_ < kShowAfterMs) return false;
        // A busy bar: how much of a search is left cannot be told.
        dialog_ = std::make_unique<QProgressDialog>(label_, cancel_, 0, 0, parent_);
        dialog_->setWindowModality(Qt::WindowModal);
        dialog_->setMinimumDuration(0);
        dialog_->show();
    }
    // The Cancel button is pressed in these events; the window forwards
    // nothing else to the core while the compile runs.
    QCoreApplication::processEvents();
    return dialog_->wasCanceled();
}

} // namespace veltro
