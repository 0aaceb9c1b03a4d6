#pragma once
// The records of a drawn circuit and the capacities of its tables.

#include <array>
#include <cmath>
#include <cstdint>

namespace veltro {

// Kinds of object an end reference can name.
enum Kind : int {
    kKindNone = 0,
    kKindSegment = 1,
    kKindComponent = 2,
    kKindJunction = 3,
    kKindLeftRail = 4,
    kKindRightRail = 5,
};

// Component types.
enum KType : int {
    kContactor = 1,
    kClosedSwitch = 2,
    kOpenSwitch = 3,
    kStartButton = 4,
    kStopButton = 5,
    kJogButton = 6,
    kBorderKey = 7,
    kTimeDelayRelay = 8,
    kInverseTimeDelayRelay = 9,
    kLamp = 10,
};

// Kinds of component type.
inline bool Is_Coil(int t) {
    return t == kContactor || t == kTimeDelayRelay || t == kInverseTimeDelayRelay;
}
inline bool Is_Relay(int t) {
    return t == kTimeDelayRelay || t == kInverseTimeDelayRelay;
}
inline bool Is_Contact(int t) {
    return t == kClosedSwitch || t == kOpenSwitch;
}
// Jog buttons and limit switches carry a second, hidden contact.
inline bool Has_Partner(int t) {
    return t == kJogButton || t == kBorderKey;
}
// What a student operates by hand in a run, and latches with the right
// button: the push-buttons, jog buttons and limit switches, and a contactor
// pulled in by hand.
inline bool Is_Hand_Operated(int t) {
    return t == kStartButton || t == kStopButton || Has_Partner(t) || t == kContactor;
}

inline constexpr int kMaxComponents = 100; // indices 1..100
inline constexpr int kMaxJunctions = 100;  // indices 1..100
inline constexpr int kListPositions = 101; // rail and junction lists, positions 0..100
inline constexpr int kMaxJunctionLines =
    100; // a junction's list also writes the entry after its last
inline constexpr int kSetLinePositions = 1001;
inline constexpr int kTablePositions = 100001; // eleman, line_eleman and their free stacks
inline constexpr int kMaxIndex = 32767;        // record and segment indices are 16-bit

// Rounds to the nearest integer, halves to the even neighbour.
inline int round_even(double v) {
    // Whole values, as nearly all are, need no rounding call.
    if (v > -2147483648.0 && v < 2147483647.0) {
        const int i = static_cast<int>(v);
        if (i == v) return i;
    }
    return static_cast<int>(std::nearbyint(v));
}

// One end reference: what a segment end or component terminal touches.
struct EndRef {
    std::int16_t index = 0;
    float kind = 0; // a whole number 0..5, held as a real
    int kindInt() const { return round_even(kind); }
    bool is(int idx, int k) const { return index == idx && kindInt() == k; }
    friend bool operator==(const EndRef&, const EndRef&) = default;
};

// The connection record of one segment or component.
struct Eleman {
    EndRef slot1, slot2, slot3;
    EndRef& slot(int fnc) { return fnc == 1 ? slot1 : fnc == 2 ? slot2 : slot3; }
    const EndRef& slot(int fnc) const { return fnc == 1 ? slot1 : fnc == 2 ? slot2 : slot3; }
    bool inUse() const { return slot2.index != 0; }
};

// The per-component record.
struct KInfo {
    std::int16_t k_type = 0;
    std::int16_t coil_pos = 0;
    std::int16_t state = 0;
    std::int16_t was_on = 0;
    std::int16_t net_b = 0;
    std::int16_t net_a = 0;
    std::int16_t forced = 0;
};

// Whether the hand holds component k operated now (a contactor's coil may
// pull it in without the hand).
inline bool Held_By_Hand(const KInfo& k) {
    return k.k_type == kContactor ? k.forced != 0 : k.state != 0;
}

// The segments that meet at one junction.
struct NodeLines {
    std::array<std::int16_t, kListPositions> lines{};
    std::int16_t count = 0;
};

} // namespace veltro
