/*
 * Carries out one step of the simulation. Update_Action drops the coils and lamps and blackens the
 * segments, lights each way that conducts from end to end, and only then lets the contacts and the
 * motor's slots follow their coils. The ways are thus tested against the contact states left by
 * the step before, and a coil that pulls in now affects other ways at the next call. A short
 * circuit ends the step before any contact follows.
 */
#include <string>

#include "motor/motor_animation.h"
#include "sim/conduction.h"
#include "sim/run_session.h"
#include "sim/short_circuit.h"
#include "sim/sim_common.h"
#include "sim/sim_env.h"
#include "sim/simulation.h"

namespace veltro {

using sim::Name_Of;

namespace {

// Clears what the last step lit, so that only coils and lamps on a way that conducts now come
// back. Contacts keep their state, and so does a contactor whose forced is not 0.
void De_Energise(Circuit& c, const RunOverrides& o) {
    for (int i = 1; i <= c.k_top(); ++i) {
        if (!c.k_in_use(i)) continue;
        // A coil that sticks stays in once it has pulled in.
        if (c.k_info[i].state == -1 && o.stuck_coils.count(i)) continue;
        KInfo& k = c.k_info[i];
        bool coil = (k.k_type == kContactor && k.forced == 0) || k.k_type == kTimeDelayRelay ||
                    k.k_type == kInverseTimeDelayRelay;
        if (coil) {
            k.state = 0;
            sim::Show_Picture(c, i, false);
        } else if (k.k_type == kLamp) {
            k.state = 0;
            if (ShapeCtl* disc = c.lamp.find(i)) disc->Visible = false;
        }
    }
}

void Clear_Segments(Circuit& c) {
    // Only segments that are not black are touched, so an idle circuit costs nothing.
    for (int s = 1; s <= c.line_top(); ++s) {
        if (!c.line_in_use(s)) continue;
        LineCtl* line = c.l.find(s);
        if (line && line->BorderColor != colors::kBlack) {
            line->BorderColor = colors::kBlack;
            line->BorderWidth = 1;
        }
    }
}

// Whether a contact or motor slot takes its coil's state in this step. A contactor's does at once,
// and a time delay relay's only while the countdown reads zero. The inverse relay's takes -1 at
// once but 0 only when the countdown reads zero.
bool Slot_Follows(int coil_type, int coil_state, int countdown_zero) {
    switch (coil_type) {
    case kContactor:
        return true;
    case kTimeDelayRelay:
        return countdown_zero;
    case kInverseTimeDelayRelay:
        return coil_state == -1 || (coil_state == 0 && countdown_zero);
    default:
        return false;
    }
}

} // namespace

bool Activate_Way(const SimEnv& w, int way_index) {
    if (way_index < 1 || way_index >= static_cast<int>(w.comp.way.size())) return false;
    const Way& way = w.comp.way[static_cast<std::size_t>(way_index)];
    Circuit& c = w.c;
    // A broken wire breaks every way through it.
    if (Broken_Line_Of(way, w.sim.session.overrides) != 0) return false;
    int count = std::min<int>(way.comp_count, static_cast<int>(way.comp.size()));
    // All components are tested before anything is changed, so a way that is open at its last
    // component leaves no coil pulled in and no segment coloured.
    for (int n = 0; n < count; ++n) {
        int i = way.comp[static_cast<std::size_t>(n)];
        if (!c.k_in_use(i) || !Conducts(c, w.sim.session.overrides, i)) return false;
    }
    for (int n = 0; n < count; ++n) {
        int i = way.comp[static_cast<std::size_t>(n)];
        KInfo& k = c.k_info[i];
        if (!Is_Coil(k.k_type) && k.k_type != kLamp) continue;
        k.state = -1;
        k.was_on = -1;
        if (k.k_type == kLamp) {
            if (ShapeCtl* disc = c.lamp.find(i)) disc->Visible = true;
        } else {
            sim::Show_Picture(c, i, true);
        }
    }
    int lines = std::min<int>(way.line_count, static_cast<int>(way.line.size()));
    for (int n = 0; n < lines; ++n) {
        if (LineCtl* line = c.l.find(way.line[static_cast<std::size_t>(n)])) {
            line->BorderColor = colors::kMagenta;
            line->BorderWidth = 2;
        }
    }
    return true;
}

const CoilLinks& sim::Run_Links(const SimEnv& w) {
    SimState& s = w.sim;
    // Linked once per run, since nothing can be renamed while it goes on;
    // outside a run, linked anew.
    if (w.running != -1 || s.links_of != w.comp.compiles || s.links_of == 0) {
        s.links = CoilLinks(w.c);
        // A 0 marks the links as not to be reused: those made outside a run are replaced at the
        // first call within one. The returned reference shows the new links after such a call.
        s.links_of = w.running == -1 ? w.comp.compiles : 0;
    }
    return s.links;
}

void Activate_Contacts(const SimEnv& w) {
    Circuit& c = w.c;
    for (const CoilLinks::Coil& f : sim::Run_Links(w).coils()) {
        int i = f.coil;
        const KInfo& coil = c.k_info[i];
        for (int j : f.bearers) {
            // The countdown is read from each contact's own value, so two contacts of one relay
            // can follow at different steps.
            bool zero = Val(sim::Value_Text(c, j)) == 0;
            if (Slot_Follows(coil.k_type, coil.state, zero)) c.k_info[j].state = coil.state;
            sim::Show_Picture(c, j, c.k_info[j].state == -1);
        }
        if (w.motor.motor_type <= 0) continue;
        const std::string& name = Name_Of(c, i);
        for (std::size_t m = 0; m < 3; ++m) {
            if (!sim::Slot_Bound_To(w.motor.motor_k_label[m], name)) continue;
            // Burnt main contacts leave the motor circuit open whatever the coil does.
            if (w.sim.session.overrides.burnt_mains.count(i)) {
                w.motor.motor_k_state[m] = 0;
                continue;
            }
            // A slot that is not due keeps its state from the step before.
            if (Slot_Follows(coil.k_type, coil.state, w.motor.relay_x[m] == 0))
                w.motor.motor_k_state[m] = coil.state;
        }
    }
}

void Update_Action(const SimEnv& w) {
    De_Energise(w.c, w.sim.session.overrides);
    Clear_Segments(w.c);
    // Ways count from 1, so the last usable index is one less than the size. With an empty list
    // this is -1, and ways_on still gets its entry 0.
    int last = std::min(w.comp.way_count, static_cast<int>(w.comp.way.size()) - 1);
    std::vector<std::int8_t>& on = w.sim.session.ways_on;
    on.assign(static_cast<std::size_t>(std::max(last, 0)) + 1, 0);
    // With the supply switched off no way carries current: the coils drop out.
    const bool powered = !w.sim.session.power_off;
    // A way without components has to be skipped here, since Activate_Way would find nothing open
    // in it and colour its segments.
    for (int wi = 1; powered && wi <= last; ++wi)
        if (w.comp.way[static_cast<std::size_t>(wi)].comp_count != 0 && Activate_Way(w, wi))
            on[static_cast<std::size_t>(wi)] = -1;
    if (Stop_On_Short(w)) return;
    Activate_Contacts(w);
    // The main switch takes the motor circuit's supply too.
    if (!powered) w.motor.motor_k_state.fill(0);
    Update_Motor(w.motor_env);
    Note_Cycle(w);
}

} // namespace veltro
