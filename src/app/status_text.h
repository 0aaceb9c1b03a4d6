#pragma once
// The status line's text: in a run it changes ten times a second, so it
// paints itself and asks for its own rectangle only, with a size that never
// depends on the text, which keeps the status bar and the window from being
// laid out again at every tick. Only a digit or two change from tick to tick,
// so the text is drawn as runs (each digit alone, the words between them
// whole) from pictures rendered once: a tick shapes and rasterises nothing.

#include <QHash>
#include <QPixmap>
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
    struct Run {
        QPixmap picture; // the run's glyphs on a clear ground, `pad` pixels in from its left
        double advance = 0;
    };
    const Run& run(const QString& s);

    QString text_;
    QHash<QString, Run> runs_; // rendered with the current font, colour and pixel ratio
};

} // namespace veltro
