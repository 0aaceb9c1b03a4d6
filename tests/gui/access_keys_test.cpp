// Access keys: within one menu (and along the menu bar) no two items share a
// letter, in English and in Turkish, or Alt and the letter would pick whichever
// Qt finds first. Items whose caption changes with the state (Pause / Resume,
// Power Off / Power On) are looked at in both states.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/drawing_context_menu.h"
#include "app/language.h"
#include "app/main_window.h"
#include "app/meter_controls.h"
#include "app/run_controls.h"

namespace veltro {
namespace {

// The letter after the single '&' of a caption ("&&" is a plain ampersand).
QChar Access_Key(const QString& text) {
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] != '&') return text[i + 1].toUpper();
        ++i;
    }
    return {};
}

// Pairs of captions that share a letter because both come from the string table,
// whose captions stay as they are.
const QSet<QString> kFixedPairs = {
    "&Kaydet|&Kapat",
    "&Yeni|&Yazdır",
};

// "menu: item and item share K" for every clash among `actions` and in the menus
// under them.
void Find_Clashes(const QString& title, const QList<QAction*>& actions, QStringList& clashes) {
    QMap<QChar, QString> taken;
    for (QAction* a : actions) {
        if (a->isSeparator()) continue;
        if (a->menu()) Find_Clashes(a->menu()->title(), a->menu()->actions(), clashes);
        const QChar key = Access_Key(a->text());
        if (key.isNull()) continue;
        if (!taken.contains(key)) {
            taken[key] = a->text();
            continue;
        }
        if (kFixedPairs.contains(taken[key] + "|" + a->text())) continue;
        clashes << title + ": " + taken[key] + " and " + a->text() + " share " + key;
    }
}

QStringList Run_Menu_Clashes(MainWindow& win) {
    QStringList clashes;
    Find_Clashes(win.runControls()->runMenu()->title(), win.runControls()->runMenu()->actions(),
                 clashes);
    return clashes;
}

QStringList All_Menu_Clashes(MainWindow& win) {
    QStringList clashes;
    Find_Clashes("menu bar", win.menuBar()->actions(), clashes);
    // The drawing's context menu, with its Lamp Colour shown or not.
    Find_Clashes("context menu", win.contextMenu()->menu()->actions(), clashes);
    return clashes;
}

TEST(AccessKeys, NoTwoItemsOfTheRunMenuShareALetterInEitherLanguage) {
    QTemporaryDir settings;
    MainWindow win(settings.path());
    for (int lang : {0, 1}) {
        SCOPED_TRACE(lang == 0 ? "English" : "Turkish");
        pChangeLang(win.bench(), lang);
        win.syncFromCore();
        EXPECT_EQ(Run_Menu_Clashes(win).join('\n').toStdString(), "");
        // The Run menu's meter items carry letters of their own too.
        for (QAction* a :
             {win.meterControls()->meterAction(), win.meterControls()->voltageAction(),
              win.meterControls()->continuityAction(), win.meterControls()->powerAction()})
            EXPECT_FALSE(Access_Key(a->text()).isNull()) << a->text().toStdString();
        // The captions a run shows: Resume for Pause, Power On for Power Off.
        win.toolbarAction(kTbRun)->trigger();
        win.runControls()->pauseAction()->trigger();
        win.meterControls()->powerAction()->trigger();
        win.syncFromCore();
        EXPECT_EQ(Run_Menu_Clashes(win).join('\n').toStdString(), "");
        win.toolbarAction(kTbRun)->trigger();
        win.syncFromCore();
    }
}

TEST(AccessKeys, NoTwoItemsOfAnyMenuShareALetterInEitherLanguage) {
    QTemporaryDir settings;
    MainWindow win(settings.path());
    for (int lang : {0, 1}) {
        SCOPED_TRACE(lang == 0 ? "English" : "Turkish");
        pChangeLang(win.bench(), lang);
        win.syncFromCore();
        EXPECT_EQ(All_Menu_Clashes(win).join('\n').toStdString(), "");
        win.toolbarAction(kTbRun)->trigger();
        win.syncFromCore();
        EXPECT_EQ(All_Menu_Clashes(win).join('\n').toStdString(), "");
        win.toolbarAction(kTbRun)->trigger();
        win.syncFromCore();
    }
}

} // namespace
} // namespace veltro
