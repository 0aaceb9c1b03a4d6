#pragma once
// The About window: borderless, with the version, scrolling credits, OK and
// a button that starts the desktop's system information program.

#include <QTimer>
#include <QWidget>

#include "app/about_scroll.h"

class QLabel;
class QPushButton;

namespace veltro {

class Desktop;

class AboutWindow : public QWidget {
    Q_OBJECT
  public:
    AboutWindow(Desktop& desktop, QWidget* main_window);
    // Shows the credits in language `lang` from their start.
    void showCentred(int lang = 0);
    const AboutScroll& scroll() const { return scroll_; }
    QLabel* versionLabel() const { return version_; }
    QLabel* credits() const { return descr_; }
    void tick();

    // Programs tried in order for "System Info...".
    static const QStringList& systemInfoPrograms();

  protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void startSystemInfo();
    int px(double twips) const;

    Desktop& desktop_;
    QWidget* main_window_;
    QLabel* version_;
    QLabel* descr_;
    QWidget* band_; // clips the credits
    QPushButton* ok_;
    QPushButton* sysinfo_;
    QTimer timer_;
    AboutScroll scroll_;
};

} // namespace veltro
