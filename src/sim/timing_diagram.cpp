/*
 * Builds the lanes of the timing diagram and turns the film of looks into spans, each a stretch of
 * time in which a lane's value stays the same. follow() is called again and again: it starts over
 * for a new run, otherwise reads only the looks it has not yet taken in, then stretches the last
 * spans to the end and trims the front. Spans of a lane are in order of time and half-open, `from`
 * included and `to` not, which the lookup in at() depends on.
 */
#include "sim/timing_diagram.h"

#include <algorithm>

#include "motor/motor_state.h"
#include "schematic/rung_table.h"
#include "sim/run_record.h"
#include "sim/sim_common.h"

namespace veltro {

std::vector<TimingLane> Timing_Lanes(const Circuit& c, const MotorState& m) {
    // Carries the sort keys beside the lane, which itself knows neither rung nor position.
    struct Placed {
        int rung;
        float left;
        TimingLane lane;
    };
    std::vector<Placed> placed;
    const CoilLinks links(c);
    const RungTable rungs(c);
    for (int i = 1; i <= c.k_top(); ++i) {
        const ImageCtl* img = c.k.find(i);
        // Skipping hidden images gives a jog button one lane, not a second one for its partner.
        if (!c.k_in_use(i) || !img || !img->Visible) continue;
        const int t = c.k_info[static_cast<std::size_t>(i)].k_type;
        TimingLane lane;
        lane.k = i;
        lane.name = sim::Name_Of(c, i);
        // This range test depends on the order of the type constants; a type placed between these
        // two becomes an operated lane.
        if (t >= kStartButton && t <= kBorderKey) {
            lane.kind = TimingLane::Operated;
        } else if (t == kContactor) {
            lane.kind = TimingLane::Coil;
        } else if (Is_Relay(t)) {
            lane.kind = TimingLane::Relay;
            const auto& contacts = links.contacts(i);
            // A relay's countdown is read at its first linked contact; a relay with no contacts
            // gets no countdown.
            if (!contacts.empty()) lane.contact = contacts.front();
        } else if (t == kLamp) {
            lane.kind = TimingLane::Lamp;
        } else {
            continue;
        }
        placed.push_back({rungs.of(i), img->Left, lane});
    }
    // The rungs top to bottom, each left to right, as the drawing numbers them.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        // Rung 2 at left 50 comes after rung 1 at left 300; equal places keep index order.
        return a.rung != b.rung ? a.rung < b.rung : a.left < b.left;
    });
    std::vector<TimingLane> out;
    for (Placed& p : placed)
        out.push_back(std::move(p.lane));
    // Added after the sort so that the motor is the bottom lane.
    if (m.motor_type > 0) {
        TimingLane motor;
        motor.kind = TimingLane::Motor;
        motor.name = "M";
        out.push_back(motor);
    }
    return out;
}

// Fills in only the value; the times are left to add_look(). A component beyond the recorded
// states counts as off.
LaneSpan Lane_Value(const TimingLane& lane, const RunStates& s) {
    LaneSpan v;
    if (lane.kind == TimingLane::Motor) {
        v.on = s.turning;
        return v;
    }
    const auto k = static_cast<std::size_t>(lane.k);
    v.on = k < s.state.size() && s.state[k] != 0;
    const auto j = static_cast<std::size_t>(lane.contact);
    if (lane.contact && j < s.countdown.size()) v.countdown = s.countdown[j];
    return v;
}

void TimingDiagram::add_look(const RunStates& s, long tick) {
    for (std::size_t n = 0; n < lanes_.size(); ++n) {
        LaneSpan v = Lane_Value(lanes_[n], s);
        std::vector<LaneSpan>& spans = spans_[n];
        // An unchanged value adds nothing, as the last span simply goes on.
        if (!spans.empty() && spans.back().on == v.on && spans.back().countdown == v.countdown)
            continue;
        // Several looks at one tick: the last is what showed.
        if (!spans.empty() && spans.back().from == tick) {
            spans.back().on = v.on;
            spans.back().countdown = std::move(v.countdown);
            // The replacement may bring back the earlier value: off from 0, on at 5, off again at
            // 5 leaves one off span. Its end is moved on by the next change or by follow().
            if (spans.size() > 1 && spans[spans.size() - 2].on == spans.back().on &&
                spans[spans.size() - 2].countdown == spans.back().countdown)
                spans.pop_back();
            continue;
        }
        if (!spans.empty()) spans.back().to = tick;
        v.from = tick;
        spans.push_back(std::move(v));
    }
}

// Returns whether the diagram may need redrawing.
bool TimingDiagram::follow(const Circuit& c, const MotorState& m, const RunRecord& r, long now,
                           bool live) {
    const RunTrace& film = r.trace();
    bool changed = false;
    if (record_ != &r || run_ != r.run()) {
        record_ = &r;
        run_ = r.run();
        lanes_ = Timing_Lanes(c, m);
        spans_.assign(lanes_.size(), {});
        told_ = 0;
        begin_ = end_ = 0;
        changed = true;
    }
    // told_ counts looks since the start of the run, dropped ones included. With 100 told, 120
    // dropped and 80 kept, reading starts at position 0 and told_ becomes 200.
    const std::size_t from = std::max(told_, film.dropped());
    RunStates s;
    for (std::size_t n = from - film.dropped(); n < film.size(); ++n) {
        film.read(n, s);
        add_look(s, film.tick(n));
        // One tick past the look, so that a change at the last look still has a width.
        end_ = std::max(end_, film.tick(n) + 1);
        changed = true;
    }
    told_ = film.dropped() + film.size();
    // While live, time moves on even when no new look has arrived.
    if (live && now + 1 > end_) {
        end_ = now + 1;
        changed = true;
    }
    for (std::vector<LaneSpan>& spans : spans_)
        if (!spans.empty()) spans.back().to = end_;
    // What the film dropped, the diagram drops too.
    if (!film.empty() && film.tick(0) > begin_) {
        begin_ = film.tick(0);
        for (std::vector<LaneSpan>& spans : spans_) {
            // The first span reaching past begin_ is kept and cut: with begin_ at 20, a span from
            // 10 to 30 becomes 20 to 30.
            auto keep = std::find_if(spans.begin(), spans.end(),
                                     [&](const LaneSpan& x) { return x.to > begin_; });
            spans.erase(spans.begin(), keep);
            if (!spans.empty()) spans.front().from = std::max(spans.front().from, begin_);
        }
        changed = true;
    }
    return changed;
}

const LaneSpan* TimingDiagram::at(std::size_t lane, long t) const {
    if (lane >= spans_.size()) return nullptr;
    const std::vector<LaneSpan>& spans = spans_[lane];
    // Finds the first span that starts after t and steps back one. With spans 0 to 5 and 5 to 9, t
    // = 5 gives the second and t = 9 gives null. The pointer holds only until follow() next
    // changes the spans.
    auto it = std::upper_bound(spans.begin(), spans.end(), t,
                               [](long x, const LaneSpan& s) { return x < s.from; });
    if (it == spans.begin()) return nullptr;
    --it;
    return t < it->to ? &*it : nullptr;
}

} // namespace veltro
