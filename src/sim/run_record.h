#pragma once
// What a run did, as data: the states when it began and every change since,
// each stamped with its run time and cycle. The log, the checker's events and
// later a timing diagram or a replay read this; none of them simulates.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "sim/run_trace.h"

namespace veltro {

struct SimEnv;

class RunRecord {
  public:
    // The changes kept; older ones are dropped, a quarter at a time.
    static constexpr std::size_t kEventBound = std::size_t{1} << 18;

    // Starts a new record from the states as they are.
    void start(const SimEnv& w);
    // The segments of every way of the compiled run, for showing a recorded moment.
    void keep_ways(const SimEnv& w);
    // Records every change since the last look, stamped `tick` and `cycle`:
    // operated components first, then coils, contacts and lamps, then the
    // ways and the motor; and the look in the film, until the run stops. A
    // cycle's end moves no countdown, so its look leaves them out.
    void observe(const SimEnv& w, long tick, long cycle, bool cycle_end = false);
    void note(RunEvent::Kind kind, const std::string& text, long tick, long cycle, int to = 0);

    bool started() const { return started_; }
    // Counts the starts: a reader tells a new run's record from the last.
    unsigned run() const { return run_; }
    // The changes kept: events()[n] is change number dropped() + n of the run.
    const std::vector<RunEvent>& events() const { return events_; }
    std::size_t dropped() const { return dropped_; }
    std::size_t end() const { return dropped_ + events_.size(); }
    // The states before the first change kept.
    const RunStates& first() const { return first_; }
    const RunStates& last() const { return last_; }
    const RunTrace& trace() const { return trace_; }
    const std::vector<std::vector<std::int16_t>>& way_lines() const { return way_lines_; }

  private:
    void bound_events();

    bool started_ = false;
    bool filming_ = false; // until the run stops: what follows is its reset
    unsigned run_ = 0;
    std::size_t dropped_ = 0;
    RunStates first_, last_;
    std::vector<RunEvent> events_;
    struct Change {
        int rank, k;
        bool countdown;
    };
    std::vector<Change> changed_;
    RunTrace trace_;
    MotorLook motor_look_; // read afresh each look, beside the last
    std::vector<std::vector<std::int16_t>> way_lines_;
};

// The run state of the circuit now, into `out` (reusing its storage).
void Read_Run_States(const SimEnv& w, RunStates& out);
// Applies one event to states.
void Apply_Event(const RunEvent& e, RunStates& s);

} // namespace veltro
