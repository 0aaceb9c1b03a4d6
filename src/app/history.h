#pragma once
// The undo history of one document: what the circuit file holds after each
// gesture, as steps back and forth from the state shown now. Which state was
// last saved is tracked so that the unsaved mark can follow undo and redo.

#include <cstddef>
#include <deque>
#include <vector>

#include "model/circuit_file_data.h"

namespace veltro {

class History {
  public:
    static constexpr std::size_t kMaxSteps = 500;
    // On the largest drawings a step takes about two megabytes; the oldest
    // steps go first once all of them take more than this.
    static constexpr std::size_t kMaxBytes = std::size_t{64} << 20;

    // Forgets every step; `now` is the state shown (New, Open).
    void clear(CircuitFileData now, bool saved);
    // After something that may have ended a gesture: when `now` differs from
    // the state last recorded, that state becomes a step back and the steps
    // forward are dropped. True when a step was recorded.
    bool checkpoint(CircuitFileData now);
    // `now` shows the state last recorded with other indices holding it: it
    // takes that state's place, without a step and with its saved mark.
    void restate(CircuitFileData now);

    // The state last recorded: the one shown, as far as the history knows.
    const CircuitFileData& shown() const { return current_.data; }
    // Tells one recorded state from another: a new step, undo, redo, New or Open change it.
    long shown_id() const { return current_.id; }
    bool can_undo() const { return !back_.empty(); }
    bool can_redo() const { return !forward_.empty(); }
    // The state to restore, or null when there is no step that way; valid
    // until the history next changes.
    const CircuitFileData* undo();
    const CircuitFileData* redo();

    // The state shown now is the one on disk.
    void mark_saved() { saved_ = current_.id; }
    bool at_saved() const { return saved_ == current_.id; }
    // The file on disk holds no state of the history.
    void forget_saved() { saved_ = -1; }

    // The memory the states take, the one shown included.
    std::size_t bytes() const { return bytes_; }
    std::size_t steps_back() const { return back_.size(); }

  private:
    struct State {
        CircuitFileData data;
        long id = 0;
        std::size_t bytes = 0;
    };
    State make(CircuitFileData data);
    void drop_forward();

    std::deque<State> back_;
    std::vector<State> forward_;
    State current_;
    long next_id_ = 1;
    long saved_ = 0;
    std::size_t bytes_ = 0;
};

} // namespace veltro
