#include <gtest/gtest.h>

#include "circuit_fixtures.h"
#include "model/circuit_file_writer.h"
#include "support/bench_fixture.h"
#include "support/circuit_builder.h"

namespace veltro {
namespace {

using test::Split_Lines;
using test::Started;

TEST(CircuitFileWriter, FreshWindowWritesTheEmptyCircuit) {
    Started s;
    s.w.doc.save_stamp = Save_Stamp(s.desk.now);
    const std::string expected = "\"-\",\"Tarvo. ver:1.0.1 Last saved: 18.12.2026 14:00\"\r\n"
                                 "0,0,0,0,0,10\r\n"
                                 "0\r\n" // records
                                 "0\r\n" // record free stack
                                 "0\r\n" // segments
                                 "0\r\n" // segment free stack
                                 "0\r\n" // components
                                 "0\r\n" // component free stack
                                 "0\r\n" // junctions
                                 "0\r\n" // junction free stack
                                 "0\r\n0\r\n0\r\n"
                                 "30,30,30\r\n"
                                 "0,24,1.6,\"\",\"\",\"\"\r\n";
    EXPECT_EQ(Write_Circuit_Text(s.w), expected);
}

TEST(CircuitFileWriter, SegmentHeightsRoundHalvesToEvenAndXKeepsItsFraction) {
    Started s;
    test::CircuitBuilder b(s.w);
    int k = b.component(kContactor, 10, 4, "K1");
    int seg = b.wire(b.leftRail(), {}, b.left(k)).front();
    LineCtl& l = s.w.c.l[seg];
    l.X1 = 12.3f;
    l.Y1 = 7.5f;
    l.Y2 = 6.5f;
    s.w.c.k[k].Left = 10.5f; // image positions round the same way
    s.w.c.k[k].Top = 3.5f;
    auto lines = Split_Lines(Write_Circuit_Text(s.w));
    auto starts = test::Section_Starts(lines);
    EXPECT_EQ(lines[static_cast<std::size_t>(starts[5]) + 1], "1,2,12.3,10,8,6");
    EXPECT_EQ(lines[static_cast<std::size_t>(starts[7]) + 1].substr(0, 13), "1,1,0,1,10,4,");
}

TEST(CircuitFileWriter, FreeStacksAndJunctionListsWriteTheEntryPastTheirEnd) {
    Started s;
    Circuit& c = s.w.c;
    c.free_eleman[0] = 9;
    c.free_eleman[1] = 4;
    c.free_eleman[2] = 77; // left over past the top
    c.free_eleman_count = 2;
    c.eleman_top = 9;
    int n = c.Load_Nd();
    c.nd.load(n);
    for (int seg : {5, 6, 7})
        ASSERT_TRUE(c.Nd_Add_Line(n, seg));
    c.nd_lines[n].lines[3] = 0;
    auto lines = Split_Lines(Write_Circuit_Text(s.w));
    auto starts = test::Section_Starts(lines);
    std::vector<std::string> stack(lines.begin() + starts[4], lines.begin() + starts[5]);
    EXPECT_EQ(stack, (std::vector<std::string>{"9", "4", "77"}));
    std::vector<std::string> list(lines.begin() + starts[11], lines.begin() + starts[12]);
    EXPECT_EQ(list, (std::vector<std::string>{"4", "1,0,5", "1,1,6", "1,2,7", "1,3,0"}));
}

TEST(CircuitFileWriter, LampColourIsThePaletteSwatchAndZeroForOtherTypes) {
    Started s;
    test::CircuitBuilder b(s.w);
    int lamp = b.component(kLamp, 4, 4, "H1");
    int button = b.component(kStartButton, 8, 4, "S1");
    s.w.c.lamp[lamp].FillColor = s.w.ed.Color_panel.Shape4[5].FillColor;
    EXPECT_EQ(Lamp_Colour(s.w.c, lamp), 5);
    auto lines = Split_Lines(Write_Circuit_Text(s.w));
    auto starts = test::Section_Starts(lines);
    EXPECT_EQ(lines[static_cast<std::size_t>(starts[7]) + 1],
              "1,1,0,10,4,4,0,\"H1\",\"0\",\"1\",5");
    EXPECT_EQ(lines[static_cast<std::size_t>(starts[7]) + 2], "2,2,0,4,8,4,0,\"S1\",\"0\",\"1\",0");
    (void)button;
}

TEST(CircuitFileWriter, TextsAreWrittenInCp1254WithoutWhatAStringCannotHold) {
    EXPECT_EQ(Writable_Text("K1"), "K1");
    EXPECT_EQ(Writable_Text("\xC4\x9E\xC3\x9C\xC5\x9E"), "\xD0\xDC\xDE"); // ĞÜŞ
    EXPECT_EQ(Writable_Text("A\"B"), "AB");
    EXPECT_EQ(Writable_Text("A\r\nB"), "AB");
    EXPECT_EQ(Writable_Text("A\xE2\x82\xACZ"), "A\x80Z"); // the euro sign has a byte
    EXPECT_EQ(Writable_Text("A\xE4\xB8\xADZ"), "AZ");     // a CJK character has none
    EXPECT_EQ(Writable_Text("A\xFF\xC3Z"), "AZ");         // broken UTF-8
    EXPECT_EQ(Writable_Text("\xEF\xBF\xBD"), "");         // what undefined bytes read as
}

} // namespace
} // namespace veltro
