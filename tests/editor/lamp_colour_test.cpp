/*
 * Opens the lamp's colour panel with a right click and checks how it follows the pointer, takes a
 * choice and closes. While the panel is open the hover timer stands still; choosing a row or
 * moving off the panel closes it and starts the timer again. The document counts as changed only
 * when the lamp really gets another colour.
 */
#include <gtest/gtest.h>

#include "app/language.h"
#include "editor/lamp_colour.h"
#include "editor_driver.h"
#include "model/lamp_palette.h"
#include "support/table_check.h"

namespace veltro::test {
namespace {

class LampColour : public testing::Test {
  protected:
    void SetUp() override {
        lamp = d.place(kLamp, 8, 6);
        other = d.place(kContactor, 14, 6);
        // Cleared after placing, so that the flag shows only what the panel does.
        d.w.doc.changed = 0;
    }
    // The centre of row n of the open panel.
    std::pair<float, float> row(int n) const {
        // The rows hold surface coordinates, so the panel's own position is not added and the
        // result can go straight to the mouse.
        const LabelCtl& r = d.w.ed.Color_panel.Label10[static_cast<std::size_t>(n)];
        return {r.Left + r.Width / 2, r.Top + r.Height / 2};
    }
    EditorDriver d;
    int lamp = 0, other = 0;
};

// Each refused click differs from the accepted one in a single condition: the button, the
// component under the pointer, or a wire being drawn.
TEST_F(LampColour, OnlyARightButtonReleaseOnALampOpensThePanel) {
    d.click(9, 7, kMouseLeft);
    EXPECT_FALSE(d.w.ed.Color_panel.Visible);
    d.click(15, 7, kMouseRight);
    EXPECT_FALSE(d.w.ed.Color_panel.Visible);
    d.w.ed.drawing = -1;
    d.click(9, 7, kMouseRight);
    EXPECT_FALSE(d.w.ed.Color_panel.Visible) << "not while a wire is drawn";
    d.w.ed.drawing = 0;
    d.click(9, 7, kMouseRight);
    const ColorPanel& p = d.w.ed.Color_panel;
    ASSERT_TRUE(p.Visible);
    // The panel's top left corner is put where the button was released, not at the lamp's own
    // corner (8, 6).
    EXPECT_EQ(p.Left, 9);
    EXPECT_EQ(p.Top, 7);
    EXPECT_FALSE(d.w.ui.Timer1.Enabled);
    EXPECT_EQ(d.w.ed.hot_k, lamp);
    EXPECT_EQ(p.Label10[0].Caption, "Orange");
    EXPECT_EQ(p.Label10[6].Caption, "Red");
}

TEST_F(LampColour, HoverLooksFollowThePointerOverTheRows) {
    d.click(9, 7, kMouseRight);
    const ColorPanel& p = d.w.ed.Color_panel;
    auto [x, y] = row(3);
    d.move(x, y);
    for (int n = 0; n < kLampColours; ++n) {
        SCOPED_TRACE(n);
        const bool here = n == 3;
        EXPECT_EQ(p.Label10[static_cast<std::size_t>(n)].BackColor,
                  here ? colors::kWhite : colors::kLightGrey);
        EXPECT_EQ(p.Shape4[static_cast<std::size_t>(n)].BorderColor,
                  here ? colors::kWhite : colors::kBlack);
    }
    // On the frame no row is under the pointer, so the highlight must go while the panel stays
    // open.
    d.move(p.Left + 0.1f, p.Top + 0.1f); // the panel's frame, on no row
    EXPECT_TRUE(p.Visible);
    for (const LabelCtl& r : p.Label10)
        EXPECT_EQ(r.BackColor, colors::kLightGrey);
}

TEST_F(LampColour, APressOnARowChoosesTheColour) {
    for (int n = 0; n < kLampColours; ++n) {
        SCOPED_TRACE(n);
        d.click(9, 7, kMouseRight);
        auto [x, y] = row(n);
        d.move(x, y);
        // The press alone makes the choice and closes the panel; the release that follows falls on
        // the surface beneath and must not disturb the result.
        d.press(x, y);
        EXPECT_EQ(d.w.c.lamp[lamp].FillColor, Lamp_Palette_Colour(n));
        EXPECT_FALSE(d.w.ed.Color_panel.Visible);
        EXPECT_TRUE(d.w.ui.Timer1.Enabled);
        d.release(x, y);
        // Row 0 is the orange the lamp starts with, so choosing it leaves the flag at 0. Row 1
        // sets it to -1, and as nothing clears it, the later rows find it set.
        EXPECT_EQ(d.w.doc.changed, n == 0 ? 0 : -1) << "orange was the colour already";
    }
    EXPECT_EQ(Faults_Text(d.w), "");
}

TEST_F(LampColour, LeavingOverTheFreeSurfaceClosesWithoutAChoice) {
    d.click(9, 7, kMouseRight);
    // One move to a point outside the panel is enough, without any button.
    d.move(30, 25);
    EXPECT_FALSE(d.w.ed.Color_panel.Visible);
    EXPECT_TRUE(d.w.ui.Timer1.Enabled);
    EXPECT_EQ(d.w.c.lamp[lamp].FillColor, colors::kLampOrange);
    EXPECT_EQ(d.w.doc.changed, 0);
}

TEST_F(LampColour, CaptionsFollowTheLanguage) {
    pChangeLang(d.w, 1);
    d.click(9, 7, kMouseRight);
    EXPECT_EQ(d.w.ed.Color_panel.Label10[1].Caption, "Sarı");
    // There is no new click after this change, so the captions must be rewritten by the language
    // switch itself and not just when the panel opens.
    pChangeLang(d.w, 0);
    EXPECT_EQ(d.w.ed.Color_panel.Label10[1].Caption, "Yellow");
}

} // namespace
} // namespace veltro::test
