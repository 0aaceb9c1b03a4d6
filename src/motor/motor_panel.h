#pragma once

namespace veltro {

class Workbench;

void Button_motor(Workbench& w);
void Show_Motor(Workbench& w, bool b);
void Min_m_option(Workbench& w);
// Cancel: back to the stored choice; without a circuit the panel goes.
void Command2_Click(Workbench& w);
void Update_Motor(Workbench& w);

} // namespace veltro
