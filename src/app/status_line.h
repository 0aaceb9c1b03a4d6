#pragma once
// The window's status line: what the student should know about the gesture
// under way.

#include <string>

namespace veltro {

class Workbench;

// Empty when nothing needs saying.
std::string Status_Line(const Workbench& w);

} // namespace veltro
