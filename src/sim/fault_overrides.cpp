/*
 * Turns a circuit's hidden faults into the RunOverrides a run lays over the drawing. Each fault
 * whose part is still in use is entered by its kind under the index of that part, and a button's
 * fault first goes through Contact_Of_Button, which picks the contact it strikes. The circuit is
 * only read.
 */
#include "model/circuit.h"
#include "model/circuit_file_number.h"
#include "model/partner.h"
#include "sim/run_overrides.h"

namespace veltro {

namespace {

// Of a two-contact device, the shown image is the breaking contact and its
// hidden partner the making one.
int Contact_Of_Button(const Circuit& c, int i, bool making) {
    if (!Has_Partner(c.k_info[static_cast<std::size_t>(i)].k_type)) return i;
    const ImageCtl* img = c.k.find(i);
    const bool shown = img && img->Visible;
    const int partner = Partner_Of(c, i);
    if (partner == 0) return i;
    // The same contact comes out whichever of the pair the fault names: for making, a shown i
    // gives its partner and a hidden i gives itself; for breaking it is the other way round.
    return shown == making ? partner : i;
}

} // namespace

bool Fault_Part_In_Use(const Circuit& c, const HiddenFault& f) {
    switch (f.kind) {
    case FaultKind::WireBroken:
        return c.line_in_use(f.part);
    // Here part is a phase number from 1 to 3, not an index into the drawing.
    case FaultKind::PhaseLost:
        return f.part >= 1 && f.part <= 3;
    default:
        return c.k_in_use(f.part);
    }
}

RunOverrides Overrides_For(const Circuit& c, const HiddenFaults& faults) {
    RunOverrides o;
    for (const HiddenFault& f : faults) {
        if (!Fault_Part_In_Use(c, f)) continue;
        switch (f.kind) {
        case FaultKind::WireBroken:
            o.broken_lines.insert(f.part);
            break;
        case FaultKind::StuckOpen:
        case FaultKind::CoilOpen:
        case FaultKind::LampBurnt:
            o.conducts[f.part] = false;
            break;
        case FaultKind::Welded:
            o.conducts[f.part] = true;
            break;
        case FaultKind::ButtonNeverMakes:
            o.conducts[Contact_Of_Button(c, f.part, true)] = false;
            break;
        case FaultKind::ButtonNeverBreaks:
            o.conducts[Contact_Of_Button(c, f.part, false)] = true;
            break;
        case FaultKind::CoilStuck:
            o.stuck_coils.insert(f.part);
            break;
        case FaultKind::RelayTime:
            o.set_times[f.part] = Format_Real(f.seconds);
            break;
        case FaultKind::PhaseLost:
            o.lost_phase = f.part;
            break;
        case FaultKind::MainContactBurnt:
            o.burnt_mains.insert(f.part);
            break;
        }
    }
    return o;
}

} // namespace veltro
