// Whether two states show the same drawing is told quickly where their
// components, junctions, rails, motor or coils differ, and always as their
// drawing keys tell it.

#include <gtest/gtest.h>

#include <functional>

#include "app/drawing_key.h"
#include "app/undo_commands.h"
#include "support/bench_fixture.h"
#include "support/circuit_builder.h"

namespace veltro {
namespace {

using test::Pt;

TEST(DrawingKey, SameDrawingAgreesWithTheKeys) {
    struct Case {
        const char* what;
        std::function<void(CircuitFileData&)> change;
        bool same;
    };
    const Case cases[] = {
        {"nothing", [](CircuitFileData&) {}, true},
        {"a component's record only",
         [](CircuitFileData& d) { std::swap(d.components[0].record, d.components[1].record); },
         true},
        {"a component moved", [](CircuitFileData& d) { d.components[0].left += 1; }, false},
        {"a name", [](CircuitFileData& d) { d.components[1].name = "K9"; }, false},
        {"a junction moved", [](CircuitFileData& d) { d.junctions[0].top += 0.5f; }, false},
        {"the right rail", [](CircuitFileData& d) { d.r1_x += 1; }, false},
        {"the motor panel", [](CircuitFileData& d) { d.panel_left = -0.0f; }, false},
        {"a coil name", [](CircuitFileData& d) { d.coil_names.push_back("K7"); }, false},
        {"a segment's end", [](CircuitFileData& d) { d.segments[0].X2 += 1; }, false},
        {"a segment fewer", [](CircuitFileData& d) { d.segments.pop_back(); }, false},
    };
    test::Started s;
    test::CircuitBuilder b(s.w, test::Drawn::InTables);
    int k1 = b.component(kContactor, 10, 4, "K1");
    int k2 = b.component(kContactor, 10, 8, "K2");
    int n = b.junctionAt(6, 5);
    b.wire(b.leftRail(), {}, b.junction(n));
    b.wire(b.junction(n), {}, b.left(k1));
    b.wire(b.junction(n), {Pt{6, 9}}, b.left(k2));
    b.connect(b.right(k1), b.rightRail());
    b.connect(b.right(k2), b.rightRail());
    s.w.motor.M_option.Left = 0;
    const CircuitFileData base = Snapshot_Data(s.w);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CircuitFileData other = base;
        c.change(other);
        EXPECT_EQ(Drawing_Key(base) == Drawing_Key(other), c.same);
        EXPECT_EQ(Same_Drawing(base, other), c.same);
    }
}

} // namespace
} // namespace veltro
