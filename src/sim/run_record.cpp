#include "sim/run_record.h"

#include "sim/sim_common.h"
#include "sim/sim_env.h"

namespace veltro {

namespace {

// A motor picture steps towards rest after its drive stops; at this step it is still.
constexpr int kMotorAtRest = 40;

// The order in which the changes of one look are told: the operator's hand
// first, then what it causes.
int Rank(int type) {
    if (type >= kStartButton && type <= kBorderKey) return 0;
    if (Is_Coil(type)) return 1;
    if (Is_Contact(type)) return 2;
    return 3;
}

} // namespace

void Read_Run_States(const SimEnv& w, RunStates& out) {
    const Circuit& c = w.c;
    const std::size_t n = static_cast<std::size_t>(c.k_top()) + 1;
    out.state.assign(n, 0);
    out.countdown.resize(n);
    for (int i = 1; i <= c.k_top(); ++i) {
        std::string& count = out.countdown[static_cast<std::size_t>(i)];
        if (!c.k_in_use(i)) {
            count.clear();
            continue;
        }
        out.state[static_cast<std::size_t>(i)] = static_cast<std::int8_t>(c.k_info[i].state);
        const LabelCtl* value = c.label2.find(i);
        if (Is_Contact(c.k_info[i].k_type) && value && value->Visible) {
            if (count != value->Caption) count = value->Caption;
        } else {
            count.clear();
        }
    }
    out.motor_slot = w.motor.motor_k_state;
    // Leaving run mode puts the motor at rest.
    out.turning = w.running != 0 && w.motor.motor_type > 0 && w.motor.motor_step < kMotorAtRest;
}

void Apply_Event(const RunEvent& e, RunStates& s) {
    const auto at = static_cast<std::size_t>(e.k);
    switch (e.kind) {
    case RunEvent::State:
        if (at >= s.state.size()) s.state.resize(at + 1, 0);
        s.state[at] = static_cast<std::int8_t>(e.to);
        break;
    case RunEvent::Countdown:
        if (at >= s.countdown.size()) s.countdown.resize(at + 1);
        s.countdown[at] = e.text;
        break;
    case RunEvent::MotorSlot:
        if (at < 3) s.motor_slot[at] = e.to;
        break;
    case RunEvent::Motor:
        s.turning = e.to != 0;
        break;
    default:
        break;
    }
}

void RunRecord::start(const SimEnv& w) {
    events_.clear();
    Read_Run_States(w, first_);
    last_ = first_;
    started_ = true;
    ++run_;
}

void RunRecord::note(RunEvent::Kind kind, const std::string& text, long tick, long cycle) {
    if (!started_) return;
    RunEvent e;
    e.kind = kind;
    e.text = text;
    e.tick = tick;
    e.cycle = cycle;
    events_.push_back(std::move(e));
}

void RunRecord::observe(const SimEnv& w, long tick, long cycle) {
    if (!started_) return;
    Read_Run_States(w, now_);
    const std::size_t n = std::max(now_.state.size(), last_.state.size());
    now_.state.resize(n, 0);
    now_.countdown.resize(n);
    last_.state.resize(n, 0);
    last_.countdown.resize(n);
    const Circuit& c = w.c;
    auto add = [&](RunEvent::Kind kind, int k, int to, const std::string& text) {
        events_.push_back(RunEvent{kind, tick, cycle, k, to, text});
    };
    for (int rank = 0; rank <= 3; ++rank) {
        for (std::size_t i = 1; i < n; ++i) {
            const bool changed = now_.state[i] != last_.state[i];
            const bool counted = now_.countdown[i] != last_.countdown[i];
            if (!changed && !counted) continue;
            const int type = c.k_in_use(static_cast<int>(i)) ? c.k_info[i].k_type : 0;
            if (Rank(type) != rank) continue;
            if (changed) add(RunEvent::State, static_cast<int>(i), now_.state[i], {});
            if (counted) add(RunEvent::Countdown, static_cast<int>(i), 0, now_.countdown[i]);
        }
    }
    for (std::size_t m = 0; m < 3; ++m)
        if (now_.motor_slot[m] != last_.motor_slot[m])
            add(RunEvent::MotorSlot, static_cast<int>(m), now_.motor_slot[m],
                w.motor.motor_k_label[m]);
    if (now_.turning != last_.turning) add(RunEvent::Motor, 0, now_.turning ? -1 : 0, {});
    std::swap(last_, now_);
}

} // namespace veltro
