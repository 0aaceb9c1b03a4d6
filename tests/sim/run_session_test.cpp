// The run's clock, pause, single steps and speed change nothing but wall
// time: the same operator script gives the same states after every cycle,
// and the events recorded reproduce those states.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "app/document_commands.h"
#include "app/run_stop.h"
#include "sim/run_session.h"
#include "sim/simulation.h"
#include "support/bench_fixture.h"
#include "support/circuit_builder.h"

namespace veltro::test {
namespace {

// The operator's hand at one clock tick.
struct Act {
    long tick;
    int k, button;
    bool down;
};

enum class Mode { Plain, Paused, Mixed };

struct Outcome {
    RunStates first; // at Run
    std::vector<RunEvent> events;
    std::vector<RunStates> at_tick;     // after every tick, read from the circuit
    std::vector<std::size_t> events_by; // how many events were recorded by then
    std::vector<std::string> faults;
};

std::string Example(const std::string& file) {
    return std::string(VELTRO_EXAMPLES) + "/" + file;
}

// What the operator can press: contactors, push-buttons, jog buttons and
// limit switches, the ones shown.
std::vector<int> Operable(const Workbench& w) {
    std::vector<int> out;
    for (int i = 1; i <= w.c.k_top(); ++i) {
        if (!w.c.k_in_use(i) || !w.c.k.exists(i) || !w.c.k[i].Visible) continue;
        int t = w.c.k_info[static_cast<std::size_t>(i)].k_type;
        if (t == kContactor || (t >= kStartButton && t <= kBorderKey)) out.push_back(i);
    }
    return out;
}

std::vector<Act> Script(const std::vector<int>& parts, unsigned seed, long ticks) {
    std::mt19937 rng(seed);
    std::vector<Act> acts;
    std::vector<bool> down(parts.size());
    for (long t = 0; t < ticks; ++t) {
        // Now and then a hand, sometimes two at one tick.
        while (rng() % 7 == 0) {
            std::size_t p = rng() % parts.size();
            int button = rng() % 4 == 0 ? 2 : 1;
            acts.push_back({t, parts[p], button, !down[p]});
            down[p] = !down[p];
        }
    }
    return acts;
}

// Puts a circuit into a fresh window: a lesson opened, or one drawn.
using Open = std::function<void(Workbench&)>;

Open Lesson(const std::string& file) {
    return [file](Workbench& w) { ASSERT_FALSE(Load_Circuit_File(w, Example(file))); };
}

// Rungs of one to three push-buttons, limit switches or contacts of the
// circuit's coils before a contactor, time relay (1 to 3 s) or lamp, some
// with a contact in parallel to their first part: seal-ins, interlocks and
// delays in every mix.
Open Generated(unsigned seed) {
    return [seed](Workbench& w) {
        std::mt19937 rng(seed);
        auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
        CircuitBuilder b(w);
        const int rungs = 2 + pick(4);
        std::vector<std::string> coils;
        std::vector<int> loads;
        for (int r = 0; r < rungs; ++r) {
            const int kind = pick(5);
            const int type = kind < 2    ? kContactor
                             : kind == 2 ? kTimeDelayRelay
                             : kind == 3 ? kInverseTimeDelayRelay
                                         : kLamp;
            loads.push_back(type);
            coils.push_back(
                type == kLamp ? "" : (type == kContactor ? "K" : "T") + std::to_string(r + 1));
        }
        auto coil_name = [&] {
            std::vector<std::string> named;
            for (const std::string& c : coils)
                if (!c.empty()) named.push_back(c);
            return named.empty()
                       ? std::string()
                       : named[static_cast<std::size_t>(pick(static_cast<int>(named.size())))];
        };
        static const int kFront[] = {kStartButton, kStopButton, kJogButton,
                                     kBorderKey,   kOpenSwitch, kClosedSwitch};
        int buttons = 0;
        for (int r = 0; r < rungs; ++r) {
            const int top = 3 + 8 * r;
            const float row = static_cast<float>(top + 1);
            std::vector<int> parts;
            for (int c = 0, n = 1 + pick(3); c < n; ++c) {
                int type = kFront[pick(6)];
                std::string name = Is_Contact(type) ? coil_name() : "S" + std::to_string(++buttons);
                if (name.empty()) type = kStartButton, name = "S" + std::to_string(++buttons);
                parts.push_back(b.component(type, 6 + 6 * c, top, name));
            }
            const int load = loads[static_cast<std::size_t>(r)];
            parts.push_back(b.component(load, 6 + 6 * static_cast<int>(parts.size()), top,
                                        load == kLamp ? "H" + std::to_string(r + 1)
                                                      : coils[static_cast<std::size_t>(r)],
                                        std::to_string(1 + pick(3))));
            End at = b.leftRail();
            for (int k : parts) {
                b.connect(b.left(k), at);
                at = b.right(k);
            }
            b.connect(at, b.rightRail());
            if (pick(2) == 0 && !coils[static_cast<std::size_t>(r)].empty()) {
                // A seal-in contact of the rung's own coil round its first part.
                const int k =
                    b.component(kOpenSwitch, 6, top + 4, coils[static_cast<std::size_t>(r)]);
                b.wire(b.left(k), {{5, row + 4}}, b.onWire(5, row));
                b.wire(b.right(k), {{9, row + 4}}, b.onWire(9, row));
            }
        }
    };
}

Outcome Play(const Open& open, const std::vector<Act>& acts, long ticks, Mode mode, int speed,
             unsigned seed) {
    Started st;
    Workbench& w = st.w;
    open(w);
    Set_Run_Speed(w, speed);
    Button_Run(w);
    EXPECT_EQ(w.running, -1);
    std::mt19937 rng(seed);
    if (mode != Mode::Plain) Pause_Run(w);
    Outcome o;
    std::size_t a = 0;
    for (long t = 0; t < ticks && w.running; ++t) {
        for (; a < acts.size() && acts[a].tick == t; ++a) {
            if (acts[a].down)
                Run_Press(w, acts[a].k, acts[a].button);
            else
                Run_Release(w, acts[a].k, acts[a].button);
        }
        if (mode == Mode::Mixed && rng() % 5 == 0) {
            // Let the clock run a while, then stop it again.
            Resume_Run(w);
            Clock_Tick(w);
            Pause_Run(w);
        } else if (mode == Mode::Plain) {
            Clock_Tick(w);
        } else {
            EXPECT_TRUE(Step_Run(w));
        }
        RunStates now;
        Read_Run_States(w, now);
        o.at_tick.push_back(now);
        o.events_by.push_back(w.sim.session.record.events().size());
    }
    o.first = w.sim.session.record.first();
    o.events = w.sim.session.record.events();
    for (const auto& m : st.desk.messages)
        o.faults.push_back(m.text);
    return o;
}

// Plays one script plainly, paused and stepped, now and then resumed, and at
// every speed, and replays the plain run's events.
void Compare_Modes(const Open& open, unsigned seed, long ticks) {
    std::vector<Act> acts;
    {
        Started st;
        open(st.w);
        acts = Script(Operable(st.w), seed, ticks);
    }
    const Outcome plain = Play(open, acts, ticks, Mode::Plain, kNormalSpeed, seed);
    ASSERT_FALSE(plain.at_tick.empty()) << "the circuit did not run";

    // Applying the events tick by tick gives the states read from the circuit.
    RunStates replay = plain.first;
    std::size_t e = 0;
    for (std::size_t t = 0; t < plain.at_tick.size(); ++t) {
        for (; e < plain.events_by[t]; ++e)
            Apply_Event(plain.events[e], replay);
        replay.state.resize(plain.at_tick[t].state.size());
        replay.countdown.resize(plain.at_tick[t].countdown.size());
        const RunStates& now = plain.at_tick[t];
        ASSERT_EQ(replay.state, now.state) << "after tick " << t + 1;
        ASSERT_EQ(replay.countdown, now.countdown) << "after tick " << t + 1;
        ASSERT_EQ(replay.motor_slot, now.motor_slot) << "after tick " << t + 1;
        ASSERT_EQ(replay.turning, now.turning) << "after tick " << t + 1;
    }

    for (Mode mode : {Mode::Paused, Mode::Mixed}) {
        const Outcome o = Play(open, acts, ticks, mode, kNormalSpeed, seed);
        EXPECT_TRUE(o.events == plain.events) << "mode " << static_cast<int>(mode);
        EXPECT_TRUE(o.at_tick == plain.at_tick);
        EXPECT_EQ(o.faults, plain.faults);
    }
    for (int speed = 0; speed < static_cast<int>(kSpeedQuarters.size()); ++speed) {
        const Outcome o = Play(open, acts, ticks, Mode::Plain, speed, seed);
        EXPECT_TRUE(o.events == plain.events) << "speed " << speed;
    }
}

TEST(RunSession, PausedSteppedAndEverySpeedGiveThePlainRunsStatesAndEventsReproduceThem) {
    const char* const files[] = {"seal-in.trv",
                                 "jog-and-run.trv",
                                 "two-places.trv",
                                 "reversing-interlock.trv",
                                 "star-delta.trv",
                                 "on-delay-lamp.trv",
                                 "off-delay-lamp.trv",
                                 "motor-sequence.trv",
                                 "limit-switch.trv",
                                 "motor-direct-on-line.trv",
                                 "reversing-no-interlock-error.trv"};
    constexpr long kTicks = 260; // 26 s: every relay of the lessons runs out
    for (const char* file : files)
        for (unsigned seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(std::string(file) + " seed " + std::to_string(seed));
            Compare_Modes(Lesson(file), seed, kTicks);
        }
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("generated circuit " + std::to_string(seed));
        Compare_Modes(Generated(seed), seed, 120);
    }
}

TEST(RunSession, TheClockTicksTheRelaysAfterEveryTenthCycleAndEachSpeedSetsTheWallInterval) {
    Started st;
    Workbench& w = st.w;
    ASSERT_FALSE(Load_Circuit_File(w, Example("on-delay-lamp.trv")));
    Button_Run(w);
    ASSERT_TRUE(w.sim.session.live);
    const struct {
        int speed, interval_ms;
    } speeds[] = {{0, 400}, {1, 200}, {2, 100}, {3, 50}, {4, 25}, {9, 25}, {-1, 400}};
    for (const auto& s : speeds) {
        Set_Run_Speed(w, s.speed);
        EXPECT_EQ(Tick_Interval_Ms(w.sim.session), s.interval_ms) << s.speed;
    }
    // S1 starts the on-delay relay; its contacts count down only at every tenth tick.
    int s1 = 0;
    for (int i : Operable(w))
        if (w.c.Label1[i].Caption == "S1") s1 = i;
    ASSERT_NE(s1, 0);
    for (int t = 0; t < 3; ++t)
        Clock_Tick(w);
    Run_Press(w, s1, 2); // latched
    Run_Release(w, s1, 2);
    Run_For(w, 3);
    EXPECT_EQ(w.sim.session.ticks, 33);
    int counted = 0;
    for (const RunEvent& e : w.sim.session.record.events()) {
        if (e.kind != RunEvent::Countdown) continue;
        ++counted;
        EXPECT_EQ(e.tick % kCyclesPerRelayTick, 0) << "countdown at tick " << e.tick;
    }
    EXPECT_GE(counted, 3);

    // Paused, no run time passes; a step is one tick, and presses wait for it.
    Pause_Run(w);
    Run_For(w, 2);
    EXPECT_EQ(w.sim.session.ticks, 33);
    Run_Press(w, s1, 1);
    EXPECT_EQ(w.sim.session.waiting.size(), 1u);
    const long cycles = w.sim.session.cycles;
    EXPECT_TRUE(Step_Run(w));
    EXPECT_EQ(w.sim.session.ticks, 34);
    EXPECT_EQ(w.sim.session.cycles, cycles + 2)
        << "the press runs its cycle, then the tick its own";
    EXPECT_TRUE(w.sim.session.waiting.empty());
    Resume_Run(w);
    EXPECT_FALSE(Step_Run(w)) << "a step needs a paused run";

    // Stop ends the run: the clock stands and the record keeps what happened.
    Button_Run(w);
    EXPECT_FALSE(w.sim.session.live);
    Clock_Tick(w);
    EXPECT_EQ(w.sim.session.ticks, 34);
    const auto& events = w.sim.session.record.events();
    EXPECT_TRUE(std::any_of(events.begin(), events.end(),
                            [](const RunEvent& e) { return e.kind == RunEvent::Stopped; }));
}

} // namespace
} // namespace veltro::test
