#include "print/print_commands.h"

#include "print/print_state.h"

namespace veltro {

void Button_Print(PrintState& print) {
    print.Visible = false;
}

} // namespace veltro
