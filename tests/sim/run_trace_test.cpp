// The run's film: a look read back at any run time is the state the live run
// had then, on generated ladders under random hands; the film stays within
// its bytes, dropping the oldest looks first.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "app/run_stop.h"
#include "model/look_hash.h"
#include "sim/run_session.h"
#include "sim/simulation.h"
#include "support/bench_fixture.h"
#include "support/circuit_builder.h"

namespace veltro::test {
namespace {

struct Ladder {
    std::vector<int> operable; // buttons and contactors
    std::vector<std::string> coils;
};

// Two to five rungs, each one to two contacts or push-buttons in series with
// a contactor, a time relay, an inverse time relay or a lamp; now and then a
// contact in parallel with the second one (a seal-in when it bears the
// rung's own coil). Contacts bear the names of any coil of the ladder.
Ladder Random_Ladder(CircuitBuilder& b, std::mt19937& rng) {
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    Ladder out;
    const int rungs = 2 + pick(4);
    std::vector<int> loads;
    std::vector<std::string> coils, load_names;
    for (int r = 0; r < rungs; ++r) {
        static const int kLoads[] = {kContactor, kTimeDelayRelay, kInverseTimeDelayRelay, kLamp};
        const int type = kLoads[pick(4)];
        const std::string name = (type == kLamp        ? "H"
                                  : type == kContactor ? "K"
                                                       : "T") +
                                 std::to_string(r + 1);
        const std::string time =
            type == kLamp || type == kContactor ? "0" : std::to_string(1 + pick(3));
        loads.push_back(b.component(type, 18, 4 + 8 * r, name, time));
        load_names.push_back(type == kLamp ? std::string() : name);
        if (type != kLamp) coils.push_back(name);
        if (type == kContactor) out.operable.push_back(loads.back());
    }
    for (int r = 0; r < rungs; ++r) {
        const int top = 4 + 8 * r;
        std::vector<int> row;
        for (int j = 0, n = 1 + pick(2); j < n; ++j) {
            static const int kParts[] = {kStartButton, kStopButton, kOpenSwitch, kClosedSwitch};
            const int type = coils.empty() ? kStartButton : kParts[pick(4)];
            const bool button = type == kStartButton || type == kStopButton;
            const std::string name =
                button ? "S" + std::to_string(r + 1) + std::to_string(j)
                       : coils[static_cast<std::size_t>(pick(static_cast<int>(coils.size())))];
            row.push_back(b.component(type, 5 + 6 * (2 - n + j), top, name));
            if (button) out.operable.push_back(row.back());
        }
        row.push_back(loads[static_cast<std::size_t>(r)]);
        b.connect(b.left(row[0]), b.leftRail());
        for (std::size_t i = 0; i + 1 < row.size(); ++i)
            b.connect(b.right(row[i]), b.left(row[i + 1]));
        b.connect(b.right(row.back()), b.rightRail());
        if (row.size() == 3 && !coils.empty() && pick(2) == 0) {
            std::string name = load_names[static_cast<std::size_t>(r)];
            if (name.empty() || pick(2) == 0)
                name = coils[static_cast<std::size_t>(pick(static_cast<int>(coils.size())))];
            const int parallel = b.component(kOpenSwitch, 11, top + 4, name);
            b.wire(b.left(parallel), {{9, static_cast<float>(top + 5)}},
                   b.onWire(9, static_cast<float>(top + 1)));
            b.wire(b.right(parallel), {{15, static_cast<float>(top + 5)}},
                   b.onWire(15, static_cast<float>(top + 1)));
        }
    }
    out.coils = coils;
    return out;
}

// A motor circuit (or none) whose slots follow coils of the ladder: any of
// those that no pair of closed slots turns into a fault that ends the run.
void Choose_Motor(MotorState& m, const Ladder& ladder, std::mt19937& rng) {
    static const int kTypes[] = {0, 1, 2, 4, 5, 6, 7, 9};
    m.motor_type = kTypes[rng() % std::size(kTypes)];
    if (ladder.coils.empty()) return;
    std::vector<std::size_t> slots;
    for (int s = 0; s < Motor_Slots_Of(m.motor_type); ++s)
        slots.push_back(static_cast<std::size_t>(s));
    // Star-delta faults on all three closed: the star or the delta only.
    if (m.motor_type == 4) slots = {0, 1 + rng() % 2};
    for (std::size_t s : slots)
        m.motor_k_label[s] = ladder.coils[rng() % ladder.coils.size()];
}

// What the drawing shows of a run: pictures, lit lamps, shown countdowns and
// the colour and width of every segment.
struct Shown {
    std::vector<int> picture;
    std::vector<bool> lit;
    std::vector<std::string> countdown;
    std::vector<std::pair<Rgb, int>> line;
    std::uint64_t motor = 0; // everything the motor panel draws its picture from
    friend bool operator==(const Shown&, const Shown&) = default;
};

Shown Shown_Now(const Workbench& w) {
    const Circuit& c = w.c;
    Shown s;
    for (int i = 1; i <= c.k_top(); ++i) {
        const ImageCtl* img = c.k.find(i);
        const ShapeCtl* disc = c.lamp.find(i);
        const LabelCtl* value = c.label2.find(i);
        s.picture.push_back(img ? img->Picture : -1);
        s.lit.push_back(disc && disc->Visible);
        s.countdown.push_back(value && value->Visible ? value->Caption : "");
    }
    for (int n = 1; n <= c.line_top(); ++n) {
        const LineCtl* line = c.l.find(n);
        s.line.push_back(line ? std::pair{line->BorderColor, line->BorderWidth}
                              : std::pair{Rgb{}, 0});
    }
    LookHash h;
    h.add(w.motor.motor_type);
    Add_Looks(h, w.motor.Line1);
    Add_Looks(h, w.motor.Line2);
    Add_Looks(h, w.motor.Line3);
    Add_Looks(h, w.motor.direnc);
    Add_Looks(h, w.motor.Shape2);
    Add_Looks(h, w.motor.Shape3);
    s.motor = h.value();
    return s;
}

enum class Motor { Maybe, None };

// A generated ladder, with a motor circuit now and then (or never), run for
// `ticks` under random hands, some given while paused; `at_tick` is called at
// every tick once the hands are done.
template <class F>
void Play_Ladder(Started& st, unsigned seed, long ticks, F at_tick, Motor motor = Motor::Maybe) {
    Workbench& w = st.w;
    std::mt19937 rng(seed);
    Ladder ladder;
    {
        CircuitBuilder b(w);
        ladder = Random_Ladder(b, rng);
    }
    if (motor == Motor::Maybe) Choose_Motor(w.motor, ladder, rng);
    Button_Run(w);
    ASSERT_EQ(w.running, -1) << (st.desk.messages.empty() ? "" : st.desk.messages.back().text);
    std::vector<bool> down(ladder.operable.size());
    for (long t = 0; t < ticks && w.running; ++t) {
        const bool paused = rng() % 6 == 0;
        if (paused) Pause_Run(w);
        while (!ladder.operable.empty() && rng() % 4 == 0) {
            const std::size_t p = rng() % ladder.operable.size();
            const int button = rng() % 4 == 0 ? 2 : 1;
            if (!down[p])
                Run_Press(w, ladder.operable[p], button);
            else
                Run_Release(w, ladder.operable[p], button);
            down[p] = !down[p];
        }
        if (paused) Resume_Run(w);
        ASSERT_EQ(w.sim.session.ticks, t);
        at_tick(t);
        Clock_Tick(w);
    }
    ASSERT_EQ(w.running, -1);
}

TEST(RunReplay, AnyMomentShowsTheDrawingAsTheLiveRunShowedItAndThePresentComesBack) {
    int turned = 0; // runs whose motor turned at some moment
    for (unsigned seed = 1; seed <= 16; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Started st;
        Workbench& w = st.w;
        constexpr long kTicks = 150;
        std::vector<Shown> live;
        ASSERT_NO_FATAL_FAILURE(
            Play_Ladder(st, seed, kTicks, [&](long) { live.push_back(Shown_Now(w)); }));
        ASSERT_EQ(live.size(), static_cast<std::size_t>(kTicks));
        const RunTrace& film = w.sim.session.record.trace();
        RunStates look;
        for (std::size_t n = 0; n < film.size() && !look.turning; ++n)
            film.read(n, look);
        turned += look.turning ? 1 : 0;
        std::mt19937 rng(seed);
        // Paused, and after Stop: the drawing at rest is the present then.
        Pause_Run(w);
        for (bool stopped : {false, true}) {
            if (stopped) Button_Run(w);
            const Shown present = Shown_Now(w);
            for (int n = 0; n < 40; ++n) {
                const long t = static_cast<long>(rng() % kTicks);
                ASSERT_TRUE(Show_Recorded(w, t));
                ASSERT_TRUE(Shown_Now(w) == live[static_cast<std::size_t>(t)])
                    << "at tick " << t << (stopped ? " after Stop" : " paused");
            }
            Show_Present(w);
            ASSERT_TRUE(Shown_Now(w) == present) << (stopped ? "after Stop" : "paused");
        }
    }
    EXPECT_GE(turned, 4);
}

TEST(RunReplay, APressOrStepReturnsToThePresentBeforeItActs) {
    Started st;
    Workbench& w = st.w;
    std::vector<Shown> live;
    ASSERT_NO_FATAL_FAILURE(Play_Ladder(st, 3, 60, [&](long) { live.push_back(Shown_Now(w)); }));
    Pause_Run(w);
    ASSERT_TRUE(Show_Recorded(w, 5));
    EXPECT_TRUE(Step_Run(w));
    EXPECT_FALSE(w.sim.session.replay.shown);
    // The step ran on the present: the film's newest look is what shows.
    const RunTrace& film = w.sim.session.record.trace();
    ASSERT_TRUE(Show_Recorded(w, w.sim.session.ticks));
    const Shown replayed = Shown_Now(w);
    Show_Present(w);
    EXPECT_TRUE(Shown_Now(w) == replayed);
    EXPECT_EQ(film.tick(film.size() - 1), 61);
    // Before the first look there is nothing to show: the present stays.
    EXPECT_FALSE(Show_Recorded(w, -1));
    EXPECT_FALSE(w.sim.session.replay.shown);
}

TEST(RunTrace, TheLookAtAnyRunTimeIsTheStateTheLiveRunHadThen) {
    for (unsigned seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Started st;
        Workbench& w = st.w;
        constexpr long kTicks = 200;
        std::vector<RunStates> live(kTicks);
        ASSERT_NO_FATAL_FAILURE(Play_Ladder(
            st, seed, kTicks,
            [&](long t) { Read_Run_States(w, live[static_cast<std::size_t>(t)]); }, Motor::None));
        // The film is the same before and after Stop: the reset is not in it.
        for (bool stopped : {false, true}) {
            if (stopped) Button_Run(w);
            const RunTrace& trace = w.sim.session.record.trace();
            RunStates shown;
            for (long t = 0; t < kTicks; ++t) {
                const std::size_t at = trace.at_tick(t);
                ASSERT_NE(at, RunTrace::npos) << t;
                trace.read(at, shown);
                const RunStates& then = live[static_cast<std::size_t>(t)];
                ASSERT_EQ(shown.state, then.state) << "at tick " << t << " stopped " << stopped;
                ASSERT_EQ(shown.countdown, then.countdown) << "at tick " << t;
                ASSERT_EQ(shown.way, then.way) << "at tick " << t;
                ASSERT_EQ(shown.motor_slot, then.motor_slot) << "at tick " << t;
            }
        }
    }
}

RunStates Random_States(std::mt19937& rng) {
    RunStates s;
    const std::size_t n = 1 + rng() % 12;
    s.state.resize(n);
    s.countdown.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        s.state[i] = rng() % 2 ? -1 : 0;
        if (rng() % 3 == 0) s.countdown[i] = std::to_string(rng() % 30);
    }
    s.way.resize(rng() % 20);
    for (auto& v : s.way)
        v = rng() % 2 ? -1 : 0;
    s.motor_slot = {rng() % 2 ? -1 : 0, 0, rng() % 2 ? -1 : 0};
    s.turning = rng() % 2 != 0;
    if (rng() % 2) {
        s.motor.still = std::string(1 + rng() % 3, static_cast<char>('a' + rng() % 3));
        s.motor.rotor_left = static_cast<float>(rng() % 1000) / 7;
        s.motor.rotor_top = static_cast<float>(rng() % 1000) / 3;
    }
    return s;
}

TEST(RunTrace, StaysWithinItsBytesKeepingTheNewestLooksAsTheyWereAdded) {
    for (std::size_t bound : {std::size_t{1}, std::size_t{600}, std::size_t{20000}}) {
        SCOPED_TRACE("bound " + std::to_string(bound));
        RunTrace trace(bound);
        std::mt19937 rng(static_cast<unsigned>(bound));
        std::vector<RunStates> added;
        for (long n = 0; n < 3000; ++n) {
            // Runs of equal looks share their bytes.
            if (added.empty() || rng() % 4 == 0)
                added.push_back(Random_States(rng));
            else
                added.push_back(added.back());
            trace.add(added.back(), n / 3, n, n % 3 != 0);
            ASSERT_TRUE(trace.bytes() <= bound || trace.size() == 1) << n;
            ASSERT_GE(trace.size(), 1u);
        }
        ASSERT_EQ(trace.dropped() + trace.size(), added.size());
        RunStates back;
        for (std::size_t i = 0; i < trace.size(); ++i) {
            trace.read(i, back);
            const std::size_t n = trace.dropped() + i;
            ASSERT_TRUE(back == added[n]) << n;
            EXPECT_EQ(trace.cycle(i), static_cast<long>(n));
            EXPECT_EQ(trace.cycle_end(i), n % 3 != 0);
        }
        // A time before the oldest look kept has none; the last one at or before.
        EXPECT_EQ(trace.at_tick(trace.tick(0) - 1), RunTrace::npos);
        EXPECT_EQ(trace.at_tick(999), trace.size() - 1);
        if (trace.tick(0) <= 900) {
            EXPECT_EQ(trace.cycle(trace.at_tick(900)), 2702);
        }
    }
}

} // namespace
} // namespace veltro::test
