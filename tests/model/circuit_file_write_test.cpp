/*
 * Drives the circuit file writer on small benches and compares what it writes with exact expected
 * text. Most tests alter the circuit tables or captions directly, write, split the result into
 * lines and use the section starts to find the line they need. Since the output shows the bench at
 * the moment of writing, each change has to come before the write call. One half checks numbers,
 * layout and character bytes; the last test checks the reasons given when a text cannot be stored,
 * in both interface languages.
 */
#include <gtest/gtest.h>

#include <functional>

#include "circuit_fixtures.h"
#include "model/circuit_file_writer.h"
#include "model/file_reasons.h"
#include "support/bench_fixture.h"
#include "support/circuit_builder.h"

namespace veltro {
namespace {

using test::Split_Lines;
using test::Started;

TEST(CircuitFileWriter, FreshWindowWritesTheEmptyCircuit) {
    Started s;
    // Save_Stamp puts a fixed prefix before the time text it is given, so the header expected
    // below holds only while the bench clock stands at 18.12.2026 14:00.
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
    // Comparing the whole text also pins the CR LF line ends and the order of the sections, which
    // the other tests rely on when they pick single lines.
    EXPECT_EQ(Write_Circuit_Text(s.w), expected);
}

TEST(CircuitFileWriter, SegmentHeightsRoundHalvesToEvenAndXKeepsItsFraction) {
    Started s;
    test::CircuitBuilder b(s.w, test::Drawn::InTables); // a wire drawn from the rail
    int k = b.component(kContactor, 10, 4, "K1");
    int seg = b.wire(b.leftRail(), {}, b.left(k)).front();
    LineCtl& l = s.w.c.l[seg];
    l.X1 = 12.3f;
    // Both heights are exact halves: 7.5 goes up to 8 and 6.5 goes down to 6. Rounding halves up
    // would give 8 and 7, so the pair tells the two rules apart.
    l.Y1 = 7.5f;
    l.Y2 = 6.5f;
    // Here 10.5 must become 10 and 3.5 must become 4, which are the fifth and sixth fields of the
    // component line.
    s.w.c.k[k].Left = 10.5f; // image positions round the same way
    s.w.c.k[k].Top = 3.5f;
    auto lines = Split_Lines(Write_Circuit_Text(s.w));
    auto starts = test::Section_Starts(lines);
    // The first line of this section holds a count, so the first segment is one line further down.
    EXPECT_EQ(lines[static_cast<std::size_t>(starts[5]) + 1], "1,2,12.3,10,8,6");
    EXPECT_EQ(lines[static_cast<std::size_t>(starts[7]) + 1].substr(0, 13), "1,1,0,1,10,4,");
}

// A free stack with two entries is written as three lines, and a junction with three lines as four
// entries. The values past the end are set by hand here so that the expected text does not depend
// on leftovers.
TEST(CircuitFileWriter, FreeStacksAndJunctionListsWriteTheEntryPastTheirEnd) {
    Started s;
    Circuit& c = s.w.c;
    c.free_eleman[0] = 9;
    c.free_eleman[1] = 4;
    c.free_eleman[2] = 77; // left over past the top
    c.free_eleman_count = 2;
    // The top has to cover the released numbers 9 and 4, as only indices up to the top have been
    // handed out.
    c.eleman_top = 9;
    int n = c.Load_Nd();
    c.nd.load(n);
    for (int seg : {5, 6, 7})
        ASSERT_TRUE(c.Nd_Add_Line(n, seg));
    c.nd_lines[n].lines[3] = 0;
    auto lines = Split_Lines(Write_Circuit_Text(s.w));
    auto starts = test::Section_Starts(lines);
    // Taking everything up to the next section makes a surplus or missing line fail the comparison
    // too.
    std::vector<std::string> stack(lines.begin() + starts[4], lines.begin() + starts[5]);
    EXPECT_EQ(stack, (std::vector<std::string>{"9", "4", "77"}));
    std::vector<std::string> list(lines.begin() + starts[11], lines.begin() + starts[12]);
    // The leading 4 counts the three lines plus the extra entry. Each line after it gives the
    // junction, the position and the segment.
    EXPECT_EQ(list, (std::vector<std::string>{"4", "1,0,5", "1,1,6", "1,2,7", "1,3,0"}));
}

TEST(CircuitFileWriter, LampColourIsThePaletteSwatchAndZeroForOtherTypes) {
    Started s;
    test::CircuitBuilder b(s.w);
    int lamp = b.component(kLamp, 4, 4, "H1");
    int button = b.component(kStartButton, 8, 4, "S1");
    // The fill is copied from swatch 5, and the file gets the number 5 rather than the colour; the
    // button's line ends in 0.
    s.w.c.lamp[lamp].FillColor = s.w.ed.Color_panel.Shape4[5].FillColor;
    EXPECT_EQ(Lamp_Colour(s.w.c, lamp), 5);
    auto lines = Split_Lines(Write_Circuit_Text(s.w));
    auto starts = test::Section_Starts(lines);
    EXPECT_EQ(lines[static_cast<std::size_t>(starts[7]) + 1],
              "1,1,0,10,4,4,0,\"H1\",\"0\",\"1\",5");
    EXPECT_EQ(lines[static_cast<std::size_t>(starts[7]) + 2], "2,2,0,4,8,4,0,\"S1\",\"0\",\"1\",0");
    (void)button;
}

TEST(CircuitFileWriter, TextsAreWrittenInCp1254) {
    Started s;
    int k = test::CircuitBuilder(s.w).component(kContactor, 10, 4, "\xC4\x9E\xC3\x9C\xC5\x9E");
    s.w.c.label2[k].Caption = "A\xE2\x82\xACZ"; // the euro sign has a byte
    // Two bytes of UTF-8, C2 81, stand for one control character and must come out as the single
    // byte 81.
    s.w.ed.Combo1.items = {"\xC4\x9E\xC3\x9C\xC5\x9E", "K\xC2\x81"};
    std::string bytes;
    ASSERT_EQ(Write_Circuit_File(s.w, bytes), std::nullopt);
    auto lines = Split_Lines(bytes);
    auto starts = test::Section_Starts(lines);
    EXPECT_NE(lines[static_cast<std::size_t>(starts[7]) + 1].find(",\"\xD0\xDC\xDE\",\"A\x80Z\","),
              std::string::npos);
    // The coil names end the file, so the second item of the list is its last line.
    EXPECT_EQ(lines.back(), "\"K\x81\""); // an undefined byte, as it was read
}

// A text no string field can hold is reported, naming where it is; nothing is
// dropped from it.
TEST(CircuitFileWriter, ATextThatCannotBeWrittenIsReported) {
    // One unwritable text: put places it in the bench, given the index of the component made for
    // the case, and the other two texts are the expected reason in English and in Turkish.
    struct Case {
        const char* what;
        std::function<void(Workbench&, int)> put;
        std::string problem;
        std::string turkish;
    };
    const Case cases[] = {
        {"a check mark in a name", [](Workbench& w, int k) { w.c.Label1[k].Caption = "K\u2713"; },
         "the name of component 1 \"K\u2713\" holds \"\u2713\", which a circuit file cannot store",
         "1 numaralı elemanın adı (\"K\u2713\") içinde \"\u2713\" var; devre dosyası bunu "
         "saklayamaz"},
        {"a double quote in a value", [](Workbench& w, int k) { w.c.label2[k].Caption = "2\"5"; },
         "the value of component 1 \"2\"5\" holds a double quote, which a circuit file cannot "
         "store",
         "1 numaralı elemanın değeri (\"2\"5\") içinde bir çift tırnak var; devre dosyası bunu "
         "saklayamaz"},
        {"a line break in a coil name",
         [](Workbench& w, int) {
             // Only the second name is bad, and the reason counts names from 1, hence coil name 2.
             w.ed.Combo1.items = {"K1", "K\n2"};
         },
         "coil name 2 \"K\n2\" holds a line break, which a circuit file cannot store",
         "2. bobin adı (\"K\n2\") içinde bir satır sonu var; devre dosyası bunu saklayamaz"},
        {"broken UTF-8 in a motor slot",
         [](Workbench& w, int) { w.motor.motor_k_label[2] = "K\xFF"; },
         "the coil of motor slot 3 \"K\xFF\" holds a byte that is not UTF-8, which a circuit "
         "file cannot store",
         "3. motor yuvasının bobini (\"K\xFF\") içinde UTF-8 olmayan bir bayt var; devre dosyası "
         "bunu saklayamaz"},
        {"digits of another script in the save stamp",
         [](Workbench& w, int) { w.doc.save_stamp = Save_Stamp("\u0661\u0668.12.2026"); },
         "the save stamp \"Tarvo. ver:1.0.1 Last saved: \u0661\u0668.12.2026\" holds \"\u0661\", "
         "which a circuit file cannot store",
         "kayıt damgası (\"Tarvo. ver:1.0.1 Last saved: \u0661\u0668.12.2026\") içinde \"\u0661\" "
         "var; devre dosyası bunu saklayamaz"},
        {"more coil names than components",
         [](Workbench& w, int) { w.ed.Combo1.items.assign(101, "K1"); },
         "the coil-name list holds 101 names; a circuit file holds at most 100",
         "bobin adı listesinde 101 ad var; bir devre dosyasında en çok 100 ad olabilir"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own bench; a bad text left from an earlier case would otherwise be
        // reported again.
        Started s;
        // The first component on a new bench gets index 1, the number the expected reasons
        // mention.
        int k = test::CircuitBuilder(s.w).component(kContactor, 10, 4, "K1");
        c.put(s.w, k);
        std::string bytes;
        const auto problem = Write_Circuit_File(s.w, bytes);
        // A write that succeeds returns no value, which also compares unequal to the expected
        // reason.
        EXPECT_EQ(problem, c.problem);
        // The Turkish interface tells it in its own words (the user's text as it is).
        EXPECT_EQ(Reason_In(problem.value_or(""), 1), c.turkish);
    }
}

} // namespace
} // namespace veltro
