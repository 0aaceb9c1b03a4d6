#pragma once

namespace veltro {

struct CompileEnv;

// Numbers the nets: 1 the left rail's, 2 the right rail's, then 3, 4, ... in
// the order they are found, with the component ends on each.
void Compile1(const CompileEnv& w);
// Gives to net m_index everything reachable from segment line_index toward
// its slot 1 end (side 1) or slot 3 end (side 2). line_index is already marked.
void Modify_Nodes(const CompileEnv& w, int m_index, int line_index, int side);

} // namespace veltro
