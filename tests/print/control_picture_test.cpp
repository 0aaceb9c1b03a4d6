/*
 * Checks the printable pictures of the control circuit and of the motor circuit. Each test starts
 * its own window or takes PrintFixture's drawing, sets some state, draws once or more and then
 * counts or searches the images, texts, lines and dots of the result. Nothing is rendered: a
 * picture is plain data in the circuit's own units, so places and sizes are compared as numbers.
 */
#include "print/control_picture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/language.h"
#include "support/print_fixture.h"

namespace veltro {
namespace {

using test::PrintFixture;

// Compares whole captions, so "5" does not match a "15". A count of 0 is how the tests show that
// something is not printed.
int Count_Text(const ControlPicture& pic, const std::string& text) {
    return static_cast<int>(std::count_if(pic.texts.begin(), pic.texts.end(),
                                          [&](const PictureText& t) { return t.text == text; }));
}

// The title starts 5 units left of the middle and 2 above the bottom edge: 32 / 2 - 5 = 11 and 32
// - 2 = 30.
TEST(ControlPicture, DefaultRailsGiveA32UnitPictureWithTheTitleAt11And30) {
    test::Started s;
    ControlPicture pic = Draw_Control_Picture(s.w.c, s.w.texts());
    EXPECT_EQ(pic.width, 32);
    EXPECT_EQ(pic.height, 32);
    ASSERT_EQ(pic.lines.size(), 2u); // the rails
    ASSERT_EQ(pic.texts.size(), 1u);
    EXPECT_EQ(pic.texts.back().x, 11);
    EXPECT_EQ(pic.texts.back().y, 30);
    EXPECT_EQ(pic.texts.back().text, "Comman Circuit");
    // The texts are handed over at each draw, so the next picture after the switch has the Turkish
    // title.
    pChangeLang(s.w, 1);
    EXPECT_EQ(Draw_Control_Picture(s.w.c, s.w.texts()).texts.back().text, "Kumanda Devresi");
}

TEST(ControlPicture, TheRightRailBoundsThePicture) {
    test::Started s;
    // Both ends move together to keep the rail upright. The picture ends 2 units past it, 20 + 2 =
    // 22 wide and 40 + 2 = 42 high, and the title follows to 22 / 2 - 5 = 6 and 42 - 2 = 40.
    s.w.c.r[1].X1 = s.w.c.r[1].X2 = 20;
    s.w.c.r[1].Y2 = 40;
    ControlPicture pic = Draw_Control_Picture(s.w.c, s.w.texts());
    EXPECT_EQ(pic.width, 22);
    EXPECT_EQ(pic.height, 42);
    EXPECT_EQ(pic.texts.back().x, 6);
    EXPECT_EQ(pic.texts.back().y, 40);
}

TEST(ControlPicture, HoldsEveryShownComponentOnceAndNothingOfHiddenPartners) {
    PrintFixture f;
    const Circuit& c = f.w.c;
    ControlPicture pic = Draw_Control_Picture(c, f.w.texts());
    ASSERT_EQ(pic.images.size(), 7u); // the jog button's partner stays out
    for (const ImageCtl& img : pic.images) {
        EXPECT_TRUE(img.Visible);
        EXPECT_EQ(img.BorderStyle, 0) << "the selection mark is not printed";
    }
    const ImageCtl& partner = c.k[f.b.partner(f.jog)];
    // The hidden partner is sought by place and picture together, since another component may
    // share just one of them.
    const int at_partner = static_cast<int>(
        std::count_if(pic.images.begin(), pic.images.end(), [&](const ImageCtl& i) {
            return i.Left == partner.Left && i.Top == partner.Top && i.Picture == partner.Picture;
        }));
    EXPECT_EQ(at_partner, 0);
    // Names of the seven, the relay's time and the title. The jog button's
    // value label holds its partner's number and is never printed.
    EXPECT_EQ(pic.texts.size(), 9u);
    EXPECT_EQ(Count_Text(pic, "5"), 1);
    EXPECT_EQ(Count_Text(pic, c.label2[f.jog].Caption), 0);
    EXPECT_EQ(Count_Text(pic, "K1"), 2);
}

// Characters count, not bytes: a Turkish letter takes two in UTF-8.
TEST(ControlPicture, NamesStartByTheHalfUnitPerCharacterRule) {
    // A character counts half a unit, and the text is centred in 2.5 units: "S0" takes 1 unit and
    // starts (2.5 - 1) / 2 = 0.75 in, while five characters fill the room and start at 0. Counted
    // in bytes, "ŞĞ1" would be five long and start at 0 instead of 0.5.
    PrintFixture f;
    LabelCtl& name = f.w.c.Label1[f.stop];
    const LabelCtl& time = f.w.c.label2[f.relay];
    const struct {
        const char* name;
        float offset;
    } cases[] = {{"S0", 0.75f}, {"ŞĞ1", 0.5f}, {"ÇÖÜİı", 0}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        name.Caption = k.name;
        ControlPicture pic = Draw_Control_Picture(f.w.c, f.w.texts());
        auto find = [&](const std::string& text) {
            return *std::find_if(pic.texts.begin(), pic.texts.end(),
                                 [&](const PictureText& t) { return t.text == text; });
        };
        EXPECT_FLOAT_EQ(find(k.name).x, name.Left + k.offset);
        EXPECT_FLOAT_EQ(find(k.name).y, name.Top);
        // The relay's time follows the same rule: one character leaves (2.5 - 0.5) / 2 = 1 unit in
        // front.
        EXPECT_FLOAT_EQ(find("5").x, time.Left + 1.0f);
        EXPECT_FLOAT_EQ(find("5").y, time.Top);
    }
}

TEST(ControlPicture, ARelayTimePrintsOnlyWhileItsLabelShows) {
    PrintFixture f;
    // Only the visibility changes; the caption stays "5", so the drawing has to look at the flag
    // and not at the text.
    f.w.c.label2[f.relay].Visible = false;
    EXPECT_EQ(Count_Text(Draw_Control_Picture(f.w.c, f.w.texts()), "5"), 0);
}

TEST(ControlPicture, EveryLineIsBlackAndThinAndOnlyJunctionsInUseGetDots) {
    PrintFixture f;
    Circuit& c = f.w.c;
    // Made visible on purpose: a drawing that went by visibility alone would print a third dot.
    const int spare = c.Load_Nd(); // a dot with no wire on it
    c.nd[spare].Visible = true;
    ControlPicture pic = Draw_Control_Picture(c, f.w.texts());
    int live_segments = 0;
    for (int i = 1; i <= c.l.highest(); ++i)
        live_segments += c.line_in_use(i) ? 1 : 0;
    ASSERT_EQ(pic.lines.size(), static_cast<std::size_t>(2 + live_segments));
    for (const LineCtl& l : pic.lines) {
        EXPECT_EQ(l.BorderColor, colors::kBlack);
        EXPECT_EQ(l.BorderWidth, 1);
        EXPECT_EQ(l.BorderStyle, LineStyle::Solid);
    }
    ASSERT_EQ(pic.dots.size(), 2u);
    for (const ShapeCtl& d : pic.dots) {
        EXPECT_FLOAT_EQ(d.Width, 0.4f);
        EXPECT_EQ(d.FillColor, colors::kBlack);
        EXPECT_TRUE(d.Filled);
    }
}

TEST(MotorPicture, OnlyAChosenCircuitGivesAPictureWithItsTitle) {
    test::Started s;
    // Before a circuit is chosen the picture's circuit is 0, which stands for no picture.
    EXPECT_EQ(Draw_Motor_Picture(s.w.motor, s.w.texts()).circuit, 0);
    s.w.motor.motor_type = 3;
    MotorCircuitPicture pic = Draw_Motor_Picture(s.w.motor, s.w.texts());
    EXPECT_EQ(pic.circuit, 3);
    EXPECT_FLOAT_EQ(pic.width, 22.9f);
    EXPECT_FLOAT_EQ(pic.height, 26.4f);
    // Here the title starts 4 units left of the middle, at 7.45, and again 2 above the bottom:
    // 26.4 - 2 = 24.4.
    EXPECT_FLOAT_EQ(pic.title.x, 22.9f / 2 - 4);
    EXPECT_FLOAT_EQ(pic.title.y, 24.4f);
    EXPECT_EQ(pic.title.text, "Motor Circuit");
    // A snapshot: what the panel shows later is not in it.
    s.w.motor.Label4[1].Caption = "changed";
    ASSERT_TRUE(pic.diagram);
    EXPECT_NE(pic.diagram->Label4[1].Caption, "changed");
}

} // namespace
} // namespace veltro
