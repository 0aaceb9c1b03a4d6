// What Save, the undo history and print take is the drawing at rest: a
// junction enlarged under the pointer or marked red is written, printed and
// restored at its true place and size, and a mark alone is no undo step.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/document_commands.h"
#include "app/undo_commands.h"
#include "gesture_helpers.h"
#include "print/control_picture.h"
#include "wire_fixture.h"

namespace veltro::test {
namespace {

// A seal-in rung drawn with the mouse: its contact's wires split the rung's
// wires at two junctions.
struct SealIn : Hand {
    int start = 0, junction = 0;
    ShapeCtl dot_at_rest;
    SealIn() {
        CircuitBuilder b(d.w);
        start = b.component(kStartButton, 6, 3, "S1");
        const int coil = b.component(kContactor, 16, 3, "K1");
        const int seal = b.component(kOpenSwitch, 9, 7, "K1");
        b.connect(b.leftRail(), b.left(start));
        b.connect(b.right(start), b.left(coil));
        b.connect(b.right(coil), b.rightRail());
        b.wire(b.left(seal), {{5, 8}}, b.onWire(5, 4));
        b.wire(b.right(seal), {{12, 8}}, b.onWire(12, 4));
        for (int n = 1; n <= d.w.c.nd_top(); ++n)
            if (d.w.c.nd_in_use(n)) junction = n;
        dot_at_rest = d.w.c.nd[junction];
        Reset_History(d.w);
    }
    float cx() const { return dot_at_rest.Left + 0.2f; }
    float cy() const { return dot_at_rest.Top + 0.2f; }
    const ShapeCtl& dot() const { return d.w.c.nd[junction]; }
};

std::string after_stamp(const std::string& file) {
    return file.substr(file.find("\r\n"));
}

TEST(DrawingAtRest, AJunctionUnderThePointerIsSavedAndPrintedAtItsPlace) {
    SealIn s;
    ASSERT_NE(s.junction, 0);
    const std::string at_rest = s.text();
    s.rest({s.cx() + 0.05f, s.cy()});
    ASSERT_EQ(s.d.w.ed.hot_nd, s.junction);
    ASSERT_GT(s.dot().Width, 0.5f) << "the dot under the pointer is enlarged";

    EXPECT_EQ(s.text(), at_rest);
    const std::string path = (std::filesystem::path(::testing::TempDir()) / "at-rest.trv").string();
    s.d.desk.save_names = {path};
    ASSERT_TRUE(Button_Save(s.d.w));
    std::ifstream in(path, std::ios::binary);
    std::stringstream file;
    file << in.rdbuf();
    std::filesystem::remove(path);
    EXPECT_EQ(after_stamp(file.str()), after_stamp(at_rest));

    const ControlPicture pic = Draw_Control_Picture(s.d.w.c, s.d.w.texts());
    ASSERT_EQ(pic.dots.size(), 2u);
    const ShapeCtl& printed = pic.dots.back();
    EXPECT_FLOAT_EQ(printed.Left + printed.Width / 2, s.cx());
    EXPECT_FLOAT_EQ(printed.Top + printed.Height / 2, s.cy());
    EXPECT_FLOAT_EQ(printed.Width, 0.4f);
}

TEST(DrawingAtRest, AMarkedJunctionIsNoStepAndADeleteUndoesToItsPlace) {
    SealIn s;
    // A step undone leaves one to redo; marking must keep it.
    s.d.name(s.start, "S2");
    ASSERT_TRUE(Record_Gesture_End(s.d.w));
    Edit_Undo(s.d.w);
    ASSERT_TRUE(s.d.w.history.can_redo());

    Ctrl_Click_At(s.d, s.cx() + 0.05f, s.cy());
    ASSERT_EQ(s.dot().FillColor, colors::kRed);
    EXPECT_FALSE(Record_Gesture_End(s.d.w)) << "a mark changes nothing the file holds";
    EXPECT_TRUE(s.d.w.history.can_redo());
    const ControlPicture pic = Draw_Control_Picture(s.d.w.c, s.d.w.texts());
    EXPECT_FLOAT_EQ(pic.dots.back().Left, s.dot_at_rest.Left);

    Press_Delete(s.d);
    ASSERT_TRUE(Record_Gesture_End(s.d.w));
    ASSERT_FALSE(s.d.w.c.nd_in_use(s.junction));
    Edit_Undo(s.d.w);
    ASSERT_TRUE(s.d.w.c.nd_in_use(s.junction));
    EXPECT_FLOAT_EQ(s.dot().Left, s.dot_at_rest.Left);
    EXPECT_FLOAT_EQ(s.dot().Top, s.dot_at_rest.Top);
    EXPECT_FLOAT_EQ(s.dot().Width, 0.4f);
    s.check();
}

} // namespace
} // namespace veltro::test
