#include "sim/run_log.h"

#include "sim/run_texts.h"
#include "sim/sim_common.h"

namespace veltro {

void RunLog::follow(const Circuit& c, const RunRecord& record, int lang) {
    const auto& events = record.events();
    // A new run starts its record afresh; so does another language.
    if (record_ != &record || run_ != record.run() || lang_ != lang) {
        record_ = &record;
        run_ = record.run();
        lang_ = lang;
        told_ = 0;
        stopped_ = false;
        states_ = record.first();
        lines_.clear();
        // The drawing cannot change while it runs: its rungs stay as they are.
        rungs_ = RungTable(c);
    }
    // Changes dropped from the record before they were told are passed over.
    if (told_ < record.dropped()) {
        told_ = record.dropped();
        states_ = record.first();
    }
    for (; told_ < record.end(); ++told_) {
        const RunEvent& e = events[told_ - record.dropped()];
        // What follows Stop is the reset to rest, which the log does not tell.
        if (stopped_) continue;
        std::string text = Event_Sentence(c, rungs_, e, states_, lang);
        Apply_Event(e, states_);
        if (e.kind == RunEvent::Stopped) stopped_ = true;
        if (text.empty()) continue;
        // Several contacts of one relay on one rung count together: told once.
        if (!lines_.empty() && lines_.back().tick == e.tick && lines_.back().text == text) continue;
        lines_.push_back({e.tick, e.cycle,
                          e.kind == RunEvent::State || e.kind == RunEvent::Countdown ? e.k : 0,
                          std::move(text)});
    }
}

std::string RunLog::text() const {
    std::string out;
    for (const LogLine& l : lines_)
        out += Run_Time_Text(l.tick, lang_) + "  " + l.text + "\n";
    return out;
}

std::string RunLog::csv() const {
    std::string out = "time_s,cycle,event\n";
    for (const LogLine& l : lines_)
        out += std::to_string(l.tick / 10) + "." + std::to_string(l.tick % 10) + "," +
               std::to_string(l.cycle) + "," + Csv_Field(l.text) + "\n";
    return out;
}

} // namespace veltro
