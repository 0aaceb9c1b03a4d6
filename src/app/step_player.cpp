#include "app/step_player.h"

#include <ostream>
#include <sstream>

#include "app/check_report.h"
#include "app/run_stop.h"
#include "app/workbench.h"
#include "sim/run_session.h"
#include "sim/simulation.h"

namespace veltro {

namespace {

std::string Name_Of(const Workbench& w, int i) {
    const LabelCtl* l = w.c.Label1.find(i);
    return l ? l->Caption : std::string();
}

// Plays one step; the note for a step that could not act, else nullptr.
const char* Play_One(Workbench& w, const Step& step) {
    constexpr const char* kNotRunning = "not in run mode: the step did nothing";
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
        Run_For(w, step.seconds);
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

} // namespace

std::string Step_State_Json(const Workbench& w, const Step& step, const std::vector<StepBox>& boxes,
                            const char* skipped) {
    const Circuit& c = w.c;
    std::ostringstream o;
    o << "{\"step\": " << Json_String(step.text)
      << ", \"running\": " << (w.running ? "true" : "false") << ", \"messages\": [";
    for (std::size_t b = 0; b < boxes.size(); ++b)
        o << (b ? ", " : "") << "{\"text\": " << Json_String(boxes[b].text)
          << ", \"title\": " << Json_String(boxes[b].title)
          << ", \"explanation\": " << Json_String(boxes[b].explanation)
          << ", \"parts\": " << Json_Int_List(boxes[b].parts) << "}";
    o << "]";
    if (skipped) o << ", \"skipped\": " << Json_String(skipped);
    o << ", \"states\": {";
    bool first = true;
    for (int i = 1; i <= c.k_top(); ++i) {
        if (!c.k_in_use(i)) continue;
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
    o << "], \"motor_k_state\": [" << m[0] << ", " << m[1] << ", " << m[2] << "]}";
    return o.str();
}

bool Play_Steps(Workbench& w, const std::vector<Step>& steps,
                const std::function<std::vector<StepBox>()>& take_boxes, std::ostream& out) {
    bool fault = false;
    take_boxes(); // what came before the steps is not theirs
    for (const Step& step : steps) {
        const char* skipped = Play_One(w, step);
        std::vector<StepBox> boxes = take_boxes();
        fault = fault || !boxes.empty();
        out << Step_State_Json(w, step, boxes, skipped) << "\n";
    }
    return fault;
}

} // namespace veltro
