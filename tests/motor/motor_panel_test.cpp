/*
 * Drives the motor options panel through its event handlers and reads the outcome from two places:
 * the panel's controls, and the stored choice in motor_type and motor_k_label. A choice travels
 * from List1 to the slot lists and the visible picture, but reaches the stored fields only with
 * Command1_Click; Command2_Click goes the other way and puts the stored fields back on the panel.
 * Button_motor toggles, so a second call closes the panel.
 */
#include "motor_fixture.h"

namespace veltro {
namespace {

class MotorPanelTest : public test::MotorTest {
  protected:
    MotorPanel& p = m.M_option;

    // The order matters: the tests expect K1, K2 and T1 at list indexes 0, 1 and 2.
    void SetUp() override { w.ed.Combo1.items = {"K1", "K2", "T1"}; }
    // Sets the index first and then runs the click handler by hand, as the handler reads the
    // choice from the list; -1 stands for no selection.
    void select(int circuit) {
        p.List1.ListIndex = circuit;
        List1_Click(w);
    }
    // Captions that one slot shows in circuit t's picture, in index order. Gaps in the array give
    // null and are skipped; a slot without a name shows "Empty" and its number counted from 1.
    std::vector<std::string> names(int t, int slot) const {
        std::vector<std::string> out;
        const auto& labels = m.slot_labels[static_cast<std::size_t>(slot)];
        for (int i = 0; i <= labels.highest(); ++i)
            if (const MotorLabel* l = labels.find(i); l && l->Tag == t) out.push_back(l->Caption);
        return out;
    }
    // One digit for each slot list, slot 0 first, so "110" means that the first two are shown.
    std::string shown_slots() const {
        std::string s;
        for (const ListCtl& c : p.Combo2)
            s += c.Visible ? '1' : '0';
        return s;
    }
};

TEST_F(MotorPanelTest, EachCircuitShowsItsPictureAndItsSlotLists) {
    // Indexed by circuit number, with the empty picture at 0.
    const char* slots[] = {"000", "110", "100", "110", "111", "110", "110", "111", "110", "100"};
    Button_motor(w);
    for (int t = 0; t < kMotorCircuits; ++t) {
        select(t);
        EXPECT_EQ(shown_slots(), slots[t]) << t;
        for (int i = 0; i < kMotorCircuits; ++i)
            EXPECT_EQ(p.Motor_Visible[i], i == t);
        EXPECT_EQ(p.label3.Caption, p.List1.items[static_cast<std::size_t>(t)]);
    }
    select(-1); // no selection counts as the empty picture
    EXPECT_TRUE(p.Motor_Visible[0]);
    EXPECT_EQ(p.label3.Caption, "");
    EXPECT_EQ(m.motor_type, 0); // choosing alone changes nothing
}

TEST_F(MotorPanelTest, ShowingAndHidingFollowsTheToolbarAndTheMenu) {
    // The stored choice has to be in place before the panel opens, because opening selects from
    // it: circuit 2, and K2 at index 1.
    m.motor_type = 2;
    m.motor_k_label = {"K2", "", ""};
    Button_motor(w);
    EXPECT_TRUE(p.Visible);
    EXPECT_TRUE(w.ui.button(kTbMotor).Pressed);
    EXPECT_TRUE(w.ui.menus.mnuViewMotor.Checked);
    EXPECT_EQ(p.List1.ListIndex, 2);
    EXPECT_EQ(p.Combo2[0].items, w.ed.Combo1.items); // copies of the coil list
    EXPECT_EQ(p.Combo2[0].ListIndex, 1);             // the stored name is chosen
    EXPECT_EQ(p.Combo2[1].ListIndex, -1);
    EXPECT_EQ(names(2, 0), std::vector<std::string>{"K2"});
    Button_motor(w);
    EXPECT_FALSE(p.Visible);
    EXPECT_FALSE(w.ui.button(kTbMotor).Pressed);
    EXPECT_FALSE(w.ui.menus.mnuViewMotor.Checked);
}

TEST_F(MotorPanelTest, OkTakesTheChoiceIntoTheCircuitAndItsPicture) {
    Button_motor(w);
    select(1);
    p.Combo2[0].ListIndex = 0;
    EXPECT_EQ(m.motor_type, 0);
    Command1_Click(w);
    EXPECT_EQ(m.motor_type, 1);
    EXPECT_EQ(w.doc.changed, -1);
    // Slot 1 was left without a selection, so it is stored as an empty name and its label falls
    // back to "Empty 2".
    EXPECT_EQ(m.motor_k_label, (std::array<std::string, 3>{"K1", "", ""}));
    EXPECT_EQ(names(1, 0), (std::vector<std::string>{"K1", "K1"})); // both poles' labels
    EXPECT_EQ(names(1, 1), std::vector<std::string>{"Empty 2"});
    EXPECT_EQ(names(2, 0), std::vector<std::string>{"Empty 1"}); // other pictures untouched
    EXPECT_TRUE(p.Visible);
    EXPECT_EQ(p.Label8.Caption, " >> "); // OK collapses the panel
    EXPECT_FLOAT_EQ(p.Width, 23.9f);
}

TEST_F(MotorPanelTest, OkWithNoneHidesThePanel) {
    m.motor_type = 3;
    Button_motor(w);
    select(0);
    Command1_Click(w);
    EXPECT_EQ(m.motor_type, 0);
    EXPECT_FALSE(p.Visible);
    EXPECT_FALSE(w.ui.button(kTbMotor).Pressed);
}

TEST_F(MotorPanelTest, CancelRestoresTheStoredChoice) {
    m.motor_type = 5;
    m.motor_k_label = {"T1", "K1", ""};
    Button_motor(w);
    // Circuit 7 and K1 are chosen here but not confirmed, so Cancel must replace them with circuit
    // 5, T1 (index 2) and K1 (index 0).
    select(7);
    p.Combo2[0].ListIndex = 0;
    Command2_Click(w);
    EXPECT_EQ(m.motor_type, 5);
    EXPECT_EQ(p.List1.ListIndex, 5);
    EXPECT_EQ(p.label3.Caption, "Starter with Single Resistance. (1)");
    EXPECT_TRUE(p.Motor_Visible[5]);
    EXPECT_EQ(p.Combo2[0].ListIndex, 2);
    EXPECT_EQ(p.Combo2[1].ListIndex, 0);
    EXPECT_EQ(shown_slots(), "110");
    EXPECT_TRUE(p.Visible);
    EXPECT_EQ(p.Label8.Caption, " >> ");

    m.motor_type = 0; // nothing stored: Cancel hides the panel
    Command2_Click(w);
    EXPECT_FALSE(p.Visible);
}

TEST_F(MotorPanelTest, AHiddenSlotKeepsItsNameButShowsInNoOtherPicture) {
    Button_motor(w);
    select(7);
    p.Combo2[2].ListIndex = 2;
    Command1_Click(w);
    EXPECT_EQ(names(7, 2), std::vector<std::string>{"T1"});
    // OK has collapsed the panel; this expands it again before the next choice.
    Resize_M_Option(w);
    select(2);
    Command1_Click(w);
    EXPECT_EQ(m.motor_type, 2);
    EXPECT_EQ(m.motor_k_label[2], "T1");
    // Circuit 2 uses slot 0 alone, so it has no label that could show the name kept for slot 2.
    EXPECT_TRUE(names(2, 2).empty());
    for (int s = 0; s < 2; ++s)
        for (const std::string& n : names(2, s))
            EXPECT_NE(n, "T1");
}

TEST_F(MotorPanelTest, CollapseAndExpandSwitchCaptionTipAndWidth) {
    Button_motor(w);
    EXPECT_EQ(p.Label8.Caption, " << ");
    Resize_M_Option(w);
    EXPECT_EQ(p.Label8.Caption, " >> ");
    EXPECT_EQ(p.Label8.ToolTipText, "Show Options Panel");
    // 3435 twips at 150 to the unit are 22.9 units: 23.9 wide collapsed and 38.4 expanded. The
    // toggle follows the right edge, at 23.9 * 150 - 370 = 3215 twips when collapsed.
    EXPECT_FLOAT_EQ(p.Width, 3435.0f / 150 + 1);
    EXPECT_FLOAT_EQ(p.Label8_LeftTwips, p.Width * 150 - 370);

    m.motor_k_label[1] = "K2"; // expanding re-selects the stored names
    // Starts from the hover colour, so that the reset to panel grey by the click can be seen.
    p.Label8.BackColor = colors::kLightGrey;
    Label8_Click(w);
    EXPECT_EQ(p.Label8.Caption, " << ");
    EXPECT_EQ(p.Label8.ToolTipText, "Hide Options Panel");
    EXPECT_FLOAT_EQ(p.Width, 3435.0f / 150 + 15.5f);
    EXPECT_FLOAT_EQ(p.Label8_LeftTwips, p.Width * 150 - 370);
    EXPECT_EQ(p.Combo2[1].ListIndex, 1);
    EXPECT_EQ(p.Label8.BackColor, colors::kPanelGrey);

    p.Label8.Enabled = false; // during a run the toggle does nothing
    Label8_Click(w);
    EXPECT_EQ(p.Label8.Caption, " << ");
}

TEST_F(MotorPanelTest, TheTitleBarDragsThePanelByTheMouseMovement) {
    Button_motor(w);
    const float left = p.Left, top = p.Top;
    Image2_MouseDown(w, 1, 0, 300, 200);
    Image2_MouseMove(w, 1, 0, 450, 500); // 150 and 300 twips
    EXPECT_FLOAT_EQ(p.Left, left + 1);
    EXPECT_FLOAT_EQ(p.Top, top + 2);
    Image2_MouseMove(w, 0, 0, 900, 900); // no button held: a hover only
    EXPECT_FLOAT_EQ(p.Left, left + 1);
    // A new press sets a new grab point: from (60, 60) to (0, 75) is -60 and +15 twips, or -0.4
    // and +0.1 units on top of the first drag.
    Label9_MouseDown(w, 1, 0, 60, 60);
    Label9_MouseMove(w, 1, 0, 0, 75);
    EXPECT_FLOAT_EQ(p.Left, left + 0.6f);
    EXPECT_FLOAT_EQ(p.Top, top + 2.1f);

    Label8_MouseMove(w, 0, 0, 10, 10);
    EXPECT_EQ(p.Label8.BackColor, colors::kLightGrey);
    Label9_MouseMove(w, 0, 0, 10, 10);
    EXPECT_EQ(p.Label8.BackColor, colors::kPanelGrey);
}

// A file may place the panel anywhere. One whose title bar lies off the
// 100 x 100 surface could never be dragged back, so showing it brings it
// home; one the student can still grab stays where it is.
TEST_F(MotorPanelTest, AShownPanelKeepsItsTitleBarWithinReach) {
    // `home` tells whether the panel must return to (24, 1.6). At the expanded width of 38.4, a
    // Left of -37 leaves 1.4 units on the surface and stays, while -38 leaves 0.4 and goes home.
    struct Case {
        float left, top;
        bool home;
    } cases[] = {
        {30000, 1.6f, true}, {-30000, 5, true},     {24, -30000, true}, {24, 32767, true},
        {-38, 5, true},      {24, -2, true},        {99.5f, 50, true},  {-10, 5, false},
        {-37, 5, false},     {98.5f, 98.5f, false}, {24, -1.5f, false}, {0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + ", " + std::to_string(c.top));
        p.Left = c.left;
        p.Top = c.top;
        Show_Motor(w, true);
        EXPECT_FLOAT_EQ(p.Left, c.home ? 24 : c.left);
        EXPECT_FLOAT_EQ(p.Top, c.home ? 1.6f : c.top);
    }
    // Collapsed, less of the bar is left to grab.
    Min_m_option(w);
    // At 23.9 wide only 0.4 units remain on the surface; the expanded width would have left 14.9.
    p.Left = -23.5f;
    p.Top = 5;
    Show_Motor(w, true);
    EXPECT_FLOAT_EQ(p.Left, 24);
}

TEST_F(MotorPanelTest, ANewCoilListRebuildsTheSlotListsAndLosesTheirChoice) {
    Button_motor(w);
    select(4);
    // Index 1 would also be valid in the new list, so the -1 below shows that the choice is
    // dropped and not carried over by position.
    p.Combo2[0].ListIndex = 1;
    w.ed.Combo1.items = {"K7", "K8"};
    Set_Motor_Combo(w);
    for (const ListCtl& c : p.Combo2) {
        EXPECT_EQ(c.items, w.ed.Combo1.items);
        EXPECT_EQ(c.ListIndex, -1);
    }
    m.motor_type = 4;
    m.motor_k_label = {"K8", "gone", ""};
    Show_Motor(w, true); // a stored name the list lacks selects nothing
    EXPECT_EQ(p.Combo2[0].ListIndex, 1);
    EXPECT_EQ(p.Combo2[1].ListIndex, -1);
    // The picture shows the stored name even though the list cannot select it.
    EXPECT_EQ(names(4, 1), std::vector<std::string>{"gone"});
    EXPECT_EQ(names(4, 2), std::vector<std::string>{"Empty 3"});
}

} // namespace
} // namespace veltro
