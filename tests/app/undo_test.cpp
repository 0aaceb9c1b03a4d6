// Undo and redo: one step per gesture, each returning exactly to the text the
// document had; the unsaved mark follows the history; New and Open start it
// afresh; nothing is undone in run mode or while a gesture is under way.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "app/document_commands.h"
#include "app/history.h"
#include "app/run_stop.h"
#include "app/undo_commands.h"
#include "editor/surface_events.h"
#include "model/mouse_codes.h"
#include "motor/motor_panel.h"
#include "support/bench_fixture.h"
#include "support/circuit_builder.h"

namespace veltro {
namespace {

// A state told apart by its save stamp, with `records` connection records.
CircuitFileData state(const std::string& name, std::size_t records = 0) {
    // The stamp serves as the name a test looks for; the records carry no content and only give
    // the state its size in memory.
    CircuitFileData d;
    d.save_stamp = name;
    d.records.resize(records);
    return d;
}

// Undo and redo give a null pointer when there is no step that way; it becomes an empty optional,
// which no name can equal.
std::optional<std::string> name_of(const CircuitFileData* d) {
    if (d == nullptr) return std::nullopt;
    return d->save_stamp;
}

TEST(History, StepsBackAndForthAndDropsWhatLiesAheadOfANewStep) {
    History h;
    // The second argument tells whether this first state is the saved one, which at_saved()
    // reports below.
    h.clear(state("a"), true);
    // A state equal to the one shown makes no step.
    EXPECT_FALSE(h.checkpoint(state("a")));
    EXPECT_TRUE(h.checkpoint(state("b")));
    EXPECT_TRUE(h.checkpoint(state("c")));
    EXPECT_FALSE(h.at_saved());
    EXPECT_EQ(name_of(h.undo()), "b");
    EXPECT_EQ(name_of(h.undo()), "a");
    EXPECT_TRUE(h.at_saved());
    // Asking past the oldest state gives nothing and does not move the position, so the next redo
    // still leads to "b".
    EXPECT_EQ(name_of(h.undo()), std::nullopt);
    EXPECT_EQ(name_of(h.redo()), "b");
    EXPECT_TRUE(h.checkpoint(state("d"))); // "c" can no longer be reached
    EXPECT_EQ(name_of(h.redo()), std::nullopt);
    EXPECT_EQ(name_of(h.undo()), "b");
    EXPECT_EQ(name_of(h.undo()), "a");
    EXPECT_TRUE(h.at_saved());
}

// Small states are bounded by their number, large ones by the memory they
// take; either way the newest steps are the ones kept, in order.
TEST(History, KeepsTheNewestStepsWithinItsBounds) {
    struct Case {
        const char* what;
        std::size_t records;
        int steps;
        std::size_t kept;
    };
    // As many records as fit in 2^20 bytes, rounded down, so one state's records take just under a
    // megabyte.
    const std::size_t a_megabyte = (std::size_t{1} << 20) / sizeof(FileRecord);
    const Case cases[] = {
        {"small states", 0, static_cast<int>(History::kMaxSteps) + 20, History::kMaxSteps},
        {"states of a megabyte", a_megabyte, 100, 62}, // and the one shown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        History h;
        h.clear(state("0", c.records), false);
        for (int i = 1; i <= c.steps; ++i) {
            h.checkpoint(state(std::to_string(i), c.records));
            // Checked after each step, since the bound must hold all along and not only at the
            // end.
            ASSERT_LE(h.bytes(), History::kMaxBytes);
        }
        EXPECT_EQ(h.steps_back(), c.kept);
        std::size_t undone = 0;
        while (auto name = name_of(h.undo()))
            EXPECT_EQ(*name, std::to_string(c.steps - static_cast<int>(++undone)));
        EXPECT_EQ(undone, c.kept);
        // Undoing moved the states; the memory they take is the same.
        EXPECT_LE(h.bytes(), History::kMaxBytes);
        // A lower bound as well, so that a count of bytes that came out too small cannot pass.
        EXPECT_GE(h.bytes(), c.kept * c.records * sizeof(FileRecord));
    }
}

// A document with one rung, the coil K1 between the rails. The history is reset last, so that
// building the rung is not itself a step to undo.
struct Doc : test::Started {
    Doc() {
        test::CircuitBuilder b(w);
        int k1 = b.component(kContactor, 10, 4, "K1");
        b.connect(b.leftRail(), b.left(k1));
        b.connect(b.right(k1), b.rightRail());
        Reset_History(w);
    }
    void drag_rail_foot(float x, float y) {
        // The start is read before the loop because the rail moves along with the drag; reading it
        // inside would shift the path at each move.
        float fx = w.c.r[1].X1, fy = w.c.r[1].Y2;
        // Forty moves with the button held, the last one exactly at the target. They must come out
        // as a single undo step, which the tests close with Record_Gesture_End.
        for (int i = 1; i <= 40; ++i)
            plane_MouseMove(w, kMouseLeft, 0, fx + (x - fx) * static_cast<float>(i) / 40.0f,
                            fy + (y - fy) * static_cast<float>(i) / 40.0f);
    }
};

TEST(Undo, EachGestureIsOneStepThatUndoesAndRedoesExactly) {
    struct Gesture {
        const char* what;
        std::function<void(Doc&)> act;
    };
    const Gesture gestures[] = {
        {"rail resize", [](Doc& d) { d.drag_rail_foot(26, 22); }},
        {"motor panel OK",
         [](Doc& d) {
             // Goes the way of a user: opens the panel, chooses an entry of the list and confirms
             // with OK.
             Show_Motor(d.w, true);
             d.w.motor.M_option.List1.ListIndex = 3;
             List1_Click(d.w);
             Command1_Click(d.w);
         }},
        {"a new component",
         [](Doc& d) { test::CircuitBuilder(d.w).component(kLamp, 10, 8, "H1"); }},
    };
    for (const Gesture& g : gestures) {
        SCOPED_TRACE(g.what);
        Doc d;
        const std::string before = Snapshot_Text(d.w);
        g.act(d);
        // True means that the document differs from the last recorded state and a step was added.
        ASSERT_TRUE(Record_Gesture_End(d.w));
        EXPECT_FALSE(Record_Gesture_End(d.w)); // nothing new since
        const std::string after = Snapshot_Text(d.w);
        // A gesture that changed nothing would make the comparisons after undo and redo pass
        // without meaning.
        ASSERT_NE(after, before);
        Edit_Undo(d.w);
        EXPECT_EQ(Snapshot_Text(d.w), before);
        Edit_Redo(d.w);
        EXPECT_EQ(Snapshot_Text(d.w), after);
        EXPECT_TRUE(d.desk.messages.empty());
    }
}

TEST(Undo, TheUnsavedMarkFollowsTheHistory) {
    Doc d;
    const std::string path =
        (std::filesystem::path(::testing::TempDir()) / "undo-mark.trv").string();
    d.desk.save_names = {path};
    ASSERT_TRUE(Button_Save(d.w));
    EXPECT_EQ(d.w.doc.changed, 0);
    // Saving writes a new stamp into the document, which must not count as an edit.
    EXPECT_FALSE(Record_Gesture_End(d.w)); // the stamp alone is no step

    d.drag_rail_foot(26, 22);
    Record_Gesture_End(d.w);
    EXPECT_EQ(d.w.doc.changed, -1);
    Edit_Undo(d.w); // back to what is on disk
    EXPECT_EQ(d.w.doc.changed, 0);
    // The title ends with the file's name, so its last letter is the v of ".trv" when saved and a
    // star when not.
    EXPECT_EQ(d.w.ui.Caption.back(), 'v');
    Edit_Redo(d.w);
    EXPECT_EQ(d.w.doc.changed, -1);
    EXPECT_EQ(d.w.ui.Caption.back(), '*');
    EXPECT_EQ(d.w.doc.file_path, path); // path and title stay
    std::filesystem::remove(path);
}

TEST(Undo, NewAndOpenStartAfresh) {
    const std::function<void(Doc&)> commands[] = {
        [](Doc& d) { Button_New(d.w); },
        [](Doc& d) {
            d.desk.open_names = {std::string(VELTRO_TEST_DATA) + "/rung.trv"};
            Button_Open(d.w);
        },
    };
    for (const auto& command : commands) {
        Doc d;
        // The document has unsaved changes when the command comes, so the question about them is
        // answered with No.
        d.desk.answers = {kAnswerNo};
        d.drag_rail_foot(26, 22);
        Record_Gesture_End(d.w);
        // Without a step to lose, the checks after the command would prove nothing.
        ASSERT_TRUE(d.w.history.can_undo());
        command(d);
        EXPECT_FALSE(d.w.history.can_undo());
        EXPECT_FALSE(d.w.history.can_redo());
        EXPECT_EQ(d.w.doc.changed, 0);
    }
}

TEST(Undo, NothingIsUndoneInRunModeOrDuringAGesture) {
    // A run, a wire being drawn and a part being placed. The editor's flags are set by hand, with
    // -1 for true, so no real gesture is needed.
    const std::function<void(Doc&)> modes[] = {
        [](Doc& d) { Button_Run(d.w); },
        [](Doc& d) { d.w.ed.drawing = -1; },
        [](Doc& d) { d.w.ed.placing_k = -1; },
    };
    for (const auto& enter : modes) {
        Doc d;
        d.drag_rail_foot(26, 22);
        Record_Gesture_End(d.w);
        enter(d);
        const std::string now = Snapshot_Text(d.w);
        Sync_Undo_Controls(d.w);
        EXPECT_FALSE(d.w.ui.menus.mnuEditUndo.Enabled);
        EXPECT_FALSE(d.w.ui.tbUndo.Enabled);
        // Called directly, past the disabled menu and button, because the command itself must
        // refuse as well.
        Edit_Undo(d.w);
        EXPECT_EQ(Snapshot_Text(d.w), now);
        EXPECT_FALSE(Record_Gesture_End(d.w));
    }
    // The counterpart: with no run or gesture under way the same edit does enable undo, while redo
    // stays off because nothing has been undone yet.
    Doc idle;
    idle.drag_rail_foot(26, 22);
    Record_Gesture_End(idle.w);
    Sync_Undo_Controls(idle.w);
    EXPECT_TRUE(idle.w.ui.menus.mnuEditUndo.Enabled && idle.w.ui.tbUndo.Enabled);
    EXPECT_FALSE(idle.w.ui.menus.mnuEditRedo.Enabled || idle.w.ui.tbRedo.Enabled);
}

} // namespace
} // namespace veltro
