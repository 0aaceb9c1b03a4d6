// The view repaints where the drawing changed: a snapshot names the places
// of what was added, removed or looks otherwise, and nothing else.

#include <gtest/gtest.h>

#include <functional>

#include "editor/scene_snapshot.h"
#include "support/bench_fixture.h"
#include "support/circuit_builder.h"

namespace veltro {
namespace {

// One edit to a freshly drawn rung and the repaint places it must yield; `k` and `seg` are the
// indices of K1 and of the first segment of its left wire.
struct Case {
    const char* what;
    std::function<void(Workbench&, int k, int seg)> change;
    // A segment that stays but looks different counts twice, for its old and its new look, even
    // when recoloured in place; one added or removed counts once.
    std::size_t rects;
    std::vector<QPointF> covered; // in grid units
};

TEST(SceneSnapshot, NamesThePlacesOfWhatChangedAndNothingElse) {
    const Case cases[] = {
        {"nothing", [](Workbench&, int, int) {}, 0, {}},
        {"a segment recoloured",
         [](Workbench& w, int, int seg) { w.c.l[seg].BorderColor = colors::kMagenta; },
         2,
         {{6, 5}}},
        {"a segment moved",
         [](Workbench& w, int, int seg) { w.c.l[seg].Y1 = w.c.l[seg].Y2 = 40; },
         2,
         {{6, 5}, {6, 40}}},
        {"a segment removed", [](Workbench& w, int, int seg) { w.c.l.unload(seg); }, 1, {{6, 5}}},
        {"a segment added",
         [](Workbench& w, int, int) {
             // One past the highest index, so no existing segment is overwritten and only the new
             // one differs.
             LineCtl& l = w.c.l.load(w.c.l.highest() + 1);
             l.X1 = 50, l.Y1 = 50, l.X2 = 60, l.Y2 = 50;
             l.Visible = true;
         },
         1,
         {{55, 50}}},
        // An outline names its component twice: one place.
        {"a component outlined twice",
         [](Workbench& w, int k, int) {
             w.c.outline.components = {k, k};
         },
         1,
         {{11, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh bench for each case keeps one edit from showing up in the next.
        test::Started s;
        test::CircuitBuilder b(s.w, test::Drawn::InTables);
        int k = b.component(kContactor, 10, 4, "K1");
        int seg = b.wire(b.leftRail(), {}, b.left(k)).front();
        b.connect(b.right(k), b.rightRail());
        SceneSnapshot before;
        // Taken only once the rung is fully wired, or the wiring itself would count as change.
        before.capture(s.w);
        c.change(s.w, k, seg);
        SceneSnapshot after;
        after.capture(s.w);
        const std::vector<QRectF> changed = after.changedSince(before);
        // The count rules out extra places, while the points below show that the rectangles lie
        // where the edit was.
        EXPECT_EQ(changed.size(), c.rects);
        for (const QPointF& p : c.covered) {
            bool in = false;
            for (const QRectF& r : changed)
                in = in || r.contains(p);
            EXPECT_TRUE(in) << p.x() << "," << p.y();
        }
    }
}

} // namespace
} // namespace veltro
