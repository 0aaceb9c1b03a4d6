// Escape, and the limits of the tables a wire writes into: each refusal
// says why and leaves the wire open and the tables as they were.
#include "app/commands.h"
#include "editor/editor_texts.h"
#include "support/circuit_builder.h"
#include "wire_fixture.h"

namespace veltro::test {
namespace {

class Escape : public Wiring {
  protected:
    void SetUp() override {
        k1 = d.place(kContactor, 10, 5);
        lamp = d.place(kLamp, 20, 10);
        // A finished wire whose half-unit jog was flattened leaves freed
        // segments and records behind, so the free stacks are not empty.
        draw(rightOf(k1), {{16, 6.5f}, {20, 8}}, {30.1f, 8});
        ASSERT_GT(d.w.c.free_line_count, 0);
    }
    void escape() {
        Form_KeyDown(d.w, kKeyEscape);
        check();
    }
    int k1 = 0, lamp = 0;
};

TEST_F(Escape, TheOpenWireGoesAndTheTablesAreAsBeforeIt) {
    struct Case {
        const char* what;
        std::vector<Pt> via;
    };
    const Case cases[] = {
        {"one elbow", {{16, 14}}},
        {"three elbows", {{16, 14}, {8, 16}, {6, 3}}},
        // The last elbow crosses the first: the wire was cut back meanwhile.
        {"an elbow that crossed the wire", {{24, 14}, {22, 18}, {18, 12}}},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.what);
        const std::string before = text();
        Pt at = leftOf(lamp);
        for (Pt p : t.via) {
            stroke(at, p);
            at = p;
        }
        ASSERT_TRUE(drawing());
        escape();
        EXPECT_FALSE(drawing());
        EXPECT_EQ(d.w.c.set_line_count, 0);
        EXPECT_EQ(d.w.ed.cur_line, 0);
        EXPECT_EQ(text(), before);
        rest(leftOf(lamp));
        EXPECT_TRUE(d.w.c.dot.Visible) << "the terminal is free again";
    }
}

TEST_F(Escape, WithNoWireOpenChangesNothing) {
    const std::string before = text();
    escape();
    EXPECT_EQ(text(), before);
}

TEST_F(Escape, AComponentPlacedMeanwhileStays) {
    stroke(leftOf(lamp), {16, 14});
    const int stop = d.place(kStopButton, 40, 20);
    escape();
    EXPECT_FALSE(drawing());
    EXPECT_TRUE(d.w.c.k_in_use(stop));
    EXPECT_EQ(d.w.c.k_rec(lamp).slot1.kindInt(), kKindNone);
    // What the wire took is free for the next one.
    draw(leftOf(lamp), {}, {3.1f, 11});
    EXPECT_FALSE(drawing());
}

// A lamp's wire is led to a target that is full: the release is refused
// with a message, the wire stays open and nothing changes.
class Full : public Wiring {
  protected:
    void SetUp() override { lamp = d.place(kLamp, 60, 40); }
    // The last elbow runs from `elbow` to `target`.
    void expect_refused(Pt elbow, Pt target, EditorText why) {
        stroke(leftOf(lamp), elbow);
        rest(elbow);
        d.press(elbow.x, elbow.y);
        rest(target, kMouseLeft);
        const std::string before = text();
        const int shown = d.messages();
        d.release(target.x, target.y);
        check();
        EXPECT_TRUE(drawing());
        EXPECT_EQ(text(), before);
        ASSERT_EQ(d.messages(), shown + 1);
        EXPECT_EQ(d.lastMessage(), Editor_Text(why, 0));
    }
    int lamp = 0;
    CircuitBuilder b{d.w, Drawn::InTables};
};

TEST_F(Full, AJunctionOfAHundredSegments) {
    const int j1 = b.junctionAt(40, 20), j2 = b.junctionAt(50, 20);
    for (int n = 0; n < kMaxJunctionLines; ++n)
        b.wire(b.junction(j1), {}, b.junction(j2));
    expect_refused({43, 23}, {40, 20}, EditorText::JunctionFull);
}

TEST_F(Full, ARailOfAHundredAndOneWireEnds) {
    for (int n = 0; n < kListPositions; ++n)
        b.wire(b.leftRail(), {Pt{10, 2 + 0.25f * static_cast<float>(n)}}, b.rightRail());
    expect_refused({33.1f, 25}, {30.1f, 28}, EditorText::RailFull);
}

TEST_F(Full, AHundredJunctions) {
    // In pairs, each joined by a wire of its own, out beside the ladder.
    for (int n = 0; n < kMaxJunctions; n += 2) {
        const float x = 40 + 0.5f * static_cast<float>(n % 40), y = 60 + static_cast<float>(n / 40);
        b.wire(b.junction(b.junctionAt(x, y)), {}, b.junction(b.junctionAt(x + 0.5f, y)));
    }
    const int k = b.component(kContactor, 32, 20, "K9");
    b.wire(b.left(k), {}, b.rightRail());
    expect_refused({34, 24}, {31, 21.1f}, EditorText::JunctionTableFull);
}

TEST_F(Full, AWireOfFiveHundredElbowsTakesNoMore) {
    const int end = d.place(kLamp, 88, 90);
    Pt at = rightOf(lamp);
    for (int n = 1; n <= 500; ++n) {
        const Pt p{at.x + 0.05f, 41 + 0.1f * static_cast<float>(n)};
        rest(at);
        d.press(at.x, at.y);
        ASSERT_TRUE(drawing());
        rest(p, kMouseLeft);
        d.release(p.x, p.y);
        at = p;
    }
    check();
    ASSERT_EQ(d.w.c.set_line_count, 1000);
    const std::string before = text();
    rest(at);
    d.press(at.x, at.y);
    EXPECT_EQ(d.lastMessage(), Editor_Text(EditorText::WireTooLong, 0));
    EXPECT_EQ(d.w.c.set_line_count, 1000);
    EXPECT_EQ(text(), before);
    // The refused press leaves the last elbow current: it is led on to a
    // terminal, and the wire ends there.
    rest(leftOf(end), kMouseLeft);
    d.release(leftOf(end).x, leftOf(end).y);
    check();
    EXPECT_FALSE(drawing());
    EXPECT_TRUE(d.w.c.k_rec(end).slot1.kindInt() == kKindSegment);
}

} // namespace
} // namespace veltro::test
