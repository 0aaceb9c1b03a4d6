#pragma once

namespace veltro {

class Workbench;

void Button_motor(Workbench& w);
void Show_Motor(Workbench& w, bool b);
void Min_m_option(Workbench& w);
void Update_Motor(Workbench& w);

} // namespace veltro
