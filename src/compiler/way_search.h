#pragma once

namespace veltro {

struct CompileEnv;

// Gives every component end its net and checks names and connections.
void Compile2(const CompileEnv& w);
// Enumerates the ways, checks that every component lies on one and finds
// each way's segments; true when the simulation may start.
bool Compile3(const CompileEnv& w);
// Appends component k_index, entered through net m_index, to way way_index
// and follows the path on from the component's other end.
void Set_Way(const CompileEnv& w, int m_index, int k_index, int way_index);

} // namespace veltro
