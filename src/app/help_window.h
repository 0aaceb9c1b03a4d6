#pragma once
// The help window: the shipped HTML pages (user guide and tutorial) in a text
// browser, with back, forward and home (the page the menu or F1 asked for).
// One window serves both; it stays open beside the main window.

#include <QUrl>
#include <QWidget>

class QTextBrowser;
class QToolButton;

namespace veltro {

class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    explicit HelpWindow(QWidget* main_window);
    // Shows the page at `path` and brings the window to the front; `lang`
    // picks the language of the window's own tips.
    void showPage(const QString& path, int lang);
    // After a language switch: the same page in language `code` ("en",
    // "tr"), when there is one, at the same place.
    void followLanguage(const QString& code, int lang);
    QTextBrowser* browser() const { return browser_; }

  protected:
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void setTips(int lang);
    void followTitle();

    QTextBrowser* browser_ = nullptr;
    QToolButton *back_ = nullptr, *forward_ = nullptr, *home_ = nullptr;
    QUrl home_page_;
    int lang_ = 0;
};

} // namespace veltro
