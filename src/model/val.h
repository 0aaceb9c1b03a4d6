#pragma once
// Numbers read from label texts: the leading numeric text, else 0.

#include <string_view>

namespace veltro {

// " 2.5 s" gives 2.5, "-4" gives -4, ".5" gives 0.5, "abc" and "" give 0.
double Val(std::string_view text);

} // namespace veltro
