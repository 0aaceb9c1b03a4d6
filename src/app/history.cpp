/*
 * Keeps the current state between two stacks, which undo and redo move it across. Ids come from a
 * counter that never goes back, so the saved mark belongs to one state, not to its text.
 */
#include "app/history.h"

#include <utility>

namespace veltro {

void History::clear(std::string now, bool saved) {
    back_.clear();
    forward_.clear();
    current_ = State{std::move(now), next_id_++};
    // A state never saved can never be reached again by undo or redo.
    saved_ = saved ? current_.id : -1;
}

bool History::checkpoint(std::string now) {
    if (now == current_.text) return false;
    back_.push_back(std::move(current_));
    // The 501st step pushes out the oldest; if that was the saved state, undo cannot reach it any
    // more.
    if (back_.size() > kMaxSteps) back_.pop_front();
    forward_.clear();
    current_ = State{std::move(now), next_id_++};
    return true;
}

std::optional<std::string> History::undo() {
    if (back_.empty()) return std::nullopt;
    forward_.push_back(std::move(current_));
    current_ = std::move(back_.back());
    back_.pop_back();
    return current_.text;
}

std::optional<std::string> History::redo() {
    if (forward_.empty()) return std::nullopt;
    back_.push_back(std::move(current_));
    current_ = std::move(forward_.back());
    forward_.pop_back();
    return current_.text;
}

} // namespace veltro
