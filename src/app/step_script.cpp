/*
 * Turns a script's text into steps and then ties those steps to the components of a circuit.
 * Parse_Steps cuts the text at semicolons and hands each piece to the reader its kForms entry
 * names, which needs no circuit. Resolve_Steps must come after it, with the Workbench the steps
 * will act on, because it fills in the component index or meter points from the names kept in each
 * step. Both stop at the first error and return it with the step quoted.
 */
#include "app/step_script.h"

#include <limits>
#include <sstream>
#include <string_view>

#include "app/meter_steps.h"
#include "app/script_words.h"
#include "app/workbench.h"

namespace veltro {

namespace {

// An empty text gives no parts and a trailing separator adds none, but two separators in a row
// give an empty part, which Parse_Steps skips.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, sep))
        parts.push_back(part);
    return parts;
}

// The length limit keeps the std::stoi calls that follow within int: six digits reach 999999 at
// most. Signs, blanks and an empty string are refused, so stoi cannot throw.
bool Digits(const std::string& s, std::size_t max) {
    return !s.empty() && s.size() <= max && s.find_first_not_of("0123456789") == std::string::npos;
}

using Read = std::optional<std::string> (*)(const std::vector<std::string>& words, Step& step);

// Reads a verb that stands alone. Each verb gets its own instance, a plain function that fits the
// Read pointer in kForms.
template <Step::Verb V>
std::optional<std::string> Plain(const std::vector<std::string>&, Step& step) {
    step.verb = V;
    return std::nullopt;
}

// words[1] is read unchecked here and in the other readers, because Read_Step has already compared
// the word count with the form.
std::optional<std::string> Read_Wait(const std::vector<std::string>& words, Step& step) {
    if (!Digits(words[1], 6)) return "wait needs a whole number of seconds";
    step.verb = Step::Wait;
    step.seconds = std::stoi(words[1]);
    return std::nullopt;
}

std::optional<std::string> Read_Speed(const std::vector<std::string>& words, Step& step) {
    const char* const speeds[] = {"0.25", "0.5", "1", "2", "4"};
    step.verb = Step::Speed;
    // Index 0 is a real speed, so -1 marks no match. The comparison is by text: "2" gives index 3,
    // while "2.0" is refused.
    step.speed = -1;
    for (int n = 0; n < 5; ++n)
        if (words[1] == speeds[n]) step.speed = n;
    if (step.speed < 0) return "the speed must be 0.25, 0.5, 1, 2 or 4, not " + words[1];
    return std::nullopt;
}

std::optional<std::string> Read_Power(const std::vector<std::string>& words, Step& step) {
    if (words[1] != "off" && words[1] != "on") return "power must be off or on, not " + words[1];
    step.verb = words[1] == "off" ? Step::PowerOff : Step::PowerOn;
    return std::nullopt;
}

// The form lets through two words or more, so "measure A" and "measure A B C" get this message
// rather than the general one.
std::optional<std::string> Read_Measure(const std::vector<std::string>& words, Step& step) {
    if (words.size() != 3) return "measure needs two points";
    step.verb = Step::Measure;
    step.target = words[1];
    step.target_b = words[2];
    return std::nullopt;
}

std::optional<std::string> Read_Why(const std::vector<std::string>& words, Step& step) {
    step.verb = Step::Why;
    step.target = words[1];
    return std::nullopt;
}

std::optional<std::string> Read_Hand(const std::vector<std::string>& words, Step& step) {
    step.verb = words[0] == "press" ? Step::Press : Step::Release;
    step.target = words[1];
    // 0 stands for neither button and is refused on the next line.
    step.button = words[2] == "left" ? 1 : words[2] == "right" ? 2 : 0;
    if (step.button == 0) return "the mouse button must be left or right, not " + words[2];
    return std::nullopt;
}

constexpr std::size_t kAnyCount = std::numeric_limits<std::size_t>::max();

// Every step a script can hold: how it begins as --help names it, how many
// words it has (the verb's included) and what reads it. A measure with too
// few or too many points is still a measure, told so.
struct Form {
    const char* begins;
    std::size_t least, most;
    Read read;
};
// Step_Forms lists these in this order. Both power entries share one verb and reader, so the first
// already handles "power on"; the second is there for the listing.
constexpr Form kForms[] = {
    {"press NAME", 3, 3, Read_Hand},
    {"release NAME", 3, 3, Read_Hand},
    {"cycle", 1, 1, Plain<Step::Cycle>},
    {"second", 1, 1, Plain<Step::Second>},
    {"wait S", 2, 2, Read_Wait},
    {"pause", 1, 1, Plain<Step::Pause>},
    {"resume", 1, 1, Plain<Step::Resume>},
    {"step", 1, 1, Plain<Step::OneStep>},
    {"speed X", 2, 2, Read_Speed},
    {"why NAME", 2, 2, Read_Why},
    {"stop", 1, 1, Plain<Step::Stop>},
    {"run", 1, 1, Plain<Step::Run>},
    {"measure A B", 2, kAnyCount, Read_Measure},
    {"power off", 2, 2, Read_Power},
    {"power on", 2, 2, Read_Power},
};

// Without a space, find gives npos and the whole text is the verb: "wait S" gives "wait", "cycle"
// stays "cycle".
std::string_view Verb_Of(const char* begins) {
    const std::string_view text(begins);
    return text.substr(0, text.find(' '));
}

// Needs at least one word. A known verb with the wrong number of words, such as "press S1",
// matches no form and gets the general message.
std::optional<std::string> Read_Step(const std::vector<std::string>& words, Step& step) {
    for (const Form& form : kForms)
        if (words[0] == Verb_Of(form.begins) && words.size() >= form.least &&
            words.size() <= form.most)
            return form.read(words, step);
    return "cannot read the step";
}

std::string Name_Of(const Workbench& w, int i) {
    const LabelCtl* l = w.c.Label1.find(i);
    return l ? l->Caption : std::string();
}

bool Shown(const Workbench& w, int i) {
    const ImageCtl* img = w.c.k.find(i);
    return img != nullptr && img->Visible;
}

// What a press in run mode acts on.
bool Operable(int t) {
    // The range test depends on the order of the type codes: a type numbered between these two
    // becomes operable.
    return t == kContactor || (t >= kStartButton && t <= kBorderKey);
}

// What a why step explains.
bool Explained(int t) {
    return Is_Coil(t) || t == kLamp;
}

// Lets Resolve serve both presses and why steps: accepts tests the component's type, and refusal
// is appended to the name as written.
struct Target {
    bool (*accepts)(int type);
    const char* refusal; // after "NAME cannot be ..."
};
const Target kPressed{Operable, " cannot be operated: only push-buttons, jog buttons, limit "
                                "switches and contactors can"};
const Target kExplained{Explained, " cannot be asked why: only coils, time relays and lamps can"};

// Sets step.k only on success. A reference with '#' must match both index and name; a bare name is
// searched for from the lowest index up.
std::optional<std::string> Resolve(const Workbench& w, Step& step, const Target& target) {
    const Circuit& c = w.c;
    const std::string& ref = step.target;
    auto hash = ref.find('#');
    if (hash != std::string::npos) {
        std::string name = ref.substr(0, hash), index = ref.substr(hash + 1);
        // "K1#12" gives name "K1" and index 12. An index that is not one to three digits becomes
        // 0, which counts as not found.
        int i = Digits(index, 3) ? std::stoi(index) : 0;
        if (i == 0 || !c.k_in_use(i) || Name_Of(w, i) != name) return "no component named " + ref;
        if (!Shown(w, i))
            return ref + " is the hidden partner of a two-contact device; press the one shown";
        if (!target.accepts(c.k_info[i].k_type)) return ref + target.refusal;
        step.k = i;
        return std::nullopt;
    }
    // Tells a name that exists but has no shown, accepted component from one that is absent, so
    // that each gets its own message.
    bool named = false;
    for (int i = 1; i <= c.k_top(); ++i) {
        if (!c.k_in_use(i) || Name_Of(w, i) != ref) continue;
        named = true;
        // Components may share a name, so one that is hidden or of the wrong type is passed over.
        // If 4 and 7 are both "S1" and 4 is hidden, 7 is taken.
        if (Shown(w, i) && target.accepts(c.k_info[i].k_type)) {
            step.k = i;
            return std::nullopt;
        }
    }
    if (named) return ref + target.refusal;
    return "no component named " + ref;
}

} // namespace

std::vector<std::string> Step_Forms() {
    std::vector<std::string> forms;
    for (const Form& form : kForms)
        forms.emplace_back(form.begins);
    return forms;
}

std::optional<std::string> Parse_Steps(const std::string& text, std::vector<Step>& steps) {
    std::vector<Step> read;
    for (const std::string& raw : Split(text, ';')) {
        Step step;
        step.text = Trim(raw);
        if (step.text.empty()) continue;
        if (auto error = Read_Step(Words(step.text), step))
            return "step \"" + step.text + "\": " + *error;
        read.push_back(std::move(step));
    }
    // Reached only when every step was read, so an error leaves the caller's steps untouched.
    steps = std::move(read);
    return std::nullopt;
}

// Works in place: after an error, the steps before the failing one stay resolved. Steps that name
// nothing are passed over.
std::optional<std::string> Resolve_Steps(const Workbench& w, std::vector<Step>& steps) {
    for (Step& step : steps) {
        if (step.verb == Step::Measure) {
            auto error = Read_Meter_Point(w, step.target, step.point_a);
            if (!error) error = Read_Meter_Point(w, step.target_b, step.point_b);
            if (error) return "step \"" + step.text + "\": " + *error;
            continue;
        }
        const bool why = step.verb == Step::Why;
        if (step.verb != Step::Press && step.verb != Step::Release && !why) continue;
        if (auto error = Resolve(w, step, why ? kExplained : kPressed))
            return "step \"" + step.text + "\": " + *error;
    }
    return std::nullopt;
}

} // namespace veltro
