#include "app/step_player.h"

#include <ostream>
#include <sstream>
#include <vector>

#include "app/check_report.h"
#include "app/run_stop.h"
#include "app/workbench.h"
#include "model/val.h"
#include "sim/simulation.h"

namespace veltro {

namespace {

std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, sep))
        parts.push_back(part);
    return parts;
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

std::string Name_Of(const Workbench& w, int i) {
    const LabelCtl* l = w.c.Label1.find(i);
    return l ? l->Caption : std::string();
}

bool Operable(int t) {
    return t == kContactor || (t >= kStartButton && t <= kBorderKey);
}

// The component a step names: NAME#index exactly, else the operable
// component of that name (a contactor rather than its contacts).
std::optional<int> Find_Component(const Workbench& w, const std::string& ref) {
    const Circuit& c = w.c;
    auto hash = ref.find('#');
    if (hash != std::string::npos) {
        std::string name = ref.substr(0, hash), index = ref.substr(hash + 1);
        if (index.empty() || index.find_first_not_of("0123456789") != std::string::npos ||
            index.size() > 3)
            return std::nullopt;
        int i = std::stoi(index);
        if (c.k_in_use(i) && Name_Of(w, i) == name) return i;
        return std::nullopt;
    }
    for (int i = 1; i <= c.k_top(); ++i)
        if (c.k_in_use(i) && Name_Of(w, i) == ref && Operable(c.k_info[i].k_type)) return i;
    return std::nullopt;
}

std::optional<std::string> Play_One(Workbench& w, const std::vector<std::string>& words) {
    const std::string& verb = words[0];
    if (verb == "cycle" && words.size() == 1) {
        if (w.running) Update_Action(w);
    } else if (verb == "second" && words.size() == 1) {
        if (w.running) Update_Timer(w);
    } else if (verb == "wait" && words.size() == 2) {
        if (words[1].find_first_not_of("0123456789") != std::string::npos || words[1].size() > 6)
            return "wait needs a whole number of seconds";
        for (int s = std::stoi(words[1]); s > 0 && w.running; --s) {
            for (int k = 0; k < 10 && w.running; ++k)
                Update_Action(w);
            if (w.running) Update_Timer(w);
        }
    } else if ((verb == "stop" || verb == "run") && words.size() == 1) {
        if ((verb == "stop") == (w.running != 0)) Button_Run(w);
    } else if ((verb == "press" || verb == "release") && words.size() == 3) {
        int button = words[2] == "left" ? 1 : words[2] == "right" ? 2 : 0;
        if (button == 0) return "the mouse button must be left or right, not " + words[2];
        auto i = Find_Component(w, words[1]);
        if (!i) return "no component named " + words[1];
        if (verb == "press")
            Run_k_MouseDown(w, *i, button);
        else
            Run_k_MouseUp(w, *i, button);
    } else {
        return "cannot read the step";
    }
    return std::nullopt;
}

std::string Trim(const std::string& s) {
    auto a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return {};
    auto b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

} // namespace

std::string Step_State_Json(const Workbench& w, const std::string& step) {
    const Circuit& c = w.c;
    std::ostringstream o;
    o << "{\"step\": " << Json_String(step) << ", \"states\": {";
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

std::optional<std::string> Play_Steps(Workbench& w, const std::string& steps, std::ostream& out) {
    for (const std::string& raw : Split(steps, ';')) {
        std::string step = Trim(raw);
        if (step.empty()) continue;
        auto words = Words(step);
        if (auto error = Play_One(w, words)) return "step \"" + step + "\": " + *error;
        out << Step_State_Json(w, step) << "\n";
    }
    return std::nullopt;
}

} // namespace veltro
