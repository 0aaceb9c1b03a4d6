// Access keys: within the Run menu no two items share a letter, in English
// and in Turkish, or Alt and the letter would pick whichever Qt finds first. Items
// whose caption changes with the state (Pause / Resume, Power Off / Power On)
// are looked at in both states.

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

// "menu: item and item share K" for every clash in `menu` and the menus under it.
void Find_Clashes(QMenu* menu, QStringList& clashes) {
    QMap<QChar, QString> taken;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        if (a->menu()) Find_Clashes(a->menu(), clashes);
        const QChar key = Access_Key(a->text());
        if (key.isNull()) continue;
        if (taken.contains(key))
            clashes << menu->title() + ": " + taken[key] + " and " + a->text() + " share " + key;
        else
            taken[key] = a->text();
    }
}

QStringList Run_Menu_Clashes(MainWindow& win) {
    QStringList clashes;
    Find_Clashes(win.runControls()->runMenu(), clashes);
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

} // namespace
} // namespace veltro
