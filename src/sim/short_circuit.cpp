/*
 * Looks through the compiled ways for one whose parts all conduct and none of which is a load. The
 * first such way is turned into the parts and wires to point at, reported as a fault with their
 * names, and the run is left. It judges the component states as they stand at the call, so they
 * must be up to date by then.
 */
#include "sim/short_circuit.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/partner.h"
#include "model/program_info.h"
#include "sim/run_texts.h"
#include "sim/sim_common.h"
#include "sim/sim_env.h"

namespace veltro {

namespace {

bool Is_Load(int type) {
    return Is_Coil(type) || type == kLamp;
}

// The component the student sees for i: a hidden partner stands for the
// pair's shown contact.
int Shown_Part(const Circuit& c, int i) {
    // A hidden component without a partner stands for itself.
    const ImageCtl* img = c.k.find(i);
    if (img && img->Visible) return i;
    int p = Partner_Of(c, i);
    return p != 0 ? p : i;
}

// The parts and wires of the first way that conducts with no load on it,
// in the way's order; empty when there is none.
FaultParts Shorted_Way(const SimEnv& w) {
    const Circuit& c = w.c;
    // Ways are numbered from 1; the limit also keeps the index inside the vector when way_count is
    // larger.
    int last = std::min(w.comp.way_count, static_cast<int>(w.comp.way.size()) - 1);
    for (int wi = 1; wi <= last; ++wi) {
        const Way& way = w.comp.way[static_cast<std::size_t>(wi)];
        int count = std::min<int>(way.comp_count, static_cast<int>(way.comp.size()));
        // Without this an empty way would pass as shorted, since no part would disprove it.
        if (count == 0) continue;
        bool shorted = true;
        for (int n = 0; n < count && shorted; ++n) {
            int i = way.comp[static_cast<std::size_t>(n)];
            // Conducts() is true for coils and lamps in any state, so the load test has to be made
            // separately. One open contact or one load ends the search of this way.
            shorted = c.k_in_use(i) && sim::Conducts(c, i) && !Is_Load(c.k_info[i].k_type);
        }
        if (!shorted) continue;
        FaultParts parts;
        for (int n = 0; n < count; ++n) {
            int shown = Shown_Part(c, way.comp[static_cast<std::size_t>(n)]);
            // Both halves of a jog button map to the same shown part, which is listed once.
            if (std::find(parts.components.begin(), parts.components.end(), shown) ==
                parts.components.end())
                parts.components.push_back(shown);
        }
        int lines = std::min<int>(way.line_count, static_cast<int>(way.line.size()));
        parts.segments.assign(way.line.begin(), way.line.begin() + lines);
        return parts;
    }
    return {};
}

std::string Short_Text(const Circuit& c, const std::vector<int>& parts, int lang) {
    std::string names;
    for (int i : parts)
        names += (names.empty() ? "" : ", ") + sim::Name_Of(c, i);
    return Run_Text(RunText::ShortCircuit, lang, names);
}

} // namespace

bool Stop_On_Short(const SimEnv& w) {
    FaultParts parts = Shorted_Way(w);
    // A shorted way has at least one part, so an empty list can stand for "none found".
    if (parts.components.empty()) return false;
    const MotorEnv& m = w.motor_env;
    m.faults.Report_Fault(Short_Text(w.c, parts.components, m.texts.lang), kAppTitle, parts);
    // The run is left only if it is still going on after the report; the result is true either
    // way.
    if (w.running == -1) m.exit.Leave_Run();
    return true;
}

} // namespace veltro
