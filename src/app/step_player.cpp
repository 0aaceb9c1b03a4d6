/*
 * Plays scripted steps on the workbench and writes a line of JSON for each one finished in time.
 * Play_Steps carries a step out, collects the message boxes it raised, then reads from the run
 * record what was added since the previous line. Positions in that record count from the start of
 * a run, dropped entries included, so they stay good when old entries go, and a changed run number
 * sends them back to 0. A step that cannot act yields a reason for its line, and play goes on.
 */
#include "app/step_player.h"

#include <ostream>
#include <sstream>

#include "app/check_report.h"
#include "app/meter_steps.h"
#include "app/run_stop.h"
#include "app/workbench.h"
#include "sim/run_session.h"
#include "sim/run_trace_csv.h"
#include "sim/simulation.h"
#include "sim/why.h"

namespace veltro {

namespace {

std::string Name_Of(const Workbench& w, int i) {
    const LabelCtl* l = w.c.Label1.find(i);
    return l ? l->Caption : std::string();
}

} // namespace

// Null means there is nothing to report: the step was played, or time ran out during a Wait.
// Otherwise the text says why it did nothing.
const char* Play_Step(Workbench& w, const Step& step, const std::function<bool()>& out_of_time) {
    constexpr const char* kNotRunning = "not in run mode: the step did nothing";
    if (Is_Meter_Step(step)) {
        // The reading is dropped here; Play_Steps calls Play_Meter_Step itself to keep it.
        std::string reading;
        return Play_Meter_Step(w, step, reading);
    }
    // Button_Run is a toggle, so both cases test the mode first: a Run step played during a run
    // would otherwise stop it.
    switch (step.verb) {
    case Step::Stop:
        if (!w.running) return kNotRunning;
        Button_Run(w);
        return nullptr;
    case Step::Run:
        if (w.running) return "already in run mode: the step did nothing";
        Button_Run(w);
        return nullptr;
    default:
        break;
    }
    // In edit mode the window's presses and ticks do not reach the circuit.
    if (!w.running) return kNotRunning;
    const RunSession& run = w.sim.session;
    switch (step.verb) {
    case Step::Cycle:
        Update_Action(w);
        break;
    case Step::Second:
        Update_Timer(w);
        break;
    case Step::Wait:
        if (run.paused) return "paused: no run time passes";
        // One second at a time, so that the time limit and the end of the run are noticed in
        // between. A Wait of 5 whose run ends in its 2nd second makes two calls.
        for (int s = step.seconds; s > 0 && w.running; --s) {
            if (out_of_time()) return nullptr;
            Run_For(w, 1);
        }
        break;
    case Step::Press:
        Run_Press(w, step.k, step.button);
        break;
    case Step::Release:
        Run_Release(w, step.k, step.button);
        break;
    case Step::Pause:
        Pause_Run(w);
        break;
    case Step::Resume:
        Resume_Run(w);
        break;
    case Step::OneStep:
        if (!Step_Run(w)) return "not paused: the step did nothing";
        break;
    case Step::Speed:
        Set_Run_Speed(w, step.speed);
        break;
    default:
        break;
    }
    return nullptr;
}

// `events` and `measured` are already JSON and go in as they are. An empty string leaves the key
// out, while a step without events passes "[]" and keeps it.
std::string Step_State_Json(const Workbench& w, const Step& step, const std::vector<StepBox>& boxes,
                            const char* skipped, const std::string& events,
                            const std::string& measured) {
    const Circuit& c = w.c;
    std::ostringstream o;
    o << "{\"step\": " << Json_String(step.text)
      << ", \"running\": " << (w.running ? "true" : "false")
      << ", \"cycle\": " << w.sim.session.cycles << ", \"messages\": [";
    for (std::size_t b = 0; b < boxes.size(); ++b)
        o << (b ? ", " : "") << "{\"text\": " << Json_String(boxes[b].text)
          << ", \"title\": " << Json_String(boxes[b].title)
          << ", \"explanation\": " << Json_String(boxes[b].explanation)
          << ", \"parts\": " << Json_Int_List(boxes[b].parts) << "}";
    o << "]";
    if (skipped) o << ", \"skipped\": " << Json_String(skipped);
    if (!events.empty()) o << ", \"events\": " << events;
    if (!measured.empty()) o << ", \"measure\": " << measured;
    o << ", \"states\": {";
    bool first = true;
    for (int i = 1; i <= c.k_top(); ++i) {
        if (!c.k_in_use(i)) continue;
        // The number keeps keys distinct when captions repeat: components 3 and 7, both captioned
        // K1, become "K1#3" and "K1#7".
        o << (first ? "" : ", ") << Json_String(Name_Of(w, i) + "#" + std::to_string(i)) << ": "
          << c.k_info[i].state;
        first = false;
    }
    o << "}, \"countdowns\": {";
    first = true;
    for (int i = 1; i <= c.k_top(); ++i) {
        int t = c.k_info[i].k_type;
        const LabelCtl* value = c.label2.find(i);
        if (!c.k_in_use(i) || (t != kClosedSwitch && t != kOpenSwitch) || !value || !value->Visible)
            continue;
        o << (first ? "" : ", ") << Json_String(Name_Of(w, i) + "#" + std::to_string(i)) << ": "
          << Json_String(value->Caption);
        first = false;
    }
    o << "}, \"magenta\": [";
    first = true;
    for (int s = 1; s <= c.line_top(); ++s) {
        const LineCtl* line = c.l.find(s);
        if (!c.line_in_use(s) || !line || line->BorderColor != colors::kMagenta) continue;
        o << (first ? "" : ", ") << s;
        first = false;
    }
    const auto& m = w.motor.motor_k_state;
    o << "], \"motor_k_state\": [" << m[0] << ", " << m[1] << ", " << m[2] << "]";
    if (w.motor.hums) o << ", \"motor_hums\": true";
    o << "}";
    return o.str();
}

std::string Step_Why_Json(Workbench& w, const Step& step) {
    const WhyAnswer a = Explain(w, step.k, step.seen_only ? WhyView::Seen : WhyView::Truth);
    std::ostringstream o;
    o << "{\"step\": " << Json_String(step.text)
      << ", \"why\": {\"name\": " << Json_String(Name_Of(w, step.k) + "#" + std::to_string(step.k))
      << ", \"on\": " << (a.on ? "true" : "false") << ", \"ways\": [";
    for (std::size_t n = 0; n < a.ways.size(); ++n) {
        const WhyWay& way = a.ways[n];
        o << (n ? ", " : "") << "{\"slot\": " << way.slot << ", \"comp\": [";
        for (std::size_t i = 0; i < way.comp.size(); ++i)
            o << (i ? ", " : "") << way.comp[i];
        o << "], \"blocked_at\": ";
        // Component numbers start at 1, so 0 means no blocking component and is written as null.
        if (way.blocked_at)
            o << way.blocked_at;
        else
            o << "null";
        if (way.broken_line) o << ", \"broken_segment\": " << way.broken_line;
        o << "}";
    }
    o << "]}}";
    return o.str();
}

namespace {

// The trace lines of the cycles run since the last look, across runs.
class TraceFollower {
  public:
    // Starts past the rows already in the trace, so the first call of rows() gives only later
    // ones. The columns are fixed here, which keeps the header and every row in step.
    TraceFollower(const Workbench& w, const RunRecord& record)
        : w_(w), record_(record), run_(record.run()),
          told_(record.trace().dropped() + record.trace().size()), columns_(Trace_Columns(w.c)) {}
    std::string header() const { return Trace_Csv_Header(w_.c, columns_); }
    std::string rows() {
        const RunTrace& t = record_.trace();
        if (record_.run() != run_) {
            run_ = record_.run();
            told_ = 0;
        }
        // Turns the count since the run's start into an index among the rows still kept. With 120
        // told, 100 dropped and 50 kept, it starts at index 20 and told_ becomes 150. With 80 told
        // it starts at 0, as the 20 rows between are gone; the test also keeps the unsigned
        // subtraction from wrapping.
        const std::size_t from = told_ > t.dropped() ? told_ - t.dropped() : 0;
        told_ = t.dropped() + t.size();
        return Trace_Csv_Rows(t, from, columns_);
    }

  private:
    const Workbench& w_;
    const RunRecord& record_;
    unsigned run_;
    // Rows of this run already given out, dropped ones included.
    std::size_t told_;
    std::vector<int> columns_;
};

// The events of one step as JSON, applied to `shown` (the states of the
// last line) as they are listed.
std::string Events_Json(const Workbench& w, const RunRecord& record, std::size_t from,
                        RunStates& shown) {
    std::ostringstream o;
    o << "[";
    bool first = true;
    // Events not yet listed have been dropped, so `shown` can't be carried on from the last line.
    // It restarts from the states the record holds for its oldest kept event.
    if (from < record.dropped()) {
        from = record.dropped();
        shown = record.first();
    }
    for (std::size_t n = from; n < record.end(); ++n) {
        const RunEvent& e = record.events()[n - record.dropped()];
        // Applied before the filter below, so that `shown` also follows the kinds that are not
        // listed. A motor event prints its three slots from there.
        Apply_Event(e, shown);
        const std::string name = Json_String(Name_Of(w, e.k) + "#" + std::to_string(e.k));
        if (e.kind != RunEvent::State && e.kind != RunEvent::Countdown &&
            e.kind != RunEvent::MotorSlot && e.kind != RunEvent::Supply)
            continue;
        o << (first ? "" : ", ");
        first = false;
        if (e.kind == RunEvent::State)
            o << "{\"name\": " << name << ", \"to\": " << e.to << "}";
        else if (e.kind == RunEvent::Countdown)
            o << "{\"name\": " << name << ", \"countdown\": " << Json_String(e.text) << "}";
        else if (e.kind == RunEvent::Supply)
            o << "{\"supply\": \"" << (e.to == -1 ? "off" : "on") << "\"}";
        else
            o << "{\"motor\": [" << shown.motor_slot[0] << ", " << shown.motor_slot[1] << ", "
              << shown.motor_slot[2] << "]}";
    }
    o << "]";
    return o.str();
}

} // namespace

// Returns true when a finished step raised a message box; a skipped step alone does not count.
bool Play_Steps(Workbench& w, const std::vector<Step>& steps,
                const std::function<std::vector<StepBox>()>& take_boxes, std::ostream& out,
                bool events, std::string* trace, const std::function<bool()>& out_of_time) {
    bool fault = false;
    take_boxes(); // what came before the steps is not theirs
    const RunRecord& record = w.sim.session.record;
    unsigned run = record.run();
    std::size_t told = record.end();
    TraceFollower follower(w, record);
    if (trace) *trace += follower.header();
    RunStates shown;
    Read_Run_States(w, shown);
    for (const Step& step : steps) {
        if (out_of_time()) break;
        // Outside a run a Why step goes on to Play_Step, which answers that it did nothing.
        if (step.verb == Step::Why && w.running) {
            out << Step_Why_Json(w, step) << "\n";
            continue;
        }
        std::string measured;
        const char* skipped = Is_Meter_Step(step) ? Play_Meter_Step(w, step, measured)
                                                  : Play_Step(w, step, out_of_time);
        // A step overtaken by the time limit gets no line, since its state may be that of a Wait
        // cut short.
        if (out_of_time()) break;
        std::vector<StepBox> boxes = take_boxes();
        fault = fault || !boxes.empty();
        std::string listed;
        if (events) {
            // A new run records from its start.
            if (record.run() != run) {
                run = record.run();
                told = 0;
            }
            listed = Events_Json(w, record, told, shown);
        }
        // Moved on even when events are not asked for, and after the listing, which needs the old
        // position.
        told = record.end();
        if (trace) *trace += follower.rows();
        out << Step_State_Json(w, step, boxes, skipped, listed, measured) << "\n";
    }
    return fault;
}

} // namespace veltro
