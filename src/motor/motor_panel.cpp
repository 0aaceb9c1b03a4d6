/*
 * Handles the motor panel's showing, circuit list, slot names, OK and Cancel. A click in the
 * circuit list only previews: it switches the picture and the slot lists but leaves motor_type
 * alone. OK stores the selected circuit and copies the slot choices into the names and picture
 * labels, while Cancel reloads the lists from what is stored.
 */
#include "motor/motor_panel.h"

#include "motor/motor_env.h"

namespace veltro {

namespace {

// The title bar, by which the panel is dragged, must keep at least this much
// of itself on the drawing surface.
constexpr float kGrip = 1;
// 405 twips at 150 twips per grid unit, which makes 2.7 units.
constexpr float kTitleBarHeight = 405.0f / 150.0f;

// A file may place the panel anywhere; one whose title bar lies off the
// surface could never be dragged back, so it returns to its start-up place.
void Keep_Within_Reach(const MotorEnv& w) {
    MotorPanel& p = w.motor.M_option;
    // With a surface 100 units wide, a Left of 99 still counts as reachable and 99.5 does not;
    // upwards, Top may go down to -1.7.
    const bool reachable = p.Left + p.Width >= kGrip && p.Left <= w.ui.plane_width - kGrip &&
                           p.Top + kTitleBarHeight >= kGrip && p.Top <= w.ui.plane_height - kGrip;
    if (reachable) return;
    p.Left = kPanelHomeLeft;
    p.Top = kPanelHomeTop;
}

std::string Placeholder(std::size_t slot) {
    return "Empty " + std::to_string(slot + 1);
}

// Writes to the labels of the stored circuit, which may differ from the one being previewed.
void Show_Names_In_Picture(MotorState& m, std::size_t slot, const std::string& caption) {
    ControlArray<MotorLabel>& labels = m.slot_labels[slot];
    for (int i = 0; i <= labels.highest(); ++i)
        if (MotorLabel* l = labels.find(i); l && l->Tag == m.motor_type) l->Caption = caption;
}

} // namespace

void Select_Slot_Names(const MotorEnv& w) {
    MotorState& m = w.motor;
    for (std::size_t s = 0; s < 3; ++s) {
        ListCtl& list = m.M_option.Combo2[s];
        // A stored name missing from the coil list leaves nothing selected; if a name is listed
        // twice, the first one is taken.
        list.ListIndex = -1;
        if (m.motor_k_label[s].empty()) continue;
        for (std::size_t i = 0; i < list.items.size(); ++i) {
            if (list.items[i] == m.motor_k_label[s]) {
                list.ListIndex = static_cast<int>(i);
                break;
            }
        }
    }
}

void Button_motor(const MotorEnv& w) {
    Show_Motor(w, !w.motor.M_option.Visible);
}

void Show_Motor(const MotorEnv& w, bool b) {
    MotorState& m = w.motor;
    m.M_option.Visible = b;
    w.ui.button(kTbMotor).Pressed = b;
    w.ui.menus.mnuViewMotor.Checked = b;
    if (!b) return;
    Keep_Within_Reach(w);
    const bool listed = m.motor_type >= 0 && m.motor_type < kMotorCircuits;
    m.M_option.List1.ListIndex = listed ? m.motor_type : -1;
    // The order matters from here: this click sets which slot lists are visible, the refill clears
    // their selections, the stored names are then selected again, and only after that are the
    // lists read back into the labels.
    List1_Click(w);
    Set_Motor_Combo(w);
    Select_Slot_Names(w);
    if (m.motor_type > 0) Motor_Options_Combo_to_Label(w);
}

void Set_Motor_Combo(const MotorEnv& w) {
    for (ListCtl& list : w.motor.M_option.Combo2) {
        list.items = w.coil_names;
        list.ListIndex = -1;
    }
}

void List1_Click(const MotorEnv& w) {
    MotorPanel& p = w.motor.M_option;
    p.label3.Caption = p.List1.selectedText();
    const int n = p.List1.ListIndex;
    // With no valid row selected, picture 0 is shown.
    const int shown = n >= 0 && n < kMotorCircuits ? n : 0;
    for (int i = 0; i < kMotorCircuits; ++i)
        p.Motor_Visible[static_cast<std::size_t>(i)] = i == shown;
    const int slots = Motor_Slots_Of(shown);
    for (int s = 0; s < 3; ++s)
        p.Combo2[static_cast<std::size_t>(s)].Visible = s < slots;
}

void Command1_Click(const MotorEnv& w) {
    MotorState& m = w.motor;
    const int selected = m.M_option.List1.ListIndex;
    // The document is marked as changed only when the circuit really differs.
    if (m.motor_type != selected) {
        m.motor_type = selected;
        w.mark.Mark_Changed();
    }
    if (m.motor_type > 0)
        Motor_Options_Combo_to_Label(w);
    else
        Show_Motor(w, false);
    Min_m_option(w);
}

void Command2_Click(const MotorEnv& w) {
    // Showing the panel again refills the lists from the stored circuit and names, which drops
    // choices not yet confirmed.
    Show_Motor(w, true);
    if (w.motor.motor_type <= 0) Show_Motor(w, false);
    Min_m_option(w);
}

void Motor_Options_Combo_to_Label(const MotorEnv& w) {
    MotorState& m = w.motor;
    for (std::size_t s = 0; s < 3; ++s) {
        const ListCtl& list = m.M_option.Combo2[s];
        const std::string chosen = list.selectedText();
        // A hidden slot list keeps the slot's old name.
        if (list.Visible && !chosen.empty()) m.motor_k_label[s] = chosen;
        // Read after the assignment above, so a new choice reaches the picture at once; a slot
        // without a name shows its placeholder, such as "Empty 1" for slot 0.
        const std::string& name = m.motor_k_label[s];
        Show_Names_In_Picture(m, s, name.empty() ? Placeholder(s) : name);
    }
}

} // namespace veltro
