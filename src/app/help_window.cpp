/*
 * Shows local HTML pages in a QTextBrowser and drives its history with three buttons. showPage
 * sets both the home page and the current page, while links and the back button change only the
 * current one. followLanguage therefore translates the two separately. Each change of source
 * passes through followTitle, which keeps the window title equal to the document's.
 */
#include "app/help_window.h"
#include "model/qt_convert.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "app/app_texts.h"

namespace veltro {

namespace {

QToolButton* navButton(QWidget* parent, QStyle::StandardPixmap icon) {
    auto* b = new QToolButton(parent);
    b->setIcon(parent->style()->standardIcon(icon));
    b->setAutoRaise(true);
    return b;
}

} // namespace

// Qt::Window makes this a window of its own although it has a parent; the parent still deletes it.
HelpWindow::HelpWindow(QWidget* main_window) : QWidget(main_window, Qt::Window) {
    setObjectName(QStringLiteral("HelpWindow"));
    back_ = navButton(this, QStyle::SP_ArrowBack);
    forward_ = navButton(this, QStyle::SP_ArrowForward);
    home_ = navButton(this, QStyle::SP_DirHomeIcon);
    browser_ = new QTextBrowser(this);
    // Links between the pages stay here; links out go to the desktop's browser.
    browser_->setOpenExternalLinks(true);
    auto* bar = new QHBoxLayout;
    bar->addWidget(back_);
    bar->addWidget(forward_);
    bar->addWidget(home_);
    bar->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(bar);
    layout->addWidget(browser_);
    connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    // The lambda reads home_page_ at the click, so it follows later showPage and followLanguage
    // calls.
    connect(home_, &QToolButton::clicked, this, [this] { browser_->setSource(home_page_); });
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::followTitle);
    // The browser's signals report later changes of availability, so the state of an empty history
    // is set by hand.
    back_->setEnabled(false);
    forward_->setEnabled(false);
    resize(760, 640);
}

void HelpWindow::keyPressEvent(QKeyEvent* e) {
    // Esc closes it, as it closes a dialog.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

// Also records the language, which followLanguage compares to tell whether anything changed.
void HelpWindow::setTips(int lang) {
    lang_ = lang;
    back_->setToolTip(q(App_Text(AppText::HelpBack, lang)));
    forward_->setToolTip(q(App_Text(AppText::HelpForward, lang)));
    home_->setToolTip(q(App_Text(AppText::HelpHome, lang)));
}

void HelpWindow::showPage(const QString& path, int lang) {
    setTips(lang);
    // Back leads to the page read before; home is the one asked for last.
    home_page_ = QUrl::fromLocalFile(path);
    browser_->setSource(home_page_);
    followTitle();
    show();
    // show does nothing for a window already visible, so raising and activating bring it forward
    // from behind others.
    raise();
    activateWindow();
}

void HelpWindow::followLanguage(const QString& code, int lang) {
    if (lang == lang_) return;
    setTips(lang);
    // Pages are named NAME_CODE.html; a page without a counterpart stays.
    static const QRegularExpression kPage(QStringLiteral("_[a-z]{2}\\.html$"));
    // Gives an empty URL when there is no page to switch to. With code "tr", veltro_en.html#keys
    // becomes veltro_tr.html#keys if that file exists; the fragment is put back by hand because
    // toLocalFile drops it.
    auto counterpart = [&](const QUrl& url) {
        QString path = url.toLocalFile();
        if (!kPage.match(path).hasMatch()) return QUrl();
        path.replace(kPage, "_" + code + ".html");
        if (!QFileInfo::exists(path)) return QUrl();
        QUrl out = QUrl::fromLocalFile(path);
        out.setFragment(url.fragment());
        return out;
    };
    if (QUrl home = counterpart(home_page_); !home.isEmpty()) home_page_ = home;
    // The source is set only when a counterpart exists, so a page without one keeps its place.
    if (QUrl page = counterpart(browser_->source()); !page.isEmpty()) browser_->setSource(page);
}

void HelpWindow::followTitle() {
    QString title = browser_->documentTitle();
    setWindowTitle(title.isEmpty() ? QStringLiteral("Veltro") : title);
}

} // namespace veltro
