// The property editors and the colour panel with real mouse and key events.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "editor/editor_boxes.h"
#include "editor/plane_view.h"
#include "modal_closer.h"
#include "model/lamp_palette.h"
#include "shown_window.h"
#include "support/circuit_builder.h"

namespace veltro {
namespace {

// Works the name box, the coil list and the lamp colour panel in a shown window with QTest clicks
// and keys. The fixture sets components down from the tool bar and opens their editors by clicking
// their labels. What is typed or chosen reaches the circuit when Return is pressed, when a click
// moves the focus to the drawing, or when Run is pressed. The tests read the widgets and the
// Workbench side by side, so a box that closes on screen but not in the core, or the reverse, is
// noticed.
class EditorGui : public test::ShownWindow {
  protected:
    // Clicks tool bar button `position`, then moves to the image's top-left
    // cell at (left, top) and sets the component down there.
    int place(int position, int left, int top) {
        QTest::mouseClick(win.toolbar()->widgetForAction(win.toolbarAction(position)),
                          Qt::LeftButton);
        // Read while the component still follows the pointer; this index is what the tests use for
        // it afterwards.
        const int kk = win.bench().ed.placed_k;
        EXPECT_FALSE(win.toolbarAction(position)->isEnabled()) << "disabled while it follows";
        // Aims at the middle of the top-left cell: for (6, 8) the pointer goes to (6.5, 8.5), and
        // the component lands with Left 6 and Top 8.
        const QPoint at = px(static_cast<float>(left) + 0.5f, static_cast<float>(top) + 0.5f);
        // The first move stops three pixels short, so the second is a real change of position even
        // if the pointer already lay at the target.
        QTest::mouseMove(win.view(), at + QPoint(3, 0));
        QTest::mouseMove(win.view(), at);
        QTest::mouseClick(win.view(), Qt::LeftButton, {}, at);
        EXPECT_TRUE(win.toolbarAction(position)->isEnabled());
        return kk;
    }
    // Opens the editor that suits component i: the coil list for a contact that follows a coil,
    // the name box for the others used here. The widgets are built on the first such click, so
    // editorBoxes() is asked for them only after it.
    void clickName(int i) {
        const LabelCtl& l = win.bench().c.Label1[i];
        QTest::mouseClick(win.view(), Qt::LeftButton, {}, px(l.Left + 1.6f, l.Top + 0.8f));
    }
};

TEST_F(EditorGui, PlaceNameLinkAndColourWithTheMouseAndTheKeyboard) {
    Workbench& w = win.bench();
    const int coil = place(kTbFirstComponent, 6, 8);
    EXPECT_EQ(w.c.k[coil].Left, 6);
    EXPECT_EQ(w.c.k[coil].Top, 8);
    EXPECT_TRUE(win.view()->findChildren<QLineEdit*>().isEmpty()) << "built when one first opens";

    clickName(coil);
    ASSERT_EQ(win.view()->findChildren<QLineEdit*>().size(), 2);
    QLineEdit* text1 = win.editorBoxes()->nameBox();
    ASSERT_TRUE(text1->isVisible());
    EXPECT_TRUE(text1->hasFocus());
    EXPECT_EQ(text1->toolTip(), "Entrt label for your control.");
    EXPECT_EQ(text1->selectedText(), "Label") << "typing replaces the old name";
    QTest::keyClicks(text1, "k1xyzw"); // the sixth character is not taken
    EXPECT_EQ(text1->text(), "k1xyz");
    QTest::keyClick(text1, Qt::Key_Backspace);
    QTest::keyClick(text1, Qt::Key_Backspace);
    QTest::keyClick(text1, Qt::Key_Backspace);
    QTest::keyClick(text1, Qt::Key_Return);
    // Six letters typed, five kept and three erased leave "k1", which is stored in capitals.
    EXPECT_EQ(w.c.Label1[coil].Caption, "K1");
    EXPECT_FALSE(text1->isVisible());
    // A named coil joins the list from which contacts choose, so the coil has to be named before
    // the contact is linked.
    EXPECT_EQ(w.ed.Combo1.items, std::vector<std::string>{"K1"});

    const int contact = place(kTbFirstComponent + 2, 14, 8);
    clickName(contact);
    QComboBox* combo = win.editorBoxes()->coilList();
    ASSERT_TRUE(combo->isVisible());
    EXPECT_TRUE(combo->hasFocus());
    EXPECT_EQ(combo->count(), 1);
    // Nothing is chosen when the list opens, so one Down picks its only entry, K1, at position 0.
    // That is the coil_pos checked below.
    QTest::keyClick(combo, Qt::Key_Down);
    // The choice commits when the focus moves to the drawing.
    QTest::mouseClick(win.view(), Qt::LeftButton, {}, px(25.5f, 22.5f));
    EXPECT_FALSE(combo->isVisible());
    EXPECT_EQ(w.c.Label1[contact].Caption, "K1");
    EXPECT_EQ(w.c.k_info[contact].coil_pos, 0);

    const int lamp = place(kTbFirstComponent + 9, 21, 8);
    clickName(lamp);
    // One name box serves all components in turn, so the pointer taken for the coil is still good
    // for the lamp.
    QTest::keyClicks(text1, "h1");
    QTest::mouseClick(win.view(), Qt::LeftButton, {}, px(25.5f, 22.5f)); // focus loss commits
    EXPECT_EQ(w.c.Label1[lamp].Caption, "H1");

    QTest::mouseMove(win.view(), px(22, 9));
    QTest::mouseClick(win.view(), Qt::RightButton, {}, px(22, 9));
    const ColorPanel& panel = w.ed.Color_panel;
    ASSERT_TRUE(panel.Visible);
    // The same index 2 picks the row's label, its swatch and its palette colour, so the three must
    // stay in step.
    const LabelCtl& green = panel.Label10[2];
    const QPoint row = px(green.Left + 3, green.Top + green.Height / 2);
    QTest::mouseMove(win.view(), row);
    EXPECT_EQ(green.BackColor, colors::kWhite);
    const QImage shown = win.view()->grab().toImage();
    const ShapeCtl& swatch = panel.Shape4[2];
    EXPECT_EQ(shown.pixelColor(px(swatch.Left + 0.6f, swatch.Top + 0.45f)), QColor(0, 255, 0));
    // When set, keeps the window on screen for that many milliseconds so that a person can look at
    // it.
    if (qEnvironmentVariableIsSet("VELTRO_TEST_HOLD_MS"))
        QTest::qWait(qEnvironmentVariableIntValue("VELTRO_TEST_HOLD_MS"));
    // Placing and naming came before, so the flag is cleared to make sure the -1 below comes from
    // the colour choice.
    w.doc.changed = 0;
    QTest::mouseClick(win.view(), Qt::LeftButton, {}, row);
    EXPECT_FALSE(panel.Visible);
    EXPECT_EQ(w.c.lamp[lamp].FillColor, Lamp_Palette_Colour(2));
    EXPECT_EQ(w.doc.changed, -1);
    if (qEnvironmentVariableIsSet("VELTRO_TEST_HOLD_MS"))
        QTest::qWait(qEnvironmentVariableIntValue("VELTRO_TEST_HOLD_MS"));
}

// A refused name keeps the box open with the focus; the message box's own
// focus change is no commit.
TEST_F(EditorGui, AnEmptyNameIsRefusedAndTheBoxKeepsTheFocus) {
    Workbench& w = win.bench();
    const int k = place(kTbFirstComponent + 3, 6, 8);
    clickName(k);
    QLineEdit* text1 = win.editorBoxes()->nameBox();
    // The old name is selected when the box opens, so one Delete empties it.
    QTest::keyClick(text1, Qt::Key_Delete);
    int boxes = 0;
    // Armed before Return is pressed, because the message box runs its own event loop inside that
    // key click. The timer fires in that loop and closes the box; if none is up, the count stays 0
    // and the check fails.
    QTimer::singleShot(50, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            ++boxes;
            box->close();
        }
    });
    QTest::keyClick(text1, Qt::Key_Return);
    EXPECT_EQ(boxes, 1);
    EXPECT_TRUE(text1->isVisible());
    EXPECT_TRUE(w.ed.Text1.Visible);
    QApplication::processEvents();
    // Asks the window which child would have the focus, which holds even while the window is not
    // active; hasFocus() also needs the active window, restored on the next line.
    EXPECT_EQ(win.focusWidget(), text1);
    QApplication::setActiveWindow(&win); // the offscreen platform does not hand it back
    ASSERT_TRUE(text1->hasFocus());
    QTest::keyClicks(text1, "s1");
    QTest::keyClick(text1, Qt::Key_Return);
    EXPECT_EQ(w.c.Label1[k].Caption, "S1");
}

// A name typed and left in its box when Run is pressed is the name the run
// starts with; nothing typed takes effect later, during the run.
TEST_F(EditorGui, RunCommitsANameLeftInItsBox) {
    Workbench& w = win.bench();
    // Builds a complete rung, rail to coil to rail, straight in the Workbench, so the missing name
    // is all that could stop the run. The window learns of it through syncFromCore.
    test::CircuitBuilder b(w);
    const int k = b.component(kContactor, 12, 8, "");
    b.connect(b.leftRail(), b.left(k));
    b.connect(b.right(k), b.rightRail());
    win.syncFromCore();
    clickName(k);
    QLineEdit* text1 = win.editorBoxes()->nameBox();
    ASSERT_TRUE(text1->hasFocus());
    QTest::keyClicks(text1, "k7");
    // Records any box the compile brings up and keeps it from blocking the click; an empty list
    // means the typed name arrived in time.
    test::ModalCloser closer;
    QTest::mouseClick(win.toolbar()->widgetForAction(win.toolbarAction(kTbRun)), Qt::LeftButton);
    EXPECT_TRUE(closer.texts.isEmpty()) << closer.texts.join("; ").toStdString();
    EXPECT_EQ(w.running, -1);
    EXPECT_EQ(w.c.Label1[k].Caption, "K7") << "committed before the compile";
    EXPECT_FALSE(w.ed.Text1.Visible);
    EXPECT_FALSE(text1->isVisible());
    // A click on the drawing is what commits an open box in edit mode; during the run it must
    // leave the name alone.
    QTest::mouseClick(win.view(), Qt::LeftButton, {}, px(30, 25));
    EXPECT_EQ(w.c.Label1[k].Caption, "K7");
    QTest::mouseClick(win.toolbar()->widgetForAction(win.toolbarAction(kTbRun)), Qt::LeftButton);
    EXPECT_EQ(w.running, 0);
}

// Delete in a name box deletes a letter, not the marked components.
TEST_F(EditorGui, DeleteInANameBoxEditsTheTextOnly) {
    Workbench& w = win.bench();
    const int marked = place(kTbFirstComponent + 3, 6, 8);
    const int named = place(kTbFirstComponent + 4, 16, 8);
    // A click with Ctrl marks the component, giving a stray Delete something to remove.
    QTest::mouseClick(win.view(), Qt::LeftButton, Qt::ControlModifier, px(7, 9));
    ASSERT_EQ(w.c.k[marked].BorderStyle, 1);
    clickName(named);
    QLineEdit* text1 = win.editorBoxes()->nameBox();
    QTest::keyClicks(text1, "s12");
    QTest::keyClick(text1, Qt::Key_Home);
    // Home puts the caret before the "s", so Delete leaves "12". At the end of the text it would
    // change nothing and prove nothing.
    QTest::keyClick(text1, Qt::Key_Delete);
    EXPECT_EQ(text1->text(), QStringLiteral("12"));
    EXPECT_TRUE(w.c.k_in_use(marked));
    EXPECT_EQ(w.c.k[marked].BorderStyle, 1) << "the mark stays";
    QTest::keyClick(text1, Qt::Key_Return);
    EXPECT_EQ(w.c.Label1[named].Caption, "12");
    EXPECT_TRUE(w.c.k_in_use(marked));
}

} // namespace
} // namespace veltro
