#include "sim/run_record.h"

#include <utility>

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

bool Turning(const SimEnv& w) {
    // The end of the run puts the motor at rest: the look taken as Stop is
    // pressed, before the reset, still shows it as it was.
    const bool run = w.running != 0 || w.sim.session.live;
    return run && w.motor.motor_type > 0 && w.motor.motor_step < kMotorAtRest;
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
    out.way = w.sim.session.ways_on;
    out.motor_slot = w.motor.motor_k_state;
    out.turning = Turning(w);
    Read_Motor_Look(w.motor, out.motor);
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
    case RunEvent::Way:
        if (at >= s.way.size()) s.way.resize(at + 1, 0);
        s.way[at] = static_cast<std::int8_t>(e.to);
        break;
    default:
        break;
    }
}

void RunRecord::start(const SimEnv& w) {
    events_.clear();
    dropped_ = 0;
    way_lines_.clear();
    Read_Run_States(w, first_);
    last_ = first_;
    started_ = filming_ = true;
    trace_.clear();
    trace_.add(first_, 0, 0, false);
    ++run_;
}

void RunRecord::keep_ways(const SimEnv& w) {
    const CompilerState& cs = w.comp;
    const int last = std::min(cs.way_count, static_cast<int>(cs.way.size()) - 1);
    way_lines_.assign(static_cast<std::size_t>(std::max(last, 0)) + 1, {});
    for (int i = 1; i <= last; ++i) {
        const Way& way = cs.way[static_cast<std::size_t>(i)];
        const int n = std::min<int>(way.line_count, static_cast<int>(way.line.size()));
        way_lines_[static_cast<std::size_t>(i)].assign(way.line.begin(), way.line.begin() + n);
    }
}

void RunRecord::bound_events() {
    if (events_.size() <= kEventBound) return;
    // The oldest quarter goes; the first states move on past it.
    const std::size_t n = events_.size() / 4;
    for (std::size_t i = 0; i < n; ++i)
        Apply_Event(events_[i], first_);
    events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(n));
    dropped_ += n;
}

void RunRecord::note(RunEvent::Kind kind, const std::string& text, long tick, long cycle, int to) {
    if (!started_) return;
    RunEvent e;
    e.kind = kind;
    e.to = to;
    e.text = text;
    e.tick = tick;
    e.cycle = cycle;
    events_.push_back(std::move(e));
    if (kind == RunEvent::Stopped) filming_ = false;
    bound_events();
}

void RunRecord::observe(const SimEnv& w, long tick, long cycle, bool cycle_end) {
    if (!started_) return;
    // A cycle moves no countdown.
    const bool countdowns = !cycle_end;
    const std::size_t before = events_.size();
    // Changes are few; the look runs every cycle, so it updates the last
    // states in place and tells only what differs.
    const Circuit& c = w.c;
    const std::size_t n = static_cast<std::size_t>(c.k_top()) + 1;
    if (last_.state.size() < n) {
        last_.state.resize(n, 0);
        last_.countdown.resize(n);
    }
    changed_.clear();
    for (std::size_t i = 1; i < last_.state.size(); ++i) {
        const int k = static_cast<int>(i);
        const bool used = c.k_in_use(k);
        const auto state = static_cast<std::int8_t>(used ? c.k_info[i].state : 0);
        if (state != last_.state[i]) {
            last_.state[i] = state;
            changed_.push_back({Rank(used ? c.k_info[i].k_type : 0), k, false});
        }
        if (!countdowns) continue;
        const LabelCtl* value = used && Is_Contact(c.k_info[i].k_type) ? c.label2.find(k) : nullptr;
        static const std::string kNone;
        const std::string& now = value && value->Visible ? value->Caption : kNone;
        if (now != last_.countdown[i]) {
            last_.countdown[i] = now;
            changed_.push_back({Rank(used ? c.k_info[i].k_type : 0), k, true});
        }
    }
    auto add = [&](RunEvent::Kind kind, int k, int to, const std::string& text) {
        events_.push_back(RunEvent{kind, tick, cycle, k, to, text});
    };
    // In index order within each rank: four passes over the few changes.
    for (int rank = 0; rank <= 3 && !changed_.empty(); ++rank)
        for (const Change& ch : changed_) {
            if (ch.rank != rank) continue;
            const auto i = static_cast<std::size_t>(ch.k);
            if (ch.countdown)
                add(RunEvent::Countdown, ch.k, 0, last_.countdown[i]);
            else
                events_.push_back(RunEvent{RunEvent::State, tick, cycle, ch.k, last_.state[i], {}});
        }
    const std::vector<std::int8_t>& ways = w.sim.session.ways_on;
    if (last_.way.size() < ways.size()) last_.way.resize(ways.size(), 0);
    for (std::size_t i = 1; i < last_.way.size(); ++i) {
        const std::int8_t on = i < ways.size() ? ways[i] : 0;
        if (on == last_.way[i]) continue;
        last_.way[i] = on;
        add(RunEvent::Way, static_cast<int>(i), on, {});
    }
    for (std::size_t m = 0; m < 3; ++m)
        if (w.motor.motor_k_state[m] != last_.motor_slot[m]) {
            last_.motor_slot[m] = w.motor.motor_k_state[m];
            add(RunEvent::MotorSlot, static_cast<int>(m), last_.motor_slot[m],
                w.motor.motor_k_label[m]);
        }
    const bool turning = Turning(w);
    if (turning != last_.turning) {
        last_.turning = turning;
        add(RunEvent::Motor, 0, turning ? -1 : 0, {});
    }
    // The rotor may move with no change told: a hand on a contactor turns it too.
    Read_Motor_Look(w.motor, motor_look_);
    const bool motor_moved = !(motor_look_ == last_.motor);
    if (motor_moved) std::swap(motor_look_, last_.motor);
    // A look between cycles that changed nothing adds nothing to the film.
    if (filming_ && (cycle_end || motor_moved || events_.size() != before))
        trace_.add(last_, tick, cycle, cycle_end);
    bound_events();
}

} // namespace veltro
