#pragma once
// The run-mode keyboard: Tab and Shift+Tab move a focus ring over the
// components a student operates by hand, in rung order; the focused one is
// pressed and released as the mouse presses it (button 1 holds, button 2
// latches).

#include <vector>

namespace veltro {

class Circuit;
class Workbench;

// Push-buttons, jog buttons, limit switches and contactors on the drawing,
// rung by rung from the top, left to right within a rung.
std::vector<int> Operable_Components(const Circuit& c);
// The next (or previous) one after the focused one, round the ends; from no
// focus, the first (or last). Nothing outside a run.
void Move_Run_Focus(Workbench& w, bool backward);
// Returns the component pressed (0: none), which the release then names, so
// a Tab while Space is held does not leave the first one pressed.
int Press_Focused(Workbench& w, int button);
void Release_Component(Workbench& w, int k, int button);

} // namespace veltro
