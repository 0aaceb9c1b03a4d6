/*
 * Overloads of the cycle and timer for a Workbench, with empty bodies.
 */
#include "sim/simulation.h"

#include "app/workbench.h"

namespace veltro {

void Update_Action(Workbench&) {}
void Update_Timer(Workbench&) {}

} // namespace veltro
