#include "motor/motor_panel.h"

#include "app/workbench.h"

namespace veltro {

void Button_motor(Workbench& w) {
    Show_Motor(w, !w.motor.M_option.Visible);
}

void Show_Motor(Workbench& w, bool b) {
    w.motor.M_option.Visible = b;
    w.ui.button(kTbMotor).Pressed = b;
    w.ui.menus.mnuViewMotor.Checked = b;
}

void Min_m_option(Workbench&) {}

void Command2_Click(Workbench& w) {
    Show_Motor(w, true);
    if (w.motor.motor_type <= 0) Show_Motor(w, false);
    Min_m_option(w);
}
void Update_Motor(Workbench&) {}

} // namespace veltro
