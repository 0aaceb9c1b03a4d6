#pragma once
// The motor circuit panel M_option: the circuit list, the three contactor
// slot lists, OK and Cancel, collapsing and dragging by the title bar.

#include "motor/motor_animation.h"

namespace veltro {

struct MotorEnv;

// Tool bar button 22 and View > Motor Circuit: shows or hides the panel.
void Button_motor(const MotorEnv& w);
void Show_Motor(const MotorEnv& w, bool b);
// Refills the three slot lists from the coil list.
void Set_Motor_Combo(const MotorEnv& w);
// The circuit list's click: shows the selected picture and its slot lists.
void List1_Click(const MotorEnv& w);
void Command1_Click(const MotorEnv& w); // OK
void Command2_Click(const MotorEnv& w); // Cancel
// Takes the slot lists' choices into motor_k_label and the name labels.
void Motor_Options_Combo_to_Label(const MotorEnv& w);
// Each shown slot list selects the slot's stored name, if it lists it.
void Select_Slot_Names(const MotorEnv& w);

// Collapsing and expanding (Label8's click runs Resize_M_Option).
void Min_m_option(const MotorEnv& w);
void Resize_M_Option(const MotorEnv& w);
void Label8_Click(const MotorEnv& w);

// Mouse handlers of the title bar picture Image2, the title text Label9 and
// the toggle Label8; X and Y are twips inside the control.
void Image2_MouseDown(const MotorEnv& w, int Button, int Shift, float X, float Y);
void Label9_MouseDown(const MotorEnv& w, int Button, int Shift, float X, float Y);
void Image2_MouseMove(const MotorEnv& w, int Button, int Shift, float X, float Y);
void Label9_MouseMove(const MotorEnv& w, int Button, int Shift, float X, float Y);
void Label8_MouseMove(const MotorEnv& w, int Button, int Shift, float X, float Y);

} // namespace veltro
