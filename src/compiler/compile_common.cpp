#include "compiler/compile_common.h"

#include "compiler/compile_env.h"
#include "compiler/wire_walk.h"
#include "model/program_info.h"

namespace veltro {

void Compile_Fault(const CompileEnv& w, const std::string& text, const FaultParts& parts) {
    w.faults.Report_Fault(text, kAppTitle, parts);
    w.comp.halted = true;
    Stop_Wires(w);
    // Only a run is left: called outside run mode, leaving it would start one.
    if (w.running == -1) w.exit.Leave_Run();
}

bool Compile_Poll(const CompileEnv& w) {
    CompilerState& cs = w.comp;
    if (cs.halted) return true;
    // A look at the clock costs more than a step of the search.
    if (!cs.watch || (++cs.polls & 0x3Fu) != 0 || !cs.watch->cancelled()) return false;
    cs.cancelled = true;
    cs.halted = true;
    Stop_Wires(w);
    if (w.running == -1) w.exit.Leave_Run();
    return true;
}

std::string num(int n) {
    return n < 0 ? std::to_string(n) : " " + std::to_string(n);
}

} // namespace veltro
