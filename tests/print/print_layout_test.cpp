/*
 * Checks the state of the print dialog itself: page size, orientation, scroll bars, draggable
 * pictures, button looks and texts. The tests make the calls that the tool bar, menu and mouse
 * stand for, then read the fields of PrintState. A first opening lays everything out, and a
 * further open command while the dialog is visible keeps that layout. Close drops it, so the next
 * opening starts from the defaults. Page sizes and scroll values are in pixels, while the page's
 * offset is in twips, 15 to a pixel.
 */
#include "print/print_layout.h"

#include <gtest/gtest.h>

#include "app/commands.h"
#include "app/language.h"
#include "print/print_commands.h"
#include "support/bench_fixture.h"

namespace veltro {
namespace {

// A dialog opened from the tool bar, as a student opens it.
struct Opened {
    test::Started s;
    // Refers into s, so s must be declared first, and a copied Opened would still refer to the
    // dialog of the original.
    PrintState& d = s.w.print;
    Opened() { Toolbar1_ButtonClick(s.w, kTbPrint); }
};

TEST(PrintLayout, OpensInPortraitWithThePicturesAtTheirStartingPlaces) {
    Opened o;
    const PrintState& d = o.d;
    EXPECT_TRUE(d.Visible);
    EXPECT_TRUE(d.focus_requested);
    EXPECT_EQ(d.Caption, "Print Preview");
    EXPECT_EQ(d.page_width, 588);
    EXPECT_EQ(d.page_height, 812);
    // Each maximum is the page size less 400: 588 - 400 = 188 and 812 - 400 = 412.
    EXPECT_EQ(d.HScroll1.Max, 188);
    EXPECT_EQ(d.VScroll1.Max, 412);
    // Scroll values are held at 0 or above, so a sum of 0 means that both are 0.
    EXPECT_EQ(d.HScroll1.Value + d.VScroll1.Value, 0);
    EXPECT_EQ(d.HScroll1.SmallChange, 28);
    EXPECT_EQ(d.VScroll1.LargeChange, 150);
    EXPECT_EQ(d.portrait, -1);
    EXPECT_EQ(d.Label1_Caption, "Portrait");
    EXPECT_EQ(d.Image1_Picture, (std::array<int, 2>{10, 13}));
    EXPECT_EQ(d.Image2_Picture, (std::array<int, 3>{1, 4, 7}));
    EXPECT_EQ(d.Image2_ToolTip, (std::array<std::string, 3>{"Close", "Print", "Save as BMP"}));
    EXPECT_EQ(d.comand_img.Left, 270);
    EXPECT_EQ(d.comand_img.Top, 990);
    EXPECT_EQ(d.comand_img.Width, 4800);
    EXPECT_EQ(d.comand_img.Height, 4800);
    EXPECT_TRUE(d.comand_img.Visible);
    EXPECT_FALSE(d.motor_img.Visible) << "no motor circuit chosen";
    EXPECT_EQ(d.motor_img.Left, 4860);
    EXPECT_EQ(o.s.w.doc.changed, 0) << "printing changes nothing of the document";
}

TEST(PrintLayout, OrientationSwitchesResetTheScrollsButNotThePictures) {
    struct Step {
        int n;
        int portrait, width, height, hmax, vmax;
        std::array<int, 2> pictures;
        const char* label;
    };
    const Step steps[] = {
        {1, 0, 812, 588, 412, 188, {11, 12}, "Landscape"},
        {1, 0, 812, 588, 412, 188, {11, 12}, "Landscape"}, // again: the same
        {0, -1, 588, 812, 188, 412, {10, 13}, "Portrait"},
        {7, -1, 588, 812, 188, 412, {10, 13}, "Portrait"}, // no such button
    };
    Opened o;
    PrintState& d = o.d;
    Picture_MouseDown(d, PagePictureId::Control, 0, 0);
    // Moves the picture to 270 + 300 = 570 and 990 + 450 = 1440, so that a switch which laid the
    // pictures out again would show.
    Picture_MouseMove(d, PagePictureId::Control, kPrintLeftButton, 300, 450);
    Picture_MouseUp(d, PagePictureId::Control);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.n);
        // Scrolls away from 0 before each step, or the reset could not be seen. Both values fit
        // under 188, the smaller maximum.
        HScroll1_Change(d, 100);
        VScroll1_Change(d, 150);
        Image1_MouseDown(d, s.n);
        EXPECT_EQ(d.portrait, s.portrait);
        EXPECT_EQ(d.page_width, s.width);
        EXPECT_EQ(d.page_height, s.height);
        EXPECT_EQ(d.HScroll1.Max, s.hmax);
        EXPECT_EQ(d.VScroll1.Max, s.vmax);
        EXPECT_EQ(d.Image1_Picture, s.pictures);
        EXPECT_EQ(d.Label1_Caption, s.label);
        // Pressing the current orientation again must reset the scrolls too. For button 7 the
        // scroll values are not checked.
        if (s.n == 0 || s.n == 1) {
            EXPECT_EQ(d.HScroll1.Value + d.VScroll1.Value, 0);
            EXPECT_EQ(d.page_left + d.page_top, 0);
        }
        EXPECT_EQ(d.comand_img.Left, 570);
        EXPECT_EQ(d.comand_img.Top, 1440);
    }
}

TEST(PrintLayout, ScrollingMovesThePageByFifteenTwipsAPixelWithinTheRange) {
    struct Case {
        bool landscape;
        int h, v;
        int h_value, v_value;
    };
    // Values outside the range go to its nearest end: 500 becomes 188 and -5 becomes 0. Landscape
    // swaps the two maxima, so 413 and 189 become 412 and 188.
    const Case cases[] = {
        {false, 28, 150, 28, 150}, {false, 188, 412, 188, 412}, {false, 500, 900, 188, 412},
        {false, -5, -1, 0, 0},     {true, 412, 188, 412, 188},  {true, 413, 189, 412, 188},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.landscape << " " << c.h << " " << c.v);
        Opened o;
        if (c.landscape) Image1_MouseDown(o.d, 1);
        HScroll1_Change(o.d, c.h);
        VScroll1_Change(o.d, c.v);
        EXPECT_EQ(o.d.HScroll1.Value, c.h_value);
        EXPECT_EQ(o.d.VScroll1.Value, c.v_value);
        // The page moves against the scroll value: at 188 its left edge is at -2820. Float holds
        // such whole numbers exactly, so EXPECT_EQ will do.
        EXPECT_EQ(o.d.page_left, -15.0f * static_cast<float>(c.h_value));
        EXPECT_EQ(o.d.page_top, -15.0f * static_cast<float>(c.v_value));
    }
}

TEST(PrintLayout, ADraggedPictureKeepsItsGrabbedPointUnderTheCursor) {
    Opened o;
    PrintState& d = o.d;
    // The dialog is already open without a motor picture; the second click redraws it with one.
    o.s.w.motor.motor_type = 2;
    Toolbar1_ButtonClick(o.s.w, kTbPrint);
    const auto id = PagePictureId::Motor;
    Picture_MouseDown(d, id, 100, 200);
    EXPECT_EQ(d.motor_img.BorderStyle, 1);
    EXPECT_EQ(d.comand_img.BorderStyle, 0);
    // Each move is measured inside the picture where it now stands.
    Picture_MouseMove(d, id, kPrintLeftButton, 160, 230);
    // The pointer went from 100, 200 to 160, 230 inside the picture, so the picture moves by 60,
    // 30: from 4860 to 4920 and from 990 to 1020. The next move is again compared with the grabbed
    // point 100, 200, not with the last pointer place.
    EXPECT_EQ(d.motor_img.Left, 4920);
    EXPECT_EQ(d.motor_img.Top, 1020);
    Picture_MouseMove(d, id, kPrintRightButton, 0, 0);
    Picture_MouseMove(d, id, kPrintLeftButton | kPrintRightButton, 0, 0);
    Picture_MouseMove(d, id, 0, 0, 0);
    EXPECT_EQ(d.motor_img.Left, 4920) << "only the left button alone drags";
    Picture_MouseMove(d, id, kPrintLeftButton, -9000, 100);
    EXPECT_EQ(d.motor_img.Left, 4920 - 9100) << "a picture may leave the page";
    EXPECT_EQ(d.motor_img.Top, 920);
    Picture_MouseUp(d, id);
    EXPECT_EQ(d.motor_img.BorderStyle, 0);
    EXPECT_EQ(d.comand_img.Left, 270);
}

TEST(PrintLayout, PictureButtonsShowNormalHoverAndPressedLooks) {
    struct Event {
        enum { Down, Move, Background } kind;
        int n, button;
        std::array<int, 3> looks; // Close, Print, Save as BMP
    };
    // The pictures of a button follow each other as normal, hover and pressed: 4, 5, 6 for Print
    // and 7, 8, 9 for Save as BMP. Hovering one button returns the others to normal, but a press
    // does not: Close keeps its hover 2 while Print goes to 6.
    const Event events[] = {
        {Event::Move, 1, 0, {1, 5, 7}},
        {Event::Move, 2, 0, {1, 4, 8}},
        {Event::Move, 0, 0, {2, 4, 7}},
        {Event::Down, 1, 1, {2, 6, 7}},
        {Event::Move, 1, kPrintLeftButton, {2, 6, 7}}, // held: the look stays
        {Event::Background, 0, 0, {1, 4, 7}},
        {Event::Down, 2, 1, {1, 4, 9}},
        {Event::Move, 3, 0, {1, 4, 9}}, // no such button
    };
    Opened o;
    int step = 0;
    // All events go to one dialog, so each row builds on the rows before it and their order
    // matters.
    for (const Event& e : events) {
        SCOPED_TRACE(step++);
        if (e.kind == Event::Down) Image2_MouseDown(o.d, e.n);
        if (e.kind == Event::Move) Image2_MouseMove(o.d, e.n, e.button);
        if (e.kind == Event::Background) Dialog_MouseMove(o.d);
        EXPECT_EQ(o.d.Image2_Picture, e.looks);
    }
}

TEST(PrintLayout, ReopeningKeepsTheLayoutAndAfterCloseItStartsAfresh) {
    Opened o;
    Workbench& w = o.s.w;
    PrintState& d = o.d;
    Image1_MouseDown(d, 1);
    Picture_MouseDown(d, PagePictureId::Control, 0, 0);
    Picture_MouseMove(d, PagePictureId::Control, kPrintLeftButton, 45, 60);
    Picture_MouseUp(d, PagePictureId::Control);
    // The first opening already set this; it is cleared to show that the next command sets it
    // again.
    d.focus_requested = false;

    Menu_Click(w, MenuCommand::FileSaveAsBmp); // open: pictures redrawn, layout kept
    EXPECT_EQ(d.Caption, "Save as BMP");
    EXPECT_TRUE(d.focus_requested);
    EXPECT_EQ(d.portrait, 0);
    EXPECT_EQ(d.comand_img.Left, 315);
    EXPECT_EQ(d.page_width, 812);

    test::FakeDesktop& desk = o.s.desk;
    struct NoOutput : PageOutput {
        bool printerAvailable() override { return false; }
        OutputResult print(const PrintState&, bool) override { return {}; }
        OutputResult save(const PrintState&, PageFormat, int, const std::string&) override {
            return {};
        }
    } out;
    PrintEnv env{d, w.texts(), desk, out};
    Image2_MouseUp(env, 0); // Close
    EXPECT_FALSE(d.Visible);
    // Close clears created as well as Visible; the opening below then starts in portrait with the
    // picture back at 270, not at the dragged 315.
    EXPECT_FALSE(d.created);

    Menu_Click(w, MenuCommand::FilePrint);
    EXPECT_TRUE(d.Visible);
    EXPECT_EQ(d.Caption, "Print Preview");
    EXPECT_EQ(d.portrait, -1);
    EXPECT_EQ(d.page_width, 588);
    EXPECT_EQ(d.comand_img.Left, 270);
    EXPECT_TRUE(desk.messages.empty());
}

TEST(PrintLayout, TextsFollowTheLanguageWhileOpen) {
    Opened o;
    Menu_Click(o.s.w, MenuCommand::FileSaveAsBmp);
    Image1_MouseDown(o.d, 1);
    // The dialog must remember which command opened it and its orientation: the caption stays that
    // of saving as BMP and the label that of landscape, now in Turkish.
    pChangeLang(o.s.w, 1);
    EXPECT_EQ(o.d.Caption, "BMP Olarak Kaydet");
    EXPECT_EQ(o.d.Label1_Caption, "Yatay");
    EXPECT_EQ(o.d.Image2_ToolTip[0], "Kapat");
    EXPECT_EQ(o.d.Image1_ToolTip[0], "Dikey");
    EXPECT_EQ(o.d.print_choose_caption, "Yazdır...");
    EXPECT_EQ(o.d.portrait, 0) << "a change of language changes nothing else";
}

} // namespace
} // namespace veltro
