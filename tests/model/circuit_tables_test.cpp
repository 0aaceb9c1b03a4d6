/*
 * Exercises the index allocation, the connection records and the wire walk of the circuit tables,
 * mostly on a bare Circuit without a bench. Indices start at 1 and 0 means none or refused;
 * released ones go on a free stack for each kind of object and are taken from there before the top
 * grows. Records link objects through three numbered slots, and Find_Set_Line follows slots 1 and
 * 3 from segment to segment into a shared scratch list that the next walk overwrites.
 */
#include <gtest/gtest.h>

#include "model/circuit.h"
#include "support/bench_fixture.h"
#include "support/circuit_builder.h"

namespace veltro {
namespace {

TEST(CircuitTables, ReleasedIndicesAreReusedLastReleasedFirst) {
    Circuit c;
    for (int i = 1; i <= 8; ++i)
        ASSERT_EQ(c.Load_Eleman(), i);
    // Releasing 5 and then 7 leaves 7 on top of the stack, so the next calls give 7, then 5, and
    // with the stack empty the top rises from 8 to 9.
    c.Del_Eleman(5);
    c.Del_Eleman(7);
    EXPECT_EQ(c.Load_Eleman(), 7);
    EXPECT_EQ(c.Load_Eleman(), 5);
    EXPECT_EQ(c.Load_Eleman(), 9);
    EXPECT_EQ(c.eleman_top, 9);

    for (int i = 1; i <= 3; ++i) {
        ASSERT_EQ(c.Load_K(), i);
        // Load_K only hands out the index; loading the control and creating the record are
        // separate steps for the caller. Load_Line, by contrast, loads the segment's control
        // itself.
        c.k.load(i);
        ASSERT_TRUE(c.Create_K_Record(i, kContactor));
    }
    c.Release_K(2);
    EXPECT_FALSE(c.k_in_use(2));
    // The top is the highest index handed out, not the number in use, so releasing 2 leaves it at
    // 3.
    EXPECT_EQ(c.k_top(), 3);
    EXPECT_EQ(c.Load_K(), 2);
    c.k.load(2);
    EXPECT_EQ(c.Load_K(), 4);
}

// Releasing an index twice must not put it on its free stack twice: the
// next two allocations would hand out the same index.
TEST(CircuitTables, ASecondReleaseChangesNothing) {
    // Lets one test body run over four kinds of object: take allocates one, release gives it back
    // and depth reads the size of that kind's free stack. The lambdas capture nothing, so they
    // convert to plain function pointers.
    struct Kind {
        const char* name;
        int (*take)(Circuit&);
        void (*release)(Circuit&, int);
        int (*depth)(const Circuit&);
    };
    const Kind kinds[] = {
        {"junction",
         [](Circuit& c) {
             int n = c.Load_Nd();
             c.nd.load(n);
             c.Nd_Add_Line(n, 1);
             return n;
         },
         [](Circuit& c, int n) { c.Release_Nd(n); },
         [](const Circuit& c) { return c.free_nd_count; }},
        {"component",
         [](Circuit& c) {
             int i = c.Load_K();
             c.k.load(i);
             c.Create_K_Record(i, kContactor);
             return i;
         },
         [](Circuit& c, int i) { c.Release_K(i); },
         [](const Circuit& c) { return c.free_k_count; }},
        {"segment",
         [](Circuit& c) {
             int s = c.Load_Line();
             c.Create_Line_Record(s);
             return s;
         },
         [](Circuit& c, int s) { c.Del_Line(s); },
         [](const Circuit& c) { return c.free_line_count; }},
        {"record", [](Circuit& c) { return c.Load_Eleman(); },
         [](Circuit& c, int e) { c.Del_Eleman(e); },
         [](const Circuit& c) { return c.free_eleman_count; }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        Circuit c;
        int first = kind.take(c);
        int second = kind.take(c);
        ASSERT_NE(first, second);
        kind.release(c, first);
        const int depth = kind.depth(c);
        // A segment also owns a connection record, so a repeated release could leave its own stack
        // right and still free the record twice. The record stack is therefore watched separately.
        const int records = c.free_eleman_count;
        kind.release(c, first);
        EXPECT_EQ(kind.depth(c), depth);
        EXPECT_EQ(c.free_eleman_count, records);
        int again = kind.take(c);
        EXPECT_EQ(again, first);
        // With the index on the stack twice, this take would return the same number as the one
        // before it.
        EXPECT_NE(kind.take(c), again);
    }
}

TEST(CircuitTables, RecordsOfMissingObjectsReadBlank) {
    Circuit c;
    int e = c.Load_Eleman();
    // Record 1 gets real content, so component 1 and segment 1, which do not exist, would look in
    // use if their number were taken for a record number.
    c.Change_Eleman(e, 3, kKindJunction, 1);
    const Circuit& view = c;
    // The indices lie below the table, at the unused position 0, at a valid position never
    // allocated, and just past the last component.
    for (int i : {-1, 0, 1, kMaxComponents + 1}) {
        EXPECT_FALSE(view.k_rec(i).inUse()) << i;
        EXPECT_FALSE(view.line_rec(i).inUse()) << i;
    }
    EXPECT_EQ(c.eleman[static_cast<std::size_t>(e)].slot1.index, 3);
}

TEST(CircuitTables, DeletedRecordIsBlankAndReleasedSegmentComesBack) {
    Circuit c;
    int s = c.Load_Line();
    ASSERT_EQ(s, 1);
    ASSERT_TRUE(c.l.exists(1));
    ASSERT_TRUE(c.Create_Line_Record(s));
    // The record number has to be read before the release, because Del_Line sets this entry back
    // to 0.
    int e = c.line_eleman[1];
    c.Change_Eleman(e, 0, kKindLeftRail, 3);
    c.Del_Line(s);
    EXPECT_FALSE(c.l.exists(1));
    EXPECT_EQ(c.line_eleman[1], 0);
    EXPECT_FALSE(c.eleman[static_cast<std::size_t>(e)].inUse());
    EXPECT_EQ(c.eleman[static_cast<std::size_t>(e)].slot3, EndRef{});
    EXPECT_EQ(c.line_top(), 1); // released, still handed out once
    EXPECT_EQ(c.Load_Line(), 1);
    EXPECT_EQ(c.l[1].BorderColor, colors::kBlue); // a fresh copy of the template
}

// The last argument selects the slot, 1 to 3. The calls with 4 and 0 must leave the record alone,
// and the later call with 3 shows that the same reference is written once the slot is valid.
TEST(CircuitTables, ChangeElemanWritesOnlyTheNamedSlot) {
    Circuit c;
    int e = c.Load_Eleman();
    c.Change_Eleman(e, 4, kKindComponent, 2);
    // This is a copy, not a reference, so it keeps the state from before the two ignored calls.
    Eleman before = c.eleman[static_cast<std::size_t>(e)];
    c.Change_Eleman(e, 9, kKindJunction, 4);
    c.Change_Eleman(e, 9, kKindJunction, 0);
    EXPECT_EQ(c.eleman[static_cast<std::size_t>(e)].slot1, before.slot1);
    EXPECT_EQ(c.eleman[static_cast<std::size_t>(e)].slot2, before.slot2);
    EXPECT_EQ(c.eleman[static_cast<std::size_t>(e)].slot3, before.slot3);
    c.Change_Eleman(e, 9, kKindJunction, 3);
    EXPECT_TRUE(c.eleman[static_cast<std::size_t>(e)].slot3.is(9, kKindJunction));
    EXPECT_TRUE(c.eleman[static_cast<std::size_t>(e)].slot2.is(4, kKindComponent));
}

TEST(CircuitTables, MoveLineKeepsCoordinatesGivenAsZero) {
    LineCtl line{1, 2, 3, 4};
    // Zero means keep, so on 1,2,3,4 this call only turns Y1 from 2 into 7. It follows that
    // Move_Line cannot bring a coordinate to 0.
    Circuit::Move_Line(line, 0, 7, 0, 0);
    EXPECT_EQ(line.X1, 1);
    EXPECT_EQ(line.Y1, 7);
    EXPECT_EQ(line.X2, 3);
    EXPECT_EQ(line.Y2, 4);
    Circuit::Move_Line(line, 5, 0, 6, 8);
    EXPECT_EQ(line.X1, 5);
    EXPECT_EQ(line.Y1, 7);
    EXPECT_EQ(line.X2, 6);
    EXPECT_EQ(line.Y2, 8);
}

TEST(CircuitTables, FindSetLineGivesTheSameWireFromEverySegment) {
    test::Started s;
    test::CircuitBuilder b(s.w);
    int k1 = b.component(kStartButton, 5, 5, "S1");
    int k2 = b.component(kContactor, 15, 9, "K1");
    // Two bend points give three segments. The walk must list them in the same order whichever one
    // it starts from.
    auto wire = b.wire(b.right(k1), {{10, 6}, {10, 10}}, b.left(k2));
    ASSERT_EQ(wire.size(), 3u);
    for (int seg : wire) {
        ASSERT_TRUE(s.w.c.Find_Set_Line(seg));
        // Only the first set_line_count entries belong to the latest walk, so the copy stops
        // there.
        std::vector<int> got(s.w.c.set_line.begin(), s.w.c.set_line.begin() + s.w.c.set_line_count);
        EXPECT_EQ(got, wire);
    }
    auto single = b.wire(b.left(k1), {}, b.leftRail());
    ASSERT_TRUE(s.w.c.Find_Set_Line(single[0]));
    EXPECT_EQ(s.w.c.set_line_count, 1);
}

TEST(CircuitTables, FindSetLineEndsOnARingOfSegments) {
    Circuit c;
    int a = c.Load_Line(), b = c.Load_Line();
    ASSERT_TRUE(c.Create_Line_Record(a) && c.Create_Line_Record(b));
    // Slot 3 leads to the next segment and slot 1 to the previous one. Both segments point at each
    // other in both directions, so there is no end to start from and the walk has to stop by
    // itself.
    c.Change_Eleman(c.line_eleman[a], b, kKindSegment, 3);
    c.Change_Eleman(c.line_eleman[b], a, kKindSegment, 1);
    c.Change_Eleman(c.line_eleman[b], a, kKindSegment, 3);
    c.Change_Eleman(c.line_eleman[a], b, kKindSegment, 1);
    EXPECT_FALSE(c.Find_Set_Line(a));
    EXPECT_LE(c.set_line_count, 2);
}

// A wire walked over and over stays a wire (each walk's marks are its own,
// the walk number wrapping round included); a tail running into a ring that
// does not hold its first segment is a ring.
TEST(CircuitTables, FindSetLineTellsRingsFromWiresWalkedBefore) {
    Circuit c;
    std::vector<int> s;
    for (int i = 0; i < 4; ++i) {
        s.push_back(c.Load_Line());
        ASSERT_TRUE(c.Create_Line_Record(s.back()));
    }
    // A link needs both directions: slot 3 of the first segment forward and slot 1 of the second
    // back.
    auto link = [&c](int from, int to) {
        c.Change_Eleman(c.line_eleman[static_cast<std::size_t>(from)], to, kKindSegment, 3);
        c.Change_Eleman(c.line_eleman[static_cast<std::size_t>(to)], from, kKindSegment, 1);
    };
    link(s[0], s[1]);
    link(s[1], s[2]);
    // 70000 passes are more than the 65536 values a 16-bit number can take.
    for (int walk = 0; walk < 70000; ++walk) {
        ASSERT_TRUE(c.Find_Set_Line(s[1])) << walk;
        ASSERT_EQ(c.set_line_count, 3);
    }
    link(s[2], s[3]);
    // Only the forward reference is set, so the slot 1 of the second segment still leads back to
    // the first. Starting there, the walk lists all four segments and then meets the second one
    // again.
    c.Change_Eleman(c.line_eleman[static_cast<std::size_t>(s[3])], s[1], kKindSegment, 3);
    EXPECT_FALSE(c.Find_Set_Line(s[0]));
    EXPECT_EQ(c.set_line_count, 4);
}

TEST(CircuitTables, FullTablesRefuseWithoutWritingPastTheirEnd) {
    Circuit c;
    for (int i = 1; i <= kMaxComponents; ++i) {
        int kk = c.Load_K();
        ASSERT_EQ(kk, i);
        c.k.load(kk);
        ASSERT_TRUE(c.Create_K_Record(kk, kLamp));
    }
    EXPECT_EQ(c.Load_K(), 0);
    EXPECT_FALSE(c.Create_K_Record(101, kLamp));

    for (int i = 1; i <= kMaxJunctions; ++i) {
        int n = c.Load_Nd();
        ASSERT_EQ(n, i);
        c.nd.load(n);
    }
    EXPECT_EQ(c.Load_Nd(), 0);

    // The numbers from 500 on name no existing segments; the list only needs room and a valid
    // junction.
    for (int i = 0; i < kMaxJunctionLines; ++i)
        ASSERT_TRUE(c.Nd_Add_Line(1, 500 + i));
    EXPECT_FALSE(c.Nd_Add_Line(1, 999));
    EXPECT_EQ(c.nd_lines[1].count, kMaxJunctionLines);
    EXPECT_FALSE(c.Nd_Add_Line(101, 1));

    for (int i = 0; i < kListPositions; ++i)
        ASSERT_TRUE(c.Rail_Add_Line(1, 1 + i));
    EXPECT_FALSE(c.Rail_Add_Line(1, 999));

    // Setting the top by hand saves allocating every record. The refused call must also leave it
    // there instead of counting on past the range.
    c.eleman_top = kMaxIndex;
    EXPECT_EQ(c.Load_Eleman(), 0);
    EXPECT_EQ(c.eleman_top, kMaxIndex);
    c.Change_Eleman(kTablePositions, 1, 1, 1); // ignored, not written
    // No expectation follows, since a negative index only has to be passed over without touching
    // memory outside the table.
    c.Del_Eleman(-3);
}

TEST(CircuitTables, AWireLongerThanTheScratchListIsReportedNotOverrun) {
    Circuit c;
    int prev = 0;
    for (int i = 0; i < kSetLinePositions + 5; ++i) {
        int s = c.Load_Line();
        ASSERT_TRUE(c.Create_Line_Record(s));
        // Index 0 is never handed out, so it can mark the first segment, which has nothing before
        // it.
        if (prev) {
            c.Change_Eleman(c.line_eleman[static_cast<std::size_t>(prev)], s, kKindSegment, 3);
            c.Change_Eleman(c.line_eleman[static_cast<std::size_t>(s)], prev, kKindSegment, 1);
        }
        prev = s;
    }
    EXPECT_FALSE(c.Find_Set_Line(prev));
    // The walk fills the list to its last position and then gives up, although five more segments
    // remain.
    EXPECT_EQ(c.set_line_count, kSetLinePositions);
}

} // namespace
} // namespace veltro
