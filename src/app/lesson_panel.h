#pragma once
// The panel beside the drawing that shows the task of the lesson opened
// last, in the interface language; its close button closes it in the core.

#include <QDockWidget>
#include <functional>

class QTextBrowser;

namespace veltro {

class Workbench;

class LessonPanel : public QDockWidget {
    Q_OBJECT
  public:
    // `closed` runs when the student closes the panel.
    LessonPanel(const Workbench& w, std::function<void()> closed, QWidget* parent);
    void syncFromCore();
    QTextBrowser* text() const { return text_; }

  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    const Workbench& w_;
    std::function<void()> closed_;
    QTextBrowser* text_ = nullptr;
    QString shown_; // the page last set, so an idle sync sets nothing
};

} // namespace veltro
