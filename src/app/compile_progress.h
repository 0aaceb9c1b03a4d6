#pragma once
// The safety net of a long compile: after half a second a progress dialog
// with Cancel; cancelling ends the compile as a Stop would.

#include <QString>
#include <functional>
#include <memory>

#include "compiler/compiler_state.h"

class QProgressDialog;
class QWidget;

namespace veltro {

class CompileProgress : public CompileWatch {
  public:
    // clock: milliseconds, steady; tests pass a fake one.
    CompileProgress(QWidget* parent, std::function<qint64()> clock, QString label, QString cancel);
    ~CompileProgress() override;

    bool cancelled() override;
    // The dialog once shown, else nullptr.
    QProgressDialog* dialog() const { return dialog_.get(); }

    static constexpr qint64 kShowAfterMs = 500;

  private:
    QWidget* parent_;
    std::function<qint64()> clock_;
    QString label_, cancel_;
    qint64 start_;
    std::unique_ptr<QProgressDialog> dialog_;
};

} // namespace veltro
