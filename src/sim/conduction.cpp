/*
 * Answers whether a component conducts and whether a way crosses a broken segment, looking at the
 * run's overrides before the circuit's own states.
 */
#include "sim/conduction.h"

#include "compiler/compiler_state.h"
#include "sim/sim_common.h"

namespace veltro {

bool Conducts(const Circuit& c, const RunOverrides& o, int i) {
    if (!o.empty()) {
        auto it = o.conducts.find(i);
        if (it != o.conducts.end()) return it->second;
    }
    return sim::Conducts(c, i);
}

int Broken_Line_Of(const Way& way, const RunOverrides& o) {
    if (o.broken_lines.empty()) return 0;
    // The count is capped at the array's size, so a larger one cannot read past it.
    const int lines = std::min<int>(way.line_count, static_cast<int>(way.line.size()));
    for (int n = 0; n < lines; ++n) {
        const int s = way.line[static_cast<std::size_t>(n)];
        if (o.broken_lines.count(s)) return s;
    }
    return 0;
}

} // namespace veltro
