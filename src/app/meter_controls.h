#pragma once
// The meter in the window: Run > Meter with Voltage and Continuity, the
// supply's Power Off / Power On switch, their tool bar buttons, the small
// meter display over the drawing and the red and black probes drawn where
// they touch. They follow the core's meter like the other widgets follow
// the core.

#include <QObject>
#include <functional>

class QAction;
class QActionGroup;
class QKeyEvent;
class QLabel;
class QMenu;
class QToolBar;
class QWidget;

namespace veltro {

class PlaneView;
class Workbench;
class MeterDisplay;
class ProbeOverlay;

class MeterControls : public QObject {
    Q_OBJECT
  public:
    using Run = std::function<void(const std::function<void()>&)>;
    MeterControls(Workbench& w, Run run, PlaneView* view);

    void addMenus(QMenu* run_menu);
    void addButtons(QToolBar* bar);
    void sync();
    // Esc puts the meter away; true when it was taken.
    bool key(const QKeyEvent& e);

    QAction* meterAction() const { return meter_; }
    QAction* voltageAction() const { return voltage_; }
    QAction* continuityAction() const { return continuity_; }
    QAction* powerAction() const { return power_; }
    // The meter's display and its reading, once the meter has been taken.
    QWidget* display() const;
    QLabel* readingLabel() const;

  private:
    Workbench& w_;
    Run run_;
    PlaneView* view_;
    QAction *meter_ = nullptr, *voltage_ = nullptr, *continuity_ = nullptr, *power_ = nullptr;
    QActionGroup* modes_ = nullptr;
    MeterDisplay* display_ = nullptr;
    ProbeOverlay* probes_ = nullptr;
    int lang_ = -1;
};

} // namespace veltro
