#include "print/print_commands.h"

#include "app/workbench.h"

namespace veltro {

void Button_Print(Workbench& w) {
    w.print.Visible = false;
}

} // namespace veltro
