#pragma once

namespace veltro {

struct PrintState;

// Opens the print layout dialog.
void Button_Print(PrintState& print);

} // namespace veltro
