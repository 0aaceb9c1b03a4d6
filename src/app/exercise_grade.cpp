#include "app/exercise_grade.h"

#include <optional>

#include "app/check_report.h"
#include "app/exercise_states.h"
#include "app/exercise_texts.h"
#include "app/workbench.h"
#include "sim/run_session.h"
#include "sim/run_texts.h"

namespace veltro {

namespace {

using E = ExerciseText;

// Plays an exercise line by line, watching the run's record for the never
// lines after every cycle.
class Grader {
  public:
    Grader(Workbench& w, const Exercise& ex, int lang,
           const std::function<std::vector<StepBox>()>& take_boxes)
        : w_(w), ex_(ex), lang_(lang), take_boxes_(take_boxes) {}

    ExerciseGrade run();

  private:
    void fail(CheckResult& r, std::string why) {
        r.passed = false;
        r.failure = std::move(why);
        r.order = ++clock_;
    }
    std::string context() const {
        return last_step_.empty() ? Exercise_Text(E::AtStart, lang_)
                                  : Exercise_Text(E::After, lang_, {last_step_});
    }
    bool check_boxes();
    void play_steps(const ExerciseLine& line);
    void expect(const ExerciseLine& line, CheckResult& r);
    void within(const ExerciseLine& line, CheckResult& r);
    void watch();
    void check_nevers(long tick);

    Workbench& w_;
    const Exercise& ex_;
    int lang_;
    const std::function<std::vector<StepBox>()>& take_boxes_;
    ExerciseGrade grade_;
    std::optional<std::string> stopped_; // why nothing more can be checked
    // The steps played since the last graded line: the moment a failure
    // happened ("after press S2 left; wait 1").
    std::string last_step_;
    bool checked_ = false; // a graded line came after last_step_
    // Where the run stood after the last step: within lines count from here.
    long origin_tick_ = 0;
    unsigned origin_run_ = 0;
    std::size_t origin_event_ = 0;
    std::string origin_steps_;
    long clock_ = 0;
    long seen_ = 0; // the clock when the step being played began
    // The record as far as the never lines have seen it.
    unsigned run_ = 0;
    std::size_t told_ = 0;
    RunStates shown_;
    std::vector<std::pair<CheckResult*, std::vector<int>>> nevers_;
};

// A message box during a step ends the run with a fault. The quoted
// message ends the sentence: fault messages carry their own full stop.
bool Grader::check_boxes() {
    const std::vector<StepBox> boxes = take_boxes_();
    if (boxes.empty()) return false;
    stopped_ = context() + " " + Exercise_Text(E::RunEnded, lang_, {boxes.front().text});
    // A never line broken in the cycle that ended the run tells the message too.
    for (auto& [r, ks] : nevers_)
        if (!r->passed && r->order > seen_)
            r->failure += " " + Exercise_Text(E::ThenRunEnded, lang_, {boxes.front().text});
    return true;
}

void Grader::play_steps(const ExerciseLine& line) {
    for (Step step : line.steps) {
        if (stopped_) return;
        std::vector<Step> one{step};
        if (auto error = Resolve_Steps(w_, one)) {
            stopped_ = Exercise_Target(w_.c, step.target) == 0
                           ? Exercise_Text(E::NoComponent, lang_, {step.target})
                           : Exercise_Text(E::CannotStep, lang_, {step.text, *error});
            return;
        }
        seen_ = clock_;
        if (step.verb != Step::Why) Play_Step(w_, one.front());
        last_step_ = checked_ || last_step_.empty() ? step.text : last_step_ + "; " + step.text;
        checked_ = false;
        watch();
        check_boxes();
        const RunSession& session = w_.sim.session;
        origin_tick_ = session.ticks;
        origin_run_ = session.record.run();
        origin_event_ = session.record.events().size();
        origin_steps_ = last_step_;
    }
}

void Grader::expect(const ExerciseLine& line, CheckResult& r) {
    if (!w_.running) {
        fail(r, context() + " " + Exercise_Text(E::NotRunning, lang_));
        return;
    }
    for (const ExerciseState& s : line.states) {
        std::string why = State_Failure(w_, s, lang_);
        if (!why.empty()) {
            // A missing name is the drawing's, not the moment's.
            const bool missing = s.name != "motor" && Exercise_Target(w_.c, s.name) == 0;
            fail(r, missing ? why : context() + " " + why);
            return;
        }
    }
}

void Grader::within(const ExerciseLine& line, CheckResult& r) {
    const ExerciseState& s = line.states.front();
    const bool motor = s.what == ExerciseState::Turning || s.what == ExerciseState::Still;
    const int k = motor ? 0 : Exercise_Target(w_.c, s.name);
    if (!motor && k == 0) {
        fail(r, Exercise_Text(E::NoComponent, lang_, {s.name}));
        return;
    }
    const std::string at = origin_steps_.empty() ? Exercise_Text(E::AtStart, lang_)
                                                 : Exercise_Text(E::After, lang_, {origin_steps_});
    const RunSession& session = w_.sim.session;
    const long t0 = origin_tick_;
    seen_ = clock_;
    while (session.ticks < t0 + line.to_ticks && session.live && w_.running)
        Clock_Tick(w_);
    watch();
    const bool ended = check_boxes();
    last_step_ = line.text; // the clock ran on: later lines come after it
    checked_ = true;
    if (ended) {
        fail(r, *stopped_);
        return;
    }
    const bool on = s.what == ExerciseState::On || s.what == ExerciseState::Turning;
    long happened = -1;
    if (session.record.run() == origin_run_) {
        const auto& events = session.record.events();
        for (std::size_t n = origin_event_; n < events.size() && happened < 0; ++n) {
            const RunEvent& e = events[n];
            const bool match =
                motor ? e.kind == RunEvent::Motor : e.kind == RunEvent::State && e.k == k;
            if (match && (e.to == -1) == on) happened = e.tick - t0;
        }
    }
    if (happened >= line.from_ticks && happened <= line.to_ticks) return;
    const E what =
        motor ? (on ? E::StartsTurning : E::ComesToRest) : (on ? E::TurnsOn : E::TurnsOff);
    const std::string state = Exercise_Text(what, lang_, {s.name});
    auto seconds = [](long ticks) {
        return std::to_string(ticks / 10) + (ticks % 10 ? "." + std::to_string(ticks % 10) : "");
    };
    fail(r, at + " " +
                (happened < 0
                     ? Exercise_Text(E::WithinMissed, lang_,
                                     {state, seconds(line.from_ticks), seconds(line.to_ticks)})
                     : Exercise_Text(E::WithinAt, lang_,
                                     {state, seconds(line.from_ticks), seconds(line.to_ticks),
                                      seconds(happened)})));
}

// Follows the record from where it was last seen, checking the never lines
// once every cycle's changes are in.
void Grader::watch() {
    const RunRecord& record = w_.sim.session.record;
    if (record.run() != run_) {
        run_ = record.run();
        told_ = 0;
        shown_ = record.first();
    }
    const auto& events = record.events();
    for (; told_ < events.size(); ++told_) {
        const RunEvent& e = events[told_];
        if (e.kind == RunEvent::Stopped) {
            // The states up to the fault or Stop count; the reset after it is no state of the run.
            check_nevers(e.tick);
            told_ = events.size();
            return;
        }
        Apply_Event(e, shown_);
        if (told_ + 1 == events.size() || events[told_ + 1].cycle != e.cycle) check_nevers(e.tick);
    }
}

void Grader::check_nevers(long tick) {
    for (auto& [r, ks] : nevers_) {
        if (!r->passed) continue;
        bool all = !ks.empty();
        for (int k : ks)
            all = all && static_cast<std::size_t>(k) < shown_.state.size() && shown_.state[k] == -1;
        if (!all) continue;
        std::string names;
        for (std::size_t n = 0; n < r->line->states.size(); ++n)
            names += (n ? Exercise_Text(E::NamesJoin, lang_) : "") + r->line->states[n].name;
        fail(*r, context() + " " +
                     Exercise_Text(E::NeverBroken, lang_, {names, Run_Time_Text(tick, lang_)}));
    }
}

ExerciseGrade Grader::run() {
    for (const ExerciseLine& line : ex_.lines)
        if (line.kind != ExerciseLine::Steps) {
            CheckResult r;
            r.line = &line;
            grade_.checks.push_back(r);
        }
    grade_.total = static_cast<int>(grade_.checks.size());
    // Names of never lines are found once; a missing one fails its line now.
    for (CheckResult& r : grade_.checks) {
        if (r.line->kind != ExerciseLine::Never) continue;
        std::vector<int> ks;
        for (const ExerciseState& s : r.line->states) {
            const int k = Exercise_Target(w_.c, s.name);
            if (k == 0 && r.passed) fail(r, Exercise_Text(E::NoComponent, lang_, {s.name}));
            ks.push_back(k);
        }
        if (r.passed) nevers_.push_back({&r, ks});
    }
    take_boxes_();
    if (!Check_Compile(w_)) {
        const std::vector<StepBox> boxes = take_boxes_();
        stopped_ =
            Exercise_Text(E::AtRun, lang_, {boxes.empty() ? std::string() : boxes.front().text});
    }
    watch();
    origin_run_ = w_.sim.session.record.run();
    origin_event_ = w_.sim.session.record.events().size();
    std::size_t next = 0;
    for (const ExerciseLine& line : ex_.lines) {
        if (line.kind == ExerciseLine::Steps) {
            play_steps(line);
            continue;
        }
        CheckResult& r = grade_.checks[next++];
        checked_ = true;
        if (!r.passed || line.kind == ExerciseLine::Never) continue;
        if (stopped_)
            fail(r, *stopped_);
        else if (line.kind == ExerciseLine::Expect)
            expect(line, r);
        else
            within(line, r);
    }
    // A never line holds only over a run that went to the end.
    for (auto& [r, ks] : nevers_)
        if (r->passed && stopped_) fail(*r, *stopped_);
    for (const CheckResult& r : grade_.checks)
        grade_.passed += r.passed ? 1 : 0;
    return std::move(grade_);
}

} // namespace

int ExerciseGrade::score() const {
    return total == 0 ? 0 : (passed * 200 + total) / (2 * total);
}

const CheckResult* ExerciseGrade::first_failure() const {
    const CheckResult* first = nullptr;
    for (const CheckResult& r : checks)
        if (!r.passed && (!first || r.order < first->order)) first = &r;
    return first;
}

ExerciseGrade Grade_Exercise(Workbench& w, const Exercise& ex, int lang,
                             const std::function<std::vector<StepBox>()>& take_boxes) {
    return Grader(w, ex, lang, take_boxes).run();
}

} // namespace veltro
