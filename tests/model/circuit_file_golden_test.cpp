// Golden circuit files: each fixture circuit writes exactly its file in
// tests/data, and opening that file rebuilds the same circuit. After a
// deliberate change of the format, regenerate the files with
//   VELTRO_UPDATE_GOLDEN=1 model_tests --gtest_filter='GoldenFile*'
// and review the difference before committing it.

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/document_commands.h"
#include "circuit_fixtures.h"
#include "model/circuit_file_writer.h"
#include "support/bench_fixture.h"

namespace veltro {
namespace {

using test::Build_Fixture;
using test::Golden_Path;
using test::Read_Bytes;
using test::Started;

// The text the save command writes at the fake desktop's fixed time.
std::string Saved_Text(Started& s) {
    // The stamp is part of the text, as its first line, so it has to be set before the writer
    // runs.
    s.w.doc.save_stamp = Save_Stamp(s.desk.now);
    return Write_Circuit_Text(s.w);
}

// The parameter is a fixture's name, which selects both the circuit to build and the golden file
// it is compared with.
class GoldenFile : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenFile, BuiltCircuitWritesItsGoldenFile) {
    Started s;
    Build_Fixture(s.w, GetParam());
    std::string text = Saved_Text(s);
    // In update mode the file is written first and then read back by the comparison below, which
    // can then only fail if the write went wrong. Without the variable the golden file is only
    // read.
    if (std::getenv("VELTRO_UPDATE_GOLDEN") != nullptr)
        test::Write_Bytes(Golden_Path(GetParam()), text);
    EXPECT_EQ(text, Read_Bytes(Golden_Path(GetParam())));
}

TEST_P(GoldenFile, OpenThenSaveReproducesTheFileByteForByte) {
    Started s;
    test::TempDir dir;
    ASSERT_EQ(Load_Circuit_File(s.w, Golden_Path(GetParam())), std::nullopt);
    // Moves the document to the temporary folder before saving, since the save goes to the
    // document's path and would otherwise overwrite the golden file. The stamp is left to the save
    // command here.
    s.w.doc.file_path = dir.path("again.trv");
    ASSERT_TRUE(Button_Save(s.w));
    EXPECT_EQ(Read_Bytes(dir.path("again.trv")), Read_Bytes(Golden_Path(GetParam())));
}

// Compares a circuit built in memory with one read from its file, index by index, so that gaps
// left by deleted parts must survive too. The tops and in-use flags are asserted because the loops
// use the first circuit's bounds to read both.
TEST_P(GoldenFile, OpenRebuildsTheDrawingAndTheNextIndices) {
    Started built, opened;
    Build_Fixture(built.w, GetParam());
    ASSERT_EQ(Load_Circuit_File(opened.w, Golden_Path(GetParam())), std::nullopt);
    Circuit& a = built.w.c;
    Circuit& b = opened.w.c;

    ASSERT_EQ(a.k_top(), b.k_top());
    for (int i = 1; i <= a.k_top(); ++i) {
        SCOPED_TRACE("component " + std::to_string(i));
        ASSERT_EQ(a.k_in_use(i), b.k_in_use(i));
        if (!a.k_in_use(i)) continue;
        EXPECT_EQ(a.k_info[i].k_type, b.k_info[i].k_type);
        EXPECT_EQ(a.k_info[i].coil_pos, b.k_info[i].coil_pos);
        EXPECT_EQ(a.k[i].Left, b.k[i].Left);
        EXPECT_EQ(a.k[i].Top, b.k[i].Top);
        EXPECT_EQ(a.k[i].Visible, b.k[i].Visible);
        // A hidden component's picture is not kept: if the built one is hidden with picture 7, the
        // opened one must have 0.
        EXPECT_EQ(a.k[i].Visible ? a.k[i].Picture : 0, b.k[i].Picture);
        // Pointers to members let one set of checks cover both label arrays.
        for (auto labels : {&Circuit::Label1, &Circuit::label2}) {
            const LabelCtl& la = (a.*labels)[i];
            const LabelCtl& lb = (b.*labels)[i];
            EXPECT_EQ(la.Caption, lb.Caption);
            EXPECT_EQ(la.Visible, lb.Visible);
            EXPECT_FLOAT_EQ(la.Left, lb.Left);
            EXPECT_FLOAT_EQ(la.Top, lb.Top);
            EXPECT_TRUE(lb.Enabled);
        }
        ASSERT_EQ(a.lamp.exists(i), b.lamp.exists(i));
        if (a.lamp.exists(i)) {
            EXPECT_EQ(a.lamp[i].FillColor, b.lamp[i].FillColor);
            EXPECT_FLOAT_EQ(a.lamp[i].Left, b.lamp[i].Left);
            // Checked on the opened circuit alone: a lamp's fill must be hidden after opening,
            // whatever the built circuit shows.
            EXPECT_FALSE(b.lamp[i].Visible);
        }
    }
    ASSERT_EQ(a.line_top(), b.line_top());
    for (int i = 1; i <= a.line_top(); ++i) {
        SCOPED_TRACE("segment " + std::to_string(i));
        ASSERT_EQ(a.line_in_use(i), b.line_in_use(i));
        if (!a.line_in_use(i)) continue;
        EXPECT_EQ(a.line_eleman[static_cast<std::size_t>(i)],
                  b.line_eleman[static_cast<std::size_t>(i)]);
        EXPECT_EQ(a.line_rec(i).slot1, b.line_rec(i).slot1);
        EXPECT_EQ(a.line_rec(i).slot3, b.line_rec(i).slot3);
        EXPECT_FLOAT_EQ(a.l[i].X1, b.l[i].X1);
        EXPECT_FLOAT_EQ(a.l[i].X2, b.l[i].X2);
        EXPECT_FLOAT_EQ(a.l[i].Y1, b.l[i].Y1);
        EXPECT_FLOAT_EQ(a.l[i].Y2, b.l[i].Y2);
        // Colour, width and visibility are tested against fixed values, not against the built
        // circuit, because opening has to give every segment its plain look.
        EXPECT_EQ(b.l[i].BorderColor, colors::kBlack);
        EXPECT_EQ(b.l[i].BorderWidth, 1);
        EXPECT_TRUE(b.l[i].Visible);
    }
    ASSERT_EQ(a.nd_top(), b.nd_top());
    for (int i = 1; i <= a.nd_top(); ++i) {
        SCOPED_TRACE("junction " + std::to_string(i));
        ASSERT_EQ(a.nd_in_use(i), b.nd_in_use(i));
        if (!a.nd_in_use(i)) continue;
        EXPECT_EQ(a.nd_lines[i].count, b.nd_lines[i].count);
        EXPECT_EQ(a.nd_lines[i].lines, b.nd_lines[i].lines);
        EXPECT_FLOAT_EQ(a.nd[i].Left, b.nd[i].Left);
        EXPECT_FLOAT_EQ(a.nd[i].Top, b.nd[i].Top);
        EXPECT_FLOAT_EQ(b.nd[i].Width, 0.4f);
        EXPECT_TRUE(b.nd[i].Visible);
    }
    EXPECT_EQ(a.r0_lines, b.r0_lines);
    EXPECT_EQ(a.r1_lines, b.r1_lines);
    EXPECT_EQ(a.r[1].X1, b.r[1].X1);
    EXPECT_EQ(a.r[1].Y2, b.r[1].Y2);
    EXPECT_EQ(built.w.ed.Combo1.items, opened.w.ed.Combo1.items);
    EXPECT_EQ(built.w.ed.rung_y_max, opened.w.ed.rung_y_max);
    EXPECT_EQ(built.w.motor.motor_type, opened.w.motor.motor_type);
    EXPECT_EQ(built.w.motor.motor_k_label, opened.w.motor.motor_k_label);

    // Indices go on being handed out as before the save.
    EXPECT_EQ(a.Load_K(), b.Load_K());
    // Each call takes an index, so both circuits must be asked equally often. Asking repeatedly
    // also reveals differences in the free indices beyond the first.
    EXPECT_EQ(a.Load_K(), b.Load_K());
    EXPECT_EQ(a.Load_K(), b.Load_K());
    EXPECT_EQ(a.Load_Line(), b.Load_Line());
    EXPECT_EQ(a.Load_Line(), b.Load_Line());
    EXPECT_EQ(a.Load_Line(), b.Load_Line());
    EXPECT_EQ(a.Load_Nd(), b.Load_Nd());
    for (int n = 0; n < 6; ++n)
        EXPECT_EQ(a.Load_Eleman(), b.Load_Eleman());
}

// Dropping the stamp line turns a golden file into the older layout. Both circuits are then
// written with the same fixed stamp, so any difference in the text comes from the circuit itself.
TEST_P(GoldenFile, OlderLayoutYieldsTheSameCircuit) {
    auto lines = test::Split_Lines(Read_Bytes(Golden_Path(GetParam())));
    lines.erase(lines.begin()); // no stamp line: the header comes first
    Started stamped, older;
    ASSERT_EQ(Load_Circuit_File(stamped.w, Golden_Path(GetParam())), std::nullopt);
    ASSERT_EQ(Load_Circuit_Bytes(older.w, test::Join_Lines(lines), "older.trv"), std::nullopt);
    EXPECT_EQ(Saved_Text(older), Saved_Text(stamped));
}

TEST(OlderLayout, AFileOfAnEarlierReleaseOpensAndSavesWithAStampLine) {
    const std::string path = std::string(VELTRO_TEST_DATA) + "/older_layout.trv";
    const std::string older = Read_Bytes(path);
    const std::string stamp = "\"-\",\"Tarvo. ver:1.0.1 Last saved: 18.12.2026 14:00\"\r\n";
    Started s;
    ASSERT_EQ(Load_Circuit_File(s.w, path), std::nullopt);
    // Saving must add the stamp line and leave every older byte as it was, line ends included.
    EXPECT_EQ(Saved_Text(s), stamp + older);

    // Only the integer part of the first field counts.
    auto lines = test::Split_Lines(older);
    // The insertion goes just before the first comma, so a first field of 3 would become 3.9.
    // Cutting gives 3 again, whereas rounding would give 4 and a different file.
    lines[0].insert(lines[0].find(','), ".9");
    Started fraction;
    ASSERT_EQ(Load_Circuit_Bytes(fraction.w, test::Join_Lines(lines), "older.trv"), std::nullopt);
    EXPECT_EQ(Saved_Text(fraction), stamp + older);
}

// Runs each of the four parameterised tests once per fixture name, so a new fixture also needs its
// golden file.
INSTANTIATE_TEST_SUITE_P(Fixtures, GoldenFile, ::testing::ValuesIn(test::Fixture_Names()));

} // namespace
} // namespace veltro
