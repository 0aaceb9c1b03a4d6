/*
 * Drives the print preview as a user would: a toolbar action or a core menu command opens it,
 * synthetic mouse events work its buttons and pictures, and the checks read both the widgets, in
 * pixels, and the core's print state in w.print, in twips. A command sent straight to the core
 * reaches the widgets only after syncFromCore. Closing defers the deletion of the dialog, so a
 * test settles before it expects the window to have let go of it, and then fetches a new pointer
 * for the next dialog.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "../print/fake_page_output.h"
#include "app/commands.h"
#include "app/document_commands.h"
#include "app/main_window.h"
#include "print/print_dialog.h"
#include "print/print_dialog_parts.h"
#include "print/print_layout.h"
#include "print/print_texts.h"
#include "sim/run_session.h"

namespace veltro {
namespace {

// sendEvent delivers at once, so the caller can check the outcome on its next line. `at` is in the
// target's own coordinates; `button` is the one that changed and `held` those down after the
// event, so a move passes NoButton and a release leaves its button out of `held`.
void Mouse(QWidget* target, QEvent::Type type, QPointF at, Qt::MouseButton button,
           Qt::MouseButtons held) {
    QMouseEvent e(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}
void Click(QWidget* target, QPointF at = {5, 5}) {
    Mouse(target, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    Mouse(target, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

// Member order matters: the window reads its settings from the temporary folder, so the folder is
// made first and outlives it, and `w` refers into the window.
class PrintDialogTest : public ::testing::Test {
  protected:
    QTemporaryDir settings;
    MainWindow win{settings.path()};
    Workbench& w = win.bench();

    void SetUp() override { win.show(); }
    PrintDialog* open(QAction* from) {
        from->trigger();
        return win.printDialog();
    }
    QAction* printButton() const { return win.toolbarAction(kTbPrint); }
    // Runs the pending deleteLater calls now, which processEvents alone need not do here. A
    // pointer to a dialog closed before this call is dead after it.
    void settle() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(PrintDialogTest, ShowsThePageAtFifteenTwipsAPixelInEitherOrientation) {
    PrintDialog* dlg = open(printButton());
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_FALSE(dlg->isModal());
    EXPECT_EQ(dlg->windowTitle(), "Print Preview");
    // It opens as large as the whole page needs, as far as the screen allows;
    // at its smallest it is the old fixed window.
    EXPECT_GT(dlg->width(), 548);
    EXPECT_GT(dlg->height(), 438);
    EXPECT_EQ(dlg->minimumSize(), QSize(548, 438));
    EXPECT_GT(dlg->maximumSize().height(), 438); // not fixed
    // At this size the view onto the page is 400 by 400 pixels; the scroll ranges below are the
    // page's size less that.
    dlg->resize(548, 438);
    EXPECT_EQ(dlg->pageCanvas()->size(), QSize(588, 812));
    EXPECT_EQ(dlg->pictureWidget(PagePictureId::Control)->geometry(), QRect(18, 66, 320, 320));
    EXPECT_FALSE(dlg->pictureWidget(PagePictureId::Motor)->isVisible());
    EXPECT_EQ(dlg->orientationLabel()->text(), "Portrait");

    Click(dlg->orientationButton(1));
    EXPECT_EQ(dlg->pageCanvas()->size(), QSize(812, 588));
    // The page lies 812 wide and 588 high now: 812 - 400 = 412 across and 588 - 400 = 188 down.
    EXPECT_EQ(dlg->hscroll()->maximum(), 412);
    EXPECT_EQ(dlg->vscroll()->maximum(), 188);
    EXPECT_EQ(dlg->orientationLabel()->text(), "Landscape");
    EXPECT_EQ(dlg->orientationButton(1)->picture(), kPicLandscapeChosen);

    dlg->hscroll()->setValue(100);
    EXPECT_EQ(w.print.HScroll1.Value, 100);
    EXPECT_EQ(dlg->pageCanvas()->x(), -100);
    Click(dlg->orientationButton(0));
    // Turning the page also takes the scroll back to the start, from 100 here.
    EXPECT_EQ(dlg->pageCanvas()->pos(), QPoint(0, 0));
    EXPECT_EQ(dlg->hscroll()->value(), 0);
}

// Grown, the dialog shows more of the page and scrolls that much less; the
// buttons keep to its right edge. Big enough, the whole page shows.
TEST_F(PrintDialogTest, AGrownDialogShowsMoreOfThePage) {
    PrintDialog* dlg = open(printButton());
    ASSERT_NE(dlg, nullptr);
    dlg->resize(548, 438);
    EXPECT_EQ(dlg->vscroll()->maximum(), 812 - 400);
    // From the dialog's right edge to the button's left edge; mapTo gives the button's place in
    // the dialog even if it sits in a nested widget.
    const int button_gap = dlg->width() - dlg->pictureButton(0)->mapTo(dlg, QPoint(0, 0)).x();
    dlg->resize(548 + 100, 438 + 50);
    EXPECT_EQ(dlg->hscroll()->maximum(), 588 - 400 - 100);
    EXPECT_EQ(dlg->vscroll()->maximum(), 812 - 400 - 50);
    EXPECT_EQ(dlg->width() - dlg->pictureButton(0)->mapTo(dlg, QPoint(0, 0)).x(), button_gap);
    EXPECT_GE(dlg->hscroll()->geometry().width(), 415 + 100);
    // Both sides grow by 412, so the view becomes 812 by 812: a square as long as the page's long
    // side, which holds either orientation.
    dlg->resize(548 + 812 - 400, 438 + 812 - 400);
    EXPECT_EQ(dlg->hscroll()->maximum(), 0);
    EXPECT_EQ(dlg->vscroll()->maximum(), 0);
    Click(dlg->orientationButton(1)); // the landscape page fits as well
    EXPECT_EQ(dlg->hscroll()->maximum(), 0);
    EXPECT_EQ(dlg->vscroll()->maximum(), 0);
}

TEST_F(PrintDialogTest, DraggingAPictureMovesItWithABorderWhileHeld) {
    // The motor type is set before the dialog opens, because the print button is what takes the
    // pictures.
    w.motor.motor_type = 5;
    PrintDialog* dlg = open(printButton());
    QWidget* pic = dlg->pictureWidget(PagePictureId::Motor);
    ASSERT_TRUE(pic->isVisible());
    const QPoint start = pic->pos();
    // Positions are relative to the picture: from (10, 10) to (40, 25) drags it 30 right and 15
    // down.
    Mouse(pic, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(w.print.motor_img.BorderStyle, 1);
    Mouse(pic, QEvent::MouseMove, {40, 25}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(pic->pos(), start + QPoint(30, 15));
    // The picture has moved along under the pointer, so the point it was grabbed by is (10, 10)
    // again and the release adds no further shift.
    Mouse(pic, QEvent::MouseButtonRelease, {10, 10}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(w.print.motor_img.BorderStyle, 0);
    // 30 pixels at 15 twips each add 450 to the starting 4860, giving 5310.
    EXPECT_EQ(w.print.motor_img.Left, 4860 + 30 * 15);
}

TEST_F(PrintDialogTest, PictureButtonsFollowThePointer) {
    PrintDialog* dlg = open(printButton());
    PictureButton* print = dlg->pictureButton(1);
    Mouse(print, QEvent::MouseMove, {5, 5}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(print->picture(), 5);
    EXPECT_EQ(dlg->pictureButton(0)->picture(), 1);
    Mouse(print, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(print->picture(), 6);
    // A move over the dialog beside the buttons brings back the resting picture, 4, from the
    // pressed 6, even though no release was sent.
    Mouse(dlg, QEvent::MouseMove, {20, 430}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(print->picture(), 4);
    EXPECT_EQ(print->toolTip(), "Print");
}

TEST_F(PrintDialogTest, CloseLetsTheDialogGoAndTheNextOneStartsAfresh) {
    PrintDialog* dlg = open(printButton());
    Click(dlg->orientationButton(1));
    Click(dlg->pictureButton(0)); // Close
    settle();
    EXPECT_FALSE(w.print.Visible);
    EXPECT_EQ(win.printDialog(), nullptr);

    Menu_Click(w, MenuCommand::FileSaveAsBmp);
    win.syncFromCore();
    dlg = win.printDialog();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->windowTitle(), "Save as BMP");
    // Portrait again, although the dialog before it was closed in landscape.
    EXPECT_EQ(dlg->pageCanvas()->size(), QSize(588, 812));

    dlg->close(); // the frame's close box
    settle();
    EXPECT_EQ(win.printDialog(), nullptr);
}

// The timing diagram switch waits for a run; then a click puts the diagram
// on the page and a second takes it off.
TEST_F(PrintDialogTest, TheTimingDiagramSwitchWaitsForARun) {
    PrintDialog* dlg = open(printButton());
    auto* timing = dlg->findChild<QCheckBox*>(QStringLiteral("timing"));
    ASSERT_NE(timing, nullptr);
    EXPECT_FALSE(timing->isEnabled());
    EXPECT_EQ(timing->text().simplified(), "Timing diagram");
    Click(dlg->pictureButton(0)); // Close
    settle();

    ASSERT_FALSE(Load_Circuit_File(w, std::string(VELTRO_EXAMPLES) + "/star-delta.trv"));
    win.syncFromCore();
    win.toolbarAction(kTbRun)->trigger();
    ASSERT_EQ(w.running, -1);
    Run_For(w, 1);
    win.toolbarAction(kTbRun)->trigger(); // Stop
    dlg = open(printButton());
    // Looked up again: the first checkbox went with the first dialog.
    timing = dlg->findChild<QCheckBox*>(QStringLiteral("timing"));
    ASSERT_TRUE(timing->isEnabled());
    timing->click();
    EXPECT_TRUE(w.print.timing_img.Visible);
    EXPECT_TRUE(dlg->pictureWidget(PagePictureId::Timing)->isVisible());
    EXPECT_TRUE(timing->isChecked());
    timing->click();
    EXPECT_FALSE(dlg->pictureWidget(PagePictureId::Timing)->isVisible());
}

TEST_F(PrintDialogTest, PrintGoesToThePrinterAndAFinishedPrintCloses) {
    PrintDialog* dlg = open(printButton());
    test::FakePageOutput out;
    // Set before the click, so the job goes to the fake and not to a printer.
    dlg->setOutput(&out);
    Click(dlg->pictureButton(1));
    EXPECT_EQ(out.printed, std::vector<bool>{false});
    settle();
    EXPECT_EQ(win.printDialog(), nullptr);
}

// Syncs come with every timer tick of a run; an unchanged page paints nothing.
TEST_F(PrintDialogTest, AnIdlePageRepaintsNothingAndNewPicturesRepaint) {
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            // False lets the event go on to the widget, which still paints.
            paints += e->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } counter;
    PrintDialog* dlg = open(printButton());
    QWidget* pic = dlg->pictureWidget(PagePictureId::Control);
    // Lets the paints caused by opening pass before the counter is installed.
    QApplication::processEvents();
    pic->installEventFilter(&counter);
    for (int i = 0; i < 5; ++i) {
        win.syncFromCore();
        // A widget's update() only queues its paint, so events are processed after each sync for a
        // repaint to be counted.
        QApplication::processEvents();
    }
    EXPECT_EQ(counter.paints, 0);
    printButton()->trigger(); // new snapshots
    QApplication::processEvents();
    EXPECT_GT(counter.paints, 0);
}

TEST_F(PrintDialogTest, TipsAndButtonTextsAreInTheCurrentLanguage) {
    PrintDialog* dlg = open(printButton());
    Menu_Click(w, MenuCommand::HelpLangTurkish);
    // The dialog stays open through the language change; the sync has to renew its texts in place.
    win.syncFromCore();
    EXPECT_EQ(dlg->windowTitle(), "Baskı Önizleme");
    EXPECT_EQ(dlg->pictureButton(2)->toolTip(), "BMP Olarak Kaydet");
    EXPECT_EQ(dlg->orientationButton(1)->toolTip(), "Yatay");
    EXPECT_EQ(dlg->printChooseButton()->text(), "Yazdır...");
    const QList<QAction*> formats = dlg->exportButton()->menu()->actions();
    ASSERT_EQ(formats.size(), 5);
    EXPECT_EQ(formats[2]->text(), "PNG resmi, 300 dpi...");
}

} // namespace
} // namespace veltro
