#pragma once
// A jog button or limit switch is a pair of components, the shown one and its
// hidden partner, each naming the other's index in its value label.

#include "model/circuit.h"
#include "model/val.h"

namespace veltro {

// The other component of the pair that i belongs to; 0 when i is no jog
// button or limit switch, or when its link is broken (the index named is i
// itself, not in use, or of another type).
inline int Partner_Of(const Circuit& c, int i) {
    if (!c.k_in_use(i) || !c.label2.exists(i)) return 0;
    const int t = c.k_info[static_cast<std::size_t>(i)].k_type;
    if (t != kJogButton && t != kBorderKey) return 0;
    const double v = Val(c.label2[i].Caption);
    const int p = v >= 1 && v <= kMaxComponents ? static_cast<int>(v) : 0;
    if (p == i || !c.k_in_use(p) || c.k_info[static_cast<std::size_t>(p)].k_type != t) return 0;
    return p;
}

} // namespace veltro
