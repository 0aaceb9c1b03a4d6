// The builder's hand: components placed, named and wired with the mouse and
// the keyboard through the editor's handlers, as a student does.

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "circuit_builder.h"
#include "fake_desktop.h"
#include "model/lamp_palette.h"
#include "student_input.h"
#include "table_check.h"

namespace veltro::test {

namespace {

std::string Where(Pt p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

// On a desktop other than the fake one the count stays 0, and message checks then find nothing
// new.
std::size_t Shown_Messages(const Workbench& w) {
    const auto* fake = dynamic_cast<const FakeDesktop*>(&w.desktop);
    return fake ? fake->messages.size() : 0;
}

std::string Last_Message(const Workbench& w) {
    const auto* fake = dynamic_cast<const FakeDesktop*>(&w.desktop);
    return fake && !fake->messages.empty() ? fake->messages.back().text : std::string();
}

// Rails, junctions and points on a wire are never free in this sense, so a hand-drawn wire cannot
// start at them.
bool Terminal_Free(const Circuit& c, const End& e) {
    return e.kind == kKindComponent && c.k_in_use(e.index) &&
           c.k_rec(e.index).slot(e.side).kindInt() == kKindNone;
}

// The segments of the wire whose first segment is `first`, end to end.
std::vector<int> Wire_From(const Circuit& c, int first) {
    // Walks from segment to segment until no slot leads to a new one, which is where the wire
    // meets a component, junction or rail. Both slots are tried, so the direction in which a
    // segment was drawn does not matter. Leaving out segments already listed stops the walk from
    // turning back or circling.
    std::vector<int> segs;
    int prev = 0;
    for (int cur = first; cur != 0;) {
        segs.push_back(cur);
        int next = 0;
        for (int slot : {1, 3}) {
            const EndRef& r = c.line_rec(cur).slot(slot);
            if (r.kindInt() == kKindSegment && r.index != prev &&
                std::find(segs.begin(), segs.end(), r.index) == segs.end())
                next = r.index;
        }
        prev = cur;
        cur = next;
    }
    return segs;
}

} // namespace

std::vector<int> CircuitBuilder::wireAt(const End& terminal) const {
    const EndRef first = std::as_const(w_.c).k_rec(terminal.index).slot(terminal.side);
    // A terminal without a wire gives an empty list.
    if (first.kindInt() != kKindSegment) return {};
    return Wire_From(w_.c, first.index);
}

// `messages_before` must be counted before the gesture begins. A new message counts as a failure
// even when the tables are sound, and it is tested first because it says more about the cause. The
// table check is told whether a wire is still being drawn.
void CircuitBuilder::gestureDone(const std::string& what, std::size_t messages_before) const {
    if (Shown_Messages(w_) > messages_before)
        throw std::runtime_error(what + " showed \"" + Last_Message(w_) + "\"");
    if (const std::string faults = Faults_Text(w_, CheckOptions{w_.ed.drawing != 0});
        !faults.empty())
        throw std::runtime_error(what + " left the tables unsound:\n" + faults);
}

int CircuitBuilder::placeByHand(int type, int left, int top, const std::string& name,
                                const std::string& time) {
    const std::size_t before = Shown_Messages(w_);
    const std::string what = "placing " + (name.empty() ? std::string("a component") : name);
    const int kk = hand_->place(type, left, top);
    const ImageCtl* img = w_.c.k.find(kk);
    // The component must be in use, no longer held for placing, and at exactly the requested spot;
    // otherwise later wires would aim at the wrong terminals.
    if (kk == 0 || !w_.c.k_in_use(kk) || w_.ed.placing_k != 0 || !img ||
        img->Left != static_cast<float>(left) || img->Top != static_cast<float>(top))
        throw std::runtime_error(what + " at " +
                                 Where(Pt{static_cast<float>(left), static_cast<float>(top)}) +
                                 " did not set it down there");
    const bool named = !name.empty() && name != "Label"; // the placed default
    // A contact is not given its name by typing: it gets linked to an entry of the coil list, and
    // that needs the coil to be named already.
    if (named && Is_Contact(type)) {
        if (const int pos = Coil_Position(w_, name); pos >= 0)
            hand_->link(kk, pos);
        else
            waiting_.push_back({kk, name}); // linked when its coil is named
    } else if (named) {
        hand_->name(kk, name);
        // The name box may keep something other than what was typed, and contacts waiting for this
        // name would then find no coil.
        if (w_.c.Label1[kk].Caption != name)
            throw std::runtime_error(what + ": the name box kept \"" + w_.c.Label1[kk].Caption +
                                     "\"");
        // Picks up contacts placed before this coil. With a contact K1 placed first and the
        // contactor K1 second, the contact is linked here.
        if (Is_Coil(type)) linkWaiting(name);
    }
    // "0" is the default argument, so a relay without a stated time is left as it was placed.
    if (Is_Relay(type) && time != "0") hand_->setTime(kk, time);
    gestureDone(what, before);
    return kk;
}

// To be called once the coil is in the list, so that its position is found. Entries are erased
// after the loop, because erasing within it would invalidate the iteration.
void CircuitBuilder::linkWaiting(const std::string& coil) {
    const int pos = Coil_Position(w_, coil);
    for (const WaitingContact& t : waiting_)
        if (t.coil == coil) hand_->link(t.index, pos);
    std::erase_if(waiting_, [&](const WaitingContact& t) { return t.coil == coil; });
}

void CircuitBuilder::lampColour(int lamp, int row) {
    if (!hand_) {
        w_.c.lamp[lamp].FillColor = Lamp_Palette_Colour(row);
        return;
    }
    const std::size_t before = Shown_Messages(w_);
    hand_->chooseLampColour(lamp, row);
    // Compared with the palette itself, so the hand-made choice ends in the same colour that the
    // table path writes.
    if (w_.c.lamp[lamp].FillColor != Lamp_Palette_Colour(row))
        throw std::runtime_error("the colour panel did not colour lamp " + std::to_string(lamp));
    gestureDone("colouring a lamp", before);
}

void CircuitBuilder::motorCircuit(int type, const std::array<std::string, 3>& slots, float left,
                                  float top) {
    MotorState& m = w_.motor;
    if (!hand_) {
        m.motor_type = type;
        m.motor_k_label = slots;
        m.M_option.Left = left;
        m.M_option.Top = top;
        return;
    }
    const std::size_t before = Shown_Messages(w_);
    hand_->chooseMotor(type, slots, left, top);
    // Circuit type and slot labels are compared with the request; the panel's position is not.
    if (m.motor_type != type || m.motor_k_label != slots)
        throw std::runtime_error("the motor panel did not take circuit " + std::to_string(type));
    gestureDone("choosing the motor circuit", before);
}

Pt CircuitBuilder::releasePoint(const End& e, Pt previous) const {
    switch (e.kind) {
    case kKindComponent: {
        // In the terminal's zone, just outside the image.
        const Pt t = point(e);
        // For a component at (5, 4) the left terminal (5, 5) gives (4.85, 5) and the right one (7,
        // 5) gives (7.15, 5).
        return Pt{t.x + (e.side == 1 ? -0.15f : 0.15f), t.y};
    }
    case kKindLeftRail:
    case kKindRightRail:
        // The height comes from the previous stop, which makes the last leg horizontal; point()
        // gives 0 as a rail's y.
        return Pt{point(e).x + 0.1f, previous.y};
    case kKindJunction:
        return point(e);
    default:
        return e.at;
    }
}

std::vector<int> CircuitBuilder::wireByHand(End from, std::vector<Pt> via, End to) {
    const std::size_t before = Shown_Messages(w_);
    const Circuit& c = std::as_const(w_.c);
    // A wire starts at a free terminal: drawn from the other end when
    // only that one is free.
    const bool swapped = !Terminal_Free(c, from);
    // When both terminals are free, the wire is drawn as the caller gave it. Otherwise ends and
    // bends are turned round together, so that the path stays the same.
    if (swapped) {
        if (!Terminal_Free(c, to))
            throw std::logic_error("by hand, a wire starts at a free terminal; one that joins " +
                                   Where(point(from)) + " and " + Where(point(to)) +
                                   " needs Drawn::InTables");
        std::swap(from, to);
        std::reverse(via.begin(), via.end());
    }
    std::vector<Pt> stops = via;
    // The last stop needs the point before it in case it lies on a rail: that is the last bend, or
    // the start if there are none.
    stops.push_back(releasePoint(to, via.empty() ? point(from) : via.back()));
    // A rail takes wires only above its last unit: a student lengthens the
    // rails first.
    if ((to.kind == kKindLeftRail || to.kind == kKindRightRail) &&
        stops.back().y >= w_.c.r[1].Y2 - 1)
        hand_->dragRailFoot(w_.c.r[1].X1, std::ceil(stops.back().y) + 3);
    // `from` is a component terminal by now, so the empty second argument is not used.
    Pt at = releasePoint(from, {});
    const std::string what = "the wire from " + Where(point(from));
    for (std::size_t n = 0; n < stops.size(); ++n) {
        // Every stroke after the first continues an open wire. If the editor closed it at a bend,
        // for instance on something lying there, the next stroke would begin a different gesture.
        if (n > 0 && w_.ed.drawing == 0)
            throw std::runtime_error(what + " ended at the bend " + Where(at));
        hand_->stroke(at.x, at.y, stops[n].x, stops[n].y);
        at = stops[n];
    }
    // Tested before gestureDone, which would accept an unfinished wire if no message was shown.
    if (w_.ed.drawing != 0) {
        const std::string shown = Last_Message(w_);
        throw std::runtime_error(what + " stayed open at " + Where(at) +
                                 (shown.empty() ? "" : ": \"" + shown + "\""));
    }
    gestureDone(what, before);
    // The segments are read back from the tables, because the editor tidies the wire and they need
    // not match the strokes one for one.
    std::vector<int> segs = wireAt(from);
    // The walk began at the end the wire was drawn from; the caller expects the order of its own
    // arguments.
    if (swapped) std::reverse(segs.begin(), segs.end());
    return segs;
}

} // namespace veltro::test
