#pragma once
// What a run did, as data: the states when it began and every change since,
// each stamped with its run time and cycle. The log, the checker's events and
// later a timing diagram or a replay read this; none of them simulates.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace veltro {

struct SimEnv;

// The run state that the record follows.
struct RunStates {
    std::vector<std::int8_t> state;     // per component index: its state, 0 when not in use
    std::vector<std::string> countdown; // per component index: a shown relay countdown, else ""
    std::array<int, 3> motor_slot{};    // motor_k_state
    bool turning = false;               // the motor turns (or runs down)

    friend bool operator==(const RunStates&, const RunStates&) = default;
};

struct RunEvent {
    enum Kind {
        State,     // component `k` took state `to`
        Countdown, // the countdown of contact `k` shows `text`
        MotorSlot, // motor slot `k` took state `to`; `text` is its coil's name
        Motor,     // the motor started turning (`to` -1) or came to rest (0)
        Fault,     // a fault message `text` ended the run
        Stopped,   // the run was stopped; what follows is its reset
    };
    Kind kind = State;
    long tick = 0;  // run time in clock ticks of 0.1 s
    long cycle = 0; // cycles run so far, the operator's included
    int k = 0;
    int to = 0;
    std::string text;

    friend bool operator==(const RunEvent&, const RunEvent&) = default;
};

class RunRecord {
  public:
    // Starts a new record from the states as they are.
    void start(const SimEnv& w);
    // Records every change since the last look, stamped `tick` and `cycle`:
    // operated components first, then coils, contacts and lamps, then the
    // motor. Countdowns change only at relay ticks and at the run's ends, so
    // a cycle's look may leave them out.
    void observe(const SimEnv& w, long tick, long cycle, bool countdowns = true);
    void note(RunEvent::Kind kind, const std::string& text, long tick, long cycle);

    bool started() const { return started_; }
    // Counts the starts: a reader tells a new run's record from the last.
    unsigned run() const { return run_; }
    const std::vector<RunEvent>& events() const { return events_; }
    const RunStates& first() const { return first_; }
    const RunStates& last() const { return last_; }

  private:
    bool started_ = false;
    unsigned run_ = 0;
    RunStates first_, last_;
    std::vector<RunEvent> events_;
    struct Change {
        int rank, k;
        bool countdown;
    };
    std::vector<Change> changed_;
};

// The run state of the circuit now, into `out` (reusing its storage).
void Read_Run_States(const SimEnv& w, RunStates& out);
// Applies one event to states.
void Apply_Event(const RunEvent& e, RunStates& s);

} // namespace veltro
