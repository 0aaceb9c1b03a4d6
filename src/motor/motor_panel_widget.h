#pragma once
// The floating motor circuit panel M_option on the drawing surface: title
// bar, collapse toggle, circuit picture, circuit list, slot lists, OK and
// Cancel. It lays itself out in twips scaled to the surface's zoom, forwards
// every user action to the core's handlers and then calls after_event.

#include <QPointF>
#include <QRect>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "motor/motor_env.h"

class QComboBox;
class QGroupBox;
class QListWidget;
class QPushButton;

namespace veltro {

class PanelPart;
// Fingerprints of the toggle, the title, the circuit name and the picture
// but for the rotor's mark.
using PanelLooks = std::array<std::uint64_t, 4>;

class MotorPanelWidget : public QWidget {
    Q_OBJECT
  public:
    MotorPanelWidget(MotorEnv w, std::function<void()> after_event, QWidget* parent);

    // Brings the panel in step with the core; the surface draws px_per_unit
    // pixels per grid unit and has its (0, 0) at plane_origin_px.
    void syncFromCore(double px_per_unit, QPointF plane_origin_px);
    // After a run's clock tick that changed no state: the same, but a tick
    // that changed nothing the panel shows costs a fingerprint only.
    void followTick(double px_per_unit, QPointF plane_origin_px);
    // Repaints every part, whatever the last sync saw.
    void repaintAll();

    // Pixels per twip at the current zoom.
    double scale() const { return scale_; }

    // The parts, once the panel has shown.
    QWidget* titleBar() const;  // Image2
    QWidget* titleText() const; // Label9
    QWidget* toggle() const;    // Label8
    QWidget* picture() const;   // the shown Motor(n)
    QListWidget* circuitList() const { return list_; }
    QComboBox* slotList(int m) const { return combos_[static_cast<std::size_t>(m)]; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    void buildParts();
    void buildTitleBar(); // Image2, Label9 and the toggle Label8
    void buildPicture();  // label3 and the picture boxes Motor(n)
    void buildOptions();  // Frame1 with List1, Combo2(0..2), OK and Cancel
    void relayout();
    void syncLists();
    void followMarker();
    void forward(const std::function<void()>& handler);

    MotorEnv w_;
    std::function<void()> after_event_;
    double scale_ = 0;
    bool syncing_ = false;
    PanelLooks shown_looks_{};            // fingerprints of what the parts last painted from
    std::uint64_t shown_marker_look_ = 0; // and of the rotor's mark, which moves on its own
    QRect shown_marker_rect_;             // the pixels it was last painted in
    std::vector<std::string> shown_list_; // List1's items as last put in
    std::array<std::vector<std::string>, 3> shown_combos_; // and the slot lists'
    PanelPart* image2_ = nullptr;
    PanelPart* label9_ = nullptr;
    PanelPart* label8_ = nullptr;
    PanelPart* label3_ = nullptr;
    PanelPart* motor_ = nullptr;
    QGroupBox* frame_ = nullptr;
    QListWidget* list_ = nullptr;
    std::array<QComboBox*, 3> combos_{};
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

} // namespace veltro
