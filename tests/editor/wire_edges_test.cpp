// A wire being drawn stays one chain whatever the pointer passes over: a
// press on a name label continues the wire there, and a release beyond the
// surface's edge leaves the wire going on from where its elbow stopped.

#include "wire_fixture.h"

namespace veltro::test {
namespace {

class WireEdges : public Wiring {
  protected:
    void SetUp() override {
        k = d.place(kContactor, 10, 10);
        stroke(leftOf(k), {6, 8}); // an open wire ending at (6, 8)
        ASSERT_TRUE(drawing());
    }
    int k = 0;
};

TEST_F(WireEdges, APressOnANameLabelContinuesTheWire) {
    const LabelCtl& name = d.w.c.Label1[k];
    const Pt on_label{name.Left + 1, name.Top + 0.8f};
    stroke(on_label, {16, 9});
    ASSERT_TRUE(drawing());
    EXPECT_FALSE(d.w.ed.Text1.Visible);
    stroke({16, 9}, {3.1f, 9}); // on to the left rail
    EXPECT_FALSE(drawing());
    check();
}

TEST_F(WireEdges, AReleaseBeyondTheEdgeGoesOnFromTheElbow) {
    rest({6, 8});
    d.press(6, 8);
    rest({60, 20}, kMouseLeft);
    d.move(100.5f, 20, kMouseLeft); // beyond the surface: nothing follows
    d.release(100.5f, 20);
    check();
    EXPECT_FLOAT_EQ(d.w.ed.start_x, 60);
    EXPECT_FLOAT_EQ(d.w.ed.start_y, 20);
    stroke({40, 20}, {30.1f, 18});
    EXPECT_FALSE(drawing());
    check();
}

} // namespace
} // namespace veltro::test
