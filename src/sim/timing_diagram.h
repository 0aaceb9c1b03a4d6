#pragma once
// The timing diagram of a run as data: one lane per push-button, jog button
// and limit switch, coil, time relay and lamp, ordered by rung as the
// drawing numbers them (top to bottom, then left to right), and a motor lane
// when a motor circuit is chosen; each lane a list of spans of run time with
// its value. It follows the record's film; the window paints it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace veltro {

class Circuit;
class RunRecord;
struct MotorState;
struct RunStates;

struct TimingLane {
    enum Kind { Operated, Coil, Relay, Lamp, Motor };
    Kind kind = Coil;
    int k = 0;       // the component (0 for the motor)
    int contact = 0; // a time relay's first contact, whose countdown the lane shows
    std::string name;
};

// Run time [from, to) in clock ticks with the lane's value in it.
struct LaneSpan {
    long from = 0, to = 0;
    bool on = false;
    std::string countdown; // a time relay's countdown, else ""
};

std::vector<TimingLane> Timing_Lanes(const Circuit& c, const MotorState& m);
LaneSpan Lane_Value(const TimingLane& lane, const RunStates& s);

class TimingDiagram {
  public:
    // Takes the looks added to the record's film since the last call; a new
    // run starts the diagram afresh with the circuit's lanes. `now` is the
    // run time shown last: the diagram reaches it while the run goes on.
    // True when anything changed.
    bool follow(const Circuit& c, const MotorState& m, const RunRecord& r, long now, bool live);

    const std::vector<TimingLane>& lanes() const { return lanes_; }
    const std::vector<LaneSpan>& spans(std::size_t lane) const { return spans_[lane]; }
    bool empty() const { return lanes_.empty() || end_ <= begin_; }
    long begin() const { return begin_; } // the oldest tick kept
    long end() const { return end_; }     // one past the newest tick
    // The span of `lane` holding tick `t`, or null.
    const LaneSpan* at(std::size_t lane, long t) const;
    unsigned run() const { return run_; }

  private:
    void add_look(const RunStates& s, long tick);

    std::vector<TimingLane> lanes_;
    std::vector<std::vector<LaneSpan>> spans_;
    unsigned run_ = 0;
    const RunRecord* record_ = nullptr;
    std::size_t told_ = 0; // looks taken, counted from the film's start
    long begin_ = 0, end_ = 0;
};

} // namespace veltro
