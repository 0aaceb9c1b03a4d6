#pragma once
// The status line's text: in a run it changes ten times a second, so it
// paints itself and asks for its own rectangle only, with a size that never
// depends on the text, which keeps the status bar and the window from being
// laid out again at every tick.

#include <QStaticText>
#include <QString>
#include <QWidget>

namespace veltro {

class StatusText : public QWidget {
  public:
    explicit StatusText(QWidget* parent);

    QString text() const { return text_; }
    void setText(const QString& text); // repaints only on a change

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    QString text_;
    QStaticText shown_; // keeps the shaped text between paints
};

} // namespace veltro
