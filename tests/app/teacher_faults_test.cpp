// Teacher mode without the window: the password kept only as a salted hash,
// faults added and removed as undo steps, the pick on the drawing, and the
// why-note that tells a student only what the drawing shows.

#include "app/teacher_faults.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "app/document_commands.h"
#include "app/fault_lesson_texts.h"
#include "app/fault_pick.h"
#include "app/run_panel.h"
#include "app/run_stop.h"
#include "app/surface_router.h"
#include "app/undo_commands.h"
#include "model/circuit_file_writer.h"
#include "model/sha256.h"
#include "sim/run_session.h"
#include "sim/run_texts.h"
#include "sim/why.h"
#include "support/bench_fixture.h"

namespace veltro::test {
namespace {

const std::string kSealIn = std::string(VELTRO_EXAMPLES) + "/seal-in.trv";

// The seal-in example, loaded but not running, with the numbers of its parts. The coil and its
// contact are both called K1, so the lookup needs the kind as well as the name.
struct SealIn : Started {
    SealIn() {
        EXPECT_FALSE(Load_Circuit_File(w, kSealIn));
        s0 = Named(w, "S0", kStopButton);
        s1 = Named(w, "S1", kStartButton);
        k1 = Named(w, "K1", kContactor);
        seal = Named(w, "K1", kOpenSwitch);
        h1 = Named(w, "H1", kLamp);
    }
    int s0 = 0, s1 = 0, k1 = 0, seal = 0, h1 = 0;
};

TEST(TeacherFaults, ThePasswordIsKeptOnlyAsASaltedHash) {
    SealIn t;
    Workbench& w = t.w;
    // The ö takes two bytes, so the test also covers a password outside ASCII.
    const std::string password = "Kontaktör-42";
    ASSERT_FALSE(Has_Fault_Password(w));
    EXPECT_FALSE(Set_Fault_Password(w, "")) << "an empty password is refused";
    EXPECT_FALSE(Has_Fault_Password(w));
    ASSERT_TRUE(Set_Fault_Password(w, password));
    ASSERT_EQ(Add_Hidden_Fault(w, {FaultKind::StuckOpen, t.seal, 0}), std::nullopt);
    const std::string lock = w.c.fault_lock;
    const std::string saved = Write_Circuit_Text(w);
    // The password is sought as typed, as the hex of its bytes, and by its beginning alone, both
    // in the lock and in the whole saved file.
    for (const std::string& secret : {password, To_Hex(password), std::string("Kontakt")}) {
        EXPECT_EQ(lock.find(secret), std::string::npos) << secret;
        EXPECT_EQ(saved.find(secret), std::string::npos) << secret;
    }
    // Reopened, the file opens for the password and for nothing else.
    const auto path =
        std::filesystem::temp_directory_path() / ("teacher-" + std::to_string(getpid()) + ".trv");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before it is loaded.
    std::ofstream(path, std::ios::binary) << saved;
    // A second workbench, so that nothing remembered by the first can help to open the lock.
    Started reopened;
    ASSERT_EQ(Load_Circuit_File(reopened.w, path.string()), std::nullopt);
    std::filesystem::remove(path);
    EXPECT_EQ(reopened.w.c.fault_lock, lock);
    EXPECT_TRUE(Fault_Password_Opens(reopened.w, password));
    // Nothing is trimmed or folded: an empty text, another case, one character less and a trailing
    // line break must each fail.
    for (const char* wrong : {"", "kontaktör-42", "Kontaktör-4", "Kontaktör-42\n"})
        EXPECT_FALSE(Fault_Password_Opens(reopened.w, wrong)) << wrong;
    // A new password for the same file gets a new salt.
    ASSERT_TRUE(Set_Fault_Password(w, password));
    // The password is the same as before, so only a new salt can make the lock differ.
    EXPECT_NE(w.c.fault_lock, lock);
    EXPECT_TRUE(Fault_Password_Opens(w, password));
}

TEST(TeacherFaults, EachAddAndRemoveIsOneUndoStepAndMarksTheDocument) {
    SealIn t;
    Workbench& w = t.w;
    ASSERT_EQ(w.doc.changed, 0);
    ASSERT_FALSE(w.history.can_undo());
    const HiddenFault welded{FaultKind::Welded, t.seal, 0}, burnt{FaultKind::LampBurnt, t.h1, 0};
    ASSERT_EQ(Add_Hidden_Fault(w, welded), std::nullopt);
    EXPECT_EQ(w.doc.changed, -1);
    ASSERT_EQ(Add_Hidden_Fault(w, burnt), std::nullopt);
    // Position 0 is the welded contact, so the lamp's fault moves to the front. The undo must put
    // the contact back before it, as the lists are compared in order.
    ASSERT_TRUE(Remove_Hidden_Fault(w, 0));
    EXPECT_EQ(w.c.hidden_faults, (HiddenFaults{burnt}));
    Edit_Undo(w);
    EXPECT_EQ(w.c.hidden_faults, (HiddenFaults{welded, burnt}));
    Edit_Undo(w);
    EXPECT_EQ(w.c.hidden_faults, (HiddenFaults{welded}));
    Edit_Undo(w);
    EXPECT_TRUE(w.c.hidden_faults.empty());
    // Three undos take back the two adds and the remove, and the document counts as unchanged
    // again: 0 is unchanged, -1 changed.
    EXPECT_EQ(w.doc.changed, 0) << "back where the file was saved";
    EXPECT_FALSE(w.history.can_undo());
    Edit_Redo(w);
    EXPECT_EQ(w.c.hidden_faults, (HiddenFaults{welded}));
    EXPECT_EQ(w.doc.changed, -1);
    // The redo left one fault, at position 0, so position 1 is past the end and must be refused.
    EXPECT_FALSE(Remove_Hidden_Fault(w, 1));
}

TEST(TeacherFaults, ARefusedFaultChangesNothing) {
    SealIn t;
    Workbench& w = t.w;
    ASSERT_EQ(Add_Hidden_Fault(w, {FaultKind::LampBurnt, t.h1, 0}), std::nullopt);
    // Line numbers start at 1, so 0 can mean "not found". Find_Set_Line gathers the segments
    // joined to line i in set_line, and the search ends at the first wire that has more than one.
    int broken = 0, same_wire = 0; // two segments of one wire
    for (int i = 1; i <= w.c.line_top() && same_wire == 0; ++i)
        if (w.c.line_in_use(i) && w.c.Find_Set_Line(i) && w.c.set_line_count > 1) {
            broken = w.c.set_line[0];
            same_wire = w.c.set_line[1];
        }
    ASSERT_NE(same_wire, 0);
    ASSERT_EQ(Add_Hidden_Fault(w, {FaultKind::WireBroken, broken, 0}), std::nullopt);
    // Both the list and the text that would be saved are kept, so a refusal that alters anything
    // else in the file shows too.
    const HiddenFaults before = w.c.hidden_faults;
    const std::string text = Write_Circuit_Text(w);
    const struct {
        HiddenFault f;
        FaultText says;
    } cases[] = {
        {{FaultKind::Welded, t.k1, 0}, FaultText::NoKindFits},           // a coil is no contact
        {{FaultKind::RelayTime, t.k1, 2}, FaultText::NoKindFits},        // a contactor has no time
        {{FaultKind::MainContactBurnt, t.k1, 0}, FaultText::NoKindFits}, // no motor circuit
        {{FaultKind::WireBroken, 999, 0}, FaultText::NoKindFits},
        {{FaultKind::PhaseLost, 4, 0}, FaultText::NoKindFits},
        {{FaultKind::LampBurnt, t.h1, 0}, FaultText::AlreadyHidden},
        // Another segment of the broken wire: a guess could not tell them apart.
        {{FaultKind::WireBroken, same_wire, 0}, FaultText::AlreadyHidden},
    };
    for (const auto& c : cases) {
        // The result is the reason for refusing, or nothing when the fault was added.
        const auto refusal = Add_Hidden_Fault(w, c.f);
        ASSERT_TRUE(refusal) << Fault_Kind_Word(c.f.kind);
        EXPECT_EQ(*refusal, Fault_Text(c.says, 0));
        EXPECT_EQ(w.c.hidden_faults, before);
        EXPECT_EQ(Write_Circuit_Text(w), text);
    }
    // A full list says so.
    w.c.hidden_faults.assign(kMostHiddenFaults, {FaultKind::PhaseLost, 1, 0});
    // This fault fits the contact and is not in the list, so the full list is the only reason left
    // to refuse it.
    const auto full = Add_Hidden_Fault(w, {FaultKind::StuckOpen, t.seal, 0});
    ASSERT_TRUE(full);
    // The limit is spelt out as "20", so a change to kMostHiddenFaults has to be made here as
    // well.
    EXPECT_EQ(*full, Fault_Text(FaultText::FaultsFull, 0, "20"));
    EXPECT_EQ(w.c.hidden_faults.size(), kMostHiddenFaults);
}

TEST(TeacherFaults, APickOffersTheKindsThatFitWhatWasClicked) {
    SealIn t;
    Workbench& w = t.w;
    auto kinds = [](const std::vector<HiddenFault>& fs) {
        std::vector<FaultKind> out;
        for (const HiddenFault& f : fs)
            out.push_back(f.kind);
        return out;
    };
    const struct {
        int k;
        std::vector<FaultKind> offered;
    } cases[] = {
        {t.seal, {FaultKind::StuckOpen, FaultKind::Welded}},
        {t.k1, {FaultKind::CoilOpen, FaultKind::CoilStuck}},
        {t.s1, {FaultKind::ButtonNeverMakes, FaultKind::ButtonNeverBreaks}},
        {t.h1, {FaultKind::LampBurnt}},
    };
    SurfaceRouter router(w);
    for (const auto& c : cases) {
        Start_Fault_Pick(w, PickFor::Teacher);
        // The three events of a whole click, in the order they come. The pick must swallow all of
        // them: a press that got through would leave the editor with a button held or a part being
        // placed.
        router.k_MouseDown(c.k, 1, 0, 10, 10);
        router.k_MouseUp(c.k, 1, 0, 10, 10);
        router.k_Click(c.k);
        EXPECT_EQ(w.ed.buttons_held, 0) << "the editor never saw the click";
        EXPECT_EQ(w.ed.placing_k, 0);
        // Taking the choices also ends the pick, which is why each round starts a new one.
        const auto offered = Take_Fault_Choices(w);
        EXPECT_EQ(kinds(offered), c.offered) << w.c.Label1[c.k].Caption;
        for (const HiddenFault& f : offered)
            EXPECT_EQ(f.part, c.k);
        EXPECT_EQ(w.fault_pick.mode, PickFor::None);
    }
    // Without a pick, a click is the editor's again.
    EXPECT_FALSE(Fault_Pick_Component(w, t.h1));
    EXPECT_TRUE(Take_Fault_Choices(w).empty());

    // On a wire: that segment; on an empty place without a motor: nothing.
    const LineCtl& seg = w.c.l[7];
    Start_Fault_Pick(w, PickFor::Teacher);
    // The middle of the segment lies on the wire and away from its ends, where other segments may
    // join.
    router.plane_MouseDown(1, 0, (seg.X1 + seg.X2) / 2, (seg.Y1 + seg.Y2) / 2);
    EXPECT_EQ(Take_Fault_Choices(w), (std::vector<HiddenFault>{{FaultKind::WireBroken, 7, 0}}));
    Start_Fault_Pick(w, PickFor::Teacher);
    router.plane_MouseDown(1, 0, 0.2f, 0.2f);
    // A click that hits nothing still completes the pick, so an empty list of choices differs from
    // no click yet.
    EXPECT_TRUE(w.fault_pick.picked);
    EXPECT_TRUE(Take_Fault_Choices(w).empty());
    // A student names faults in a run only; outside one the pick is dropped.
    Start_Fault_Pick(w, PickFor::Student);
    EXPECT_FALSE(Fault_Pick_Component(w, t.h1));
    EXPECT_EQ(w.fault_pick.mode, PickFor::None);
}

// Puts the note in one string for searching; the line breaks keep a phrase from matching across
// two sentences.
std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines)
        out += l + "\n";
    return out;
}

// The truth points at the hidden fault; a student is told only what the
// drawing shows, in either language.
TEST(TeacherFaults, TheWhyNoteGivesNoHiddenFaultAway) {
    const struct {
        const char* what;
        FaultKind kind;
        bool on_seal;  // the fault strikes the seal-in contact, else segment 7
        bool ask_lamp; // the note asked for: the lamp, else the coil
        const char* truth;
        const char* seen_en;
    } cases[] = {
        {"a seal-in contact that never closes", FaultKind::StuckOpen, true, false,
         "a fault of this lesson", "K1 is dropped out"},
        {"the lamp's wire broken", FaultKind::WireBroken, false, true, "is broken",
         "every part on it looks closed, yet no current flows"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SealIn t;
        Workbench& w = t.w;
        // Set directly and before the run starts, without the password or an undo step, neither of
        // which matters here.
        w.c.hidden_faults = {{c.kind, c.on_seal ? t.seal : 7, 0}};
        Button_Run(w);
        // With the contact stuck open, K1 holds only while S1 is pressed and drops out on release.
        // With the lamp's wire broken, K1 seals in as usual and the lamp stays dark. The second
        // after each event lets the states settle before the note is asked for.
        Run_Press(w, t.s1, 1);
        Run_For(w, 1);
        Run_Release(w, t.s1, 1);
        Run_For(w, 1);
        const int asked = c.ask_lamp ? t.h1 : t.k1;
        // Shows first that the fault is at work in this run; otherwise its absence from the
        // student's note would prove nothing.
        const std::string truth = Joined(Why_Sentences(w, Explain(w, asked, WhyView::Truth), 0));
        EXPECT_NE(truth.find(c.truth), std::string::npos) << truth;
        for (int lang : {0, 1}) {
            w.cur_lang = lang;
            Show_Why(w, asked);
            const std::string seen = Joined(w.why.lines);
            // The words of both languages are sought in each note, so a text left in the wrong
            // language is caught too.
            for (const char* gives_away :
                 {"fault", "broken", "arıza", "kopuk", "segment", "tel parça"})
                EXPECT_EQ(seen.find(gives_away), std::string::npos) << seen;
            if (lang == 0) {
                EXPECT_NE(seen.find(c.seen_en), std::string::npos) << seen;
            }
        }
        // Without hidden faults the note is as it always was.
        Button_Run(w);
        // The run is stopped before the list is cleared and started anew, so that no state of the
        // faulty run is left.
        w.c.hidden_faults.clear();
        Button_Run(w);
        w.cur_lang = 0;
        Show_Why(w, asked);
        // Explain without a view must match the student's note once nothing is hidden.
        EXPECT_EQ(Joined(w.why.lines), Joined(Why_Sentences(w, Explain(w, asked), 0)));
    }
}

} // namespace
} // namespace veltro::test
