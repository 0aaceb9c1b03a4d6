#include "sim/conduction.h"

#include "sim/sim_common.h"

namespace veltro {

bool Conducts(const Circuit& c, const RunOverrides& o, int i) {
    if (!o.empty()) {
        auto it = o.conducts.find(i);
        if (it != o.conducts.end()) return it->second;
    }
    return sim::Conducts(c, i);
}

} // namespace veltro
