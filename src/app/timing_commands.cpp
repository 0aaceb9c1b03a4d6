/*
 * Serves the timing diagram from what a run recorded: it words the lanes at one tick, decides
 * whether a past moment may be shown, and writes the trace to a CSV file.
 */
#include "app/timing_commands.h"

#include "app/app_texts.h"
#include "app/workbench.h"
#include "model/circuit_file_io.h"
#include "model/program_info.h"
#include "sim/run_texts.h"
#include "sim/run_trace_csv.h"
#include "sim/timing_diagram.h"

namespace veltro {

std::string Timing_Hover_Text(const TimingDiagram& d, long tick, int lang) {
    std::string out = Run_Time_Text(tick, lang);
    for (std::size_t n = 0; n < d.lanes().size(); ++n) {
        // A lane with no span at this tick gets no line in the text.
        const LaneSpan* s = d.at(n, tick);
        if (!s) continue;
        const TimingLane& lane = d.lanes()[n];
        // On and off are the words for lanes that are neither Operated nor Motor.
        AppText word = s->on ? AppText::LaneOn : AppText::LaneOff;
        if (lane.kind == TimingLane::Operated)
            word = s->on ? AppText::LanePressed : AppText::LaneReleased;
        else if (lane.kind == TimingLane::Motor)
            word = s->on ? AppText::LaneTurning : AppText::LaneStill;
        out += "\n" + lane.name + ": " + App_Text(word, lang);
        if (!s->countdown.empty()) out += " (" + s->countdown + ")";
    }
    return out;
}

bool Replay_Allowed(const Workbench& w, long stopped_id) {
    const RunSession& s = w.sim.session;
    if (!s.record.started() || s.record.trace().empty()) return false;
    // While running, stopped_id plays no part: the session must be both live and paused.
    if (w.running != 0) return s.live && s.paused;
    return stopped_id == w.history.shown_id();
}

void Save_Trace(Workbench& w) {
    const auto path = w.desktop.saveFileName("*.csv", "trace.csv", "csv");
    // No path means no file was chosen, so nothing is written and no message appears.
    if (!path) return;
    const std::string bytes = Trace_Csv(w.c, w.sim.session.record.trace());
    // Replace_File returns a reason only when it fails, and that reason goes into the message.
    if (auto why = Replace_File(*path, bytes))
        w.desktop.message(App_Text(AppText::DiagramNotSaved, w.cur_lang, *path, *why), kAppTitle);
}

} // namespace veltro
