// Collapsing, expanding and dragging the motor panel.

#include "motor/motor_env.h"
#include "motor/motor_panel.h"

namespace veltro {

namespace {

constexpr int kLeftButton = 1;
// The panel's place and size are in units of 150 twips, mouse positions and the toggle's place in
// twips.
constexpr float kTwipsPerUnit = 150;
constexpr float kToggleInset = 370; // toggle's left edge from the panel's right edge
// 3435 / 150 + 1 = 23.9 units, the width Min_m_option sets; expanded it is 38.4.
constexpr float kCollapsed = kMotorPictureWidth / kTwipsPerUnit + 1;
constexpr float kExpanded = kMotorPictureWidth / kTwipsPerUnit + 15.5f;

// Must run after each change of Width. Expanded, 38.4 * 150 - 370 puts the toggle at 5390 twips,
// collapsed at 3215.
void Place_Toggle(MotorPanel& p) {
    p.Label8_LeftTwips = p.Width * kTwipsPerUnit - kToggleInset;
}

void Drag(const MotorEnv& w, int Button, float X, float Y) {
    MotorState& m = w.motor;
    m.M_option.Label8.BackColor = colors::kPanelGrey;
    if ((Button & kLeftButton) == 0) return;
    // The control moves along with the panel, so X falls back towards drag_x after each step; the
    // grip point therefore stays as it was at the press.
    m.M_option.Left += (X - m.drag_x) / kTwipsPerUnit;
    m.M_option.Top += (Y - m.drag_y) / kTwipsPerUnit;
}

} // namespace

void Min_m_option(const MotorEnv& w) {
    MotorPanel& p = w.motor.M_option;
    p.Label8.Caption = " >> ";
    p.Width = 23.9f;
    Place_Toggle(p);
    p.Label8.ToolTipText = w.str(54);
}

void Resize_M_Option(const MotorEnv& w) {
    MotorPanel& p = w.motor.M_option;
    // The width itself tells the state: the limit of 24.9 lies between 23.9 and 38.4.
    if (p.Width > kMotorPictureWidth / kTwipsPerUnit + 2) {
        p.Label8.Caption = " >> ";
        p.Width = kCollapsed;
        p.Label8.ToolTipText = w.str(54);
    } else {
        p.Label8.Caption = " << ";
        p.Width = kExpanded;
        // Selects the stored names again, so slot choices not yet confirmed with OK are dropped.
        Select_Slot_Names(w);
        p.Label8.ToolTipText = w.str(53);
    }
    Place_Toggle(p);
    p.Label8.BackColor = colors::kPanelGrey;
}

void Label8_Click(const MotorEnv& w) {
    if (w.motor.M_option.Label8.Enabled) Resize_M_Option(w);
}

void Image2_MouseDown(const MotorEnv& w, int, int, float X, float Y) {
    w.motor.drag_x = X;
    w.motor.drag_y = Y;
}

void Label9_MouseDown(const MotorEnv& w, int Button, int Shift, float X, float Y) {
    Image2_MouseDown(w, Button, Shift, X, Y);
}

void Image2_MouseMove(const MotorEnv& w, int Button, int, float X, float Y) {
    Drag(w, Button, X, Y);
}

void Label9_MouseMove(const MotorEnv& w, int Button, int, float X, float Y) {
    Drag(w, Button, X, Y);
}

void Label8_MouseMove(const MotorEnv& w, int, int, float, float) {
    w.motor.M_option.Label8.BackColor = colors::kLightGrey;
}

} // namespace veltro
