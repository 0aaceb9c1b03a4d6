/*
 * Writes an exercise from a finished or running simulation. The operator's actions are taken from
 * the run's record and replayed on a copy of the drawing in a GradeBench, and the states the copy
 * reaches become the expect lines. They thus come from the replay with its whole-second waits, not
 * from the recorded run itself.
 */
#include "app/exercise_record.h"

#include <memory>
#include <vector>

#include "app/document_commands.h"
#include "app/exercise_bench.h"
#include "app/exercise_file.h"
#include "app/exercise_texts.h"
#include "model/circuit_file_io.h"
#include "model/circuit_file_writer.h"
#include "model/program_info.h"
#include "sim/run_session.h"
#include "sim/sim_common.h"

namespace veltro {

namespace {

using E = ExerciseText;

struct Action {
    long tick = 0;
    std::string step;
};

// A range test: it depends on the order of the kind constants, and a kind inserted between these
// two becomes operable.
bool Operable(int t) {
    return t >= kStartButton && t <= kBorderKey;
}

// The presses and releases of the run, from its record.
std::vector<Action> Operator_Actions(const Workbench& w) {
    const Circuit& c = w.c;
    std::vector<Action> actions;
    for (const RunEvent& e : w.sim.session.record.events()) {
        if (e.kind == RunEvent::Stopped || e.kind == RunEvent::Fault) break;
        // For the supply -1 means switched off, the reverse of a component's state, where -1 means
        // on.
        if (e.kind == RunEvent::Supply) {
            actions.push_back({e.tick, e.to == -1 ? "power off" : "power on"});
            continue;
        }
        // Changes of coils, lamps and other parts that are not operated by hand are left out; the
        // replay brings them about itself.
        if (e.kind != RunEvent::State || !c.k_in_use(e.k)) continue;
        const ImageCtl* img = c.k.find(e.k);
        if (!Operable(c.k_info[static_cast<std::size_t>(e.k)].k_type) || !img || !img->Visible)
            continue;
        actions.push_back(
            {e.tick, (e.to == -1 ? "press " : "release ") + sim::Name_Of(c, e.k) + " left"});
    }
    return actions;
}

// "expect K1 on, H1 off": every named coil and lamp, once per name.
std::string Expect_Line(const Circuit& c) {
    // The result is empty when no coil or lamp has a name. Of several with one name, the first in
    // index order gives the state.
    std::string line;
    std::vector<std::string> named;
    for (int i = 1; i <= c.k_top(); ++i) {
        if (!c.k_in_use(i)) continue;
        const int t = c.k_info[static_cast<std::size_t>(i)].k_type;
        const std::string& name = sim::Name_Of(c, i);
        if ((!Is_Coil(t) && t != kLamp) || name.empty()) continue;
        if (std::find(named.begin(), named.end(), name) != named.end()) continue;
        named.push_back(name);
        line += (line.empty() ? "expect " : ", ") + name +
                (c.k_info[static_cast<std::size_t>(i)].state == -1 ? " on" : " off");
    }
    return line;
}

// Plays one line of steps on the copy; false when it cannot go on.
bool Play_Line(GradeBench& b, const std::string& text) {
    std::vector<Step> steps;
    // Both calls return a reason on failure, so a value from either means the line cannot be
    // played.
    if (Parse_Steps(text, steps) || Resolve_Steps(b.w, steps)) return false;
    for (const Step& s : steps)
        Play_Step(b.w, s);
    // Any message box counts as a failure, even if the circuit still runs.
    return b.take_boxes().empty() && b.w.running;
}

} // namespace

std::optional<std::string> Recorded_Exercise(Workbench& w, std::string& text) {
    const int lang = w.cur_lang;
    const std::vector<Action> actions = Operator_Actions(w);
    if (actions.empty()) return Exercise_Text(E::NoPresses, lang);
    std::string bytes;
    // The copy is made by writing the drawing to bytes and loading them into the bench, so the
    // replay does not run on the user's workbench.
    auto reason = Write_Circuit_File(w, bytes);
    auto copy = std::make_unique<GradeBench>();
    if (!reason) reason = Load_Circuit_Bytes(copy->w, bytes, w.doc.file_path);
    if (reason) return Exercise_Text(E::CannotCopy, lang, {*reason});
    std::string out = "# Recorded from " +
                      (w.doc.file_title.empty() ? std::string("a run") : w.doc.file_title) +
                      ". Write the task for your students, then edit the lines as you wish.\n" +
                      "title: " + w.doc.file_title + "\ntask:\ntask.tr:\n\n";
    // Boxes left from loading, and below from compiling, are thrown away; otherwise the first
    // Play_Line would take them for a failure.
    copy->take_boxes();
    bool going = Check_Compile(copy->w);
    copy->take_boxes();
    long now = 0;
    // The extra round after the last action writes the closing wait. Gaps are rounded to the
    // nearest second: actions at ticks 12 and 30 give (12 + 5) / 10 = 1 and (18 + 5) / 10 = 2. A
    // gap under 5 ticks gives 0, so no wait and no expect line come between the two actions.
    for (std::size_t n = 0; n <= actions.size() && going; ++n) {
        // Whole seconds between two actions; at the end one to settle.
        const long seconds = n < actions.size() ? (actions[n].tick - now + 5) / 10 : 1;
        if (seconds > 0) {
            const std::string wait = "wait " + std::to_string(seconds);
            going = Play_Line(*copy, wait);
            out += wait + "\n";
            if (going && n > 0) out += Expect_Line(copy->w.c) + "\n";
        }
        if (n == actions.size() || !going) break;
        // Takes the recorded tick, not the sum of the waits written, so each gap is rounded by
        // itself.
        now = actions[n].tick;
        going = Play_Line(*copy, actions[n].step);
        out += actions[n].step + "\n";
    }
    // A replay that stops early is still a success: the text ends with the step that could not go
    // on.
    text = std::move(out);
    return std::nullopt;
}

void Save_Recorded_Exercise(Workbench& w, unsigned started) {
    std::string text;
    // An unchanged run number means nothing was run since recording began; without this test the
    // record of an earlier run would be saved.
    if (w.sim.session.record.run() == started) {
        w.desktop.message(Exercise_Text(E::NoPresses, w.cur_lang), kAppTitle);
        return;
    }
    if (auto error = Recorded_Exercise(w, text)) {
        w.desktop.message(*error, kAppTitle);
        return;
    }
    std::string name = w.doc.file_title;
    if (name.ends_with(".trv")) name.resize(name.size() - 4);
    auto chosen = w.desktop.saveFileName("*.vex", name + ".vex", "vex");
    if (!chosen) return;
    if (auto reason = Replace_File(*chosen, text))
        w.desktop.message(Exercise_Text(E::CannotRead, w.cur_lang, {*chosen, *reason}), kAppTitle);
}

} // namespace veltro
