#pragma once
// View > Timing Diagram: a panel under the drawing with the diagram of the
// run (it grows while the run goes on and follows its end), the wheel's zoom
// of the time axis, the values under the pointer, and, while paused or after
// Stop, the drawing as it was at the moment dragged to. Its buttons export
// the diagram as SVG or PNG and save the trace as CSV.

#include <QObject>
#include <functional>

#include "print/timing_painter.h"
#include "sim/timing_diagram.h"

class QAction;
class QDockWidget;
class QMainWindow;
class QMenu;
class QScrollBar;
class QToolButton;
class QWidget;

namespace veltro {

class Workbench;
class TimingWidget;

class TimingPanel : public QObject {
    Q_OBJECT
  public:
    using Run = std::function<void(const std::function<void()>&)>;
    // `run` forwards a core command; `repaint` brings the window in step
    // after a recorded moment was shown or taken back.
    TimingPanel(Workbench& w, Run run, std::function<void()> repaint, QMainWindow* window);

    // Timing Diagram at the end of `view`.
    void addMenus(QMenu* view);
    void sync();

    QAction* panelAction() const { return show_; }
    // The panel and its diagram, once they have been shown.
    QDockWidget* panel() const { return dock_; }
    QWidget* diagramView() const;
    const TimingView& view() const;
    const TimingDiagram& diagram() const { return diagram_; }

    // The moment under x shown on the drawing, when that is allowed.
    void showMoment(double x);
    void showPresent();
    bool replayAllowed() const;
    // Saves the whole diagram as SVG or PNG (by the name's ending).
    bool exportTo(const QString& path) const;

  private:
    void build();
    void exportDiagram();
    void syncScroll();

    Workbench& w_;
    Run run_;
    std::function<void()> repaint_;
    QMainWindow* window_;
    QDockWidget* dock_ = nullptr;
    TimingWidget* widget_ = nullptr;
    QScrollBar* scroll_ = nullptr;
    QToolButton *export_ = nullptr, *trace_ = nullptr;
    QAction* show_ = nullptr;
    TimingDiagram diagram_;
    TimingView view_;
    bool follow_end_ = true;
    bool running_ = false;
    long stopped_id_ = -1;
    int lang_ = -1;
    bool syncing_ = false;

    friend class TimingWidget;
};

} // namespace veltro
