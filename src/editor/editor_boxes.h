#pragma once
// The property editors on screen: the name box, the coil list and the time
// box, real Qt controls that float over the drawing and follow the core's
// boxes. A focus loss that our own sync or a modal box causes is no commit.

#include <QObject>
#include <QPointF>
#include <functional>

#include "editor/editor_env.h"

class QComboBox;
class QLineEdit;
class QWidget;

namespace veltro {

class EditorBoxes : public QObject {
    Q_OBJECT
  public:
    // `busy` is true while the window must forward nothing (a modal box);
    // `after_event` brings the window in step after a handler ran.
    EditorBoxes(EditorEnv w, std::function<bool()> busy, std::function<void()> after_event,
                QWidget* surface);

    // Asking for a box builds them all.
    QLineEdit* nameBox();
    QLineEdit* timeBox();
    QComboBox* coilList();

  public slots:
    void syncFromCore(double px_per_unit, QPointF plane_origin_px);

  protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

  private:
    void build(); // the boxes, the first time one is needed
    template <class F> void forward(F&& f);
    void place(QWidget* box, float left, float top, float width, float height) const;
    void follow(QLineEdit* box, const EditBoxCtl& core);
    void followList();

    EditorEnv w_;
    std::function<bool()> busy_;
    std::function<void()> after_event_;
    QWidget* surface_;
    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QComboBox* combo1_ = nullptr;
    double px_ = 10;
    QPointF origin_;
    bool syncing_ = false;
};

} // namespace veltro
