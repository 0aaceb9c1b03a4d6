#include <algorithm>

#include "model/circuit_file_number.h"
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

// The set time as a motor slot's 16-bit countdown holds it.
int Slot_Time(const std::string& set_time) {
    double v = std::clamp(Val(set_time), -32768.0, 32767.0);
    return round_even(v);
}

void Tick_Contacts(Circuit& c, int relay, bool inverse) {
    const KInfo& r = c.k_info[relay];
    const std::string& name = sim::Name_Of(c, relay);
    const std::string& set_time = sim::Value_Text(c, relay);
    for (int j = 1; j <= c.k_top(); ++j) {
        if (!c.k_in_use(j) || !Is_Contact(c.k_info[j].k_type)) continue;
        // A hidden countdown (a file can hold one) still counts: the contact
        // follows its relay as every other contact of that name does.
        LabelCtl* count = c.label2.find(j);
        if (!count || sim::Name_Of(c, j) != name) continue;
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
            x = Slot_Time(sim::Value_Text(c, relay));
        else if (counting)
            --x;
    }
}

} // namespace

void Update_Timer(const SimEnv& w) {
    Circuit& c = w.c;
    for (int i = 1; i <= c.k_top(); ++i) {
        if (!c.k_in_use(i)) continue;
        int t = c.k_info[i].k_type;
        if (t != kTimeDelayRelay && t != kInverseTimeDelayRelay) continue;
        bool inverse = t == kInverseTimeDelayRelay;
        Tick_Contacts(c, i, inverse);
        Tick_Slots(w, i, inverse);
    }
}

} // namespace veltro
