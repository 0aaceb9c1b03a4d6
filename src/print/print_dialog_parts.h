#pragma once
// The small widgets of the print dialog: picture buttons, the circuit
// pictures on the page and the decorative pictures. They paint what the
// dialog tells them and hand their mouse events on.

#include <QWidget>
#include <functional>

#include "print/print_state.h"

namespace veltro {

// Mouse buttons held, as the core's handlers count them.
int heldButtons(Qt::MouseButtons b);

class PictureButton : public QWidget {
    Q_OBJECT
  public:
    explicit PictureButton(QWidget* parent);
    void setLook(int picture, const QString& caption, const QString& tip);
    int picture() const { return picture_; }

    std::function<void(int button)> pressed;
    std::function<void(int buttons)> moved;
    std::function<void()> released;

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    int picture_ = 0;
    QString caption_;
};

// A picture on the page canvas: comand_img, motor_img, parts_img or timing_img.
class PagePictureWidget : public QWidget {
    Q_OBJECT
  public:
    PagePictureWidget(const PrintState& d, PagePictureId id, QWidget* parent);
    // Repaints when the picture or its border changed since the last paint.
    void follow();

    // x, y in twips inside the picture.
    std::function<void(float x, float y)> pressed;
    std::function<void(int buttons, float x, float y)> moved;
    std::function<void()> released;

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    const PagePicture& picture() const;

    const PrintState& d_;
    PagePictureId id_;
    int painted_snapshot_ = -1, painted_border_ = -1;
};

class DecorationWidget : public QWidget {
  public:
    DecorationWidget(int which, QWidget* parent) : QWidget(parent), which_(which) {}

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    int which_;
};

} // namespace veltro
