// make_lessons DIR [STAGES]: writes the lesson circuits of examples/ into DIR
// (and the tutorial's stages, for its pictures, into STAGES). The
// files are data and are checked in; run this after changing a drawing here,
// then look at the result in the program before committing it.
//
// Drawing rules: rails at x 3 and 30, components on whole grid points with
// their terminals on the rung's line, rungs five units apart (the value
// labels of time contacts need the room), junction dots only where three
// wires meet, every wire axis-parallel.

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <span>
#include <string>
#include <vector>

#include "circuit_builder.h"
#include "fake_desktop.h"
#include "model/circuit_file_writer.h"
#include "model/lamp_palette.h"

namespace veltro::test {
namespace {

constexpr int kOrange = 0, kYellow = 1, kGreen = 2;

struct Lesson {
    const char* file;
    std::function<void(CircuitBuilder&)> draw;
};

// A component's terminal row: its image's top plus one.
float row(int top) {
    return static_cast<float>(top + 1);
}

void lamp_colour(Workbench& w, int lamp, int colour) {
    w.c.lamp[lamp].FillColor = Lamp_Palette_Colour(colour);
}

void motor(Workbench& w, int type, std::array<std::string, 3> slots) {
    w.motor.motor_type = type;
    w.motor.motor_k_label = std::move(slots);
    // Right of the right rail, so the panel never hides the drawing.
    w.motor.M_option.Left = 33;
    w.motor.M_option.Top = 1.6f;
}

// A run of parts wired one after another from the left: a component is
// entered at its left terminal and left at its right one; a junction or a
// rail is a point the run passes through.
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

// Stop S0 and start S1 with the seal-in contact K1 below the start button:
// returns the junctions in front of (a) and behind (b) the start button.
struct StartStop {
    int a = 0, b = 0, seal = 0;
};
StartStop start_stop(CircuitBuilder& b, int coil_x, const std::string& coil = "K1") {
    StartStop out;
    int s0 = b.component(kStopButton, 5, 3, "S0");
    int s1 = b.component(kStartButton, 11, 3, "S1");
    int k1 = b.component(kContactor, coil_x, 3, coil);
    out.seal = b.component(kOpenSwitch, 11, 8, coil);
    out.a = b.junctionAt(9, row(3));
    out.b = b.junctionAt(15, row(3));
    series(b, {point(b.leftRail()), through(b, s0), point(b.junction(out.a)), through(b, s1),
               point(b.junction(out.b)), through(b, k1), point(b.rightRail())});
    return out;
}

// The first circuit of the tutorial, in the stages it is built in: the
// components set down, then named, then wired.
enum class Stage { Placed, Named, Wired };

void seal_in_stage(CircuitBuilder& b, Stage stage) {
    auto name = [&](const char* n) { return stage == Stage::Placed ? "Label" : n; };
    int s0 = b.component(kStopButton, 5, 3, name("S0"));
    int s1 = b.component(kStartButton, 11, 3, name("S1"));
    int k1 = b.component(kContactor, 22, 3, name("K1"));
    int seal = b.component(kOpenSwitch, 11, 8, name("K1"));
    int pilot = b.component(kOpenSwitch, 11, 13, name("K1"));
    int h1 = b.component(kLamp, 22, 13, name("H1"));
    lamp_colour(b.bench(), h1, kGreen);
    if (stage != Stage::Wired) return;
    int a = b.junctionAt(9, row(3)), z = b.junctionAt(15, row(3));
    series(b, {point(b.leftRail()), through(b, s0), point(b.junction(a)), through(b, s1),
               point(b.junction(z)), through(b, k1), point(b.rightRail())});
    b.connect(b.left(seal), b.junction(a));
    b.connect(b.right(seal), b.junction(z));
    series(b, {point(b.leftRail()), through(b, pilot), through(b, h1), point(b.rightRail())});
}

void seal_in(CircuitBuilder& b) {
    seal_in_stage(b, Stage::Wired);
}

void motor_direct_on_line(CircuitBuilder& b) {
    seal_in_stage(b, Stage::Wired);
    motor(b.bench(), 2, {"K1", "", ""});
}

void jog_and_run(CircuitBuilder& b) {
    int s0 = b.component(kStopButton, 5, 3, "S0");
    int s1 = b.component(kStartButton, 11, 3, "S1");
    int k1 = b.component(kContactor, 22, 3, "K1");
    int seal = b.component(kOpenSwitch, 11, 8, "K1");
    int s2 = b.component(kJogButton, 15, 8, "S2");
    int a = b.junctionAt(9, 4), bb = b.junctionAt(19, 4);
    int j = b.junctionAt(9, 9), k = b.junctionAt(19, 9);
    series(b, {point(b.leftRail()), through(b, s0), point(b.junction(a)), through(b, s1),
               point(b.junction(bb)), through(b, k1), point(b.rightRail())});
    // The seal-in runs through the jog button's break contact ...
    series(b, {point(b.junction(a)), point(b.junction(j)), through(b, seal), through(b, s2),
               point(b.junction(k)), point(b.junction(bb))});
    // ... and its make contact bridges the start button.
    int jog = b.partner(s2);
    b.wire(b.left(jog), {{14, 10}, {14, 12}, {9, 12}}, b.junction(j));
    b.wire(b.right(jog), {{19, 10}}, b.junction(k));
}

void two_places(CircuitBuilder& b) {
    int s1 = b.component(kStopButton, 5, 3, "S1");
    int s2 = b.component(kStopButton, 9, 3, "S2");
    int s3 = b.component(kStartButton, 15, 3, "S3");
    int s4 = b.component(kStartButton, 15, 8, "S4");
    int seal = b.component(kOpenSwitch, 15, 13, "K1");
    int k1 = b.component(kContactor, 23, 3, "K1");
    int a = b.junctionAt(13, 4), a2 = b.junctionAt(13, 9);
    int z = b.junctionAt(19, 4), z2 = b.junctionAt(19, 9);
    series(b, {point(b.leftRail()), through(b, s1), through(b, s2), point(b.junction(a)),
               through(b, s3), point(b.junction(z)), through(b, k1), point(b.rightRail())});
    series(b, {point(b.junction(a)), point(b.junction(a2)), through(b, s4), point(b.junction(z2)),
               point(b.junction(z))});
    b.connect(b.left(seal), b.junction(a2));
    b.connect(b.right(seal), b.junction(z2));
    int pilot = b.component(kOpenSwitch, 15, 18, "K1");
    int h1 = b.component(kLamp, 23, 18, "H1");
    series(b, {point(b.leftRail()), through(b, pilot), through(b, h1), point(b.rightRail())});
    lamp_colour(b.bench(), h1, kGreen);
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
    int a = b.junctionAt(9, 4), j1 = b.junctionAt(9, 9), j2 = b.junctionAt(9, 14);
    int f = b.junctionAt(15, 4), r = b.junctionAt(15, 14);
    b.connect(b.leftRail(), b.left(s0));
    b.connect(b.right(s0), b.junction(a));
    b.connect(b.junction(a), b.left(s1));
    b.connect(b.junction(a), b.junction(j1));
    b.connect(b.junction(j1), b.left(seal1));
    b.connect(b.junction(j1), b.junction(j2));
    b.connect(b.junction(j2), b.left(s2));
    b.connect(b.left(seal2), b.junction(j2));
    b.connect(b.right(s1), b.junction(f));
    b.connect(b.right(seal1), b.junction(f));
    b.connect(b.right(s2), b.junction(r));
    b.connect(b.right(seal2), b.junction(r));
    if (interlock) {
        int not_k2 = b.component(kClosedSwitch, 17, 3, "K2");
        int not_k1 = b.component(kClosedSwitch, 17, 13, "K1");
        b.connect(b.junction(f), b.left(not_k2));
        b.connect(b.right(not_k2), b.left(k1));
        b.connect(b.junction(r), b.left(not_k1));
        b.connect(b.right(not_k1), b.left(k2));
    } else {
        b.connect(b.junction(f), b.left(k1));
        b.connect(b.junction(r), b.left(k2));
    }
    b.connect(b.right(k1), b.rightRail());
    b.connect(b.right(k2), b.rightRail());
    motor(b.bench(), 3, {"K1", "K2", ""});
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
    int a = b.junctionAt(9, 4);
    int j1 = b.junctionAt(15, 4), j2 = b.junctionAt(15, 9), j3 = b.junctionAt(15, 14),
        j4 = b.junctionAt(15, 19);
    b.connect(b.leftRail(), b.left(s0));
    b.connect(b.right(s0), b.junction(a));
    b.connect(b.junction(a), b.left(s1));
    b.connect(b.left(seal), b.junction(a));
    b.connect(b.right(s1), b.junction(j1));
    b.connect(b.junction(j1), b.left(k1));
    b.connect(b.right(seal), b.junction(j2));
    b.connect(b.junction(j1), b.junction(j2));
    b.connect(b.junction(j2), b.junction(j3));
    b.connect(b.junction(j3), b.left(kt));
    b.connect(b.junction(j3), b.junction(j4));
    b.connect(b.junction(j4), b.left(kt_break));
    b.connect(b.right(kt_break), b.left(not_k2));
    b.connect(b.right(not_k2), b.left(k3));
    b.connect(b.left(kt_make), b.junction(j4));
    b.connect(b.right(kt_make), b.left(not_k3));
    b.connect(b.right(not_k3), b.left(k2));
    for (int coil : {k1, kt, k3, k2})
        b.connect(b.right(coil), b.rightRail());
    motor(b.bench(), 4, {"K1", "K2", "K3"});
}

void off_delay_lamp(CircuitBuilder& b) {
    int s1 = b.component(kStartButton, 5, 3, "S1");
    int t1 = b.component(kInverseTimeDelayRelay, 22, 3, "T1", "5");
    int contact = b.component(kOpenSwitch, 5, 8, "T1");
    int h1 = b.component(kLamp, 22, 8, "H1");
    series(b, {point(b.leftRail()), through(b, s1), through(b, t1), point(b.rightRail())});
    series(b, {point(b.leftRail()), through(b, contact), through(b, h1), point(b.rightRail())});
    lamp_colour(b.bench(), h1, kYellow);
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
    int a = b.junctionAt(9, 4), j1 = b.junctionAt(9, 9), z = b.junctionAt(15, 4);
    int c = b.junctionAt(15, 14), d = b.junctionAt(20, 14);
    series(b, {point(b.leftRail()), through(b, s0), point(b.junction(a)), through(b, s1),
               point(b.junction(z)), through(b, k1), point(b.rightRail())});
    series(b,
           {point(b.junction(a)), point(b.junction(j1)), through(b, seal1), point(b.junction(z))});
    b.connect(b.left(s3), b.junction(j1));
    b.connect(b.right(s3), b.junction(c));
    b.connect(b.junction(c), b.left(s2));
    b.connect(b.right(s2), b.junction(d));
    b.connect(b.left(seal2), b.junction(c));
    b.connect(b.right(seal2), b.junction(d));
    series(b, {point(b.junction(d)), through(b, k1_runs), through(b, k2), point(b.rightRail())});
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
    int a = b.junctionAt(13, 4), z = b.junctionAt(19, 4);
    series(b, {point(b.leftRail()), through(b, b1), through(b, s0), point(b.junction(a)),
               through(b, s1), point(b.junction(z)), through(b, k1), point(b.rightRail())});
    b.connect(b.left(seal), b.junction(a));
    b.connect(b.right(seal), b.junction(z));
    int reached = b.partner(b1);
    b.connect(b.leftRail(), b.left(reached));
    b.wire(b.right(reached), {{8, 5}, {8, 14}}, b.left(h1));
    b.connect(b.right(h1), b.rightRail());
    lamp_colour(b.bench(), h1, kOrange);
    motor(b.bench(), 2, {"K1", "", ""});
}

// The seal-in circuit with a lamp whose name was never given.
void unnamed_error(CircuitBuilder& b) {
    StartStop ss = start_stop(b, 22);
    b.connect(b.left(ss.seal), b.junction(ss.a));
    b.connect(b.right(ss.seal), b.junction(ss.b));
    int pilot = b.component(kOpenSwitch, 11, 13, "K1");
    int h1 = b.component(kLamp, 22, 13, "Label");
    series(b, {point(b.leftRail()), through(b, pilot), through(b, h1), point(b.rightRail())});
    lamp_colour(b.bench(), h1, kGreen);
}

// The seal-in circuit whose seal-in contact was wired on one side only.
void unwired_contact_error(CircuitBuilder& b) {
    StartStop ss = start_stop(b, 22);
    b.connect(b.left(ss.seal), b.junction(ss.a));
    int pilot = b.component(kOpenSwitch, 11, 13, "K1");
    int h1 = b.component(kLamp, 22, 13, "H1");
    series(b, {point(b.leftRail()), through(b, pilot), through(b, h1), point(b.rightRail())});
    lamp_colour(b.bench(), h1, kGreen);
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
};

// The tutorial's pictures are taken of these; they are not shipped.
const Lesson kTutorialStages[] = {
    {"tutorial-placed.trv", [](CircuitBuilder& b) { seal_in_stage(b, Stage::Placed); }},
    {"tutorial-named.trv", [](CircuitBuilder& b) { seal_in_stage(b, Stage::Named); }},
};

void write_all(std::span<const Lesson> lessons, const std::filesystem::path& dir) {
    for (const Lesson& lesson : lessons) {
        FakeDesktop desk;
        Workbench w(desk);
        w.Form_Load();
        CircuitBuilder b(w, Drawn::InTables);
        lesson.draw(b);
        // A fixed stamp keeps the files unchanged when nothing was redrawn.
        w.doc.save_stamp = Save_Stamp("18.12.2026 12:00");
        std::filesystem::path out = dir / lesson.file;
        std::ofstream(out, std::ios::binary) << Write_Circuit_Text(w);
        std::cout << out.string() << "\n";
    }
}

} // namespace
} // namespace veltro::test

int main(int argc, char** argv) {
    using namespace veltro::test;
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: make_lessons LESSON_DIR [TUTORIAL_STAGE_DIR]\n";
        return 2;
    }
    write_all(kLessons, argv[1]);
    if (argc == 3) write_all(kTutorialStages, argv[2]);
    return 0;
}
