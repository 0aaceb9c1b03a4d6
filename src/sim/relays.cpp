#include "model/circuit_file_number.h"
#include "sim/run_session.h"
#include "sim/sim_common.h"
#include "sim/sim_env.h"
#include "sim/simulation.h"

namespace veltro {

namespace {

// A countdown steps by whole seconds and never goes below 0, so a fractional
// time such as 2.5 still reaches 0.
std::string Step_Down(double value) {
    return Format_Real(value >= 1 ? value - 1 : 0);
}

// A lesson's faulty relay runs out at another time than the one it is set to.
const std::string& Relay_Set_Time(const Circuit& c, const RunOverrides& o, int relay) {
    auto it = o.set_times.find(relay);
    return it != o.set_times.end() ? it->second : sim::Value_Text(c, relay);
}

void Tick_Contacts(Circuit& c, const RunOverrides& o, const CoilLinks& links, int relay,
                   bool inverse) {
    const KInfo& r = c.k_info[relay];
    const std::string& set_time = Relay_Set_Time(c, o, relay);
    for (int j : links.contacts(relay)) {
        // A hidden countdown (a file can hold one) still counts: the contact
        // follows its relay as every other contact of that name does.
        LabelCtl* count = c.label2.find(j);
        if (!count) continue;
        double value = Val(count->Caption);
        bool arming = inverse ? r.state == -1 : r.state == 0;
        bool counting =
            inverse ? (r.state == 0 && value > 0 && r.was_on == -1) : (r.state == -1 && value > 0);
        if (arming)
            count->Caption = set_time;
        else if (counting)
            count->Caption = Step_Down(value);
    }
}

void Tick_Slots(const SimEnv& w, int relay, bool inverse) {
    const Circuit& c = w.c;
    const KInfo& r = c.k_info[relay];
    const std::string& name = sim::Name_Of(c, relay);
    for (std::size_t m = 0; m < 3; ++m) {
        if (!sim::Slot_Bound_To(w.motor.motor_k_label[m], name)) continue;
        int& x = w.motor.relay_x[m];
        bool arming = inverse ? r.state == -1 : r.state == 0;
        bool counting =
            inverse ? (r.state == 0 && x > 0 && r.was_on == -1) : (r.state == -1 && x > 0);
        if (arming)
            x = sim::Slot_Time(Relay_Set_Time(c, w.sim.session.overrides, relay));
        else if (counting)
            --x;
    }
}

} // namespace

void Update_Timer(const SimEnv& w) {
    Circuit& c = w.c;
    const CoilLinks& links = sim::Run_Links(w);
    for (const CoilLinks::Coil& coil : links.coils()) {
        const int i = coil.coil;
        int t = c.k_info[i].k_type;
        if (t != kTimeDelayRelay && t != kInverseTimeDelayRelay) continue;
        bool inverse = t == kInverseTimeDelayRelay;
        Tick_Contacts(c, w.sim.session.overrides, links, i, inverse);
        Tick_Slots(w, i, inverse);
    }
    Note_Change(w);
}

} // namespace veltro
