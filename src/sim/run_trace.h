#pragma once
// The run as a film: one picture of the run state per look (the end of every
// cycle, and a change between cycles such as a relay tick), packed, and
// sharing its bytes with the look before when nothing changed. The timing
// diagram, the replay and the CSV trace read it. Its bytes are bounded: the
// oldest looks go first, and the bound holds well over half an hour of the
// largest circuit at its busiest.

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "sim/run_states.h"

namespace veltro {

class RunTrace {
  public:
    static constexpr std::size_t kByteBound = std::size_t{32} << 20;
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    explicit RunTrace(std::size_t bound = kByteBound) : bound_(bound) {}

    void clear();
    void add(const RunStates& s, long tick, long cycle, bool cycle_end);

    // Looks kept, oldest first: look n is number dropped() + n since the clear.
    std::size_t size() const { return index_.size(); }
    std::size_t dropped() const { return dropped_; }
    bool empty() const { return index_.empty(); }
    long tick(std::size_t i) const { return index_[i].tick; }
    long cycle(std::size_t i) const { return index_[i].cycle; }
    // False for a look between cycles (a relay tick, a hand on a contactor).
    bool cycle_end(std::size_t i) const { return index_[i].cycle_end != 0; }
    void read(std::size_t i, RunStates& out) const;
    // The last look at or before run time `tick`; npos when there is none.
    std::size_t at_tick(long tick) const;
    // The bytes the trace holds; at most the bound after every add.
    std::size_t bytes() const;

  private:
    struct Entry {
        std::int32_t tick = 0, cycle = 0;
        std::uint32_t offset = 0;
        // The motor picture beside the packed one: its rotor moves every
        // cycle that the rest stands still.
        std::uint32_t motor_still = 0;
        float rotor_left = 0, rotor_top = 0;
        std::uint8_t cycle_end = 0;
    };
    std::uint32_t text_id(const std::string& text);
    void pack(const RunStates& s);
    void drop_oldest();

    std::size_t bound_;
    std::size_t dropped_ = 0;
    std::vector<Entry> index_;
    std::vector<std::uint8_t> data_;
    std::uint32_t last_offset_ = 0; // where the newest picture begins
    std::vector<std::uint8_t> packed_;
    // Countdown texts and still motor looks, each kept once.
    std::vector<std::string> texts_;
    std::unordered_map<std::string, std::uint32_t> text_ids_;
    std::size_t text_bytes_ = 0;
};

} // namespace veltro
