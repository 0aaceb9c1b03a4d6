// Broken wires as the teacher's list, the answers and the report name them:
// by what the wire's two ends touch and its rung, told apart by where they
// lie when two would share a name.

#include "app/wire_names.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "app/document_commands.h"
#include "support/bench_fixture.h"
#include "support/circuit_builder.h"

namespace veltro::test {
namespace {

std::string Shipped(const std::string& file) {
    return std::string(VELTRO_EXAMPLES) + "/" + file;
}

struct Named {
    const char* file;
    int segment;
    const char *english, *turkish;
};

// The fault lessons, and the two lessons whose devices have a hidden second contact.
const Named kLessonWires[] = {
    {"fault-seal-in.trv", 7, "wire between the left rail and K1, rung 3",
     "sol bara ile K1 arasındaki tel, basamak 3"},
    // The seal-in contact's two wires up to the junction dots of rung 1,
    // each named from any of its segments.
    {"fault-seal-in.trv", 5, "wire between the junction dot and K1, rung 2 (left)",
     "bağlantı noktası ile K1 arasındaki tel, basamak 2 (soldaki)"},
    {"fault-seal-in.trv", 8, "wire between the junction dot and K1, rung 2 (left)",
     "bağlantı noktası ile K1 arasındaki tel, basamak 2 (soldaki)"},
    {"fault-seal-in.trv", 11, "wire between K1 and the junction dot, rung 2 (right)",
     "K1 ile bağlantı noktası arasındaki tel, basamak 2 (sağdaki)"},
    {"fault-reversing.trv", 4, "wire between K2 and K1, rung 1",
     "K2 ile K1 arasındaki tel, basamak 1"},
    {"fault-reversing.trv", 16, "wire between two junction dots, rungs 2 and 3",
     "iki bağlantı noktası arasındaki tel, basamak 2 ve 3"},
    {"fault-star-delta.trv", 14, "wire between KT and the right rail, rung 3",
     "KT ile sağ bara arasındaki tel, basamak 3"},
    {"fault-star-delta.trv", 8, "wire between the junction dot and KT, rung 5",
     "bağlantı noktası ile KT arasındaki tel, basamak 5"},
    {"fault-off-delay-lamp.trv", 2, "wire between S1 and T1, rung 1",
     "S1 ile T1 arasındaki tel, basamak 1"},
    {"fault-off-delay-lamp.trv", 5, "wire between T1 and H1, rung 2",
     "T1 ile H1 arasındaki tel, basamak 2"},
    // The hidden contacts go by the shown device's name and rung.
    {"limit-switch.trv", 8, "wire between the left rail and B1, rung 1 (lower)",
     "sol bara ile B1 arasındaki tel, basamak 1 (alttaki)"},
    {"limit-switch.trv", 17, "wire between B1 and H1, rungs 1 and 3",
     "B1 ile H1 arasındaki tel, basamak 1 ve 3"},
    {"jog-and-run.trv", 9, "wire between the junction dot and S2, rung 2 (3 of 3 from the top)",
     "bağlantı noktası ile S2 arasındaki tel, basamak 2 (üstten 3., 3 telden)"},
};

TEST(WireNames, LessonWiresAreNamedByTheirEndsAndRung) {
    for (const Named& n : kLessonWires) {
        SCOPED_TRACE(std::string(n.file) + " segment " + std::to_string(n.segment));
        Started t;
        ASSERT_FALSE(Load_Circuit_File(t.w, Shipped(n.file)));
        EXPECT_EQ(Wire_Name(t.w.c, n.segment, 0), n.english);
        EXPECT_EQ(Wire_Name(t.w.c, n.segment, 1), n.turkish);
    }
}

// In every shipped circuit each wire has a name of its own, the same from
// each of its segments.
TEST(WireNames, EveryWireOfTheExamplesHasANameOfItsOwn) {
    for (const auto& entry : std::filesystem::directory_iterator(VELTRO_EXAMPLES)) {
        if (entry.path().extension() != ".trv") continue;
        SCOPED_TRACE(entry.path().filename().string());
        Started t;
        ASSERT_FALSE(Load_Circuit_File(t.w, entry.path().string()));
        Circuit& c = t.w.c;
        for (int lang : {0, 1}) {
            const WireNames names(c, lang);
            std::map<std::string, int> head_of; // name -> first segment of its wire
            for (int s = 1; s <= c.line_top(); ++s) {
                if (!c.line_in_use(s)) continue;
                ASSERT_TRUE(c.Find_Set_Line(s));
                const int head = c.set_line[0];
                const std::string name = names.of(s);
                EXPECT_FALSE(name.empty()) << s;
                const auto [it, fresh] = head_of.try_emplace(name, head);
                EXPECT_EQ(it->second, head) << "segment " << s << ": " << name;
            }
        }
    }
}

// Wires that share their ends and rung: a straight one and one looping
// below it between the same two terminals' components, and two lying on
// top of each other, which only their segment numbers tell apart.
TEST(WireNames, WiresOtherwiseAlikeAreToldApart) {
    Started t;
    CircuitBuilder b(t.w, Drawn::InTables);
    const int s1 = b.component(kStartButton, 6, 3, "S1");
    const int h1 = b.component(kLamp, 14, 3, "H1");
    const int straight = b.wire(b.right(s1), {}, b.left(h1)).front();
    const int loop = b.wire(b.left(s1), {{6, 7}, {16, 7}}, b.right(h1))[1];
    const int j1 = b.junctionAt(20, 10), j2 = b.junctionAt(24, 10);
    const int first = b.wire(b.junction(j1), {}, b.junction(j2)).front();
    const int second = b.wire(b.junction(j1), {}, b.junction(j2)).front();
    const std::string n1 = std::to_string(first), n2 = std::to_string(second);
    const struct {
        int segment;
        std::string english, turkish;
    } cases[] = {
        {straight, "wire between S1 and H1, rung 1 (upper)",
         "S1 ile H1 arasındaki tel, basamak 1 (üstteki)"},
        {loop, "wire between S1 and H1, rung 1 (lower)",
         "S1 ile H1 arasındaki tel, basamak 1 (alttaki)"},
        {first, "wire between two junction dots, rung 1 (wire segment " + n1 + ")",
         "iki bağlantı noktası arasındaki tel, basamak 1 (" + n1 + " numaralı tel parçası)"},
        {second, "wire between two junction dots, rung 1 (wire segment " + n2 + ")",
         "iki bağlantı noktası arasındaki tel, basamak 1 (" + n2 + " numaralı tel parçası)"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.english);
        EXPECT_EQ(Wire_Name(t.w.c, k.segment, 0), k.english);
        EXPECT_EQ(Wire_Name(t.w.c, k.segment, 1), k.turkish);
    }
    EXPECT_EQ(Wire_Name(t.w.c, 999, 0), "");
}

// A damaged file may link segments into a ring, or one way only; every
// segment in use still gets a name, and the walks end.
TEST(WireNames, DamagedChainsStillNameEverySegment) {
    Started t;
    CircuitBuilder b(t.w, Drawn::InTables);
    Circuit& c = t.w.c;
    const int s1 = b.component(kStartButton, 6, 3, "S1");
    const auto slot = [&](int seg, int fnc, int index, int kind) {
        c.Change_Eleman(c.line_eleman[static_cast<std::size_t>(seg)], index, kind, fnc);
    };
    // A ring of three: the last leads back into the first.
    const std::vector<int> ring = b.wire(b.left(s1), {{4, 4}, {4, 8}}, b.leftRail());
    slot(ring[2], 3, ring[0], kKindSegment);
    slot(ring[0], 1, ring[2], kKindSegment);
    // Two whose walk back from the first leads to a second that goes nowhere.
    const std::vector<int> pair = b.wire(b.right(s1), {{10, 4}}, b.rightRail());
    slot(pair[0], 1, pair[1], kKindSegment);
    slot(pair[1], 3, 0, kKindNone);
    const WireNames names(c, 0);
    for (int s = 1; s <= c.line_top(); ++s) {
        if (c.line_in_use(s)) {
            EXPECT_NE(names.of(s), "") << s;
        }
    }
}

} // namespace
} // namespace veltro::test
