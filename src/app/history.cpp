/*
 * Keeps whole copies of the circuit data in two stacks around the current state. checkpoint pushes
 * onto the back stack and empties the forward one, while undo and redo move states between them.
 * bytes_ is the sum over both stacks and the current state, so every path that adds, drops or
 * replaces a state must adjust it.
 */
#include "app/history.h"

#include <utility>

namespace veltro {

namespace {

// Counts capacity, not size, as that is what the vector holds; memory owned by the elements
// themselves is added separately.
template <class Entry> std::size_t bytes_of(const std::vector<Entry>& v) {
    return v.capacity() * sizeof(Entry);
}

std::size_t bytes_of(const std::string& s) {
    return s.capacity() + 1;
}

std::size_t bytes_of(const CircuitFileData& d) {
    std::size_t n = sizeof d + bytes_of(d.save_stamp) + bytes_of(d.records) +
                    bytes_of(d.free_eleman) + bytes_of(d.segments) + bytes_of(d.free_line) +
                    bytes_of(d.components) + bytes_of(d.free_k) + bytes_of(d.junctions) +
                    bytes_of(d.free_nd) + bytes_of(d.junction_lists) + bytes_of(d.r0_lines) +
                    bytes_of(d.r1_lines) + bytes_of(d.coil_names);
    for (const FileComponent& c : d.components)
        n += bytes_of(c.name) + bytes_of(c.value);
    for (const std::string& s : d.motor_k_label)
        n += bytes_of(s);
    for (const std::string& s : d.coil_names)
        n += bytes_of(s);
    return n;
}

} // namespace

// Ids only count up and are not reused, so a saved id cannot match a later state by chance.
History::State History::make(CircuitFileData data) {
    State s{std::move(data), next_id_++, 0};
    s.bytes = bytes_of(s.data);
    return s;
}

void History::drop_forward() {
    for (const State& s : forward_)
        bytes_ -= s.bytes;
    forward_.clear();
}

void History::clear(CircuitFileData now, bool saved) {
    back_.clear();
    forward_.clear();
    current_ = make(std::move(now));
    bytes_ = current_.bytes;
    // A state never saved can never be reached again by undo or redo.
    saved_ = saved ? current_.id : -1;
}

bool History::checkpoint(CircuitFileData now) {
    if (now == current_.data) return false;
    // The old state is moved out here, so current_ must be refilled before it is read again.
    back_.push_back(std::move(current_));
    drop_forward();
    current_ = make(std::move(now));
    bytes_ += current_.bytes;
    // Only steps back are dropped: the 501st pushes out the oldest, and a current state larger
    // than kMaxBytes on its own is still kept.
    while (!back_.empty() && (back_.size() > kMaxSteps || bytes_ > kMaxBytes)) {
        bytes_ -= back_.front().bytes;
        back_.pop_front();
    }
    return true;
}

// The id stays, so at_saved and shown_id answer as before; only the data and its byte count
// change.
void History::restate(CircuitFileData now) {
    bytes_ -= current_.bytes;
    current_.data = std::move(now);
    current_.bytes = bytes_of(current_.data);
    bytes_ += current_.bytes;
}

const CircuitFileData* History::undo() {
    if (back_.empty()) return nullptr;
    // The state only changes stacks, so bytes_ needs no update.
    forward_.push_back(std::move(current_));
    current_ = std::move(back_.back());
    back_.pop_back();
    return &current_.data;
}

const CircuitFileData* History::redo() {
    if (forward_.empty()) return nullptr;
    back_.push_back(std::move(current_));
    current_ = std::move(forward_.back());
    forward_.pop_back();
    return &current_.data;
}

} // namespace veltro
