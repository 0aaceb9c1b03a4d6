#pragma once

namespace veltro {

class Workbench;

// Gives every component end its net and checks names and connections.
void Compile2(Workbench& w);
// Enumerates the ways, checks that every component lies on one, finds each
// way's segments and starts the simulation timers.
void Compile3(Workbench& w);
// Appends component k_index, entered through net m_index, to way way_index
// and follows the path on from the component's other end.
void Set_Way(Workbench& w, int m_index, int k_index, int way_index);

} // namespace veltro
