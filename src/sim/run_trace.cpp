/*
 * Keeps a run as a list of small entries over one byte buffer of packed pictures. Adding a look
 * packs the state, compares it with the newest picture and appends bytes only when they differ,
 * then drops old looks while the total is over the bound. Reading unpacks in the order pack()
 * wrote, so the two must change together. Texts are stored once and referred to by number; they
 * stay until clear(), which keeps the numbers in older pictures valid.
 */
#include "sim/run_trace.h"

#include <algorithm>

namespace veltro {

namespace {

// A picture: n, n states, n countdown ids, three motor slots, the motor
// turning, the number of way slots and their bits.
void Put16(std::vector<std::uint8_t>& out, std::size_t v) {
    // Low byte first, as Reader::u16 expects; only the low 16 bits of v survive.
    out.push_back(static_cast<std::uint8_t>(v & 0xff));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int b = 0; b < 4; ++b)
        out.push_back(static_cast<std::uint8_t>((v >> (8 * b)) & 0xff));
}

// Walks forward through one picture without checking for its end, so calls must follow the order
// and widths pack() used.
struct Reader {
    const std::uint8_t* at;
    std::size_t u16() {
        std::size_t v = at[0] | (static_cast<std::size_t>(at[1]) << 8);
        at += 2;
        return v;
    }
    std::uint32_t u32() {
        std::uint32_t v = 0;
        for (int b = 0; b < 4; ++b)
            v |= static_cast<std::uint32_t>(at[b]) << (8 * b);
        at += 4;
        return v;
    }
    std::int8_t s8() { return static_cast<std::int8_t>(*at++); }
};

} // namespace

void RunTrace::clear() {
    index_.clear();
    dropped_ = 0;
    data_.clear();
    last_offset_ = 0;
    texts_.clear();
    text_ids_.clear();
    text_bytes_ = 0;
}

// Numbers start at 1 because 0 means the empty text: the first text gets 1 and sits at texts_[0].
std::uint32_t RunTrace::text_id(const std::string& text) {
    if (text.empty()) return 0;
    auto [it, added] = text_ids_.try_emplace(text, static_cast<std::uint32_t>(texts_.size() + 1));
    if (added) {
        texts_.push_back(text);
        text_bytes_ += text.size() + sizeof(std::string) * 2 + sizeof(std::uint32_t);
    }
    return it->second;
}

void RunTrace::pack(const RunStates& s) {
    packed_.clear();
    const std::size_t n = s.state.size();
    Put16(packed_, n);
    for (std::int8_t v : s.state)
        packed_.push_back(static_cast<std::uint8_t>(v));
    // A countdown list shorter than the states is filled up with 0, so read() can expect exactly n
    // ids.
    for (std::size_t i = 0; i < n; ++i)
        Put32(packed_, i < s.countdown.size() ? text_id(s.countdown[i]) : 0);
    // Each motor slot keeps one signed byte, so only -128 to 127 come back unchanged.
    for (int m : s.motor_slot)
        packed_.push_back(static_cast<std::uint8_t>(static_cast<std::int8_t>(m)));
    packed_.push_back(s.turning ? 1 : 0);
    Put16(packed_, s.way.size());
    // Eight ways share a byte, lowest bit first: way[9] is bit 1 of the second byte, and 10 ways
    // take 2 bytes.
    for (std::size_t i = 0; i < s.way.size(); i += 8) {
        std::uint8_t bits = 0;
        for (std::size_t b = 0; b < 8 && i + b < s.way.size(); ++b)
            if (s.way[i + b] != 0) bits = static_cast<std::uint8_t>(bits | (1u << b));
        packed_.push_back(bits);
    }
}

void RunTrace::add(const RunStates& s, long tick, long cycle, bool cycle_end) {
    pack(s);
    // The newest picture runs from last_offset_ to the end of data_, so equal length and bytes
    // mean the new look can point at it.
    const bool same = !index_.empty() && data_.size() - last_offset_ == packed_.size() &&
                      std::equal(packed_.begin(), packed_.end(), data_.begin() + last_offset_);
    if (!same) {
        last_offset_ = static_cast<std::uint32_t>(data_.size());
        data_.insert(data_.end(), packed_.begin(), packed_.end());
    }
    Entry e;
    e.tick = static_cast<std::int32_t>(tick);
    e.cycle = static_cast<std::int32_t>(cycle);
    e.offset = last_offset_;
    e.motor_still = text_id(s.motor.still);
    e.rotor_left = s.motor.rotor_left;
    e.rotor_top = s.motor.rotor_top;
    e.cycle_end = static_cast<std::uint8_t>(cycle_end ? 1 : 0);
    index_.push_back(e);
    // The newest look stays even when it alone is over the bound.
    while (bytes() > bound_ && index_.size() > 1)
        drop_oldest();
}

void RunTrace::drop_oldest() {
    // A quarter at a time, so that the moves cost little per look.
    const std::size_t n = std::max<std::size_t>(1, index_.size() / 4);
    // 10 looks lose 2, and fewer than 8 lose one. The caller makes sure at least two exist, so one
    // remains for front() below.
    index_.erase(index_.begin(), index_.begin() + static_cast<std::ptrdiff_t>(n));
    dropped_ += n;
    // Bytes go only up to the first picture still in use. With offsets 0, 0, 40, 40 one look is
    // dropped and no bytes are, since the next look shares that picture.
    const std::uint32_t from = index_.front().offset;
    data_.erase(data_.begin(), data_.begin() + from);
    for (Entry& e : index_)
        e.offset -= from;
    last_offset_ -= from;
}

std::size_t RunTrace::bytes() const {
    return index_.size() * sizeof(Entry) + data_.size() + text_bytes_;
}

// i counts from the oldest look kept and must be below size(). Every field the trace stores is
// overwritten, so one RunStates can serve for many reads.
void RunTrace::read(std::size_t i, RunStates& out) const {
    const Entry& e = index_[i];
    if (e.motor_still == 0)
        out.motor.still.clear();
    else
        out.motor.still = texts_[e.motor_still - 1];
    out.motor.rotor_left = e.rotor_left;
    out.motor.rotor_top = e.rotor_top;
    Reader r{data_.data() + e.offset};
    const std::size_t n = r.u16();
    out.state.resize(n);
    for (std::size_t k = 0; k < n; ++k)
        out.state[k] = r.s8();
    out.countdown.resize(n);
    for (std::size_t k = 0; k < n; ++k) {
        const std::uint32_t id = r.u32();
        if (id == 0)
            out.countdown[k].clear();
        else
            out.countdown[k] = texts_[id - 1];
    }
    for (int& m : out.motor_slot)
        m = r.s8();
    out.turning = r.s8() != 0;
    const std::size_t ways = r.u16();
    // Pictures hold one bit per way, so any nonzero way comes back as -1.
    out.way.assign(ways, 0);
    for (std::size_t k = 0; k < ways; k += 8) {
        const std::uint8_t bits = static_cast<std::uint8_t>(r.s8());
        for (std::size_t b = 0; b < 8 && k + b < ways; ++b)
            if (bits & (1u << b)) out.way[k + b] = -1;
    }
}

std::size_t RunTrace::at_tick(long tick) const {
    // The search relies on looks being added in order of time. With ticks 5, 5, 9, asking for 5 or
    // 8 gives look 1, and asking for 4 gives npos.
    auto it = std::upper_bound(index_.begin(), index_.end(), tick,
                               [](long t, const Entry& e) { return t < e.tick; });
    if (it == index_.begin()) return npos;
    return static_cast<std::size_t>(it - index_.begin()) - 1;
}

} // namespace veltro
