#include "model/partner.h"
#include "motor/motor_animation.h"
#include "sim/sim_common.h"
#include "sim/sim_env.h"
#include "sim/simulation.h"

namespace veltro {

namespace {

bool Is_Push(int t) {
    return t == kStartButton || t == kStopButton;
}
// Runs a cycle; false when it ended the run (a motor fault), after which the
// handler must stop.
bool Cycle(const SimEnv& w) {
    Update_Action(w);
    return w.running != 0;
}

} // namespace

void Run_k_MouseDown(const SimEnv& w, int Index, int Button) {
    Circuit& c = w.c;
    if (w.running == 0 || !c.k_in_use(Index)) return;
    KInfo& k = c.k_info[Index];
    if (Is_Push(k.k_type)) {
        if (Button == 2) w.sim.held_k = k.state;
        k.state = -1;
        sim::Show_Picture(c, Index, true);
        Cycle(w);
    } else if (Has_Partner(k.k_type)) {
        if (Button == 2) w.sim.held_k = k.state;
        // The normally closed contact opens a cycle before the normally open one closes.
        k.state = -1;
        if (!Cycle(w)) return;
        if (int p = Partner_Of(c, Index)) c.k_info[p].state = -1;
        sim::Show_Picture(c, Index, true);
        Cycle(w);
    } else if (k.k_type == kContactor) {
        // Latched as the buttons are, so that the meter's probes can be
        // set across its contacts with the supply off.
        if (Button == 2) w.sim.held_k = k.forced != 0 ? -1 : 0;
        k.forced = 1;
        k.state = -1;
        sim::Show_Picture(c, Index, true);
        Activate_Contacts(w);
        Update_Motor(w.motor_env);
    }
}

void Run_k_MouseUp(const SimEnv& w, int Index, int Button) {
    Circuit& c = w.c;
    if (w.running == 0 || !c.k_in_use(Index)) return;
    KInfo& k = c.k_info[Index];
    if (Is_Push(k.k_type)) {
        if (Button == 1 || w.sim.held_k != 0) {
            sim::Show_Picture(c, Index, false);
            k.state = 0;
        }
        Cycle(w);
    } else if (Has_Partner(k.k_type)) {
        if (Button != 1 && w.sim.held_k == 0) return; // latched: the pair stays operated
        if (int p = Partner_Of(c, Index)) c.k_info[p].state = 0;
        if (!Cycle(w)) return;
        k.state = 0;
        sim::Show_Picture(c, Index, false);
        Cycle(w);
    } else if (k.k_type == kContactor) {
        if (Button == 1 || w.sim.held_k != 0) k.forced = 0;
    }
}

void Run_k_MouseMove(const SimEnv& w, int Index) {
    if (!w.c.k_in_use(Index)) return;
    if (Is_Hand_Operated(w.c.k_info[Index].k_type)) w.pointer = Pointer::Hand;
}

} // namespace veltro
