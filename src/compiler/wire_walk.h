#pragma once
// Wires as Find_Set_Line finds them, worked out once per compile instead of
// walking a wire again from every segment of it: a damaged file can hold a
// single wire of tens of thousands of segments.

#include "compiler/compiler_state.h"

namespace veltro {

struct CompileEnv;

// set_line(0) after Find_Set_Line(x): the first segment of x's wire.
int Wire_Head(const CompileEnv& w, int x);

// set_line after Find_Set_Line(x), and whether it returned true.
const WireList& Wire_Of(const CompileEnv& w, int x);

// A compile starts: the wires are worked out anew as they are asked for.
void Start_Wires(const CompileEnv& w);
// The compile has ended: the tables may change from now on.
void Stop_Wires(const CompileEnv& w);

} // namespace veltro
