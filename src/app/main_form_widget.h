#pragma once
// The scrolling picture area under the tool bar: the drawing surface, the two
// scroll bars along its bottom and right, and the corner box between them.

#include <QWidget>

class QScrollBar;
class QPushButton;

namespace veltro {

class PlaneView;

class MainFormWidget : public QWidget {
    Q_OBJECT
  public:
    explicit MainFormWidget(QWidget* parent = nullptr);
    void setView(PlaneView* view);
    QScrollBar* hscroll() const { return hscroll_; }
    QScrollBar* vscroll() const { return vscroll_; }

  protected:
    void resizeEvent(QResizeEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

  private:
    PlaneView* view_ = nullptr;
    QScrollBar* hscroll_;
    QScrollBar* vscroll_;
    QPushButton* corner_;
};

} // namespace veltro
