// A compile fault's box keeps its fixed text, adds one plain sentence in the
// interface language, and the parts it concerns stay outlined on the drawing
// until the next click.

#include <gtest/gtest.h>

#include "app/language.h"
#include "app/run_stop.h"
#include "app/surface_router.h"
#include "support/bench_fixture.h"
#include "support/circuit_builder.h"

namespace veltro::test {
namespace {

struct Built {
    std::vector<int> parts;    // the components the box points at
    std::vector<int> segments; // and the wire segments outlined
};

struct FaultCase {
    const char* name;
    Built (*build)(CircuitBuilder&);
    const char* text;
    const char* english;
    const char* turkish_part; // a piece of the Turkish sentence
};

Built Rung_With(CircuitBuilder& b, int extra) {
    int s1 = b.component(kStartButton, 5, 2, "S1");
    int k1 = b.component(kContactor, 12, 2, "K1");
    b.connect(b.left(s1), b.leftRail());
    b.connect(b.right(s1), b.left(k1));
    b.connect(b.right(k1), b.rightRail());
    return {{extra}, {}};
}

const FaultCase kCases[] = {
    {"a component with no name",
     [](CircuitBuilder& b) { return Rung_With(b, b.component(kLamp, 12, 8, "")); },
     "Error: Some elements have no label.",
     "The outlined lamp has no name: click its label and type one.",
     "Çerçeveli lamba: adı verilmemiş"},
    {"a component with no wire",
     [](CircuitBuilder& b) { return Rung_With(b, b.component(kLamp, 12, 8, "H1")); },
     "Error: There is short circuit.", "H1 is not wired: draw a wire from each of its terminals.",
     "H1 bağlı değil"},
    {"a component whose two ends meet",
     [](CircuitBuilder& b) {
         int h1 = b.component(kLamp, 12, 8, "H1");
         b.connect(b.left(h1), b.leftRail());
         b.wire(b.right(h1), {{15, 11}, {11, 11}}, b.left(h1));
         return Rung_With(b, h1);
     },
     "Error: There is short circuit.",
     "The two ends of H1 meet, so current passes it by: remove the wire that joins its "
     "terminals.",
     "iki bağlantı ucu birbirine bağlı"},
    {"a component with one end free",
     [](CircuitBuilder& b) {
         int h1 = b.component(kLamp, 12, 8, "H1");
         b.connect(b.left(h1), b.leftRail());
         return Rung_With(b, h1);
     },
     "Error: There some elements not connected to the circuit.",
     "One end of H1 is connected to nothing: draw a wire from its free terminal.",
     "bağlantı uçlarından biri boşta"},
    {"a component on no way",
     [](CircuitBuilder& b) {
         // H1 and H2 in a ring from the left rail back to it.
         int h1 = b.component(kLamp, 12, 8, "H1");
         int h2 = b.component(kLamp, 18, 8, "H2");
         b.connect(b.left(h1), b.leftRail());
         b.connect(b.right(h1), b.left(h2));
         b.wire(b.right(h2), {{22, 12}, {2, 12}}, b.leftRail());
         return Rung_With(b, h1);
     },
     "Error: Some elements connectet wrongly. (Short circuit)",
     "H1 lies on no path from the left rail to the right rail: wire it into a rung between the "
     "rails.",
     "hiçbir yolda değil"},
};

TEST(FaultBoxes, SayWhatIsWrongAndOutlineTheParts) {
    for (const FaultCase& c : kCases) {
        for (int lang : {0, 1}) {
            SCOPED_TRACE(std::string(c.name) + (lang ? " in Turkish" : ""));
            Started st;
            pChangeLang(st.w, lang);
            CircuitBuilder b(st.w);
            Built built = c.build(b);
            Button_Run(st.w);
            EXPECT_EQ(st.w.running, 0);
            ASSERT_EQ(st.desk.faults.size(), 1u);
            const FaultBox& f = st.desk.faults[0];
            EXPECT_EQ(f.text, c.text); // the fixed text in both languages
            EXPECT_EQ(st.desk.messages[0].text, c.text);
            if (lang == 0)
                EXPECT_EQ(f.explanation, c.english);
            else
                EXPECT_NE(f.explanation.find(c.turkish_part), std::string::npos) << f.explanation;
            EXPECT_EQ(f.parts, built.parts);
            EXPECT_EQ(st.w.c.outline.components, built.parts);
        }
    }
}

TEST(FaultBoxes, AWireFromRailToRailIsOutlinedWithNoComponent) {
    Started st;
    CircuitBuilder b(st.w, Drawn::InTables); // the editor draws no wire from a rail
    int h1 = b.component(kLamp, 10, 4, "H1");
    b.connect(b.left(h1), b.leftRail());
    b.connect(b.right(h1), b.rightRail());
    std::vector<int> wire = b.wire(b.rightRail(), {{20, 10}, {3, 10}}, b.leftRail());
    Button_Run(st.w);
    ASSERT_EQ(st.desk.faults.size(), 1u);
    const FaultBox& f = st.desk.faults[0];
    EXPECT_EQ(f.text, "Error: There is short circuit.");
    EXPECT_TRUE(f.parts.empty());
    EXPECT_EQ(f.explanation, "A wire joins the left rail to the right rail with nothing between "
                             "them: remove it, or put a coil or lamp into it.");
    std::vector<int> outlined = st.w.c.outline.segments;
    std::sort(outlined.begin(), outlined.end());
    std::sort(wire.begin(), wire.end());
    EXPECT_EQ(outlined, wire);
}

// The outline stays through whatever does not touch the drawing and goes
// with the next click on it: a press on the surface, on a component or on a
// label, or a new run.
TEST(FaultBoxes, TheOutlineLastsUntilTheNextClick) {
    using Click = void (*)(SurfaceRouter&, int);
    const std::pair<const char*, Click> clicks[] = {
        {"surface", [](SurfaceRouter& r, int) { r.plane_MouseDown(1, 0, 25, 20); }},
        {"component", [](SurfaceRouter& r, int k) { r.k_MouseDown(k, 1, 0, 1, 1); }},
        {"name label", [](SurfaceRouter& r, int k) { r.Label1_Click(k); }},
        {"value label", [](SurfaceRouter& r, int k) { r.label2_Click(k); }},
    };
    for (const auto& [name, click] : clicks) {
        SCOPED_TRACE(name);
        Started st;
        CircuitBuilder b(st.w);
        int h1 = b.component(kLamp, 12, 8, "H1");
        Button_Run(st.w);
        ASSERT_EQ(st.w.c.outline.components, std::vector<int>{h1});
        SurfaceRouter router(st.w);
        click(router, h1);
        EXPECT_TRUE(st.w.c.outline.empty());
    }
    Started st;
    CircuitBuilder b(st.w);
    b.component(kLamp, 12, 8, "H1");
    Button_Run(st.w);
    unsigned shown = st.w.c.outline.shown;
    Button_Run(st.w); // the same fault again: a new box, a new outline
    EXPECT_EQ(st.w.c.outline.shown, shown + 1);
    EXPECT_EQ(st.w.c.outline.components.size(), 1u);
}

} // namespace
} // namespace veltro::test
