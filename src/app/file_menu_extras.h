#pragma once
// The File menu's lesson submenu and recently opened files, kept in step
// with the core's menu items like the rest of the menus.

#include <QObject>
#include <functional>
#include <vector>

class QAction;
class QMenu;

namespace veltro {

class Workbench;

class FileMenuExtras : public QObject {
    Q_OBJECT
  public:
    // `run` carries a core call out as the main window forwards its events.
    using Run = std::function<void(const std::function<void()>&)>;
    FileMenuExtras(Workbench& w, Run run, QObject* parent);

    // File > Examples, one item per lesson.
    void addExamples(QMenu* file);
    // The recent files and a separator after them, hidden while unused.
    void addRecent(QMenu* file);
    void sync();

    QMenu* examplesMenu() const { return examples_; }
    const std::vector<QAction*>& recentActions() const { return recent_; }

  private:
    Workbench& w_;
    Run run_;
    QMenu* examples_ = nullptr;
    std::vector<QAction*> lessons_, recent_;
    QAction* recent_separator_ = nullptr;
};

} // namespace veltro
