// Naming the hidden faults in a run: right and wrong guesses, the search's
// end and the score of its report.

#include "app/diagnosis_commands.h"

#include <gtest/gtest.h>

#include "app/document_commands.h"
#include "app/fault_lesson_texts.h"
#include "app/fault_pick.h"
#include "app/run_stop.h"
#include "sim/diagnosis.h"
#include "sim/run_session.h"
#include "support/bench_fixture.h"

namespace veltro::test {
namespace {

// The seal-in with its seal-in contact stuck open and the lamp's wire broken.
struct FaultySealIn : Started {
    // The faults are set before Button_Run, so the run starts with both of them in place. Tests
    // that need another set while stopped press Button_Run again first, as it toggles the run.
    FaultySealIn() {
        EXPECT_FALSE(Load_Circuit_File(w, std::string(VELTRO_EXAMPLES) + "/seal-in.trv"));
        seal = Named(w, "K1", kOpenSwitch);
        k1 = Named(w, "K1", kContactor);
        w.c.hidden_faults = {{FaultKind::StuckOpen, seal, 0}, {FaultKind::WireBroken, 7, 0}};
        Button_Run(w);
    }
    int seal = 0, k1 = 0;
};

// Another segment of the wire that segment 7 is part of, and one of another wire.
void Wire_Partners(Circuit& c, int& same, int& other) {
    // A failed ASSERT leaves only this helper, not the test that called it. Callers therefore
    // start both results at 0 and check the one they need afterwards.
    ASSERT_TRUE(c.Find_Set_Line(7));
    same = other = 0;
    // This must come before the search below, because each Find_Set_Line call refills set_line.
    // `same` stays 0 when segment 7 is the whole wire.
    for (int n = 0; n < c.set_line_count; ++n)
        if (c.set_line[static_cast<std::size_t>(n)] != 7)
            same = c.set_line[static_cast<std::size_t>(n)];
    for (int i = 1; i <= c.line_top() && other == 0; ++i)
        if (c.line_in_use(i) && i != 7 && i != same) {
            // The list now holds the wire of segment i. If 7 is not in it, i lies on another wire
            // and the loop ends.
            c.Find_Set_Line(i);
            const auto begin = c.set_line.begin(), end = begin + c.set_line_count;
            if (std::find(begin, end, 7) == end) other = i;
        }
}

TEST(Diagnosis, GuessesAreJudgedByPartAndKind) {
    FaultySealIn t;
    int same_wire = 0, other_wire = 0;
    Wire_Partners(t.w.c, same_wire, other_wire);
    ASSERT_NE(other_wire, 0);
    // The order of the cases matters, as one Diagnosis is carried through all of them: "the same
    // again" is AlreadyFound only because the case before it was Right. A wire fault is matched by
    // its wire, so another segment of it is accepted too; with no such segment the last case falls
    // back to 7 itself.
    const struct {
        const char* what;
        HiddenFault guess;
        Verdict verdict;
    } cases[] = {
        {"the right part, another kind", {FaultKind::Welded, t.seal, 0}, Verdict::Wrong},
        {"the right kind, another part", {FaultKind::CoilOpen, t.k1, 0}, Verdict::Wrong},
        {"another wire", {FaultKind::WireBroken, other_wire, 0}, Verdict::Wrong},
        {"the stuck contact", {FaultKind::StuckOpen, t.seal, 0}, Verdict::Right},
        {"the same again", {FaultKind::StuckOpen, t.seal, 0}, Verdict::AlreadyFound},
        {"the broken wire by another of its segments",
         same_wire ? HiddenFault{FaultKind::WireBroken, same_wire, 0}
                   : HiddenFault{FaultKind::WireBroken, 7, 0},
         Verdict::Right},
    };
    Diagnosis d;
    for (const auto& c : cases)
        EXPECT_EQ(Judge_Guess(d, t.w.c, c.guess), c.verdict) << c.what;
    // The three wrong cases at the top make 3; the AlreadyFound one adds nothing.
    EXPECT_EQ(d.wrong, 3) << "a repeated right guess costs nothing";
    EXPECT_EQ(Faults_Found(d), 2);
    EXPECT_TRUE(Diagnosis_Over(d, t.w.c));
}

TEST(Diagnosis, TwoFaultsOnOneWireAreFoundOneAfterTheOther) {
    FaultySealIn t;
    Circuit& c = t.w.c;
    int a = 0, b = 0; // two segments of one wire
    // Takes the first wire with at least two segments, whichever it is in the example.
    for (int i = 1; i <= c.line_top() && b == 0; ++i)
        if (c.line_in_use(i) && c.Find_Set_Line(i) && c.set_line_count > 1) {
            a = c.set_line[0];
            b = c.set_line[1];
        }
    ASSERT_NE(b, 0);
    // As a later join of two broken wires leaves them.
    c.hidden_faults = {{FaultKind::WireBroken, a, 0}, {FaultKind::WireBroken, b, 0}};
    Diagnosis d;
    // One guess fits both faults, since either segment stands for the whole wire. Each Right marks
    // one more fault as found, so the same guess is Right twice and AlreadyFound only the third
    // time.
    const HiddenFault guess{FaultKind::WireBroken, a, 0};
    EXPECT_EQ(Judge_Guess(d, c, guess), Verdict::Right);
    EXPECT_FALSE(Diagnosis_Over(d, c));
    EXPECT_EQ(Judge_Guess(d, c, guess), Verdict::Right);
    EXPECT_EQ(Judge_Guess(d, c, guess), Verdict::AlreadyFound);
    EXPECT_TRUE(Diagnosis_Over(d, c));
    EXPECT_EQ(d.wrong, 0);
}

TEST(Diagnosis, TheScoreCountsFaultsWrongGuessesAndMeasurementsBeyondTheFree) {
    FaultySealIn t;
    Diagnosis d;
    // The flags stand in the order of hidden_faults: the stuck contact is found, the broken wire
    // is not.
    d.found = {true, false};
    d.wrong = 1;
    const struct {
        int measurements, score;
    } cases[] = {{0, 75}, {kFreeMeasurements, 75}, {kFreeMeasurements + 5, 65}, {200, 0}};
    // The numbers fit 100 points a fault found, 25 off for a wrong guess and 2 off for each
    // measurement past the free ones: 100 - 25 = 75, and five too many give 75 - 10 = 65. At 200
    // measurements the score is 0, not negative.
    for (const auto& c : cases) {
        const DiagnosisScore s = Score_Diagnosis(d, t.w.c, c.measurements, 123);
        EXPECT_EQ(s.score, c.score) << c.measurements << " measurements";
        EXPECT_EQ(s.best, 200);
        EXPECT_EQ(s.found, 1);
        EXPECT_EQ(s.faults, 2);
    }
    // A fault on a part since deleted is none to find.
    t.w.c.hidden_faults.push_back({FaultKind::LampBurnt, 99, 0});
    EXPECT_EQ(Faults_To_Find(t.w.c), 2);
}

TEST(Diagnosis, TheRunTellsEachGuessAndReportsWhenAllAreFound) {
    FaultySealIn t;
    Workbench& w = t.w;
    ASSERT_TRUE(Diagnosis_Open(w));
    Run_For(w, 3);
    Name_The_Fault(w);
    EXPECT_EQ(w.fault_pick.mode, PickFor::Student);
    // The result tells whether this guess ended the search, not whether it was right: the second
    // guess is right but still gives false, because the wire is left to find.
    EXPECT_FALSE(Judge_Named_Fault(w, {FaultKind::CoilOpen, t.k1, 0}));
    EXPECT_FALSE(Judge_Named_Fault(w, {FaultKind::StuckOpen, t.seal, 0}));
    EXPECT_TRUE(Judge_Named_Fault(w, {FaultKind::WireBroken, 7, 0}));
    // Each guess puts one message on the desk, the last one included.
    ASSERT_EQ(t.desk.messages.size(), 3u);
    EXPECT_EQ(t.desk.messages[0].text,
              "Wrong: K1: Coil never pulls in (open winding) is not a fault "
              "of this circuit.");
    EXPECT_EQ(t.desk.messages[1].text, "Right: K1: Contact never closes.");
    EXPECT_FALSE(Diagnosis_Open(w)) << "the search is over";
    const auto report = Diagnosis_Report(w);
    auto has = [&](const std::string& line) {
        return std::find(report.begin(), report.end(), line) != report.end();
    };
    EXPECT_TRUE(has("Every fault was found.")) << report.size();
    EXPECT_TRUE(has("Faults found: 2 of 2"));
    EXPECT_TRUE(has("Wrong guesses: 1"));
    EXPECT_TRUE(has("Run time: 3.0 s"));
    // Two faults found and one wrong guess: 200 - 25 = 175. Three seconds of run time cost
    // nothing.
    EXPECT_TRUE(has("Score: 175 of 200 points"));
    // A new run starts a new search.
    Button_Run(w);
    Button_Run(w);
    EXPECT_TRUE(Diagnosis_Open(w));
    Give_Up_Diagnosis(w);
    EXPECT_FALSE(Diagnosis_Open(w));
    // The report is worded when it is asked for, so changing the language after giving up is
    // enough to get it in Turkish.
    w.cur_lang = 1;
    const auto given_up = Diagnosis_Report(w);
    EXPECT_NE(std::find(given_up.begin(), given_up.end(), "Arama yarıda bırakıldı."),
              given_up.end());
    EXPECT_NE(std::find(given_up.begin(), given_up.end(), "Puan: 0 / 200"), given_up.end());
}

// Given up, the report lists every fault of the search, the found ones
// marked, each with its part and kind; a fault whose part is gone was none
// to find and is not listed.
TEST(Diagnosis, TheGiveUpReportListsEveryFaultFoundOrNot) {
    FaultySealIn t;
    Workbench& w = t.w;
    // Stops the run, so that the fault on the absent part 99 is already there when the next run
    // starts its search.
    Button_Run(w);
    w.c.hidden_faults.push_back({FaultKind::LampBurnt, 99, 0});
    Button_Run(w);
    EXPECT_FALSE(Judge_Named_Fault(w, {FaultKind::StuckOpen, t.seal, 0}));
    Give_Up_Diagnosis(w);
    const struct {
        int lang;
        std::vector<std::string> listed;
    } cases[] = {
        {0,
         {"  Found: K1: Contact never closes",
          "  Not found: wire between the left rail and K1, rung 3: Wire broken"}},
        {1,
         {"  Bulundu: K1: Kontak hiç kapanmıyor",
          "  Bulunamadı: sol bara ile K1 arasındaki tel, basamak 3: Tel kopuk"}},
    };
    for (const auto& c : cases) {
        w.cur_lang = c.lang;
        const auto report = Diagnosis_Report(w);
        std::vector<std::string> listed;
        // Only the lines that list faults are indented by two spaces. Comparing the whole list
        // checks their order too, and that part 99 is left out.
        for (const std::string& line : report)
            if (line.starts_with("  ")) listed.push_back(line);
        EXPECT_EQ(listed, c.listed);
        // Right after the line that counts them.
        const auto count = std::find(report.begin(), report.end(),
                                     Fault_Text(FaultText::ReportFound, c.lang, "1", "2"));
        ASSERT_NE(count, report.end());
        EXPECT_EQ(*(count + 1), c.listed.front());
    }
}

TEST(Diagnosis, NothingIsOfferedWithoutHiddenFaultsOrOutsideARun) {
    FaultySealIn t;
    Workbench& w = t.w;
    // The faults are still in the circuit here, so it is the stopped run alone that closes the
    // search.
    Button_Run(w); // stops
    EXPECT_FALSE(Diagnosis_Open(w));
    Name_The_Fault(w);
    EXPECT_EQ(w.fault_pick.mode, PickFor::None);
    w.c.hidden_faults.clear();
    Button_Run(w);
    EXPECT_FALSE(Diagnosis_Open(w));
    // A guess with no search open gives false, and the empty desk below shows that it is not
    // answered with a message either.
    EXPECT_FALSE(Judge_Named_Fault(w, {FaultKind::StuckOpen, t.seal, 0}));
    EXPECT_TRUE(t.desk.messages.empty());
}

} // namespace
} // namespace veltro::test
