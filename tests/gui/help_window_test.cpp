// The shipped help pages as the help window shows them: each in its own
// language, every picture loads and every link between pages leads somewhere;
// and the main window opens the window for the page the core asks for.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QToolButton>
#include <QUrl>
#include <gtest/gtest.h>

#include "app/help_window.h"
#include "app/main_window.h"

namespace veltro {
namespace {

// Loads the shipped pages into the help window and checks their titles, pictures and links, then
// drives the window through the main window. There a page is requested by writing its path into
// the workbench and syncing; the sync opens or reuses the one help window and empties the request.
// The last tests cover closing by Esc and the switch of an open page to its counterpart in the
// other language.
const QString kHelp = QStringLiteral(VELTRO_HELP);

// `lang` is 0 for English and 1 for Turkish; `title` is the window title expected once the page is
// shown.
struct Page {
    const char* file;
    int lang;
    const char* title;
};

const Page kPages[] = {
    {"veltro_en.html", 0, "Veltro Help"},
    {"veltro_tr.html", 1, "Veltro Yardım"},
    {"tut_en.html", 0, "Veltro Tutorial: your first seal-in circuit"},
    {"tut_tr.html", 1, "Veltro Eğitmen: ilk mühürleme devreniz"},
};

// Goes through the fragments of each text block; a picture is a fragment with an image format. The
// names come back as the page writes them.
QStringList Images_Of(const QTextDocument& doc) {
    QStringList out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            QTextCharFormat f = it.fragment().charFormat();
            if (f.isImageFormat()) out << f.toImageFormat().name();
        }
    return out;
}

// Anchors that only mark a place have no target and are passed over. A link whose text changes its
// format consists of several fragments, so a target can be listed more than once.
QStringList Links_Of(const QTextDocument& doc) {
    QStringList out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            QTextCharFormat f = it.fragment().charFormat();
            if (f.isAnchor() && !f.anchorHref().isEmpty()) out << f.anchorHref();
        }
    return out;
}

TEST(HelpWindow, EveryPageShowsItsPicturesAndItsLinksLeadSomewhere) {
    QWidget owner;
    for (const Page& p : kPages) {
        // Adds the page's name to every failure in this round of the loop.
        SCOPED_TRACE(p.file);
        HelpWindow help(&owner);
        const QString path = kHelp + "/" + p.file;
        help.showPage(path, p.lang);
        QTextBrowser* b = help.browser();
        EXPECT_EQ(b->source(), QUrl::fromLocalFile(path));
        EXPECT_EQ(help.windowTitle(), QString::fromUtf8(p.title));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString lang = p.lang == 1 ? "tr" : "en";
        // Read from the file itself, since this tests the markup and not what the browser made of
        // it.
        EXPECT_TRUE(file.readAll().contains(("<html lang=\"" + lang + "\">").toUtf8()));

        const QStringList images = Images_Of(*b->document());
        EXPECT_FALSE(images.isEmpty());
        for (const QString& img : images) {
            QVariant r = b->loadResource(QTextDocument::ImageResource, QUrl(img));
            EXPECT_TRUE(r.isValid() && !r.toByteArray().isEmpty()) << img.toStdString();
            // A Turkish page shows the Turkish window, an English page the English one.
            EXPECT_FALSE(img.contains(p.lang == 1 ? "/en-" : "/tr-")) << img.toStdString();
        }
        for (const QString& href : Links_Of(*b->document())) {
            QUrl url(href);
            // A target within the page has no file to look for; its name must occur as an anchor
            // in the document.
            if (href.startsWith('#')) {
                EXPECT_TRUE(b->document()->toHtml().contains("name=\"" + href.mid(1) + "\""))
                    << href.toStdString();
                continue;
            }
            // Links must be relative: an absolute address would fail here.
            ASSERT_TRUE(url.isRelative()) << href.toStdString();
            // path() leaves out the part after '#', so "tut_en.html#step" is checked as the file
            // tut_en.html beside this page.
            const QString target = QFileInfo(path).dir().filePath(url.path());
            EXPECT_TRUE(QFileInfo::exists(target)) << href.toStdString();
            // The guide and the tutorial point to each other in the same language.
            EXPECT_TRUE(url.path().endsWith("_" + lang + ".html")) << href.toStdString();
        }
    }
}

TEST(HelpWindow, TheMainWindowShowsTheRequestedPageInOneWindow) {
    QTemporaryDir settings;
    MainWindow win(settings.path());
    EXPECT_EQ(win.help(), nullptr);
    win.bench().ui.help_requested = (kHelp + "/veltro_en.html").toStdString();
    win.syncFromCore();
    ASSERT_NE(win.help(), nullptr);
    EXPECT_TRUE(win.help()->isVisible());
    EXPECT_EQ(win.help()->windowTitle(), "Veltro Help");
    EXPECT_TRUE(win.bench().ui.help_requested.empty());
    // Kept to show that the second request changes the page in this same window.
    HelpWindow* first = win.help();
    win.bench().ui.help_requested = (kHelp + "/tut_tr.html").toStdString();
    win.syncFromCore();
    EXPECT_EQ(win.help(), first);
    EXPECT_EQ(win.help()->browser()->source(), QUrl::fromLocalFile(kHelp + "/tut_tr.html"));
    win.syncFromCore(); // taken once: a later sync changes nothing
    EXPECT_EQ(win.help()->browser()->source(), QUrl::fromLocalFile(kHelp + "/tut_tr.html"));
}

TEST(HelpWindow, EscClosesIt) {
    QTemporaryDir settings;
    MainWindow win(settings.path());
    win.bench().ui.help_requested = (kHelp + "/veltro_en.html").toStdString();
    win.syncFromCore();
    ASSERT_TRUE(win.help()->isVisible());
    QTest::keyClick(win.help()->browser(), Qt::Key_Escape); // the page has the focus
    EXPECT_FALSE(win.help()->isVisible());
}

TEST(HelpWindow, AnOpenPageFollowsALanguageSwitch) {
    QTemporaryDir settings;
    MainWindow win(settings.path());
    win.bench().ui.help_requested = (kHelp + "/veltro_en.html").toStdString();
    win.syncFromCore();
    QTextBrowser* b = win.help()->browser();
    // Resolved against the current page, as the browser does with a relative link. The anchor is
    // there so that the switch can be seen to keep the place as well as the page.
    b->setSource(b->source().resolved(QUrl(QStringLiteral("tut_en.html#step")))); // a link read
    for (QAction* a : win.menuBar()->actions().back()->menu()->actions())
        if (QMenu* lang = a->menu()) lang->actions().at(1)->trigger();
    // The tutorial open in English gives the tutorial in Turkish, not the start page.
    EXPECT_EQ(b->source().fileName(), "tut_tr.html");
    EXPECT_EQ(b->source().fragment(), "step");
    EXPECT_EQ(win.help()->windowTitle(),
              QString::fromUtf8("Veltro Eğitmen: ilk mühürleme devreniz"));
    // Position 2 follows the order in which the window creates its buttons, so a button added
    // before this one shifts it.
    win.help()->findChildren<QToolButton*>().at(2)->click(); // home: the guide, in Turkish now
    EXPECT_EQ(b->source().fileName(), "veltro_tr.html");
}

} // namespace
} // namespace veltro
