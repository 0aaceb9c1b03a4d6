#pragma once
// What the compile stages share: the fault exit, the number format of their
// messages and guarded access to the tables they walk.

#include <string>

#include "model/circuit.h"
#include "model/fault_report.h"

namespace veltro {

struct CompileEnv;

// The fault protocol: the fault box about `parts`, then leaving run mode
// once. Every stage and walk checks comp.halted afterwards and returns at
// once.
void Compile_Fault(const CompileEnv& w, const std::string& text, const FaultParts& parts = {});

// Asks the compile's watch now and then whether to go on; true when the
// compile has ended, by a fault or because it was cancelled (run mode is
// then left without a message).
bool Compile_Poll(const CompileEnv& w);

// A number as the messages show it: a leading blank, or the minus sign.
std::string num(int n);

// References a walk may follow. A reference to an object that is not in use
// ends the walk as an unconnected end would, so damaged data never indexes
// past a table.
inline bool Is_Segment(const Circuit& c, const EndRef& e) {
    return e.kindInt() == kKindSegment && c.line_in_use(e.index);
}
inline bool Is_Component(const Circuit& c, const EndRef& e) {
    return e.kindInt() == kKindComponent && c.k_in_use(e.index);
}
inline bool Is_Junction(const Circuit& c, const EndRef& e) {
    return e.kindInt() == kKindJunction && c.nd_in_use(e.index);
}
// Entries of a junction's list that may be read.
inline int Nd_Count(const Circuit& c, int n) {
    int count = c.nd_lines[static_cast<std::size_t>(n)].count;
    return count < 0 ? 0 : (count > kListPositions ? kListPositions : count);
}

} // namespace veltro
