#pragma once

namespace veltro {

class Workbench;

// Opens the print layout dialog.
void Button_Print(Workbench& w);

} // namespace veltro
