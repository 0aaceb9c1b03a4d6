#include "compiler/wire_walk.h"

#include <algorithm>

#include "compiler/compile_common.h"
#include "compiler/compile_env.h"

namespace veltro {

namespace {

auto at(int i) {
    return static_cast<std::size_t>(i);
}

// The segment Find_Set_Line steps back to from s, 0 where it stops, -1
// for one above the highest index handed out, which only damaged tables hold.
int Back_Of(const Circuit& c, int s) {
    const EndRef& e = c.line_rec(s).slot1;
    if (e.kindInt() != kKindSegment || !c.line_in_use(e.index)) return 0;
    return e.index > c.line_top() ? -1 : e.index;
}

// The walk back of Find_Set_Line from x, step by step.
int Walk_Back(const Circuit& c, int x) {
    int s = x;
    for (int steps = 0; c.line_rec(s).slot1.kindInt() == kKindSegment; ++steps) {
        if (steps > kMaxIndex) break;
        int prev = c.line_rec(s).slot1.index;
        if (!c.line_in_use(prev) || prev == x) break;
        s = prev;
    }
    return s;
}

// The steps back form chains that end at a first segment, or run into a
// ring of segments whose first ends point at each other. From a segment of
// a ring the walk stops at the one whose step back leads to the start; from
// a chain running into a ring it stops after kMaxIndex + 1 steps.
class Heads {
  public:
    explicit Heads(const Circuit& c)
        : c_(c), top_(c.line_top()), head_(at(top_ + 1), 0), state_(at(top_ + 1), 0),
          depth_(at(top_ + 1), 0), ring_(at(top_ + 1), kNoRing), pos_(at(top_ + 1), 0) {}

    std::vector<int> run() {
        for (int s = 1; s <= top_; ++s)
            if (c_.line_in_use(s) && state_[at(s)] == kNew) resolve(s);
        return std::move(head_);
    }

  private:
    enum : char { kNew, kOnPath, kDone };
    // ring_ of a segment whose steps back end at a first segment, and of one
    // whose steps back leave the table, which is walked on its own.
    static constexpr int kNoRing = -1, kOwnWalk = -2;

    void resolve(int s) {
        path_.clear();
        int x = s;
        while (x > 0 && state_[at(x)] == kNew) {
            state_[at(x)] = kOnPath;
            path_.push_back(x);
            x = Back_Of(c_, x);
        }
        if (x > 0 && state_[at(x)] == kOnPath) close_ring(x);
        for (auto it = path_.rbegin(); it != path_.rend(); ++it)
            settle(*it);
    }

    void close_ring(int x) {
        std::size_t first = path_.size();
        while (path_[first - 1] != x)
            --first;
        --first;
        std::vector<int> ring(path_.begin() + static_cast<std::ptrdiff_t>(first), path_.end());
        int id = static_cast<int>(rings_.size());
        int n = static_cast<int>(ring.size());
        for (int i = 0; i < n; ++i) {
            int r = ring[at(i)];
            ring_[at(r)] = id;
            pos_[at(r)] = i;
            head_[at(r)] = ring[at((i + n - 1) % n)];
            state_[at(r)] = kDone;
        }
        rings_.push_back(std::move(ring));
        path_.resize(first);
    }

    void settle(int s) {
        int next = Back_Of(c_, s);
        state_[at(s)] = kDone;
        if (next == 0) {
            head_[at(s)] = s;
        } else if (next < 0 || ring_[at(next)] == kOwnWalk) {
            ring_[at(s)] = kOwnWalk;
            head_[at(s)] = Walk_Back(c_, s);
        } else if (ring_[at(next)] == kNoRing) {
            head_[at(s)] = head_[at(next)];
        } else {
            // Into a ring: the point kMaxIndex + 1 steps on.
            depth_[at(s)] = depth_[at(next)] + 1;
            ring_[at(s)] = ring_[at(next)];
            pos_[at(s)] = pos_[at(next)];
            const std::vector<int>& ring = rings_[at(ring_[at(s)])];
            int n = static_cast<int>(ring.size());
            long steps = kMaxIndex + 1 - depth_[at(s)];
            head_[at(s)] = steps < 0 ? Walk_Back(c_, s)
                                     : ring[at(static_cast<int>((pos_[at(s)] + steps) % n))];
        }
    }

    const Circuit& c_;
    int top_;
    std::vector<int> head_;
    std::vector<char> state_;
    // For segments on or leading into a ring: steps to reach it, which ring,
    // and where in it they reach it.
    std::vector<int> depth_, ring_, pos_;
    std::vector<std::vector<int>> rings_;
    std::vector<int> path_;
};

} // namespace

int Wire_Head(const CompileEnv& w, int x) {
    WireCache& cache = w.comp.wires;
    if (!cache.active || !w.c.line_in_use(x) || x > w.c.line_top()) return Walk_Back(w.c, x);
    if (!cache.heads_known) {
        cache.head = Heads(w.c).run();
        cache.heads_known = true;
    }
    return cache.head[at(x)];
}

const WireList& Wire_Of(const CompileEnv& w, int x) {
    WireCache& cache = w.comp.wires;
    if (cache.active && cache.at.empty()) cache.at.assign(at(w.c.line_top() + 1), -1);
    bool listed = cache.active && x >= 0 && at(x) < cache.at.size();
    int& slot = listed ? cache.at[at(x)] : cache.others.try_emplace(x, -1).first->second;
    if (slot >= 0) return cache.lists[at(slot)];
    const Circuit& c = w.c;
    WireList list;
    if (++cache.stamp == 0) {
        std::fill(cache.seen.begin(), cache.seen.end(), 0);
        cache.stamp = 1;
    }
    auto seen = [&](int s) -> std::uint32_t& { return cache.seen[static_cast<std::uint16_t>(s)]; };
    int s = Wire_Head(w, x);
    list.segments.push_back(static_cast<std::int16_t>(s));
    seen(s) = cache.stamp;
    for (;;) {
        const EndRef& next = c.line_rec(list.segments.back()).slot3;
        if (next.kindInt() != kKindSegment) break;
        if (static_cast<int>(list.segments.size()) >= kSetLinePositions ||
            seen(next.index) == cache.stamp) {
            list.whole = false;
            break;
        }
        seen(next.index) = cache.stamp;
        list.segments.push_back(next.index);
    }
    // Outside a compile nothing is kept: the tables may change.
    if (!cache.active) {
        cache.lists.clear();
        cache.others.clear();
        cache.lists.push_back(std::move(list));
        return cache.lists.back();
    }
    slot = static_cast<int>(cache.lists.size());
    cache.lists.push_back(std::move(list));
    return cache.lists.back();
}

void Start_Wires(const CompileEnv& w) {
    WireCache& cache = w.comp.wires;
    w.comp.routes.clear();
    w.comp.fans.clear();
    w.comp.lines_clean = false;
    cache.active = true;
    cache.heads_known = false;
    cache.head.clear();
    cache.lists.clear();
    cache.at.clear();
    cache.others.clear();
}

void Stop_Wires(const CompileEnv& w) {
    WireCache& cache = w.comp.wires;
    w.comp.routes.clear();
    w.comp.fans.clear();
    w.comp.lines_clean = false;
    cache.active = false;
    cache.heads_known = false;
    cache.head.clear();
    cache.lists.clear();
    cache.at.clear();
    cache.others.clear();
}

} // namespace veltro
