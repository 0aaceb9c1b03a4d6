#include "compiler/compile_common.h"

#include "app/workbench.h"
#include "compiler/run_stop.h"

namespace veltro {

void Compile_Fault(Workbench& w, const std::string& text) {
    w.desktop.message(text, kAppTitle);
    w.comp.halted = true;
    // Only a run is left: called outside run mode, Button_Run would start one.
    if (w.running == -1) Button_Run(w);
}

std::string num(int n) {
    return n < 0 ? std::to_string(n) : " " + std::to_string(n);
}

} // namespace veltro
