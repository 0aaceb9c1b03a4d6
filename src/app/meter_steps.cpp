/*
 * Reads the points of meter steps from text and plays those steps on a running circuit.
 * Read_Meter_Point turns a text into a MeterPoint, or gives the reason why it cannot.
 * Play_Meter_Step then switches the supply or measures between the step's two points. The
 * session's supply flag links the steps: a power step sets it, and later measure steps choose
 * their quantity by it.
 */
#include "app/meter_steps.h"

#include "app/step_script.h"
#include "app/workbench.h"

namespace veltro {

namespace {

// Three digits at most keep std::stoi within range, so it cannot throw. Signs and spaces, which
// stoi would accept, are refused.
bool Digits(const std::string& s) {
    return !s.empty() && s.size() <= 3 && s.find_first_not_of("0123456789") == std::string::npos;
}

// The result is a reference, so the fallback for a component without a label must be static to
// outlive the call.
const std::string& Name_Of(const Workbench& w, int i) {
    static const std::string kNone;
    const LabelCtl* l = w.c.Label1.find(i);
    return l ? l->Caption : kNone;
}

// The component NAME#index or NAME names; 0 for none, -1 when NAME is borne by more than one.
int Component_Of(const Workbench& w, const std::string& ref) {
    const Circuit& c = w.c;
    // Index and name must both fit: K1#5 gives 5 only if component 5 is in use and named K1. A
    // malformed index becomes 0, which means none.
    if (const auto hash = ref.find('#'); hash != std::string::npos) {
        const std::string index = ref.substr(hash + 1);
        const int i = Digits(index) ? std::stoi(index) : 0;
        return c.k_in_use(i) && Name_Of(w, i) == ref.substr(0, hash) ? i : 0;
    }
    int found = 0;
    // The first match is kept and any further one turns the result into -1, where it stays:
    // matches at 2, 5 and 8 give 2, -1, -1.
    for (int i = 1; i <= c.k_top(); ++i)
        if (c.k_in_use(i) && Name_Of(w, i) == ref) found = found == 0 ? i : -1;
    return found;
}

} // namespace

// An empty optional means success. Look at the result before using p, which is also written when a
// junction dot turns out not to exist.
std::optional<std::string> Read_Meter_Point(const Workbench& w, const std::string& text,
                                            MeterPoint& p) {
    const std::string kForms =
        ": a point is NAME#index.L, NAME#index.R, dot#N (a junction dot), R0 or R1";
    if (text == "R0" || text == "R1") {
        p = {text == "R0" ? MeterPoint::LeftRail : MeterPoint::RightRail};
        return std::nullopt;
    }
    if (text.rfind("dot#", 0) == 0) {
        const std::string index = text.substr(4);
        p = {MeterPoint::Junction, Digits(index) ? std::stoi(index) : 0};
        if (!Point_Exists(w.c, p)) return "no junction dot " + text;
        return std::nullopt;
    }
    // The last full stop splits off the side, so a name may contain others: A.1.L is side L of
    // A.1.
    const auto dot = text.rfind('.');
    const std::string side = dot == std::string::npos ? "" : text.substr(dot + 1);
    if (side != "L" && side != "R") return "cannot read the point " + text + kForms;
    const std::string ref = text.substr(0, dot);
    const int k = Component_Of(w, ref);
    if (k < 0) return "more than one component is named " + ref + "; write NAME#index";
    if (k == 0) return "no component named " + ref;
    // Slot 1 is the left terminal and slot 3 the right one, so K1#5.R becomes component 5, slot 3.
    p = {MeterPoint::Terminal, k, side == "L" ? 1 : 3};
    return std::nullopt;
}

// Test this before Play_Meter_Step, which takes any step that is not a power step for a
// measurement.
bool Is_Meter_Step(const Step& step) {
    return step.verb == Step::Measure || step.verb == Step::PowerOff || step.verb == Step::PowerOn;
}

// The notes are string literals, so the caller need not free or copy them. reading is written only
// when a measurement gives volts, ohms or an open circuit.
const char* Play_Meter_Step(Workbench& w, const Step& step, std::string& reading) {
    if (!w.running) return "not in run mode: the step did nothing";
    RunSession& s = w.sim.session;
    if (step.verb == Step::PowerOff || step.verb == Step::PowerOn) {
        const bool off = step.verb == Step::PowerOff;
        if (s.power_off == off)
            return off ? "the supply is off already: the step did nothing"
                       : "the supply is on already: the step did nothing";
        Set_Power(w, off);
        return nullptr;
    }
    // The supply decides what the meter measures: volts while it is on, ohms once it is off.
    const MeterMode mode = s.power_off ? MeterMode::Continuity : MeterMode::Voltage;
    const MeterReading r = Measure(w, mode, step.point_a, step.point_b);
    switch (r.kind) {
    case MeterReading::Volts:
        reading = "{\"volts\": " + std::to_string(r.value) + "}";
        break;
    case MeterReading::Ohms:
        reading = "{\"ohms\": " + std::to_string(r.value) + "}";
        break;
    case MeterReading::Open:
        // An open circuit has no number, so OL goes out as a quoted JSON string.
        reading = "{\"ohms\": \"OL\"}";
        break;
    default:
        // Only a part deleted since the steps were read touches nothing.
        return "the probe touches nothing there: the step did nothing";
    }
    return nullptr;
}

} // namespace veltro
