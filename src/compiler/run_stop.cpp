/*
 * Defines two workbench handlers that return at once and change nothing.
 */
#include "compiler/run_stop.h"

#include "app/workbench.h"

namespace veltro {

void Button_Run(Workbench&) {}
void Stop_Compile(Workbench&) {}

} // namespace veltro
