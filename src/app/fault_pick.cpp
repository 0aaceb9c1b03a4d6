/*
 * Turns one click on the drawing into the list of faults it could mean. Start_Fault_Pick sets the
 * mode, a click on a component or a point then goes through Picking and Offer, and
 * Take_Fault_Choices hands the result over. All state lives in the workbench's fault_pick. A click
 * ends the pick even when nothing fits, leaving an empty list with picked set.
 */
#include "app/fault_pick.h"

#include <cmath>

#include "app/workbench.h"

namespace veltro {

namespace {

constexpr float kReach = 0.4f; // grid units either side of a segment

// Tests the segment's bounding box widened by kReach, with the ends in either order. From (2,5) to
// (6,5) it takes x from 1.6 to 6.4 and y from 4.6 to 5.4.
bool Near_Segment(const LineCtl& s, float x, float y) {
    const float left = std::min(s.X1, s.X2) - kReach, right = std::max(s.X1, s.X2) + kReach;
    const float top = std::min(s.Y1, s.Y2) - kReach, bottom = std::max(s.Y1, s.Y2) + kReach;
    return x >= left && x <= right && y >= top && y <= bottom;
}

// Whether a pick is under way that the window's mode still fits.
bool Picking(Workbench& w) {
    const PickFor mode = w.fault_pick.mode;
    if (mode == PickFor::None) return false;
    // Both sides agree in two cases: a teacher while nothing runs, or a student during a run.
    if ((mode == PickFor::Teacher) == (w.running == 0)) return true;
    w.fault_pick = {};
    return false;
}

void Offer(Workbench& w, std::vector<HiddenFault> choices) {
    // Copied before mode is cleared on the next line, or the window could not tell whose click it
    // was.
    w.fault_pick.picked_for = w.fault_pick.mode;
    w.fault_pick.mode = PickFor::None;
    w.fault_pick.picked = true;
    w.fault_pick.choices = std::move(choices);
    w.fault_pick.swallow = true;
}

} // namespace

void Start_Fault_Pick(Workbench& w, PickFor mode) {
    w.fault_pick = {};
    w.fault_pick.mode = mode;
}

void Cancel_Fault_Pick(Workbench& w) {
    w.fault_pick = {};
}

std::vector<HiddenFault> Faults_Fitting_Component(const Workbench& w, int k) {
    std::vector<HiddenFault> out;
    if (!w.c.k_in_use(k)) return out;
    const int type = w.c.k_info[static_cast<std::size_t>(k)].k_type;
    for (int n = 0; n < kFaultKinds; ++n) {
        const auto kind = static_cast<FaultKind>(n);
        if (!Fault_Fits(kind, type)) continue;
        // Main contacts are drawn only with a motor circuit.
        if (kind == FaultKind::MainContactBurnt && w.motor.motor_type <= 0) continue;
        out.push_back({kind, k, 0});
    }
    return out;
}

int Segment_At(const Workbench& w, float x, float y) {
    // Segments count from 1, which leaves 0 free to mean none. Where several are in reach, the
    // lowest number wins.
    for (int i = 1; i <= w.c.line_top(); ++i) {
        const LineCtl* s = w.c.l.find(i);
        if (s && w.c.line_in_use(i) && s->Visible && Near_Segment(*s, x, y)) return i;
    }
    return 0;
}

bool Fault_Pick_Component(Workbench& w, int k) {
    if (!Picking(w)) return false;
    Offer(w, Faults_Fitting_Component(w, k));
    return true;
}

bool Fault_Pick_Point(Workbench& w, float x, float y) {
    if (!Picking(w)) return false;
    std::vector<HiddenFault> choices;
    // A wire wins over a lost phase; the phases are offered only away from wires and with a motor
    // circuit.
    if (const int s = Segment_At(w, x, y)) {
        choices.push_back({FaultKind::WireBroken, s, 0});
    } else if (w.motor.motor_type > 0) {
        for (int phase = 1; phase <= 3; ++phase)
            choices.push_back({FaultKind::PhaseLost, phase, 0});
    }
    Offer(w, std::move(choices));
    return true;
}

// Also resets picked_for, so a caller that needs it must read it first.
std::vector<HiddenFault> Take_Fault_Choices(Workbench& w) {
    if (!w.fault_pick.picked) return {};
    std::vector<HiddenFault> out = std::move(w.fault_pick.choices);
    w.fault_pick.picked = false;
    w.fault_pick.picked_for = PickFor::None;
    w.fault_pick.choices.clear();
    return out;
}

} // namespace veltro
