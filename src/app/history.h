#pragma once
// The undo history of one document: the circuit file's text after each
// gesture, as steps back and forth from the state shown now. Which state was
// last saved is tracked so that the unsaved mark can follow undo and redo.

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace veltro {

class History {
  public:
    static constexpr std::size_t kMaxSteps = 500;

    // Forgets every step; `now` is the state shown (New, Open).
    void clear(std::string now, bool saved);
    // After something that may have ended a gesture: when `now` differs from
    // the state last recorded, that state becomes a step back and the steps
    // forward are dropped. True when a step was recorded.
    bool checkpoint(std::string now);

    bool can_undo() const { return !back_.empty(); }
    bool can_redo() const { return !forward_.empty(); }
    // The text to restore, or nothing when there is no step that way.
    std::optional<std::string> undo();
    std::optional<std::string> redo();

    // The state shown now is the one on disk.
    void mark_saved() { saved_ = current_.id; }
    bool at_saved() const { return saved_ == current_.id; }
    // The file on disk holds no state of the history.
    void forget_saved() { saved_ = -1; }

  private:
    struct State {
        std::string text;
        long id = 0;
    };
    std::deque<State> back_;
    std::vector<State> forward_;
    State current_;
    long next_id_ = 1;
    long saved_ = 0;
};

} // namespace veltro
