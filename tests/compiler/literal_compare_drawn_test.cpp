// The compiler against the literal stages on circuits drawn with the mouse:
// the shipped lessons, and random ladders of the kind students draw, with
// the faults they make (a terminal left unwired, a contact of a coil that
// is not there, a lamp with both ends on one rail).

#include <algorithm>
#include <functional>
#include <random>

#include "app/document_commands.h"
#include "compiler_fixture.h"
#include "literal_compile.h"
#include "support/lessons.h"

namespace veltro::test {
namespace {

// Rungs ten units apart, each of up to three components in series between
// the rails with the last one a coil or a lamp; below some of them a
// component in parallel, its wires released on the rung's wire beside it.
void Student_Ladder(CircuitBuilder& b, std::mt19937& rng) {
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    static const int kFront[] = {kStartButton,  kStopButton, kOpenSwitch,
                                 kClosedSwitch, kJogButton,  kBorderKey};
    static const int kLoads[] = {kContactor, kContactor, kTimeDelayRelay, kInverseTimeDelayRelay,
                                 kLamp};
    static const char* const kCoils[] = {"K1", "K2", "K3", "T1", "T2"};
    int names = 0;
    auto name_of = [&](int type) {
        if (Is_Contact(type)) return std::string(kCoils[pick(5)]);
        if (type == kContactor) return "K" + std::to_string(1 + names++ % 3);
        if (Is_Relay(type)) return "T" + std::to_string(1 + names++ % 2);
        return (type == kLamp ? "H" : "S") + std::to_string(++names);
    };
    std::vector<std::string> used;
    for (int rung = 0, rungs = 1 + pick(4); rung < rungs; ++rung) {
        const int top = 3 + 10 * rung;
        const float row = static_cast<float>(top + 1);
        const int parts = 1 + pick(3);
        std::vector<int> comps;
        for (int c = 0; c < parts; ++c) {
            const bool load = c + 1 == parts;
            int type = load ? kLoads[pick(5)] : kFront[pick(6)];
            std::string name = name_of(type);
            // A second coil of one name is refused by the name box.
            if (load && type != kLamp && std::find(used.begin(), used.end(), name) != used.end())
                type = kLamp, name = "H" + std::to_string(++names);
            used.push_back(name);
            comps.push_back(b.component(type, 7 + 7 * c, top, name, "2"));
        }
        End at = b.leftRail();
        for (int k : comps) {
            b.connect(b.left(k), at);
            at = b.right(k);
        }
        b.connect(at, b.rightRail());
        for (int c = 0; c < parts; ++c) {
            if (pick(3) != 0) continue;
            const int left = 7 + 7 * c;
            const int type = pick(4) == 0 ? kLamp : kFront[pick(6)];
            const int k = b.component(type, left, top + 5, name_of(type), "2");
            const float before = static_cast<float>(left - 1), after = static_cast<float>(left + 3);
            if (type == kLamp && c == 0 && pick(2) == 0) { // both ends on the left rail
                b.connect(b.left(k), b.leftRail());
                b.wire(b.right(k), {{after, row + 5}, {after, row + 7}}, b.leftRail());
                continue;
            }
            b.wire(b.left(k), {{before, row + 5}}, b.onWire(before, row));
            if (pick(12) != 0) // now and then forgotten
                b.wire(b.right(k), {{after, row + 5}}, b.onWire(after, row));
        }
    }
}

TEST(LiteralCompileDrawn, CircuitsDrawnWithTheMouseCompileAsTheStagesGiveThem) {
    int compiled = 0, seeds = 0;
    Started st;
    auto compare = [&](const std::function<void(CircuitBuilder&)>& draw) {
        if (st.w.running == -1) Button_Run(st.w);
        Button_New_Continue(st.w);
        st.desk.messages.clear();
        CircuitBuilder cb(st.w);
        draw(cb);
        Compiled literal = Literal_Compile(st.w);
        Compiled got = Run_Compiler(st);
        ASSERT_EQ(got, literal);
        compiled += got.ok;
    };
    for (const Lesson& lesson : Lessons()) {
        SCOPED_TRACE(lesson.file);
        compare(lesson.draw);
    }
    for (unsigned seed = 1; seed <= 300; ++seed, ++seeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        compare([&](CircuitBuilder& b) { Student_Ladder(b, rng); });
    }
    // Both sound circuits and faulty ones must come up.
    EXPECT_GT(compiled, 30);
    EXPECT_LT(compiled, seeds);
}

} // namespace
} // namespace veltro::test
