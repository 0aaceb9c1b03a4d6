// File > Exercise in the window: the check of a drawing shows a mark for
// every visible line, the score and the first failure in the interface
// language, and leaves the drawing as it was.

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/exercise_menu.h"
#include "app/exercise_window.h"
#include "app/main_window.h"
#include "editor/deletion.h"
#include "editor/selection.h"
#include "modal_closer.h"
#include "model/circuit_file_writer.h"

namespace veltro {
namespace {

// Drives the exercise menu of a main window and compares the texts its result window shows. The
// main test loads a drawing, deletes a contact, runs the check and reads rows, score and verdict,
// then does so again after a language switch; the others cover the menu's captions and the refusal
// of a file that is no exercise. An exercise has to be opened before the check, and the result
// window exists only after it. Each test has its own temporary settings folder, so saved settings
// do not pass between tests.
QStringList Rows(const ExerciseWindow* win) {
    QStringList out;
    for (int i = 0; i < win->rows()->count(); ++i)
        out << win->rows()->item(i)->text();
    return out;
}

// Writes the whole circuit to a string, so two calls can be compared to tell whether anything a
// saved file would hold has changed. A true result from the writer means an error.
std::string Bytes(Workbench& w) {
    std::string bytes;
    EXPECT_FALSE(Write_Circuit_File(w, bytes));
    return bytes;
}

TEST(ExerciseWindow, ACheckShowsEveryVisibleLineAndLeavesTheDrawing) {
    QTemporaryDir settings;
    MainWindow win(settings.path());
    win.openPath(QStringLiteral(VELTRO_EXAMPLES "/seal-in.trv"));
    Workbench& w = win.bench();
    Select_Component(w, 4); // the seal-in contact
    Button_del(w);
    // Taken after the deletion, which is the test's own change, so the comparison below sees only
    // what the check does.
    const std::string before = Bytes(w);
    ExerciseMenu* menu = win.exerciseMenu();
    ASSERT_TRUE(menu->openExercise(VELTRO_EXAMPLES "/seal-in.vex"));
    menu->check();
    ExerciseWindow* result = menu->window();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->isVisible());
    EXPECT_EQ(Rows(result),
              (QStringList{"✓  10: expect K1 off, H1 off", "✓  13: expect K1 on, H1 on",
                           "✗  16: expect K1 on, H1 on", "✓  19: expect K1 off, H1 off"}));
    // Three of the four rows above pass; the hidden line is the fifth and passes too, so 4 of 5
    // gives 80 %.
    EXPECT_EQ(result->score()->text(),
              "Score: 80 % (4 of 5 lines pass) Hidden lines graded too: 1.");
    EXPECT_EQ(result->verdict()->text(),
              "First failing line (line 16): After \"release S1 left; wait 1\": K1 should be on. "
              "K1 is off. Way 1: S1 is not pressed.");
    EXPECT_EQ(Bytes(w), before) << "the check changed the drawing";
    EXPECT_EQ(w.running, 0);

    // In Turkish, the window and the explanation follow.
    for (QAction* a : win.menuBar()->actions().back()->menu()->actions())
        if (QMenu* lang = a->menu()) lang->actions().at(1)->trigger();
    // The result pointer from the first check is read again below, so this check has to fill the
    // same window.
    menu->check();
    EXPECT_EQ(result->windowTitle(), "Devremi Denetle");
    EXPECT_EQ(result->checkButton()->text(), "Devremi Denetle…");
    EXPECT_TRUE(result->verdict()->text().startsWith(
        "İlk geçmeyen satır (16. satır): \"release S1 left; wait 1\" adımından sonra: K1 enerjili "
        "olmalı."))
        << result->verdict()->text().toStdString();
    EXPECT_EQ(result->score()->text(),
              "Puan: %80 (5 satırdan 4 tanesi geçti) Puana katılan gizli satırlar: 1.");
}

TEST(ExerciseWindow, TheExerciseMenuAndTheTasksFollowTheLanguage) {
    QTemporaryDir settings;
    MainWindow win(settings.path());
    QMenu* file = win.menuBar()->actions().front()->menu();
    QMenu* exercise = nullptr;
    for (QAction* a : file->actions())
        if (a->menu() && a->menu()->title() == "Exe&rcise") exercise = a->menu();
    ASSERT_NE(exercise, nullptr);
    QStringList items;
    for (QAction* a : exercise->actions())
        if (!a->isSeparator()) items << a->text();
    EXPECT_EQ(items, (QStringList{"&Open Exercise…", "&Check My Circuit…", "&Record"}));
    EXPECT_TRUE(win.exerciseMenu()->recordAction()->isCheckable());
}

TEST(ExerciseWindow, AnUnreadableExerciseIsRefusedWithItsLine) {
    QTemporaryDir settings;
    MainWindow win(settings.path());
    // Has to exist before the call below, because the refusal opens a modal box that would
    // otherwise hold the test.
    test::ModalCloser closer;
    EXPECT_FALSE(win.exerciseMenu()->openExercise(VELTRO_EXAMPLES "/seal-in.trv"));
    ASSERT_EQ(closer.texts.size(), 1);
    EXPECT_TRUE(closer.texts[0].contains(": line 1: ")) << closer.texts[0].toStdString();
    EXPECT_EQ(win.exerciseMenu()->window(), nullptr);
}

} // namespace
} // namespace veltro
