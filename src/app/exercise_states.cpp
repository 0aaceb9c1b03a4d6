/*
 * Decides whether one state of an exercise holds in the circuit at this moment and, if not, builds
 * the sentence for the student. State_Failure answers motor states from the run states. For the
 * others it turns the name into a component index through Exercise_Target and then compares that
 * component's state, or asks Relay_Counting. Coils and lamps get the reasons that Explain finds,
 * while other components get a plain statement of their present state.
 */
#include "app/exercise_states.h"

#include "app/exercise_texts.h"
#include "app/workbench.h"
#include "model/coil_links.h"
#include "model/val.h"
#include "sim/run_record.h"
#include "sim/run_texts.h"
#include "sim/sim_common.h"
#include "sim/why.h"

namespace veltro {

namespace {

bool Explained(int t) {
    return Is_Coil(t) || t == kLamp;
}

// A range test: it depends on the button and switch types having consecutive numbers from
// kStartButton to kBorderKey.
bool Operable(int t) {
    return t >= kStartButton && t <= kBorderKey;
}

// Each sentence is preceded by a space, so the result can be appended directly to the "should be"
// sentence.
std::string Why_Text(Workbench& w, int k, int lang) {
    std::string text;
    for (const std::string& s : Why_Sentences(w, Explain(w, k), lang))
        text += " " + s;
    return text;
}

} // namespace

// A coil and its contacts can share a name, so the scan ranks them. With a contact S1 at 3 and a
// visible button S1 at 7 the result is 7; a coil S1 at 9 would win over both, since it returns at
// once.
int Exercise_Target(const Circuit& c, const std::string& name) {
    int operable = 0, any = 0;
    for (int i = 1; i <= c.k_top(); ++i) {
        if (!c.k_in_use(i) || sim::Name_Of(c, i) != name) continue;
        const int t = c.k_info[static_cast<std::size_t>(i)].k_type;
        if (Explained(t)) return i;
        const ImageCtl* img = c.k.find(i);
        if (!operable && Operable(t) && img && img->Visible) operable = i;
        if (!any) any = i;
    }
    return operable ? operable : any;
}

bool Relay_Counting(const Circuit& c, int relay) {
    const KInfo& r = c.k_info[static_cast<std::size_t>(relay)];
    if (!Is_Relay(r.k_type)) return false;
    const bool inverse = r.k_type == kInverseTimeDelayRelay;
    // An ordinary time relay counts while it is on (-1). The inverse one counts after release: off
    // now, with was_on still -1.
    const bool timing = inverse ? r.state == 0 && r.was_on == -1 : r.state == -1;
    if (!timing) return false;
    const CoilLinks links(c);
    // The remaining time is read from the contacts' second labels; one value above zero is enough,
    // and a contact without that label is passed over.
    for (int j : links.contacts(relay))
        if (const LabelCtl* count = c.label2.find(j); count && Val(count->Caption) > 0) return true;
    return false;
}

std::string State_Failure(Workbench& w, const ExerciseState& s, int lang) {
    using E = ExerciseText;
    if (s.what == ExerciseState::Turning || s.what == ExerciseState::Still) {
        RunStates now;
        Read_Run_States(w, now);
        const bool want = s.what == ExerciseState::Turning;
        if (now.turning == want) return {};
        return Exercise_Text(want ? E::MotorShouldTurn : E::MotorShouldRest, lang) + " " +
               Exercise_Text(now.turning ? E::MotorTurning : E::MotorStill, lang);
    }
    const Circuit& c = w.c;
    const int k = Exercise_Target(c, s.name);
    // Index 0 means no match and must be turned away before k_info is read.
    if (k == 0) return Exercise_Text(E::NoComponent, lang, {s.name});
    const KInfo& info = c.k_info[static_cast<std::size_t>(k)];
    const bool on = info.state == -1;
    std::string should;
    if (s.what == ExerciseState::Counting) {
        if (Relay_Counting(c, k)) return {};
        should = Exercise_Text(E::ShouldCount, lang, {s.name});
        if (!Explained(info.k_type))
            return should + " " + Exercise_Text(E::NotCounting, lang, {s.name});
    } else {
        // Whatever is not On here is taken as a demand for off, the other kinds having been
        // handled above.
        const bool want = s.what == ExerciseState::On;
        if (on == want) return {};
        should = Exercise_Text(want ? E::ShouldBeOn : E::ShouldBeOff, lang, {s.name});
        if (!Explained(info.k_type))
            return should + " " + Exercise_Text(on ? E::IsOn : E::IsOff, lang, {s.name});
    }
    return should + Why_Text(w, k, lang);
}

} // namespace veltro
