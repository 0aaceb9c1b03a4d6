#pragma once
// Small readers of the circuit shared by the simulation files.

#include <algorithm>
#include <string>

#include "model/circuit.h"
#include "model/coil_links.h"
#include "model/val.h"

namespace veltro {
struct SimEnv;
}

namespace veltro::sim {

// The coil links of the run under way (of the circuit as it is outside a run).
const CoilLinks& Run_Links(const SimEnv& w);

// An unbound slot ("") belongs to no coil, not even to one without a name.
inline bool Slot_Bound_To(const std::string& slot, const std::string& name) {
    return !slot.empty() && slot == name;
}

inline const std::string& Name_Of(const Circuit& c, int i) {
    static const std::string kNone;
    const LabelCtl* l = c.Label1.find(i);
    return l ? l->Caption : kNone;
}

inline const std::string& Value_Text(const Circuit& c, int i) {
    static const std::string kNone;
    const LabelCtl* l = c.label2.find(i);
    return l ? l->Caption : kNone;
}

// A relay's set time as a motor slot's 16-bit countdown holds it.
inline int Slot_Time(const std::string& set_time) {
    return round_even(std::clamp(Val(set_time), -32768.0, 32767.0));
}

// Whether component i lets current through in its present state.
inline bool Conducts(const Circuit& c, int i) {
    const KInfo& k = c.k_info[i];
    switch (k.k_type) {
    case kContactor:
    case kTimeDelayRelay:
    case kInverseTimeDelayRelay:
    case kLamp:
        return true;
    case kClosedSwitch:
    case kStopButton:
        return k.state != -1;
    case kOpenSwitch:
    case kStartButton:
        return k.state != 0;
    case kJogButton:
    case kBorderKey: {
        // The shown image is the normally closed contact, its hidden partner the normally open one.
        const ImageCtl* img = c.k.find(i);
        bool shown = img && img->Visible;
        return shown ? k.state != -1 : k.state != 0;
    }
    default:
        return false;
    }
}

inline void Show_Picture(Circuit& c, int i, bool active) {
    if (ImageCtl* img = c.k.find(i)) img->Picture = c.k_info[i].k_type + (active ? 10 : 0);
}

} // namespace veltro::sim
