#include <gtest/gtest.h>

#include "app/about_scroll.h"
#include "app/commands.h"
#include "motor/motor_panel.h"
#include "support/bench_fixture.h"
#include "support/circuit_builder.h"

namespace veltro {
namespace {

TEST(Window, StartUpState) {
    test::Started s;
    const Workbench& w = s.w;
    EXPECT_EQ(w.ui.Caption, "Veltro 1.0 - New File");
    EXPECT_EQ(w.doc.file_title, "New File");
    EXPECT_EQ(w.doc.file_path, "");
    EXPECT_FALSE(w.ui.Toolbar1[kTbDelete].Enabled);
    EXPECT_TRUE(w.ui.Toolbar1[kTbRun].Enabled);
    EXPECT_EQ(w.ui.Toolbar1[kTbRun].Picture, kPicRun);
    EXPECT_TRUE(w.ui.Timer1.Enabled);
    EXPECT_FALSE(w.ui.Timer2.Enabled);
    EXPECT_FALSE(w.ui.Timer3.Enabled);
    EXPECT_EQ(w.ui.Timer1.Interval, 50);
    EXPECT_EQ(w.ui.Timer2.Interval, 100);
    EXPECT_EQ(w.ui.Timer3.Interval, 1000);
    EXPECT_EQ(w.running, 0);
    EXPECT_EQ(w.ed.drawing, 0);
    EXPECT_EQ(w.ed.placing_k, 0);
    EXPECT_FLOAT_EQ(w.ed.hit_tol, 0.35f);
    EXPECT_EQ(w.ed.rung_y_max, 10);
    EXPECT_FALSE(w.motor.M_option.Visible);
    EXPECT_FALSE(w.ed.Color_panel.Visible);
    const LineCtl& r0 = w.c.r[0];
    const LineCtl& r1 = w.c.r[1];
    // The rails are vertical lines at x = 3 and x = 30, both from y = 1 to 30. The extra
    // parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ((std::array{r0.X1, r0.Y1, r0.X2, r0.Y2}), (std::array{3.f, 1.f, 3.f, 30.f}));
    EXPECT_EQ((std::array{r1.X1, r1.Y1, r1.X2, r1.Y2}), (std::array{30.f, 1.f, 30.f, 30.f}));
    // The value is in blue-green-red order, so the low byte C0 is red.
    EXPECT_EQ(r1.BorderColor, Rgb::fromBgr(0x0000C0));
    EXPECT_EQ(r1.BorderWidth, 2);
    EXPECT_TRUE(r0.Visible && r1.Visible);
    EXPECT_FALSE(w.c.dot.Visible);
    EXPECT_FLOAT_EQ(w.c.dot.Width, 0.7f);
    EXPECT_FLOAT_EQ(w.c.nd[0].Width, 0.6f);
}

TEST(Window, ResizingKeepsTheMinimumHeightAndSetsTheScrollMaxima) {
    test::Started s;
    const float toolbar = 600;
    // A 40 x 20 unit picture area.
    float h =
        Form_Resize(s.w, 20 * 150 + toolbar + 400, 40 * 150, 20 * 150 + toolbar, toolbar, false);
    EXPECT_EQ(h, 20 * 150 + toolbar + 400);
    // Here 150 window units make one surface unit. Both maxima are 103 less the visible size, 103
    // - 40 = 63 and 103 - 20 = 83, which leaves a margin of 3 past the surface's edge of 100.
    EXPECT_EQ(s.w.ui.HScroll1.Max, 63);
    EXPECT_EQ(s.w.ui.VScroll1.Max, 83);
    HScroll1_Change(s.w, 63);
    EXPECT_EQ(s.w.ui.plane_left, -63);
    // The surface's right edge (100) is 3 units short of the visible right border (63 + 40).
    EXPECT_EQ(-s.w.ui.plane_left + 40 - 100, 3);

    float sprung = Form_Resize(s.w, 900, 40 * 150, 500, toolbar, false);
    // The picture area of 500 is smaller than the toolbar of 600 alone, so the height springs back
    // to 600 + 1500 = 2100.
    EXPECT_EQ(sprung, toolbar + 1500);
    EXPECT_EQ(Form_Resize(s.w, 900, 40 * 150, 500, toolbar, true), 900); // minimised: untouched
}

TEST(Window, ToolbarAndMenusReachTheirCommands) {
    test::Started s;
    Toolbar1_ButtonClick(s.w, kTbPrint);
    EXPECT_EQ(s.w.print.Caption, "Print Preview");
    Menu_Click(s.w, MenuCommand::FileSaveAsBmp);
    EXPECT_EQ(s.w.print.Caption, "Save as BMP");
    Menu_Click(s.w, MenuCommand::FilePrint);
    // Preview and BMP export share one window, so its caption must be set again on each use and
    // not keep the last one.
    EXPECT_EQ(s.w.print.Caption, "Print Preview");
    Toolbar1_ButtonClick(s.w, kTbMotor);
    EXPECT_TRUE(s.w.motor.M_option.Visible);
    EXPECT_TRUE(s.w.ui.button(kTbMotor).Pressed);
    EXPECT_TRUE(s.w.ui.menus.mnuViewMotor.Checked);
    // The toolbar button opened the panel and the menu item closes it: both switch the same state.
    Menu_Click(s.w, MenuCommand::ViewMotor);
    EXPECT_FALSE(s.w.motor.M_option.Visible);
    Menu_Click(s.w, MenuCommand::HelpAbout);
    EXPECT_TRUE(s.w.ui.about_requested);
    // Every button and separator can be clicked without harm.
    for (int pos = 0; pos <= kToolbarButtons + 1; ++pos)
        Toolbar1_ButtonClick(s.w, pos);
}

// The motor panel opens beside the drawing, hiding none of it, and unfolded
// on the list of circuits while none is chosen; a chosen circuit keeps the
// fold the student left.
TEST(Window, TheMotorPanelOpensBesideTheDrawing) {
    test::Started s;
    test::CircuitBuilder b(s.w);
    int k1 = b.component(kContactor, 26, 4, "K1"); // the coil beside the right rail
    b.connect(b.right(k1), b.rightRail());
    const MotorPanel& p = s.w.motor.M_option;
    Toolbar1_ButtonClick(s.w, kTbMotor);
    ASSERT_TRUE(p.Visible);
    EXPECT_GT(p.Left, s.w.c.r[1].X1);
    EXPECT_GT(p.Left, s.w.c.k[k1].Left + s.w.c.k[k1].Width);
    EXPECT_EQ(p.Label8.Caption, " << ");
    s.w.motor.M_option.List1.ListIndex = 2;
    Command1_Click(s.w); // OK: a circuit is chosen, the panel folds to its picture
    ASSERT_EQ(p.Label8.Caption, " >> ");
    Menu_Click(s.w, MenuCommand::ViewMotor);
    s.w.motor.M_option.Left = 3; // moved over the rail, then hidden
    Menu_Click(s.w, MenuCommand::ViewMotor);
    ASSERT_TRUE(p.Visible);
    EXPECT_GT(p.Left, s.w.c.r[1].X1);
    EXPECT_EQ(p.Label8.Caption, " >> ");
}

TEST(Window, AboutCreditsPauseOnceInTheBandThenWrap) {
    AboutScroll a;
    int pauses = 0, wraps = 0;
    float prev = a.descr_top;
    for (int i = 0; i < 400; ++i) {
        int before = a.ticks;
        a.Tick();
        // A pause ends when the tick count falls back to 0 after reaching at least 25; before + 1
        // is the count this tick would have given. Earlier resets are not counted as pauses.
        if (a.ticks == 0 && before + 1 > 25) ++pauses;
        // The text scrolls upwards, so its top gets smaller; a larger value means it has started
        // again from below.
        if (a.descr_top > prev) ++wraps;
        EXPECT_GE(a.descr_top, 1200 - 50);
        prev = a.descr_top;
    }
    EXPECT_EQ(pauses, 1);
    EXPECT_GE(wraps, 2);
    // Nothing moves during the first 20 ticks.
    AboutScroll b;
    for (int i = 0; i < 20; ++i)
        b.Tick();
    // Compared with a new object, so the starting position need not be repeated here.
    EXPECT_EQ(b.descr_top, AboutScroll{}.descr_top);
}

} // namespace
} // namespace veltro
