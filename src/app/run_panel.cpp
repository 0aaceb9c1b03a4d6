#include "app/run_panel.h"

#include <algorithm>

#include "app/app_texts.h"
#include "app/workbench.h"
#include "model/circuit_file_io.h"
#include "model/program_info.h"
#include "sim/run_session.h"
#include "sim/run_texts.h"
#include "sim/why.h"

namespace veltro {

namespace {

bool Explained(const Workbench& w, int k) {
    if (!w.c.k_in_use(k)) return false;
    const int t = w.c.k_info[static_cast<std::size_t>(k)].k_type;
    return Is_Coil(t) || t == kLamp;
}

bool Ends_With(const std::string& s, const std::string& end) {
    if (s.size() < end.size()) return false;
    return std::equal(end.rbegin(), end.rend(), s.rbegin(),
                      [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

} // namespace

void Show_Why(Workbench& w, int k) {
    if (!w.sim.session.live || !Explained(w, k)) return Hide_Why(w);
    // A student looking for hidden faults is told only what the drawing shows.
    const WhyAnswer a = Explain(w, k, w.c.hidden_faults.empty() ? WhyView::Truth : WhyView::Seen);
    w.why.k = k;
    w.why.lines = Why_Sentences(w, a, w.cur_lang);
    w.c.outline.clear();
    w.c.outline.components = Why_Outlined(a);
}

void Hide_Why(Workbench& w) {
    if (w.why.k == 0) return;
    w.why = {};
    w.c.outline.clear();
}

void Refresh_Why(Workbench& w) {
    if (w.why.k != 0) Show_Why(w, w.why.k);
}

void Follow_Log(Workbench& w) {
    w.run_log.follow(w.c, w.sim.session.record, w.cur_lang);
}

void Point_At_Log_Line(Workbench& w, std::size_t line) {
    const auto& lines = w.run_log.lines();
    if (line >= lines.size() || !w.c.k_in_use(lines[line].k)) return;
    w.c.outline.clear();
    w.c.outline.components.push_back(lines[line].k);
    ++w.c.outline.shown; // brought into view
}

void Save_Log(Workbench& w) {
    const auto path = w.desktop.saveFileName("*.txt *.csv", "log.txt", "txt");
    if (!path) return;
    Follow_Log(w);
    const std::string bytes = Ends_With(*path, ".csv") ? w.run_log.csv() : w.run_log.text();
    if (auto why = Replace_File(*path, bytes))
        w.desktop.message(App_Text(AppText::LogNotSaved, w.cur_lang, *path, *why), kAppTitle);
}

std::string Run_Status(const Workbench& w) {
    const RunSession& s = w.sim.session;
    if (!s.live) return {};
    // While the clock goes at normal speed or faster the line tells whole
    // seconds: it changes once a second instead of at every tick, and each
    // change is a repaint. Slowed down, or standing, it tells the tenth.
    const bool coarse = !s.paused && Tick_Interval_Ms(s) <= kCycleMs;
    const std::string time =
        coarse ? Run_Seconds_Text(s.ticks, w.cur_lang) : Run_Time_Text(s.ticks, w.cur_lang);
    std::string line = App_Text(s.paused ? AppText::RunPaused : AppText::RunTime, w.cur_lang, time);
    // A press made while paused shows nothing on the drawing until the step.
    if (!s.waiting.empty())
        line +=
            "; " + App_Text(AppText::PressesWaiting, w.cur_lang, std::to_string(s.waiting.size()));
    return line;
}

} // namespace veltro
