// Qt's own texts follow the interface language: the buttons of a question
// are Turkish while the window is, and English again after a switch back.

#include <QAbstractButton>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/document_commands.h"
#include "app/main_window.h"
#include "modal_closer.h"

namespace veltro {
namespace {

QAction* Language_Item(MainWindow& win, int lang) {
    QMenu* help = win.menuBar()->actions().back()->menu();
    for (QAction* a : help->actions())
        if (a->menu()) return a->menu()->actions().at(lang);
    return nullptr;
}

// The buttons of the save prompt that File > New asks, without their access keys.
QStringList Save_Prompt_Buttons(MainWindow& win) {
    QStringList buttons;
    FileChanged(win.bench(), -1);
    test::ModalCloser closer; // Cancel
    closer.on_box = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        for (QAbstractButton* b : box->buttons())
            buttons << b->text().remove('&');
    };
    win.menuBar()->actions().front()->menu()->actions().front()->trigger();
    buttons.sort();
    return buttons;
}

TEST(QtTranslations, QuestionsAskInTheInterfaceLanguage) {
    QTemporaryDir settings;
    {
        MainWindow win(settings.path());
        win.show();
        EXPECT_EQ(Save_Prompt_Buttons(win), (QStringList{"Cancel", "No", "Yes"}));

        Language_Item(win, 1)->trigger();
        EXPECT_EQ(Save_Prompt_Buttons(win),
                  (QStringList{QString::fromUtf8("Evet"), QString::fromUtf8("Hayır"),
                               QString::fromUtf8("İptal")}));
        // The file dialog's type column, which Qt's translation leaves out.
        EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder"),
                  QString::fromUtf8("Klasör"));
        EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"),
                  QString::fromUtf8("Arama konumu:"));

        Language_Item(win, 0)->trigger();
        EXPECT_EQ(Save_Prompt_Buttons(win), (QStringList{"Cancel", "No", "Yes"}));
        EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder"), "Folder");
        Language_Item(win, 1)->trigger();
    }
    // The window is gone, and Qt's texts with it; the next start in Turkish
    // brings them back.
    EXPECT_EQ(QMessageBox(QMessageBox::NoIcon, "", "", QMessageBox::Yes)
                  .button(QMessageBox::Yes)
                  ->text()
                  .remove('&'),
              "Yes");
    MainWindow again(settings.path());
    QMessageBox box(QMessageBox::NoIcon, "", "", QMessageBox::Yes);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove('&'), "Evet");
}

} // namespace
} // namespace veltro
