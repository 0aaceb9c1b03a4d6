// Wires worked out once per compile against Find_Set_Line itself, on link
// tables the editor would not make (rings, chains running into rings,
// links to segments not in use), and the long damaged wire of a file.

#include <random>

#include "compiler/wire_walk.h"
#include "compiler_fixture.h"

namespace veltro::test {
namespace {

// Segments 1..n with random first and second ends: another segment (one
// not in use now and then), or nothing.
void Random_Links(Circuit& c, int n, std::mt19937& rng) {
    for (int i = 1; i <= n; ++i) {
        int s = c.Load_Line();
        ASSERT_EQ(s, i);
        ASSERT_TRUE(c.Create_Line_Record(s));
    }
    auto end = [&](int s, int slot) {
        unsigned what = rng() % 8;
        int to = what == 0   ? 0
                 : what == 1 ? n + 1 + static_cast<int>(rng() % 3)
                             : 1 + static_cast<int>(rng() % static_cast<unsigned>(n));
        c.Change_Eleman(c.line_eleman[static_cast<std::size_t>(s)], to,
                        to == 0 ? kKindNone : kKindSegment, slot);
    };
    for (int i = 1; i <= n; ++i) {
        end(i, 1);
        end(i, 3);
    }
}

TEST(WireWalk, WiresAreThoseFindSetLineFinds) {
    for (unsigned seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Started st;
        std::mt19937 rng(seed);
        int n = 1 + static_cast<int>(rng() % 40);
        Random_Links(st.w.c, n, rng);
        Start_Wires(st.w);
        for (int i = 1; i <= n; ++i) {
            const WireList wire = Wire_Of(st.w, i);
            bool whole = st.w.c.Find_Set_Line(i);
            std::vector<std::int16_t> expected(st.w.c.set_line.begin(),
                                               st.w.c.set_line.begin() + st.w.c.set_line_count);
            ASSERT_EQ(Wire_Head(st.w, i), expected[0]) << "segment " << i;
            ASSERT_EQ(wire.segments, expected) << "segment " << i;
            ASSERT_EQ(wire.whole, whole) << "segment " << i;
        }
        Stop_Wires(st.w);
    }
}

TEST(WireWalk, LongWireWithFreeEndsCompilesInOneWalk) {
    // One wire of every segment a drawing can hold, its ends on nothing: a
    // file the reader accepts. Every segment repeats the warning of a wire
    // that starts nowhere; no net is made.
    Started st;
    Circuit& c = st.w.c;
    int n = kMaxIndex;
    for (int i = 1; i <= n; ++i) {
        ASSERT_EQ(c.Load_Line(), i);
        ASSERT_TRUE(c.Create_Line_Record(i));
        if (i > 1) {
            c.Change_Eleman(c.line_eleman[static_cast<std::size_t>(i)], i - 1, kKindSegment, 1);
            c.Change_Eleman(c.line_eleman[static_cast<std::size_t>(i - 1)], i, kKindSegment, 3);
        }
    }
    int width = c.l[2].BorderWidth;
    Button_Run(st.w);
    ASSERT_EQ(st.desk.messages.size(), static_cast<std::size_t>(n));
    for (const Shown& m : st.desk.messages)
        ASSERT_EQ(m.text, "Compile Error: line daha once modify yapilmis olmasi gerekiyor");
    EXPECT_EQ(st.w.running, -1);
    EXPECT_EQ(st.w.comp.net_count, 3);
    EXPECT_EQ(c.l[1].BorderWidth, 2);
    EXPECT_EQ(c.l[2].BorderWidth, width);
}

} // namespace
} // namespace veltro::test
