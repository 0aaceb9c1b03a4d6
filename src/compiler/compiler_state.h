#pragma once
// Nets and ways of the compiled circuit.

#include <array>
#include <bit>
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

#include "compiler/net_groups.h"
#include "compiler/way_sets.h"
#include "model/circuit_records.h"
#include "model/zeroed_table.h"

namespace veltro {

inline constexpr int kNetPositions = 1001; // net numbers 0..1000
inline constexpr int kWayPositions = 1001; // way slots 0..1000; slot 0 is never used
inline constexpr int kNetEntries = 101;    // component ends per net
inline constexpr int kWayComponents = 101; // components per way
inline constexpr int kWayLines = 1001;     // segments per way
inline constexpr int kLastWaySlot = 1000;

struct NetList {
    std::array<std::int16_t, kNetEntries> comp{};
    std::int16_t comp_count = 0;
};

struct Way {
    std::array<std::int16_t, kWayComponents> comp{};
    std::int16_t comp_count = 0;
    std::array<std::int16_t, kWayComponents> entry_net{};
    std::array<std::int16_t, kWayLines> line{};
    std::int16_t line_count = 0;
};

// The free way slots among 1..way_count, kept beside the way table so that
// finding the lowest free slot does not scan up to a thousand ways on each of
// the millions of branches a large circuit takes.
class FreeSlots {
  public:
    void clear() {
        bits_.fill(0);
        count_ = 0;
        low_ = 0;
    }
    void set(int w, bool is_free) {
        std::size_t i = static_cast<std::size_t>(w) / 64;
        std::uint64_t bit = std::uint64_t{1} << (static_cast<unsigned>(w) % 64);
        if (((bits_[i] & bit) != 0) == is_free) return;
        bits_[i] ^= bit;
        count_ += is_free ? 1 : -1;
        if (is_free && i < low_) low_ = i;
    }
    int count() const { return count_; }
    // Lowest free slot, 0 when none.
    int lowest() {
        while (low_ < bits_.size() && bits_[low_] == 0)
            ++low_;
        if (low_ == bits_.size()) return 0;
        return static_cast<int>(low_ * 64) + std::countr_zero(bits_[low_]);
    }

  private:
    std::array<std::uint64_t, (kWayPositions + 63) / 64> bits_{};
    int count_ = 0;
    std::size_t low_ = 0; // no free slot lies in a word below this one
};

using NetSet = BitSet<kNetPositions>;
using CompSet = BitSet<kMaxComponents + 1>;

// What a way has taken so far: the nets it entered and its components.
struct WayPrefix {
    NetSet entered;
    CompSet comps;
};

// A point of the search below which no way can be completed: the way
// `prefix` about to take component k through net m.
struct DeadKey {
    int o = 0, k = 0;
    NetSet entered;
    friend bool operator==(const DeadKey&, const DeadKey&) = default;
};
struct DeadKeyHash {
    std::size_t operator()(const DeadKey& key) const {
        std::size_t h = std::hash<std::bitset<kNetPositions>>{}(key.entered.bits);
        return h ^ (static_cast<std::size_t>(key.o) * 0x9E3779B97F4A7C15u +
                    static_cast<std::size_t>(key.k) + (h << 6) + (h >> 2));
    }
};

// A branch that completes no way, whose slots are counted only if the
// compile succeeds and they could raise way_count.
struct DeferredBranch {
    int potential = 0; // way_count it could reach at most
    int in_use = 0;    // slots in use when it was met
    int offset = 0;    // 1 when its own copy takes a slot first
    int m = 0, k = 0;
    WayPrefix prefix;
};

// set_line as Find_Set_Line leaves it for one segment, and its result.
struct WireList {
    std::vector<std::int16_t> segments;
    bool whole = true;
};

// The wires of the drawing being compiled, worked out once: the drawing
// does not change while a compile runs.
struct WireCache {
    bool active = false; // only between the start of a compile and its end
    bool heads_known = false;
    std::vector<int> head;
    // Lists by segment, through `at` for the segments up to the highest index
    // handed out and through `others` for any other index a record names.
    std::deque<WireList> lists;
    std::vector<int> at;
    std::unordered_map<int, int> others;
    ZeroedTable<std::uint32_t> seen = ZeroedTable<std::uint32_t>(65536);
    std::uint32_t stamp = 0;
};

// One wire of a route: the segment it was searched through, and the one at
// its far end.
struct RouteStep {
    int l = 0, v = 0;
};
// The route a segment search finds to one object: its wires from the start.
using Route = std::vector<RouteStep>;
// What the search from one start finds: the first route to each object it
// meets, in the order of the search; `faulted` when the search stops with a
// fault before it has met everything.
struct JunctionFan;
struct RouteTable {
    std::unordered_map<int, Route> to;
    bool faulted = false;
    // Set when the search's first wire, ending at segment v, leads to such a
    // junction: `to` is left empty and the junction is asked instead.
    const JunctionFan* fan = nullptr;
    // Set instead when it ends at an object: the only one the search meets.
    int object = -1;
    int l = 0, v = 0;
};
// A junction whose every wire leads straight to an object that is not a
// junction: the search below it meets each object through one wire, the
// first in the junction's list that is not the wire it came in by.
struct FanEntry {
    int key = 0;   // the object met
    int order = 0; // the wire's place in the junction's list
    int l = 0, v = 0;
};
struct JunctionFan {
    std::vector<FanEntry> to; // by object, then by place in the list
    // The wires that the plain search would fault on or go on from: -1 for
    // none, -2 for more than one.
    int odd = -1;
};

// Polled during a long compile; true ends the compile as a Stop would.
class CompileWatch {
  public:
    virtual ~CompileWatch() = default;
    virtual bool cancelled() = 0;
};

struct CompilerState {
    int net_count = 0;
    ZeroedTable<NetList> net_k = ZeroedTable<NetList>(kNetPositions);
    ZeroedTable<std::int16_t> line_net = ZeroedTable<std::int16_t>(kTablePositions);
    ZeroedTable<Way> way = ZeroedTable<Way>(kWayPositions);
    int way_count = 0;
    int way_flag = 0;
    // Counts the compiles, so that what the simulation lists once per run
    // can tell a new one.
    unsigned compiles = 0;

    // Set by a fault exit: every stage and walk returns at once.
    bool halted = false;
    // The way search leaves out the branches below a net from which no way
    // can be completed; tests switch this off to compare with the search
    // that tries every one of them.
    bool prune_dead_ends = true;
    FreeSlots free_way;

    // Per compile: the deepest nesting of copies below each dead point met,
    // and the dead branches whose slots are counted at the end.
    std::unordered_map<DeadKey, int, DeadKeyHash> dead_depth;
    std::vector<DeferredBranch> deferred;

    WireCache wires;
    std::vector<NetGroups> net_groups; // per net, built when first asked for
    std::vector<int> nets_grouped;
    std::unordered_map<std::uint64_t, RouteTable> routes;
    std::unordered_map<int, JunctionFan> fans;
    // The arrival marks of the last way; every other segment in use is black
    // with line_net 0 once lines_clean is set.
    std::vector<std::int16_t> arrived;
    std::vector<Route> route_hops; // scratch of one way's routes; empty for none
    std::vector<std::int16_t> route_lines;
    std::vector<int> route_marks;
    bool lines_clean = false;

    // Set by the window for the length of a compile; nullptr when nobody asks.
    CompileWatch* watch = nullptr;
    unsigned polls = 0;
    bool cancelled = false;

    // Scratch of the searches: an entry equal to the current stamp is marked.
    std::array<std::uint32_t, kMaxJunctions + 1> junction_seen{};
    std::uint32_t junction_stamp = 0;
    std::array<std::uint32_t, kNetPositions> net_seen{}, net_entered{};
    std::array<std::int16_t, kNetPositions> net_queue{};
    std::uint32_t net_stamp = 0;
};

} // namespace veltro
