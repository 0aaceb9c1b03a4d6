#include "compiler/compile_common.h"

#include "compiler/compile_env.h"
#include "model/program_info.h"

namespace veltro {

void Compile_Fault(const CompileEnv& w, const std::string& text) {
    w.desktop.message(text, kAppTitle);
    w.comp.halted = true;
    // Only a run is left: called outside run mode, leaving it would start one.
    if (w.running == -1) w.exit.Leave_Run();
}

std::string num(int n) {
    return n < 0 ? std::to_string(n) : " " + std::to_string(n);
}

} // namespace veltro
