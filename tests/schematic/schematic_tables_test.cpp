// The rung and cross-reference tables: on every shipped lesson as the mouse
// draws it, and on a drawing that the editor changes step by step (a coil
// renamed, a contact relinked, moved and deleted, each undone).

#include <gtest/gtest.h>

#include "app/commands.h"
#include "app/document_commands.h"
#include "app/undo_commands.h"
#include "model/coil_links.h"
#include "model/mouse_codes.h"
#include "schematic/terminal_marks.h"
#include "schematic/xref_table.h"
#include "support/bench_fixture.h"
#include "support/circuit_builder.h"
#include "support/lessons.h"
#include "support/student_input.h"

namespace veltro::test {
namespace {

// The caption of component i's label, or "?" when it has no label, so a missing label shows up as
// a text mismatch instead of a null dereference.
std::string Name(const Circuit& c, int i) {
    const LabelCtl* l = c.Label1.find(i);
    return l ? l->Caption : "?";
}

// "name:rung" of every component in use, in index order; a hidden partner
// shows as "name':rung".
std::string Rungs_Of(const Circuit& c) {
    // The table is built from the circuit as it stands at the call, so a caller that has just
    // edited or undone must call again to see the change.
    const RungTable rungs(c);
    std::string out;
    // Indices start at 1 and may have gaps: the slot of a deleted component is skipped and the
    // ones after it keep their numbers.
    for (int i = 1; i <= c.k_top(); ++i) {
        if (!c.k_in_use(i)) continue;
        if (!out.empty()) out += " ";
        out += Name(c, i) + (c.k[i].Visible ? "" : "'") + ":" + std::to_string(rungs.of(i));
    }
    return out;
}

// Per coil "name no index@rung ... nc index@rung ...", coils in index order.
std::string Xref_Of(const Circuit& c) {
    const RungTable rungs(c);
    const XrefTable xref(c, CoilLinks(c), rungs);
    std::string out;
    // The kind is written even when its list is empty, so a coil without break contacts still ends
    // in " nc" and the expected strings keep one shape.
    auto list = [&](const char* kind, const std::vector<int>& contacts) {
        out += std::string(" ") + kind;
        for (int j : contacts)
            out += " " + std::to_string(j) + "@" + std::to_string(rungs.of(j));
    };
    for (const CoilXref& x : xref.coils()) {
        if (!out.empty()) out += "; ";
        out += Name(c, x.coil);
        list("no", x.no);
        list("nc", x.nc);
        // The table is read both ways here: each contact listed under a coil must name that same
        // coil through coil_of. A mismatch fails whichever test called this helper.
        for (int j : x.no)
            EXPECT_EQ(xref.coil_of(j), x.coil);
        for (int j : x.nc)
            EXPECT_EQ(xref.coil_of(j), x.coil);
    }
    return out;
}

TEST(SchematicTables, EveryLessonAsTheMouseDrawsIt) {
    struct Case {
        const char* file;
        const char* rungs;
        const char* xref;
    };
    // With no index unused, the n-th entry of the rungs string is component n. In seal-in the
    // fourth and fifth entries are K1:2 and K1:3, which the cross-reference repeats as 4@2 and
    // 5@3.
    const Case cases[] = {
        {"seal-in.trv", "S0:1 S1:1 K1:1 K1:2 K1:3 H1:3", "K1 no 4@2 5@3 nc"},
        {"motor-direct-on-line.trv", "S0:1 S1:1 K1:1 K1:2 K1:3 H1:3", "K1 no 4@2 5@3 nc"},
        // The jog button's make contact, hidden, stands on its button's rung.
        {"jog-and-run.trv", "S0:1 S1:1 K1:1 K1:2 S2:2 Label':2", "K1 no 4@2 nc"},
        {"two-places.trv", "S1:1 S2:1 S3:1 S4:2 K1:3 K1:1 K1:4 H1:4", "K1 no 5@3 7@4 nc"},
        {"reversing-interlock.trv", "S0:1 S1:1 K1:2 S2:3 K2:4 K1:1 K2:3 K2:1 K1:3",
         "K1 no 3@2 nc 9@3; K2 no 5@4 nc 8@1"},
        {"star-delta.trv", "S0:1 S1:1 K1:2 K1:1 KT:3 K2:5 K3:4 KT:4 K2:4 KT:5 K3:5",
         "K1 no 3@2 nc; KT no 10@5 nc 8@4; K2 no nc 9@4; K3 no nc 11@5"},
        {"on-delay-lamp.trv", "S1:1 T1:1 T1:2 H1:2", "T1 no 3@2 nc"},
        {"off-delay-lamp.trv", "S1:1 T1:1 T1:2 H1:2", "T1 no 3@2 nc"},
        {"motor-sequence.trv", "S0:1 S1:1 K1:2 K1:1 S3:3 S2:3 K2:4 K1:3 K2:3",
         "K1 no 3@2 8@3 nc; K2 no 7@4 nc"},
        {"limit-switch.trv", "B1:1 Label':1 S0:1 S1:1 K1:2 K1:1 H1:3", "K1 no 5@2 nc"},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.file);
        Started st;
        // Stays null when no lesson has this file name, which selects the branch that loads the
        // file.
        const Lesson* lesson = nullptr;
        for (const Lesson& l : Lessons())
            if (std::string(l.file) == t.file) lesson = &l;
        if (lesson) {
            CircuitBuilder b(st.w);
            lesson->draw(b);
        } else { // a lesson kept as its file only
            // The loader returns a value only on failure, so an empty result means the circuit was
            // read. The assertion ends the whole test, leaving the later cases unrun.
            ASSERT_FALSE(Load_Circuit_File(st.w, std::string(VELTRO_EXAMPLES) + "/" + t.file));
        }
        EXPECT_EQ(Rungs_Of(st.w.c), t.rungs);
        EXPECT_EQ(Xref_Of(st.w.c), t.xref);
    }
}

// K1 and K2 with contacts on three rungs; a loose contact links to nothing.
struct Edited : Started {
    CircuitBuilder b{w};
    StudentInput hand{w};
    int k1 = b.component(kContactor, 20, 4, "K1");
    int k2 = b.component(kTimeDelayRelay, 20, 9, "K2", "3");
    int no_a = b.component(kOpenSwitch, 8, 9, "K1");
    int nc = b.component(kClosedSwitch, 12, 4, "K2");
    int no_b = b.component(kOpenSwitch, 8, 14, "K1");
    int loose = b.component(kOpenSwitch, 12, 14, "");
    // History restarts once everything is drawn, so undoing the first edit leads back to the full
    // drawing and not to a half-built one.
    Edited() { Reset_History(w); }

    // Closes the edit as one history entry. Each edit below ends with it exactly once, so a single
    // undo takes the whole edit back.
    void step() { Record_Gesture_End(w); }
    void drag(int i, float dx, float dy) {
        // A copy, because the drag changes the component's position. Through a reference the
        // release point could be reckoned from the moved image and count the offset twice.
        const ImageCtl img = w.c.k[i];
        hand.press(img.Left + 1, img.Top + 1);
        hand.move(img.Left + 1 + dx, img.Top + 1 + dy, kMouseLeft);
        hand.release(img.Left + 1 + dx, img.Top + 1 + dy);
        step();
    }
};

TEST(SchematicTables, FollowEveryEditAndUndoAtOnce) {
    Edited e;
    const Circuit& c = e.w.c;
    // The loose contact, index 6, shows as "Label", the caption of a component without a name.
    const std::string rungs0 = "K1:1 K2:2 K1:2 K2:1 K1:3 Label:3";
    const std::string xref0 = "K1 no 3@2 5@3 nc; K2 no nc 4@1";
    ASSERT_EQ(Rungs_Of(c), rungs0);
    ASSERT_EQ(Xref_Of(c), xref0);

    struct Step {
        const char* what;
        std::function<void(Edited&)> act;
        const char* rungs;
        const char* xref;
    };
    // Every expectation is relative to the starting drawing, since each edit is undone before the
    // next. In the drag, contact 5 goes from row 14 to row 2, above row 4, so it takes rung 1 and
    // every other rung number rises by one: 3@2 becomes 3@3.
    const Step steps[] = {
        {"renaming the coil renames its contacts",
         [](Edited& d) {
             d.hand.name(d.k1, "KA");
             d.step();
         },
         "KA:1 K2:2 KA:2 K2:1 KA:3 Label:3", "KA no 3@2 5@3 nc; K2 no nc 4@1"},
        {"relinking a contact moves it to the other coil",
         [](Edited& d) {
             d.hand.link(d.no_b, Coil_Position(d.w, "K2"));
             d.step();
         },
         "K1:1 K2:2 K1:2 K2:1 K2:3 Label:3", "K1 no 3@2 nc; K2 no 5@3 nc 4@1"},
        {"linking the loose contact lists it",
         [](Edited& d) {
             d.hand.link(d.loose, Coil_Position(d.w, "K1"));
             d.step();
         },
         "K1:1 K2:2 K1:2 K2:1 K1:3 K1:3", "K1 no 3@2 5@3 6@3 nc; K2 no nc 4@1"},
        {"a contact moved above the top rung makes a new first rung",
         [](Edited& d) { d.drag(d.no_b, 0, -12); }, "K1:2 K2:3 K1:3 K2:2 K1:1 Label:4",
         "K1 no 5@1 3@3 nc; K2 no nc 4@2"},
        {"a deleted contact leaves its coil's list",
         [](Edited& d) {
             const ImageCtl& img = d.w.c.k[d.nc];
             // The Ctrl click has to come first, as it picks the contact that the toolbar's delete
             // then acts on.
             d.hand.click(img.Left + 1, img.Top + 1, kMouseLeft, kCtrlKey);
             Toolbar1_ButtonClick(d.w, kTbDelete);
             d.step();
         },
         "K1:1 K2:2 K1:2 K1:3 Label:3", "K1 no 3@2 5@3 nc; K2 no nc"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act(e);
        EXPECT_EQ(Rungs_Of(c), s.rungs);
        EXPECT_EQ(Xref_Of(c), s.xref);
        EXPECT_TRUE(e.desk.messages.empty());
        // Both tables must match the start again, which also keeps one edit from leaking into the
        // next.
        Edit_Undo(e.w);
        EXPECT_EQ(Rungs_Of(c), rungs0);
        EXPECT_EQ(Xref_Of(c), xref0);
    }
}

// "name left-right" of every component in use, in index order.
std::string Marks_Of(const Circuit& c) {
    const RungTable rungs(c);
    const XrefTable xref(c, CoilLinks(c), rungs);
    std::string out;
    for (int i = 1; i <= c.k_top(); ++i) {
        if (!c.k_in_use(i)) continue;
        const TerminalMark m = Terminal_Mark(c, xref, i);
        if (!out.empty()) out += " ";
        out += Name(c, i) + (c.k[i].Visible ? "" : "'") + " " + m.left + "-" + m.right;
    }
    return out;
}

TEST(SchematicTables, TerminalMarkingsNumberEachCoilsContactsInRungOrder) {
    struct Case {
        const char* file;
        const char* marks;
    };
    // In reversing-interlock, K2 has break contact 8 on rung 1 and make contact 5 on rung 4.
    // Contact 8 therefore comes first with 11-12 and contact 5 second with 23-24, although its
    // index is lower.
    const Case cases[] = {
        // A contactor's make contacts x3-x4, its break contacts x1-x2, the
        // sequence digit counting both kinds down the rungs.
        {"reversing-interlock.trv", "S0 11-12 S1 13-14 K1 13-14 S2 13-14 K2 23-24 K1 A1-A2 "
                                    "K2 A1-A2 K2 11-12 K1 21-22"},
        // The time relay's delayed contacts: break 15-16 on rung 4, make 27-28 on rung 5.
        {"star-delta.trv", "S0 11-12 S1 13-14 K1 13-14 K1 A1-A2 KT A1-A2 K2 A1-A2 K3 A1-A2 "
                           "KT 15-16 K2 11-12 KT 27-28 K3 11-12"},
        {"jog-and-run.trv", "S0 11-12 S1 13-14 K1 A1-A2 K1 13-14 S2 11-12 Label' 23-24"},
        {"seal-in.trv", "S0 11-12 S1 13-14 K1 A1-A2 K1 13-14 K1 23-24 H1 X1-X2"},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.file);
        Started st;
        // There is no fallback to a file here: an unmatched name leaves the drawing empty, and the
        // comparison with the non-empty marks fails.
        for (const Lesson& l : Lessons())
            if (std::string(l.file) == t.file) {
                CircuitBuilder b(st.w);
                l.draw(b);
            }
        EXPECT_EQ(Marks_Of(st.w.c), t.marks);
    }
    // A contact linked to no coil has no numbers.
    Started st;
    CircuitBuilder b(st.w);
    const int loose = b.component(kOpenSwitch, 10, 4, "");
    const RungTable rungs(st.w.c);
    EXPECT_TRUE(
        Terminal_Mark(st.w.c, XrefTable(st.w.c, CoilLinks(st.w.c), rungs), loose).left.empty());
}

TEST(SchematicTables, AnUnnamedCoilListsNoContactsAndAnEmptyDrawingNoRungs) {
    Started st;
    EXPECT_TRUE(RungTable(st.w.c).rows().empty());
    // Rungs count from 1, so 0 stands for a component that is on none.
    EXPECT_EQ(RungTable(st.w.c).of(1), 0);
    CircuitBuilder b(st.w);
    // Coil and contact both have an empty name, and two empty names must not count as a match.
    b.component(kContactor, 20, 4, "");
    b.component(kOpenSwitch, 10, 4, "");
    EXPECT_EQ(Xref_Of(st.w.c), "Label no nc");
    // Both parts were placed at row 4 and share a single rung, whose recorded position is 5.
    EXPECT_EQ(RungTable(st.w.c).rows(), std::vector<float>{5});
}

} // namespace
} // namespace veltro::test
