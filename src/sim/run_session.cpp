/*
 * Carries one run through its life: Prepare_Run before the compile, Begin_Run after it succeeds,
 * Clock_Tick for each step of time and End_Run to clear up. All of them work on the one session in
 * `w.sim`, whose `live`, `paused` and `recording` flags decide what a call may do. Presses are
 * played at once or wait in a list while the run is paused. The Note functions pass changes to the
 * record, stamped with the session's ticks and cycles.
 */
#include "sim/run_session.h"

#include "model/coil_links.h"
#include "motor/motor_animation.h"
#include "sim/sim_common.h"
#include "sim/sim_env.h"
#include "sim/simulation.h"

namespace veltro {

namespace {

void Reset_Components(Circuit& c) {
    for (int i = 1; i <= c.k_top(); ++i) {
        if (!c.k_in_use(i)) continue;
        KInfo& k = c.k_info[static_cast<std::size_t>(i)];
        // Besides the state, the nets and the earlier `was_on` go to 0, so nothing of this run
        // carries into the next.
        k.net_a = k.net_b = k.state = k.was_on = 0;
        if (ImageCtl* img = c.k.find(i)) img->Picture = k.k_type;
        if (k.k_type == kLamp) {
            if (ShapeCtl* disc = c.lamp.find(i)) disc->Visible = false;
        }
    }
    Rest_Countdowns(c);
}

void Clear_Nets_And_Ways(const SimEnv& w) {
    CompilerState& cs = w.comp;
    // Every list, not only those below net_count: a short circuit ends the
    // numbering while the net it was filling is not yet counted.
    for (NetList& net : cs.net_k)
        net.comp_count = 0;
    cs.net_count = 0;
    Circuit& c = w.c;
    for (int s = 1; s <= c.line_top(); ++s) {
        if (!c.line_in_use(s)) continue;
        if (LineCtl* line = c.l.find(s)) {
            line->BorderColor = colors::kBlack;
            line->BorderWidth = 1;
        }
        cs.line_net[static_cast<std::size_t>(s)] = 0;
    }
    Reset_Components(c);
    // way_count still bounds this loop, so it is zeroed only afterwards. The loop includes slot
    // way_count itself, and kLastWaySlot keeps the index inside the array.
    for (int wi = 0; wi <= cs.way_count && wi <= kLastWaySlot; ++wi) {
        cs.way[static_cast<std::size_t>(wi)].comp_count = 0;
        cs.way[static_cast<std::size_t>(wi)].line_count = 0;
    }
    cs.way_count = 0;
    cs.free_way.clear();
    w.sim.session.ways_on.clear();
}

void Play_Press(const SimEnv& w, const RunSession::Press& p) {
    if (p.down)
        Run_k_MouseDown(w, p.k, p.button);
    else
        Run_k_MouseUp(w, p.k, p.button);
    // Looks at once, so the effect of the press is recorded between cycles and countdown changes
    // are seen too.
    Note_Change(w);
}

void Take_Press(const SimEnv& w, const RunSession::Press& p) {
    // The press acts on the present, so a recorded moment leaves the drawing first, even if the
    // press is then ignored or put in the waiting list.
    Show_Present(w);
    RunSession& s = w.sim.session;
    if (w.running == 0) return;
    if (s.live && s.paused) {
        s.waiting.push_back(p);
        return;
    }
    Play_Press(w, p);
}

} // namespace

void Rest_Countdowns(Circuit& c) {
    // Every contact bearing a time relay's name counts down from the relay's
    // full time again.
    const CoilLinks links(c);
    for (const CoilLinks::Coil& coil : links.coils()) {
        if (!Is_Relay(c.k_info[static_cast<std::size_t>(coil.coil)].k_type) ||
            !c.label2.exists(coil.coil))
            continue;
        for (int j : coil.contacts)
            if (LabelCtl* count = c.label2.find(j)) count->Caption = c.label2[coil.coil].Caption;
    }
}

// Puts the session at time zero with nothing live; `speed` is left alone and so carries over. The
// overrides must be set before the code below that reads the lost phase and the set times from
// them.
void Prepare_Run(const SimEnv& w) {
    Show_Present(w);
    RunSession& s = w.sim.session;
    s.live = s.paused = false;
    s.ticks = s.cycles = 0;
    s.measurements = 0;
    s.power_off = false;
    s.waiting.clear();
    s.ways_on.clear();
    s.overrides = Overrides_For(w.c, w.c.hidden_faults);
    w.sim.diagnosis = {};
    w.motor.lost_phase = s.overrides.lost_phase;
    // The record takes its first states before the countdowns are reset below. A visible contact
    // label that changes there is told as a change at the next look that reads countdowns.
    s.record.start(w);
    s.recording = true;
    Circuit& c = w.c;
    // A file may hold any countdown in a contact's label.
    Rest_Countdowns(c);
    const CoilLinks links(c);
    // A lesson's faulty time relay counts from the time it really runs.
    for (const auto& [relay, time] : s.overrides.set_times)
        for (int j : links.contacts(relay))
            if (LabelCtl* count = c.label2.find(j)) count->Caption = time;
    for (int i = 1; i <= c.k_top(); ++i)
        if (c.k_in_use(i) && c.k_info[static_cast<std::size_t>(i)].k_type == kContactor)
            c.k_info[static_cast<std::size_t>(i)].forced = 0;
    // A motor slot with no label, or with a label that names no relay, keeps its old relay_x. For
    // the others a time set by the overrides wins over the relay's own text.
    for (std::size_t m = 0; m < 3; ++m) {
        const std::string& slot = w.motor.motor_k_label[m];
        if (const int relay = slot.empty() ? 0 : links.relay_named(slot))
            w.motor.relay_x[m] =
                sim::Slot_Time(s.overrides.set_times.count(relay) ? s.overrides.set_times.at(relay)
                                                                  : sim::Value_Text(c, relay));
    }
}

void Begin_Run(const SimEnv& w) {
    w.sim.session.live = true;
    // The way segments come from the compile, so they can be kept only now. `live` is set before
    // the look because the test for a turning motor reads it.
    w.sim.session.record.keep_ways(w);
    Note_Change(w);
}

void End_Run(const SimEnv& w) {
    Show_Present(w);
    RunSession& s = w.sim.session;
    // The last states are looked at before Stopped is noted, since that note ends the filming. The
    // film thus closes on the run itself and not on its reset.
    if (s.recording) {
        s.record.observe(w, s.ticks, s.cycles);
        s.record.note(RunEvent::Stopped, {}, s.ticks, s.cycles);
    }
    s.live = s.paused = false;
    s.waiting.clear();
    s.overrides = {};
    w.motor.lost_phase = 0;
    Clear_Nets_And_Ways(w);
    w.motor.motor_k_state.fill(0);
    Update_Motor(w.motor_env);
    // This look records the reset as changes after Stopped, with the same tick and cycle.
    // Recording has to stay on until it is done.
    if (s.recording) s.record.observe(w, s.ticks, s.cycles);
    s.recording = false;
}

void Clock_Tick(const SimEnv& w) {
    RunSession& s = w.sim.session;
    if (!s.live || w.running == 0) return;
    Show_Present(w);
    // Counted before the cycle, so the first cycle of a run is stamped tick 1.
    ++s.ticks;
    Update_Action(w);
    // `running` is tested again because the cycle just run may have ended the run. With ten cycles
    // to a relay tick, the timers move at ticks 10, 20 and so on.
    if (w.running != 0 && s.ticks % kCyclesPerRelayTick == 0) Update_Timer(w);
}

void Run_For(const SimEnv& w, long seconds) {
    RunSession& s = w.sim.session;
    // Three seconds make 30 ticks. The flags are tested before each one, so a run that ends or is
    // paused on the way stops the loop.
    for (long n = seconds * kCyclesPerRelayTick; n > 0 && s.live && !s.paused; --n)
        Clock_Tick(w);
}

void Pause_Run(const SimEnv& w) {
    RunSession& s = w.sim.session;
    if (s.live) s.paused = true;
}

void Resume_Run(const SimEnv& w) {
    RunSession& s = w.sim.session;
    if (!s.paused) return;
    // What was pressed while paused happens now, before the clock goes on.
    std::vector<RunSession::Press> waiting;
    // The list is emptied before anything is played, so the loop walks its own copy. If one press
    // ends the run, those after it are dropped.
    waiting.swap(s.waiting);
    s.paused = false;
    for (const RunSession::Press& p : waiting)
        if (s.live) Play_Press(w, p);
}

bool Step_Run(const SimEnv& w) {
    RunSession& s = w.sim.session;
    if (!s.live || !s.paused) return false;
    std::vector<RunSession::Press> waiting;
    waiting.swap(s.waiting);
    for (const RunSession::Press& p : waiting)
        if (s.live) Play_Press(w, p);
    // `paused` stays set, so one call gives one tick. If a waiting press ended the run, Clock_Tick
    // returns at once and the step still reports true.
    Clock_Tick(w);
    return true;
}

void Set_Run_Speed(const SimEnv& w, int speed) {
    // An index outside the table goes to its nearest end: -1 gives the slowest speed, 9 the
    // fastest. Tick_Interval_Ms indexes the table with it unchecked.
    w.sim.session.speed = std::clamp(speed, 0, static_cast<int>(kSpeedQuarters.size()) - 1);
}

int Tick_Interval_Ms(const RunSession& s) {
    // The table holds quarters, hence the 4: index 0 gives 400 ms, index 2 gives 100 ms and index
    // 4 gives 25 ms. Each entry divides 400 exactly.
    return kCycleMs * 4 / kSpeedQuarters[static_cast<std::size_t>(s.speed)];
}

void Run_Press(const SimEnv& w, int k, int button) {
    Take_Press(w, {k, button, true});
}

void Run_Release(const SimEnv& w, int k, int button) {
    Take_Press(w, {k, button, false});
}

void Note_Cycle(const SimEnv& w) {
    RunSession& s = w.sim.session;
    // Cycles count even when nothing is recorded, and the count goes up first so that the look
    // carries the number of the cycle just ended.
    ++s.cycles;
    if (s.recording) s.record.observe(w, s.ticks, s.cycles, true);
}

void Note_Change(const SimEnv& w) {
    RunSession& s = w.sim.session;
    if (s.recording) s.record.observe(w, s.ticks, s.cycles);
}

void Note_Fault(const SimEnv& w, const std::string& text) {
    RunSession& s = w.sim.session;
    if (!s.recording) return;
    // The look comes first, so the changes that led to the fault stand before it in the record.
    s.record.observe(w, s.ticks, s.cycles);
    s.record.note(RunEvent::Fault, text, s.ticks, s.cycles);
}

} // namespace veltro
