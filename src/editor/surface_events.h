#pragma once
// Mouse events of the drawing surface, the component images and their
// labels, as the view delivers them. Positions on the surface are grid units;
// positions inside a component image are twips from its top-left corner.

namespace veltro {

class Workbench;

enum MouseButtonCode : int { kMouseLeft = 1, kMouseRight = 2, kMouseMiddle = 4 };
enum ShiftCode : int { kShiftKey = 1, kCtrlKey = 2, kAltKey = 4 };

void k_MouseDown(Workbench& w, int Index, int Button, int Shift, float X, float Y);
void k_MouseMove(Workbench& w, int Index, int Button, int Shift, float X, float Y);
void k_MouseUp(Workbench& w, int Index, int Button, int Shift, float X, float Y);
void k_Click(Workbench& w, int Index);
void Label1_Click(Workbench& w, int Index);
void label2_Click(Workbench& w, int Index);

void plane_MouseDown(Workbench& w, int Button, int Shift, float X, float Y);
void plane_MouseMove(Workbench& w, int Button, int Shift, float X, float Y);
void plane_MouseUp(Workbench& w, int Button, int Shift, float X, float Y);

} // namespace veltro
