#pragma once
// Sets of nets and of components held as bits: a way's branches are judged
// against them without walking the way's lists once for every branch.

#include <bitset>
#include <cstddef>

namespace veltro {

template <std::size_t N> struct BitSet {
    std::bitset<N> bits;

    bool has(int i) const {
        return i >= 0 && static_cast<std::size_t>(i) < N && bits[static_cast<std::size_t>(i)];
    }
    void add(int i) {
        if (i >= 0 && static_cast<std::size_t>(i) < N) bits[static_cast<std::size_t>(i)] = true;
    }
    friend bool operator==(const BitSet&, const BitSet&) = default;
};

} // namespace veltro
