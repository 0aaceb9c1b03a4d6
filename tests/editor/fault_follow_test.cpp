// Hidden faults name their parts by index. Through every edit a fault stays
// on its part, or goes with it in the same undo step; an index freed and
// handed out again never passes a fault on to what takes it.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <tuple>
#include <utility>

#include "app/fault_pick.h"
#include "app/teacher_faults.h"
#include "app/undo_commands.h"
#include "editor/clipboard_copy.h"
#include "editor/paste.h"
#include "gesture_helpers.h"
#include "wire_fixture.h"

namespace veltro::test {
namespace {

// A segment's two end points, the same whichever way it runs.
struct Ends {
    float x1, y1, x2, y2;
};

Ends Ends_Of(const LineCtl& l) {
    if (std::pair{l.X1, l.Y1} <= std::pair{l.X2, l.Y2}) return {l.X1, l.Y1, l.X2, l.Y2};
    return {l.X2, l.Y2, l.X1, l.Y1};
}

// The seal-in drawn by hand, a lamp on a rung of its own, and a fault hidden
// on the lamp, on the seal-in contact, on the wire from the lamp to the right
// rail and on the wire at K1's left terminal, and a lost phase.
struct Lesson : Hand {
    int s0 = 0, s1 = 0, k1 = 0, seal = 0, h1 = 0;
    int lamp_wire = 0, coil_wire = 0; // the broken segments
    int lamp_left_wire = 0;           // drawn from the lamp to the left rail

    Lesson() {
        CircuitBuilder b(d.w);
        const SealIn s(b);
        std::tie(s0, s1, k1, seal, h1) = std::tie(s.s0, s.s1, s.k1, s.seal, s.h1);
        lamp_left_wire = s.lamp_left.front();
        lamp_wire = s.lamp_right.back();
        coil_wire = b.wireAt(b.left(k1)).front();
        Reset_History(d.w);
        for (const HiddenFault& f : std::initializer_list<HiddenFault>{
                 {FaultKind::LampBurnt, h1, 0},
                 {FaultKind::StuckOpen, seal, 0},
                 {FaultKind::WireBroken, lamp_wire, 0},
                 {FaultKind::WireBroken, coil_wire, 0},
                 {FaultKind::PhaseLost, 2, 0},
             })
            EXPECT_EQ(Add_Hidden_Fault(d.w, f), std::nullopt) << Fault_Kind_Word(f.kind);
    }
    const HiddenFaults& faults() const { return d.w.c.hidden_faults; }
    // The faults as what they strike: a component's name and type, a
    // segment's end points, a phase.
    std::vector<std::string> struck() const {
        std::vector<std::string> out;
        const Circuit& c = d.w.c;
        for (const HiddenFault& f : faults()) {
            std::string s = Fault_Kind_Word(f.kind);
            if (f.kind == FaultKind::PhaseLost) {
                s += " " + std::to_string(f.part);
            } else if (f.kind == FaultKind::WireBroken) {
                if (!c.line_in_use(f.part)) {
                    s += " gone";
                } else {
                    s += " " + ends_text(f.part);
                }
            } else if (!c.k_in_use(f.part)) {
                s += " gone";
            } else {
                s += " " + c.Label1[f.part].Caption + ":" + std::to_string(c.k_info[f.part].k_type);
            }
            out.push_back(s);
        }
        return out;
    }
    std::string ends_text(int segment) const {
        const Ends e = Ends_Of(d.w.c.l[segment]);
        std::ostringstream o;
        o << e.x1 << "," << e.y1 << "-" << e.x2 << "," << e.y2;
        return o.str();
    }
    void drag(float x, float y, float dx, float dy) {
        d.press(x, y);
        for (int i = 1; i <= 8; ++i)
            d.move(x + dx * static_cast<float>(i) / 8, y + dy * static_cast<float>(i) / 8,
                   kMouseLeft);
        d.release(x + dx, y + dy);
    }
};

std::vector<std::string> Without(std::vector<std::string> v, const std::string& gone) {
    std::erase(v, gone);
    return v;
}

std::vector<std::string> Replaced(std::vector<std::string> v, std::size_t at,
                                  const std::string& by) {
    v.at(at) = by;
    return v;
}

const std::string kLampFault = "lamp-burnt H1:" + std::to_string(kLamp);
const std::string kSealFault = "stuck-open K1:" + std::to_string(kOpenSwitch);
const std::string kLampWire = "wire-broken 14,14-30,14";

using Gesture = std::function<void(Lesson&)>;

void Delete_At(Lesson& t, float x, float y) {
    Ctrl_Click_At(t.d, x, y);
    Press_Delete(t.d);
}

// A new lamp below the drawing, then a wire from it onto the lamp's wire at x = 22.
const Gesture kNewLamp = [](Lesson& t) { t.d.place(kLamp, 20, 18); };
const Gesture kSplitLampWire = [](Lesson& t) { t.draw(t.leftOf(t.d.w.c.k_top()), {}, {22, 14}); };

TEST(FaultsFollowTheirParts, ThroughEachEditAndItsUndoAndRedo) {
    const struct Edit {
        const char* what;
        std::vector<Gesture> gestures; // each one undo step
        // What the faults strike after them, from what they struck before.
        std::function<std::vector<std::string>(const Lesson&, const std::vector<std::string>&)>
            after;
    } edits[] = {
        {"the faulty lamp deleted, with the broken wire at it",
         {[](Lesson& t) {
             Ctrl_Click_Component(t.d, t.h1);
             Press_Delete(t.d);
         }},
         [](const Lesson&, const auto& was) {
             return Without(Without(was, kLampFault), kLampWire);
         }},
        {"a lamp placed where the deleted one had its index",
         {[](Lesson& t) {
              Ctrl_Click_Component(t.d, t.h1);
              Press_Delete(t.d);
          },
          [](Lesson& t) {
              ASSERT_EQ(t.d.place(kLamp, 12, 13), t.h1) << "the index is handed out again";
              t.d.name(t.h1, "H1");
          }},
         [](const Lesson&, const auto& was) {
             return Without(Without(was, kLampFault), kLampWire);
         }},
        {"the faulty lamp moved, its broken wire following",
         {[](Lesson& t) { t.drag(13, 14, 5, 5); }},
         [](const Lesson& t, const auto& was) {
             const ImageCtl& lamp = t.img(t.h1);
             EXPECT_EQ(t.seg(t.lamp_wire).X1, lamp.Left + 2) << "still the lamp's wire";
             EXPECT_EQ(t.seg(t.lamp_wire).Y1, lamp.Top + 1);
             return Replaced(was, 2, "wire-broken " + t.ends_text(t.lamp_wire));
         }},
        {"the faulty lamp renamed",
         {[](Lesson& t) { t.d.name(t.h1, "H7"); }},
         [](const Lesson&, const auto& was) {
             return Replaced(was, 0, "lamp-burnt H7:" + std::to_string(kLamp));
         }},
        {"a wire drawn onto the broken segment splits it",
         {kNewLamp, kSplitLampWire},
         [](const Lesson&, const auto& was) {
             // The piece at the segment's left end keeps the break.
             return Replaced(was, 2, "wire-broken 14,14-22,14");
         }},
        {"a wire drawn onto a broken segment that runs from its right end",
         {[](Lesson& t) {
              ASSERT_EQ(Add_Hidden_Fault(t.d.w, {FaultKind::WireBroken, t.lamp_left_wire, 0}),
                        std::nullopt);
              ASSERT_GT(t.seg(t.lamp_left_wire).X1, t.seg(t.lamp_left_wire).X2);
          },
          [](Lesson& t) { t.d.place(kLamp, 5, 18); },
          [](Lesson& t) {
              t.draw(t.rightOf(t.d.w.c.k_top()), {}, {7, 14});
          }},
         [](const Lesson&, auto was) {
             was.push_back("wire-broken 3,14-7,14");
             return was;
         }},
        {"the wire that split it deleted again",
         {kNewLamp, kSplitLampWire, [](Lesson& t) { Delete_At(t, 22.1f, 16); }},
         [](const Lesson&, const auto& was) { return was; }},
        {"the broken wire deleted",
         {[](Lesson& t) { Delete_At(t, 22, 14); }},
         [](const Lesson&, const auto& was) { return Without(was, kLampWire); }},
        {"two broken wires merged into one",
         {[](Lesson& t) {
              ASSERT_EQ(
                  Add_Hidden_Fault(t.d.w, {FaultKind::WireBroken, Segment_At(t.d.w, 14, 5), 0}),
                  std::nullopt);
          },
          [](Lesson& t) {
              Ctrl_Click_Component(t.d, t.seal);
              Press_Delete(t.d);
          }},
         [](const Lesson&, const auto& was) {
             return Without(Replaced(was, 3, "wire-broken 13,5-18,5"), kSealFault);
         }},
        {"the faulty contact cut and pasted",
         {[](Lesson& t) {
              Ctrl_Click_Component(t.d, t.seal);
              Edit_Cut(t.d.w);
          },
          [](Lesson& t) {
              ASSERT_TRUE(Paste_Circuit_Text(t.d.w, *t.d.desk.circuitClipboard(), 23.5f, 20.5f));
              t.d.move(23.5f, 20.5f);
              t.d.click(23.5f, 20.5f);
              ASSERT_FALSE(t.d.w.ed.paste.on) << t.d.lastMessage();
          }},
         [](const Lesson&, const auto& was) {
             // Its junction with K1's wire went too: the break is on the
             // wire from S1 to K1 that merged.
             return Without(Replaced(was, 3, "wire-broken 13,5-18,5"), kSealFault);
         }},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.what);
        Lesson t;
        const std::vector<std::string> before = t.struck();
        ASSERT_EQ(before.size(), 5u);
        std::vector<std::string> texts{t.text()};
        for (const Gesture& g : e.gestures) {
            g(t);
            t.check();
            Record_Gesture_End(t.d.w); // a fault hidden has recorded its own step
            ASSERT_NE(t.text(), texts.back()) << "a step";
            texts.push_back(t.text());
        }
        const std::vector<std::string> expected = e.after(t, before);
        EXPECT_EQ(t.struck(), expected);
        for (std::size_t n = e.gestures.size(); n > 0; --n) {
            Edit_Undo(t.d.w);
            EXPECT_EQ(t.text(), texts[n - 1]);
        }
        EXPECT_EQ(t.struck(), before) << "undo brings the parts and their faults back together";
        t.check();
        for (std::size_t n = 1; n <= e.gestures.size(); ++n) {
            Edit_Redo(t.d.w);
            EXPECT_EQ(t.text(), texts[n]);
        }
        EXPECT_EQ(t.struck(), expected);
    }
}

// A click with a jitter on K1 adds stubs and hinges and merges them again:
// the same drawing at other indices is no step, and the broken wire is the
// same wire at its new index.
TEST(FaultsFollowTheirParts, AWireRenumberedByAJitterKeepsItsBreak) {
    Lesson t;
    const std::vector<std::string> before = t.struck();
    t.d.press(18.5f, 4.5f);
    t.d.move(18.55f, 4.6f, kMouseLeft);
    t.d.release(18.55f, 4.6f);
    t.check();
    EXPECT_FALSE(Record_Gesture_End(t.d.w));
    ASSERT_FALSE(t.d.w.c.line_in_use(t.coil_wire)) << "the jitter renumbered K1's wire";
    EXPECT_EQ(t.struck(), before);
    // The next edit and its undo start from the indices shown now.
    t.d.name(t.h1, "H2");
    ASSERT_TRUE(Record_Gesture_End(t.d.w));
    EXPECT_EQ(t.struck(), Replaced(before, 0, "lamp-burnt H2:" + std::to_string(kLamp)));
    Edit_Undo(t.d.w);
    EXPECT_EQ(t.struck(), before);
    t.check();
}

// A file saved before faults followed their parts may name a part that is
// gone: it is listed as gone, and a part that later takes the index does not
// take the fault over.
TEST(FaultsFollowTheirParts, AFaultWhosePartWasGoneInTheFileIsNeverPassedOn) {
    Lesson t;
    Workbench& w = t.d.w;
    const int next = w.c.k_top() + 1;
    w.c.hidden_faults.push_back({FaultKind::LampBurnt, next, 0});
    Reset_History(w);
    const std::vector<std::string> before = t.struck();
    ASSERT_EQ(before.back(), "lamp-burnt gone");
    t.d.name(t.h1, "H2");
    ASSERT_TRUE(Record_Gesture_End(w));
    EXPECT_EQ(t.struck().back(), "lamp-burnt gone") << "an edit elsewhere keeps it";
    ASSERT_EQ(t.d.place(kLamp, 20, 18), next);
    ASSERT_TRUE(Record_Gesture_End(w));
    EXPECT_EQ(t.struck().size(), before.size() - 1) << "dropped, not passed on";
    Edit_Undo(w);
    EXPECT_EQ(t.struck().back(), "lamp-burnt gone");
}

} // namespace
} // namespace veltro::test
