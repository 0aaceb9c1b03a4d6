/*
 * Checks the About window in two settings: opened from the Help menu of a real MainWindow, and
 * built alone on a FakeDesktop that records messages and started programs. In the menu tests a
 * command goes to the bench first, and syncFromCore runs before the window is looked at. The
 * standalone tests drive the window directly and read the outcome from its visibility or from the
 * fake's lists.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "app/about_window.h"
#include "app/commands.h"
#include "app/main_window.h"
#include "modal_closer.h"
#include "support/fake_desktop.h"

namespace veltro {
namespace {

// Matches the whole caption, including the '&' of an access key, so "&System Info..." must be
// passed with it. Gives null when no button matches, hence the asserts before most uses.
QPushButton* Button(AboutWindow& about, const QString& text) {
    for (QPushButton* b : about.findChildren<QPushButton*>())
        if (b->text() == text) return b;
    return nullptr;
}

TEST(AboutOnScreen, HelpAboutShowsTheBorderlessWindowWithTheVersion) {
    QTemporaryDir settings;
    MainWindow win(settings.path());
    win.show();
    Menu_Click(win.bench(), MenuCommand::HelpAbout);
    win.syncFromCore();
    AboutWindow* about = win.about();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_FALSE(about->isModal());
    EXPECT_TRUE(about->windowFlags() & Qt::FramelessWindowHint);
    // At 96 dpi a pixel is 1440 / 96 = 15 twips, so 6000 / 15 = 400 and 5280 / 15 = 352.
    EXPECT_EQ(about->size(), QSize(400, 352)); // 6000 x 5280 twips
    EXPECT_EQ(about->versionLabel()->text(), "Version 1.0.1");
    EXPECT_TRUE(about->credits()->text().startsWith("Veltro teaches"));

    // The credits are in the language of the moment it opens.
    about->close();
    // The pointer taken before the close is used again below, so closing must hide the window and
    // not delete it.
    Menu_Click(win.bench(), MenuCommand::HelpLangTurkish);
    Menu_Click(win.bench(), MenuCommand::HelpAbout);
    win.syncFromCore();
    EXPECT_TRUE(about->credits()->text().startsWith(QString::fromUtf8("Veltro, röleli")));
}

// OK, any key and a click on the picture close the window.
TEST(AboutOnScreen, OkAKeyOrAClickCloses) {
    test::FakeDesktop desk;
    AboutWindow about(desk, nullptr);
    enum How { Ok, Key, Click };
    // One window serves all three rounds, so each way of closing must also leave it able to open
    // again.
    for (How how : {Ok, Key, Click}) {
        SCOPED_TRACE(how);
        about.showCentred();
        ASSERT_TRUE(about.isVisible());
        if (how == Ok) {
            ASSERT_NE(Button(about, "OK"), nullptr);
            Button(about, "OK")->click();
        } else if (how == Key) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
            QApplication::sendEvent(&about, &key);
        } else {
            QPointF at(200, 150);
            QMouseEvent press(QEvent::MouseButtonPress, at, about.mapToGlobal(at), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&about, &press);
        }
        EXPECT_FALSE(about.isVisible());
    }
}

TEST(AboutOnScreen, SystemInfoStartsTheFirstProgramFoundOrSaysItIsUnavailable) {
    test::FakeDesktop desk;
    AboutWindow about(desk, nullptr);
    QPushButton* sysinfo = Button(about, "&System Info...");
    ASSERT_NE(sysinfo, nullptr);
    sysinfo->click();
    ASSERT_EQ(desk.messages.size(), 1u);
    EXPECT_EQ(desk.messages[0].text, "System Information Is Unavailable At This Time");
    EXPECT_EQ(desk.messages[0].title, "Veltro");

    // The second name given here is the one expected to start, so the order of this list does not
    // decide the choice.
    desk.programs_on_path = {"ksysguard", "gnome-system-monitor"};
    sysinfo->click();
    EXPECT_EQ(desk.started, std::vector<std::string>{"/usr/bin/gnome-system-monitor"});
    EXPECT_EQ(desk.messages.size(), 1u);
}

// The About window belongs to the main window, so the window manager keeps it
// in front; the system information message must not send it behind.
TEST(AboutOnScreen, StaysInFrontAfterTheSystemInfoMessage) {
    QTemporaryDir settings;
    MainWindow win(settings.path());
    win.show();
    // windowHandle() is null until the native window exists, so both windows must be exposed
    // before their handles are compared.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&win));
    Menu_Click(win.bench(), MenuCommand::HelpAbout);
    win.syncFromCore();
    AboutWindow* about = win.about();
    ASSERT_NE(about, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(about));
    EXPECT_EQ(about->windowHandle()->transientParent(), win.windowHandle());

    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", ""); // no system information program can be found
    {
        // Set up before the click, because a modal message box holds click() until something
        // closes it.
        test::ModalCloser closer;
        Button(*about, "&System Info...")->click();
        EXPECT_EQ(closer.texts, QStringList{"System Information Is Unavailable At This Time"});
    }
    // PATH belongs to the whole process, so later tests would see it empty without this.
    qputenv("PATH", path);
    QApplication::processEvents();
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), about);
}

} // namespace
} // namespace veltro
