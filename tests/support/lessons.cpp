// Drawing rules: rails at x 3 and 30, components on whole grid points with
// their terminals on the rung's line, rungs five units apart (the value
// labels of time contacts need the room), every wire axis-parallel. A
// branch is drawn after the wire it joins, ending on that wire's inside,
// never on a bend, so that the junction dot sits where three wires meet.

#include "lessons.h"

#include <sstream>
#include <stdexcept>

#include "app/fault_args.h"
#include "fake_desktop.h"
#include "model/circuit_file_writer.h"

namespace veltro::test {
namespace {

void Hide_Faults(Workbench& w, const std::string& list) {
    std::vector<FaultArg> args;
    std::istringstream in(list);
    for (std::string text; std::getline(in >> std::ws, text, ';');) {
        FaultArg a;
        if (auto error = Parse_Fault_Arg(text, a)) throw std::runtime_error(*error);
        args.push_back(a);
    }
    if (auto error = Resolve_Faults(w.c, args, w.c.hidden_faults)) throw std::runtime_error(*error);
}

constexpr int kOrange = 0, kYellow = 1, kGreen = 2;

// Right of the right rail, so the motor panel never hides the drawing.
void motor(CircuitBuilder& b, int type, const std::array<std::string, 3>& slots) {
    b.motorCircuit(type, slots, 33, 1.6f);
}

// A run of parts wired one after another from the left: a component is
// entered at its left terminal and left at its right one; a rail is a point
// the run passes through.
struct Part {
    End in, out;
};
Part through(CircuitBuilder& b, int k) {
    return {b.left(k), b.right(k)};
}
Part point(End e) {
    return {e, e};
}
void series(CircuitBuilder& b, std::initializer_list<Part> parts) {
    const Part* last = nullptr;
    for (const Part& p : parts) {
        if (last) b.connect(last->out, p.in);
        last = &p;
    }
}

// Stop S0 and start S1 before the coil at coil_x, all on the rung at row 4;
// returns the seal-in contact placed below the start button (not wired).
int start_stop(CircuitBuilder& b, int coil_x, const std::string& coil = "K1") {
    int s0 = b.component(kStopButton, 5, 3, "S0");
    int s1 = b.component(kStartButton, 11, 3, "S1");
    int k1 = b.component(kContactor, coil_x, 3, coil);
    int seal = b.component(kOpenSwitch, 11, 8, coil);
    series(b, {point(b.leftRail()), through(b, s0), through(b, s1), through(b, k1),
               point(b.rightRail())});
    return seal;
}

// The seal-in contact below S1 joins the rung in front of and behind S1.
void seal_left(CircuitBuilder& b, int seal) {
    b.wire(b.left(seal), {{9, 9}}, b.onWire(9, 4));
}
void seal_right(CircuitBuilder& b, int seal) {
    b.wire(b.right(seal), {{15, 9}}, b.onWire(15, 4));
}

// The pilot lamp H1 behind a make contact of K1, on the rung at row 14.
void pilot_lamp(CircuitBuilder& b, const std::string& lamp_name = "H1") {
    int pilot = b.component(kOpenSwitch, 11, 13, "K1");
    int h1 = b.component(kLamp, 22, 13, lamp_name);
    b.lampColour(h1, kGreen);
    series(b, {point(b.leftRail()), through(b, pilot), through(b, h1), point(b.rightRail())});
}

// The first circuit of the tutorial, in the stages it is built in: the
// components set down, then named, then wired.
enum class Stage { Placed, Named, Wired };

void seal_in_stage(CircuitBuilder& b, Stage stage) {
    auto name = [&](const char* n) { return stage == Stage::Placed ? "" : n; };
    int s0 = b.component(kStopButton, 5, 3, name("S0"));
    int s1 = b.component(kStartButton, 11, 3, name("S1"));
    int k1 = b.component(kContactor, 22, 3, name("K1"));
    int seal = b.component(kOpenSwitch, 11, 8, name("K1"));
    int pilot = b.component(kOpenSwitch, 11, 13, name("K1"));
    int h1 = b.component(kLamp, 22, 13, name("H1"));
    b.lampColour(h1, kGreen);
    if (stage != Stage::Wired) return;
    series(b, {point(b.leftRail()), through(b, s0), through(b, s1), through(b, k1),
               point(b.rightRail())});
    seal_left(b, seal);
    seal_right(b, seal);
    series(b, {point(b.leftRail()), through(b, pilot), through(b, h1), point(b.rightRail())});
}

void seal_in(CircuitBuilder& b) {
    seal_in_stage(b, Stage::Wired);
}

void motor_direct_on_line(CircuitBuilder& b) {
    seal_in_stage(b, Stage::Wired);
    motor(b, 2, {"K1", "", ""});
}

void jog_and_run(CircuitBuilder& b) {
    int seal = start_stop(b, 22);
    int s2 = b.component(kJogButton, 15, 8, "S2");
    int jog = b.partner(s2);
    // The jog button's make contact bridges the start button ...
    b.wire(b.left(jog), {{14, 10}, {14, 12}, {9, 12}}, b.onWire(9, 4));
    b.wire(b.right(jog), {{19, 10}}, b.onWire(19, 4));
    // ... and the seal-in runs through its break contact.
    b.connect(b.left(seal), b.onWire(9, 9));
    b.connect(b.right(seal), b.left(s2));
    b.connect(b.right(s2), b.onWire(19, 9));
}

void two_places(CircuitBuilder& b) {
    int s1 = b.component(kStopButton, 5, 3, "S1");
    int s2 = b.component(kStopButton, 9, 3, "S2");
    int s3 = b.component(kStartButton, 15, 3, "S3");
    int s4 = b.component(kStartButton, 15, 8, "S4");
    int seal = b.component(kOpenSwitch, 15, 13, "K1");
    int k1 = b.component(kContactor, 23, 3, "K1");
    series(b, {point(b.leftRail()), through(b, s1), through(b, s2), through(b, s3), through(b, k1),
               point(b.rightRail())});
    b.wire(b.left(seal), {{13, 14}}, b.onWire(13, 4));
    b.wire(b.right(seal), {{19, 14}}, b.onWire(19, 4));
    b.connect(b.left(s4), b.onWire(13, 9));
    b.connect(b.right(s4), b.onWire(19, 9));
    int pilot = b.component(kOpenSwitch, 15, 18, "K1");
    int h1 = b.component(kLamp, 23, 18, "H1");
    series(b, {point(b.leftRail()), through(b, pilot), through(b, h1), point(b.rightRail())});
    b.lampColour(h1, kGreen);
}

// Forward K1 (S1) and reverse K2 (S2) behind one stop S0, each sealed in; with
// `interlock` each coil's rung runs through the other's break contact.
void reversing(CircuitBuilder& b, bool interlock) {
    int s0 = b.component(kStopButton, 5, 3, "S0");
    int s1 = b.component(kStartButton, 11, 3, "S1");
    int seal1 = b.component(kOpenSwitch, 11, 8, "K1");
    int s2 = b.component(kStartButton, 11, 13, "S2");
    int seal2 = b.component(kOpenSwitch, 11, 18, "K2");
    int k1 = b.component(kContactor, 23, 3, "K1");
    int k2 = b.component(kContactor, 23, 13, "K2");
    if (interlock) {
        int not_k2 = b.component(kClosedSwitch, 17, 3, "K2");
        int not_k1 = b.component(kClosedSwitch, 17, 13, "K1");
        series(b, {point(b.leftRail()), through(b, s0), through(b, s1), through(b, not_k2),
                   through(b, k1), point(b.rightRail())});
        series(b, {through(b, s2), through(b, not_k1), through(b, k2), point(b.rightRail())});
    } else {
        series(b, {point(b.leftRail()), through(b, s0), through(b, s1), through(b, k1),
                   point(b.rightRail())});
        series(b, {through(b, s2), through(b, k2), point(b.rightRail())});
    }
    // One wire down from behind S0 feeds both rungs and both seal-in contacts.
    b.wire(b.left(seal2), {{9, 19}}, b.onWire(9, 4));
    b.connect(b.left(seal1), b.onWire(9, 9));
    b.connect(b.left(s2), b.onWire(9, 14));
    b.wire(b.right(seal1), {{15, 9}}, b.onWire(15, 4));
    b.wire(b.right(seal2), {{15, 19}}, b.onWire(15, 14));
    motor(b, 3, {"K1", "K2", ""});
}

// Main contactor K1 with the timer KT; star K3 until KT runs out, then delta K2,
// each locked out by the other's break contact.
void star_delta(CircuitBuilder& b) {
    int s0 = b.component(kStopButton, 5, 3, "S0");
    int s1 = b.component(kStartButton, 11, 3, "S1");
    int seal = b.component(kOpenSwitch, 11, 8, "K1");
    int k1 = b.component(kContactor, 25, 3, "K1");
    int kt = b.component(kTimeDelayRelay, 25, 13, "KT", "5");
    int k2 = b.component(kContactor, 25, 23, "K2");
    int k3 = b.component(kContactor, 25, 18, "K3");
    int kt_break = b.component(kClosedSwitch, 17, 18, "KT");
    int not_k2 = b.component(kClosedSwitch, 21, 18, "K2");
    int kt_make = b.component(kOpenSwitch, 17, 23, "KT");
    int not_k3 = b.component(kClosedSwitch, 21, 23, "K3");
    series(b, {point(b.leftRail()), through(b, s0), through(b, s1), through(b, k1),
               point(b.rightRail())});
    series(b, {through(b, kt_make), through(b, not_k3), through(b, k2), point(b.rightRail())});
    // One wire down from behind S1 feeds the timer, star and delta rungs.
    b.wire(b.left(kt_make), {{15, 24}}, b.onWire(15, 4));
    b.connect(b.right(seal), b.onWire(15, 9));
    seal_left(b, seal);
    b.connect(b.left(kt), b.onWire(15, 14));
    b.connect(b.right(kt), b.rightRail());
    series(b, {through(b, kt_break), through(b, not_k2), through(b, k3), point(b.rightRail())});
    b.connect(b.left(kt_break), b.onWire(15, 19));
    motor(b, 4, {"K1", "K2", "K3"});
}

void off_delay_lamp(CircuitBuilder& b) {
    int s1 = b.component(kStartButton, 5, 3, "S1");
    int t1 = b.component(kInverseTimeDelayRelay, 22, 3, "T1", "5");
    int contact = b.component(kOpenSwitch, 5, 8, "T1");
    int h1 = b.component(kLamp, 22, 8, "H1");
    series(b, {point(b.leftRail()), through(b, s1), through(b, t1), point(b.rightRail())});
    series(b, {point(b.leftRail()), through(b, contact), through(b, h1), point(b.rightRail())});
    b.lampColour(h1, kYellow);
}

// K2 can start only while K1 runs: its rung is fed through a make contact of K1.
void motor_sequence(CircuitBuilder& b) {
    int s0 = b.component(kStopButton, 5, 3, "S0");
    int s1 = b.component(kStartButton, 11, 3, "S1");
    int seal1 = b.component(kOpenSwitch, 11, 8, "K1");
    int k1 = b.component(kContactor, 26, 3, "K1");
    int s3 = b.component(kStopButton, 11, 13, "S3");
    int s2 = b.component(kStartButton, 17, 13, "S2");
    int seal2 = b.component(kOpenSwitch, 17, 18, "K2");
    int k1_runs = b.component(kOpenSwitch, 22, 13, "K1");
    int k2 = b.component(kContactor, 26, 13, "K2");
    series(b, {point(b.leftRail()), through(b, s0), through(b, s1), through(b, k1),
               point(b.rightRail())});
    series(b, {through(b, s3), through(b, s2), through(b, k1_runs), through(b, k2),
               point(b.rightRail())});
    b.wire(b.left(s3), {{9, 14}}, b.onWire(9, 4));
    b.connect(b.left(seal1), b.onWire(9, 9));
    b.wire(b.right(seal1), {{15, 9}}, b.onWire(15, 4));
    b.wire(b.left(seal2), {{15, 19}}, b.onWire(15, 14));
    b.wire(b.right(seal2), {{20, 19}}, b.onWire(20, 14));
}

// The limit switch B1 ends the motion: its break contact drops K1, its make
// contact lights H1.
void limit_switch(CircuitBuilder& b) {
    int b1 = b.component(kBorderKey, 5, 3, "B1");
    int s0 = b.component(kStopButton, 9, 3, "S0");
    int s1 = b.component(kStartButton, 15, 3, "S1");
    int seal = b.component(kOpenSwitch, 15, 8, "K1");
    int k1 = b.component(kContactor, 25, 3, "K1");
    int h1 = b.component(kLamp, 25, 13, "H1");
    series(b, {point(b.leftRail()), through(b, b1), through(b, s0), through(b, s1), through(b, k1),
               point(b.rightRail())});
    b.wire(b.left(seal), {{13, 9}}, b.onWire(13, 4));
    b.wire(b.right(seal), {{19, 9}}, b.onWire(19, 4));
    int reached = b.partner(b1);
    b.connect(b.left(reached), b.leftRail());
    b.wire(b.right(reached), {{8, 5}, {8, 14}}, b.left(h1));
    b.connect(b.right(h1), b.rightRail());
    b.lampColour(h1, kOrange);
    motor(b, 2, {"K1", "", ""});
}

// The seal-in circuit with a lamp whose name was never given.
void unnamed_error(CircuitBuilder& b) {
    int seal = start_stop(b, 22);
    seal_left(b, seal);
    seal_right(b, seal);
    pilot_lamp(b, "");
}

// The seal-in circuit whose seal-in contact was wired on one side only.
void unwired_contact_error(CircuitBuilder& b) {
    int seal = start_stop(b, 22);
    seal_left(b, seal);
    pilot_lamp(b);
}

// A start button and its coil, and a lamp whose two ends were both taken to
// the left rail: the lamp is short-circuited.
void short_circuit_error(CircuitBuilder& b) {
    int s1 = b.component(kStartButton, 5, 3, "S1");
    int k1 = b.component(kContactor, 22, 3, "K1");
    series(b, {point(b.leftRail()), through(b, s1), through(b, k1), point(b.rightRail())});
    int h1 = b.component(kLamp, 14, 8, "H1");
    b.connect(b.left(h1), b.leftRail());
    b.wire(b.right(h1), {{18, 9}, {18, 12}}, b.leftRail());
}

const Lesson kLessons[] = {
    {"seal-in.trv", seal_in},
    {"motor-direct-on-line.trv", motor_direct_on_line},
    {"jog-and-run.trv", jog_and_run},
    {"two-places.trv", two_places},
    {"reversing-interlock.trv", [](CircuitBuilder& b) { reversing(b, true); }},
    {"reversing-no-interlock-error.trv", [](CircuitBuilder& b) { reversing(b, false); }},
    {"star-delta.trv", star_delta},
    {"off-delay-lamp.trv", off_delay_lamp},
    {"motor-sequence.trv", motor_sequence},
    {"limit-switch.trv", limit_switch},
    {"no-name-error.trv", unnamed_error},
    {"unwired-contact-error.trv", unwired_contact_error},
    {"short-circuit-error.trv", short_circuit_error},
    // Fault-finding: the healthy lesson with faults hidden in its file.
    {"fault-seal-in.trv", seal_in, "stuck-open K1#4"},
    {"fault-reversing.trv", [](CircuitBuilder& b) { reversing(b, true); }, "main-contact-burnt K2"},
    {"fault-star-delta.trv", star_delta, "phase-lost S"},
    {"fault-off-delay-lamp.trv", off_delay_lamp, "relay-time T1 2"},
};

const Lesson kTutorialStages[] = {
    {"tutorial-placed.trv", [](CircuitBuilder& b) { seal_in_stage(b, Stage::Placed); }},
    {"tutorial-named.trv", [](CircuitBuilder& b) { seal_in_stage(b, Stage::Named); }},
};

} // namespace

std::span<const Lesson> Lessons() {
    return kLessons;
}

std::span<const Lesson> Tutorial_Stages() {
    return kTutorialStages;
}

std::string Lesson_Text(const Lesson& lesson) {
    FakeDesktop desk;
    Workbench w(desk);
    w.Form_Load();
    CircuitBuilder b(w);
    lesson.draw(b);
    if (lesson.faults) Hide_Faults(w, lesson.faults);
    // A fixed stamp keeps the files unchanged when nothing was redrawn.
    w.doc.save_stamp = Save_Stamp("18.12.2026 12:00");
    return Write_Circuit_Text(w);
}

} // namespace veltro::test
