/*
 * Checks that the capture taken for the undo history equals what the written file reads back as.
 * Each document is built or loaded into a fresh workbench and handed to Capture_Differs, which
 * must return an empty string. The documents come from three sources: hand-made cases with awkward
 * values, the shared fixtures, and the example circuits on disk.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>

#include "app/document_commands.h"
#include "circuit_fixtures.h"
#include "model/circuit_file_capture.h"
#include "support/bench_fixture.h"
#include "support/capture_check.h"
#include "support/circuit_builder.h"
#include "support/circuit_generators.h"

namespace veltro {
namespace {

using test::Pt;
using test::Started;

// What the undo history takes of a document is what its file reads back as,
// for every kind of value the writer rounds, clamps or leaves out.
TEST(CircuitFileCapture, TakesWhatTheWrittenFileReadsBackAs) {
    struct Case {
        const char* what;
        // Gets the workbench besides the builder, so a case can overwrite table values directly
        // after building a regular circuit.
        std::function<void(Workbench&, test::CircuitBuilder&)> make;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"the empty window", [](Workbench&, test::CircuitBuilder&) {}},
        {"the largest drawing",
         [](Workbench&, test::CircuitBuilder& b) { test::Full_Tables_Circuit(b); }},
        {"coordinates the writer rounds or clamps",
         [nan](Workbench& w, test::CircuitBuilder& b) {
             int k = b.component(kContactor, 10, 4, "K1");
             int n = b.junctionAt(20.0625f, 5);
             b.wire(b.left(k), {Pt{6, 5}}, b.junction(n));
             auto segs = b.wire(b.right(k), {Pt{14, 5}}, b.rightRail());
             // A fraction without an exact decimal, a negative zero, a NaN, values far outside the
             // 16-bit range and one just past its upper edge, among others.
             const float xs[] = {1.0f / 3, -0.0f, nan,   1e9f,      -1e9f,
                                 32767.5f, 0.1f,  1e-7f, 12345.67f, 2.5f};
             int i = 0;
             // The index moves on twice per segment: the first takes values 0 and 1, the second 2
             // and 3, starting over after ten.
             for (int s : segs) {
                 w.c.l[s].X1 = xs[i++ % 10];
                 w.c.l[s].X2 = xs[i++ % 10];
                 w.c.l[s].Y1 = 2.5f;
                 w.c.l[s].Y2 = 3.5f;
             }
             w.c.k[k].Left = 7.5f;
             w.c.k[k].Top = -0.5f;
             w.c.nd[n].Left = 2.2f;
             w.c.nd[n].Top = nan;
             w.c.r[1].X1 = 105.0625f;
             w.c.r[0].Y2 = 1.0f / 7;
             // The motor's place and the rung limit lie outside the circuit tables and need their
             // own odd values; 70000 is above 32767.
             w.motor.M_option.Left = nan;
             w.motor.M_option.Top = 99999.9f;
             w.ed.rung_y_max = 70000;
         }},
        {"texts the file cannot hold, and Turkish ones it can",
         [](Workbench& w, test::CircuitBuilder& b) {
             int k = b.component(kContactor, 10, 4, "Şalter");
             int lamp = b.component(kLamp, 10, 10, "Şalter");
             b.lampColour(lamp, 4);
             // The quote and the line break clash with a quoted field on one line, the tick is no
             // Turkish letter, and a lone FF byte is not valid UTF-8.
             w.c.label2[k].Caption = "2\"5\u2713\xFF\r\n";
             w.ed.Combo1.items.push_back("K\n2");
             w.motor.motor_k_label[2] = "Ğİ\u0081";
             w.doc.save_stamp = "\u0661 stamp";
         }},
        {"tables beyond what the file holds",
         [](Workbench& w, test::CircuitBuilder& b) {
             int k = b.component(kContactor, 10, 4, "K1");
             b.connect(b.left(k), b.leftRail());
             // A fraction where a kind is kept; the counts below are too large or negative, such
             // as 40000 against a 16-bit limit of 32767.
             w.c.eleman[static_cast<std::size_t>(w.c.k_eleman[k])].slot3.kind = 7.6f;
             w.c.eleman_top = 40000;
             w.c.free_line_count = -3;
             w.c.free_k_count = 500;
             w.motor.motor_type = 42;
             w.ed.Combo1.items.assign(101, "K1");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new workbench for each case, so no odd value carries over into the next.
        Started s;
        test::CircuitBuilder b(s.w, test::Drawn::InTables);
        c.make(s.w, b);
        // Comparing with an empty string, rather than testing a flag, makes a failure print the
        // difference itself.
        EXPECT_EQ(test::Capture_Differs(s.w), "");
    }
    for (const std::string& name : test::Fixture_Names()) {
        SCOPED_TRACE(name);
        Started s;
        test::Build_Fixture(s.w, name);
        EXPECT_EQ(test::Capture_Differs(s.w), "");
    }
    for (const auto& entry : std::filesystem::directory_iterator(VELTRO_EXAMPLES)) {
        if (entry.path().extension() != ".trv") continue;
        SCOPED_TRACE(entry.path().string());
        Started s;
        // A failed load must stop the test here, or the comparison would not be about the example.
        ASSERT_EQ(Load_Circuit_File(s.w, entry.path().string()), std::nullopt);
        EXPECT_EQ(test::Capture_Differs(s.w), "");
    }
}

} // namespace
} // namespace veltro
