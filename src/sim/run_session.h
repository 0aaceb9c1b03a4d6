#pragma once
// One run, from Run to Stop: preparing its state, its clock, pause, single
// steps and speed, the record of what happened, the end that clears it, and
// the overrides laid over it. The window drives the clock from one timer,
// veltro-check without any; both see the same states after every cycle.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "sim/run_overrides.h"
#include "sim/run_record.h"
#include "sim/run_replay.h"

namespace veltro {

struct SimEnv;
class Circuit;

// The clock: a cycle per 100 ms of run time, a relay tick after every tenth.
inline constexpr int kCycleMs = 100;
inline constexpr int kCyclesPerRelayTick = 10;

// The speeds of the clock in quarters of real time: 1/4x, 1/2x, 1x, 2x, 4x.
inline constexpr std::array<int, 5> kSpeedQuarters{1, 2, 4, 8, 16};
inline constexpr int kNormalSpeed = 2;

struct RunSession {
    bool live = false;        // the clock may tick: from a successful compile to the end
    bool recording = false;   // from Run to the end of the run
    bool paused = false;      // the clock stands; Step ticks it once
    int speed = kNormalSpeed; // index into kSpeedQuarters; kept from run to run
    long ticks = 0;           // run time in clock ticks
    long cycles = 0;          // cycles run, the operator's included
    int measurements = 0;     // meter readings taken in this run
    bool power_off = false;   // the supply is switched off for measuring

    // Presses and releases taken while paused, played at the next step.
    struct Press {
        int k = 0, button = 1;
        bool down = true;
    };
    std::vector<Press> waiting;

    // Per way slot: -1 when the way conducted in the last cycle.
    std::vector<std::int8_t> ways_on;

    RunOverrides overrides;
    RunRecord record;
    RunReplay replay; // a recorded moment shown on the drawing
};

// Before the compile: a run starts with no coil held by hand and every
// countdown of a time relay at its full time.
void Prepare_Run(const SimEnv& w);
// After a successful compile: the clock may tick from run time 0.
void Begin_Run(const SimEnv& w);
// Clears every trace of the run (the nets, ways, states, pictures, colours,
// countdowns and motor slots); the record keeps what happened.
void End_Run(const SimEnv& w);

// One tick of the clock: a cycle, and after every tenth a relay tick.
void Clock_Tick(const SimEnv& w);
// `seconds` of run time, tick by tick, until the run ends; nothing while paused.
void Run_For(const SimEnv& w, long seconds);

void Pause_Run(const SimEnv& w);
void Resume_Run(const SimEnv& w);
// While paused: the waiting presses, then one tick. False when not paused.
bool Step_Run(const SimEnv& w);
void Set_Run_Speed(const SimEnv& w, int speed);
// Wall-clock milliseconds between two ticks at the session's speed.
int Tick_Interval_Ms(const RunSession& s);

// The operator's press and release on component k; while paused they wait.
void Run_Press(const SimEnv& w, int k, int button);
void Run_Release(const SimEnv& w, int k, int button);

// Called at the end of every cycle and relay tick: counts and records.
void Note_Cycle(const SimEnv& w);
void Note_Change(const SimEnv& w);
// A fault message that ends the run.
void Note_Fault(const SimEnv& w, const std::string& text);

// Every contact bearing a time relay's name shows the relay's full time.
void Rest_Countdowns(Circuit& c);

} // namespace veltro
