/*
 * Carries a fault search through a run, from naming a fault to the final report. Diagnosis_Open is
 * the gate: picking, judging and giving up do nothing while it is false. They share
 * w.sim.diagnosis, which a guess is judged against and giving up marks. Diagnosis_Report has no
 * such gate, because it must still read that state once the search is over.
 */
#include "app/diagnosis_commands.h"

#include "app/fault_lesson_texts.h"
#include "app/fault_pick.h"
#include "app/workbench.h"
#include "model/program_info.h"
#include "sim/diagnosis.h"
#include "sim/run_overrides.h"
#include "sim/run_texts.h"

namespace veltro {

namespace {

std::string Number(int n) {
    return std::to_string(n);
}

} // namespace

bool Diagnosis_Open(const Workbench& w) {
    // With no fault to find the search counts as closed from the start, whatever Diagnosis_Over
    // would say.
    return w.running != 0 && w.sim.session.live && Faults_To_Find(w.c) > 0 &&
           !Diagnosis_Over(w.sim.diagnosis, w.c);
}

void Name_The_Fault(Workbench& w) {
    if (Diagnosis_Open(w)) Start_Fault_Pick(w, PickFor::Student);
}

// False has two meanings: no search was open, so nothing was judged or shown, or the search goes
// on after this guess.
bool Judge_Named_Fault(Workbench& w, const HiddenFault& guess) {
    if (!Diagnosis_Open(w)) return false;
    const int lang = w.cur_lang;
    const std::string named = Fault_Caption(w.c, guess, lang);
    FaultText says = FaultText::GuessWrong;
    switch (Judge_Guess(w.sim.diagnosis, w.c, guess)) {
    case Verdict::Right:
        says = FaultText::GuessRight;
        break;
    case Verdict::AlreadyFound:
        says = FaultText::GuessAgain;
        break;
    case Verdict::Wrong:
        break;
    }
    w.desktop.message(Fault_Text(says, lang, named), kAppTitle);
    // Asked again after the judging, since the gate above only tells that the search was open
    // before this guess.
    return Diagnosis_Over(w.sim.diagnosis, w.c);
}

void Give_Up_Diagnosis(Workbench& w) {
    // Only sets the mark; the report is a separate call, and a search already over keeps its
    // state.
    if (Diagnosis_Open(w)) w.sim.diagnosis.gave_up = true;
}

std::vector<std::string> Diagnosis_Report(Workbench& w) {
    const int lang = w.cur_lang;
    const Diagnosis& d = w.sim.diagnosis;
    const DiagnosisScore s =
        Score_Diagnosis(d, w.c, w.sim.session.measurements, w.sim.session.ticks);
    std::vector<std::string> out;
    out.push_back(Fault_Text(FaultText::ReportTitle, lang));
    out.push_back(Fault_Text(FaultText::ReportFile, lang, w.doc.file_title));
    out.push_back(w.desktop.nowShortDateTime());
    out.push_back(
        Fault_Text(s.gave_up ? FaultText::ReportGaveUp : FaultText::ReportAllFound, lang));
    out.push_back(Fault_Text(FaultText::ReportFound, lang, Number(s.found), Number(s.faults)));
    // Every fault of the search, so that a student who gave up learns what was missed.
    for (std::size_t i = 0; i < w.c.hidden_faults.size(); ++i) {
        const HiddenFault& f = w.c.hidden_faults[i];
        if (!Fault_Part_In_Use(w.c, f)) continue; // no part, nothing to find
        // d.found runs parallel to hidden_faults but may be shorter; a fault past its end counts
        // as not found. With three faults and one entry, faults 1 and 2 are listed as missed.
        const bool found = i < d.found.size() && d.found[i];
        out.push_back("  " + Fault_Text(found ? FaultText::FoundLine : FaultText::NotFoundLine,
                                        lang, Fault_Caption(w.c, f, lang)));
    }
    out.push_back(Fault_Text(FaultText::ReportWrong, lang, Number(s.wrong)));
    out.push_back(Fault_Text(FaultText::ReportMeters, lang, Number(s.measurements),
                             Number(kFreeMeasurements)));
    out.push_back(Fault_Text(FaultText::ReportTime, lang, Run_Time_Text(s.ticks, lang)));
    out.push_back(Fault_Text(FaultText::ReportScore, lang, Number(s.score), Number(s.best)));
    out.push_back(
        Fault_Text(FaultText::ReportRules, lang, Number(kPointsPerFault), Number(kWrongGuessCost)));
    out.push_back(Fault_Text(FaultText::ReportMeterRule, lang, Number(kFreeMeasurements),
                             Number(kMeasurementCost)));
    return out;
}

} // namespace veltro
