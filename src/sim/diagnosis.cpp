/*
 * Compares guesses with the circuit's hidden faults and turns the outcome into a score.
 * Judge_Guess alone changes the Diagnosis; the other functions read it or the circuit. The found
 * flags match hidden_faults by position, so that list must keep its order while a diagnosis goes
 * on.
 */
#include "sim/diagnosis.h"

#include <algorithm>

#include "model/circuit.h"
#include "model/partner.h"
#include "sim/run_overrides.h"

namespace veltro {

namespace {

bool Same_Wire(Circuit& c, int a, int b) {
    if (a == b) return true;
    if (!c.line_in_use(a) || !c.line_in_use(b)) return false;
    // The result is left in the circuit's own set_line, which is why the circuit cannot be const
    // here; only the first set_line_count entries count.
    c.Find_Set_Line(a);
    const auto begin = c.set_line.begin(), end = begin + c.set_line_count;
    return std::find(begin, end, b) != end;
}

bool Same_Component(const Circuit& c, int fault_part, int guessed) {
    if (fault_part == guessed) return true;
    if (!c.k_in_use(fault_part) ||
        !Has_Partner(c.k_info[static_cast<std::size_t>(fault_part)].k_type))
        return false;
    const int partner = Partner_Of(c, fault_part);
    // Either half of a pair names the fault. A partner of 0 means none and must not match a guess
    // of part 0.
    return partner != 0 && partner == guessed;
}

bool Names(Circuit& c, const HiddenFault& f, const HiddenFault& guess) {
    // A fault whose part is no longer in use cannot be named, just as Faults_To_Find does not
    // count it.
    if (f.kind != guess.kind || !Fault_Part_In_Use(c, f)) return false;
    switch (f.kind) {
    case FaultKind::WireBroken:
        return Same_Wire(c, f.part, guess.part);
    case FaultKind::PhaseLost:
        return f.part == guess.part;
    default:
        return Same_Component(c, f.part, guess.part);
    }
}

} // namespace

// Gives the first match, whether or not it was found before, and leaves the score alone.
int Fault_Named(Circuit& c, const HiddenFault& guess) {
    for (std::size_t i = 0; i < c.hidden_faults.size(); ++i)
        if (Names(c, c.hidden_faults[i], guess)) return static_cast<int>(i);
    return -1;
}

Verdict Judge_Guess(Diagnosis& d, Circuit& c, const HiddenFault& guess) {
    d.found.resize(c.hidden_faults.size(), false);
    // Wires joined after the faults were hidden can put two of them on one
    // wire: each right guess finds the next, so that the search can end.
    bool named = false;
    for (std::size_t i = 0; i < c.hidden_faults.size(); ++i) {
        if (!Names(c, c.hidden_faults[i], guess)) continue;
        named = true;
        if (!d.found[i]) {
            d.found[i] = true;
            return Verdict::Right;
        }
    }
    // Repeating a right guess costs nothing; only one that names no fault adds to wrong.
    if (named) return Verdict::AlreadyFound;
    ++d.wrong;
    return Verdict::Wrong;
}

int Faults_To_Find(const Circuit& c) {
    return static_cast<int>(
        std::count_if(c.hidden_faults.begin(), c.hidden_faults.end(),
                      [&](const HiddenFault& f) { return Fault_Part_In_Use(c, f); }));
}

int Faults_Found(const Diagnosis& d) {
    return static_cast<int>(std::count(d.found.begin(), d.found.end(), true));
}

bool Diagnosis_Over(const Diagnosis& d, const Circuit& c) {
    // Without the test for more than 0, a circuit with no faults would be over at once, as 0 found
    // reaches 0 to find.
    return d.gave_up || (Faults_To_Find(c) > 0 && Faults_Found(d) >= Faults_To_Find(c));
}

DiagnosisScore Score_Diagnosis(const Diagnosis& d, const Circuit& c, int measurements, long ticks) {
    DiagnosisScore s;
    s.faults = Faults_To_Find(c);
    s.found = Faults_Found(d);
    s.wrong = d.wrong;
    s.measurements = measurements;
    s.ticks = ticks;
    s.gave_up = d.gave_up;
    s.best = s.faults * kPointsPerFault;
    const int extra = std::max(0, measurements - kFreeMeasurements);
    // Measurements up to the free number cost nothing and earn nothing, and the score stops at 0
    // however many guesses were wrong.
    s.score = std::max(0, s.found * kPointsPerFault - s.wrong * kWrongGuessCost -
                              extra * kMeasurementCost);
    return s;
}

} // namespace veltro
