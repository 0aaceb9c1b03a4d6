/*
 * Answers the two probes by reducing the circuit to nets and loads and solving for potentials.
 * Read_Meter checks the points and the mode, builds fresh MeterNets from the contacts as they
 * stand, and passes the two net numbers to Volts_Between or Ohms_Between. Measure wraps it with
 * run time and a count, while Set_Power changes the power_off flag that decides whether volts read
 * 0 and whether ohms are refused.
 */
#include "sim/meter.h"

#include <cmath>
#include <optional>
#include <vector>

#include "sim/meter_nets.h"
#include "sim/nodal_solve.h"
#include "sim/run_session.h"
#include "sim/sim_env.h"
#include "sim/simulation.h"

namespace veltro {

namespace {

MeterReading Volts_Between(const SimEnv& w, const MeterNets& nets, int a, int b) {
    const RunSession& s = w.sim.session;
    if (w.running == 0 || s.power_off) return {MeterReading::Volts, 0};
    const int live = nets.net_of({MeterPoint::LeftRail});
    const int neutral = nets.net_of({MeterPoint::RightRail});
    std::vector<std::optional<double>> held(static_cast<std::size_t>(nets.count()));
    // Rails joined without a load are a short circuit: nothing stays live.
    held[static_cast<std::size_t>(live)] = live == neutral ? 0 : kSupplyVolts;
    held[static_cast<std::size_t>(neutral)] = 0;
    const auto v = Solve_Potentials(nets.count(), nets.loads(), held);
    const auto& va = v[static_cast<std::size_t>(a)];
    const auto& vb = v[static_cast<std::size_t>(b)];
    // A point joined to neither rail floats: the meter shows nothing across it.
    if (!va || !vb) return {MeterReading::Volts, 0};
    // Two like lamps in series across the rails put 115 V on the net between them, so either lamp
    // reads 115 V. The absolute value makes the order of the probes irrelevant.
    return {MeterReading::Volts, std::lround(std::abs(*va - *vb))};
}

MeterReading Ohms_Between(const MeterNets& nets, int a, int b) {
    // Points in one net are joined without a load; solving would hold and feed the same node.
    if (a == b) return {MeterReading::Ohms, 0};
    std::vector<std::optional<double>> held(static_cast<std::size_t>(nets.count()));
    // Only b is held, so neither rail acts as a source. A coil of 1000 Ω beside a lamp of 600 Ω
    // gives 375 V for one ampere, hence 375 Ω.
    held[static_cast<std::size_t>(b)] = 0;
    // One ampere in at a: its potential above b is the resistance.
    std::vector<double> fed(static_cast<std::size_t>(nets.count()), 0);
    fed[static_cast<std::size_t>(a)] = 1;
    const auto v = Solve_Potentials(nets.count(), nets.loads(), held, fed);
    const auto& va = v[static_cast<std::size_t>(a)];
    if (!va) return {MeterReading::Open, 0};
    return {MeterReading::Ohms, std::lround(*va)};
}

} // namespace

bool Point_Exists(const Circuit& c, const MeterPoint& p) {
    switch (p.kind) {
    case MeterPoint::Terminal:
        return c.k_in_use(p.index) && (p.slot == 1 || p.slot == 3);
    case MeterPoint::Junction:
        return c.nd_in_use(p.index);
    case MeterPoint::LeftRail:
    case MeterPoint::RightRail:
        return true;
    default:
        return false;
    }
}

MeterReading Read_Meter(const SimEnv& w, MeterMode mode, const MeterPoint& a, const MeterPoint& b) {
    // Past this check net_of cannot give -1, which the helpers would use as an index.
    if (!Point_Exists(w.c, a) || !Point_Exists(w.c, b)) return {MeterReading::NoPoint, 0};
    // On a live circuit the ohmmeter would measure the supply, and suffer for it.
    if (mode == MeterMode::Continuity && w.running != 0 && !w.sim.session.power_off)
        return {MeterReading::Refused, 0};
    const MeterNets nets(w.c, w.sim.session.overrides);
    const int na = nets.net_of(a), nb = nets.net_of(b);
    return mode == MeterMode::Voltage ? Volts_Between(w, nets, na, nb) : Ohms_Between(nets, na, nb);
}

MeterReading Measure(const SimEnv& w, MeterMode mode, const MeterPoint& a, const MeterPoint& b) {
    const MeterReading first = Read_Meter(w, mode, a, b);
    // These two leave before the clock moves, so they cost neither run time nor a counted
    // measurement.
    if (first.kind == MeterReading::Refused || first.kind == MeterReading::NoPoint) return first;
    // The probes are held while the reading settles; the clock runs on meanwhile.
    Run_For(w, kMeasureSeconds);
    ++w.sim.session.measurements;
    // Read afresh, since contacts may have moved during those seconds; the first reading served
    // only to check that a measurement is possible.
    return Read_Meter(w, mode, a, b);
}

void Set_Power(const SimEnv& w, bool off) {
    RunSession& s = w.sim.session;
    // Repeating the present state adds no second Supply event to the record.
    if (s.power_off == off) return;
    s.power_off = off;
    if (s.recording) {
        // The switch comes first in the record, then what it did.
        s.record.observe(w, s.ticks, s.cycles);
        s.record.note(RunEvent::Supply, {}, s.ticks, s.cycles, off ? -1 : 0);
    }
    if (w.running != 0 && s.live) Update_Action(w);
}

std::string Reading_Text(const MeterReading& r, int lang) {
    const bool tr = lang == 1;
    switch (r.kind) {
    case MeterReading::Volts:
        return std::to_string(r.value) + " V";
    case MeterReading::Ohms:
        return std::to_string(r.value) + " Ω";
    case MeterReading::Open:
        return "OL";
    case MeterReading::Refused:
        return tr ? "Önce beslemeyi kapatın: direnç yalnızca enerjisiz devrede ölçülür."
                  : "Switch the supply off first: resistance is measured only on a dead circuit.";
    case MeterReading::NoPoint:
        break;
    }
    return tr ? "Ölçü ucu orada hiçbir şeye değmiyor." : "The probe touches nothing there.";
}

} // namespace veltro
