/*
 * Turns fault arguments given as text into hidden faults of a particular circuit, in two stages.
 * Parse_Fault_Arg needs no circuit: it splits the words and checks the kind, the number of words
 * and the form of the values. Resolve_Faults then takes the parsed arguments and looks up each
 * part in the circuit, using Find_Part for named components. Both return nothing on success and a
 * message on failure, and write `out` only on success.
 */
#include "app/fault_args.h"

#include <cmath>
#include <sstream>

#include "model/circuit.h"

namespace veltro {

namespace {

// At most five digits, so the value is no more than 99999 and the later std::stoi cannot overflow.
bool Digits(const std::string& s) {
    return !s.empty() && s.size() <= 5 && s.find_first_not_of("0123456789") == std::string::npos;
}

// Returns a reference, so a component without a label gets a static empty string that outlives the
// call.
const std::string& Name_Of(const Circuit& c, int i) {
    static const std::string kNone;
    const LabelCtl* l = c.Label1.find(i);
    return l ? l->Caption : kNone;
}

bool Shown(const Circuit& c, int i) {
    const ImageCtl* img = c.k.find(i);
    return img && img->Visible;
}

// What to call the components each kind can strike.
const char* Strikes_What(FaultKind kind) {
    switch (kind) {
    case FaultKind::StuckOpen:
    case FaultKind::Welded:
        return "a contact";
    case FaultKind::CoilOpen:
    case FaultKind::CoilStuck:
    case FaultKind::MainContactBurnt:
        return "a coil or time relay";
    case FaultKind::ButtonNeverMakes:
    case FaultKind::ButtonNeverBreaks:
        return "a push-button, jog button or limit switch";
    case FaultKind::LampBurnt:
        return "a lamp";
    case FaultKind::RelayTime:
        return "a time relay";
    default:
        return "";
    }
}

// NAME#index exactly, else the first shown component of that name the kind can strike.
std::optional<std::string> Find_Part(const Circuit& c, const FaultArg& a, int& k) {
    // Prepared once because both forms of a part's name can end in it.
    const std::string refusal = a.part + " is not " + Strikes_What(a.kind);
    const auto hash = a.part.find('#');
    if (hash != std::string::npos) {
        const std::string name = a.part.substr(0, hash), index = a.part.substr(hash + 1);
        // An index that is not one to five digits becomes 0 instead of reaching std::stoi, which
        // could throw.
        const int i = Digits(index) ? std::stoi(index) : 0;
        // Both halves must agree: "K1#12" is refused when component 12 has another name. Unlike a
        // plain name, this form can also pick a component that is not visible.
        if (!c.k_in_use(i) || Name_Of(c, i) != name) return "no component named " + a.part;
        if (!Fault_Fits(a.kind, c.k_info[static_cast<std::size_t>(i)].k_type)) return refusal;
        k = i;
        return std::nullopt;
    }
    // Separates two failures: a name that exists but has no visible part of a fitting type, and a
    // name found nowhere.
    bool named = false;
    for (int i = 1; i <= c.k_top(); ++i) {
        if (!c.k_in_use(i) || Name_Of(c, i) != a.part) continue;
        named = true;
        if (Shown(c, i) && Fault_Fits(a.kind, c.k_info[static_cast<std::size_t>(i)].k_type)) {
            k = i;
            return std::nullopt;
        }
    }
    if (named) return refusal;
    return "no component named " + a.part;
}

} // namespace

std::optional<std::string> Parse_Fault_Arg(const std::string& text, FaultArg& out) {
    std::istringstream in(text);
    std::string word, part, rest;
    in >> word >> part;
    const auto kind = Fault_Kind_Of(word);
    if (!kind) return "unknown fault kind \"" + word + "\"";
    if (part.empty()) return "\"" + word + "\" needs the part it strikes";
    FaultArg a;
    a.text = text;
    a.kind = *kind;
    a.part = part;
    if (a.kind == FaultKind::RelayTime) {
        std::string seconds;
        in >> seconds;
        std::istringstream number(seconds);
        // The eof test demands that the whole word is a number, so "relay-time T1 2.5" gives 2.5
        // while "2.5s" is refused. A missing word leaves the stream empty and fails the read.
        if (!(number >> a.seconds) || !number.eof() || !std::isfinite(a.seconds) || a.seconds < 0 ||
            a.seconds > 32767)
            return "relay-time needs the seconds (0 to 32767) after the relay's name";
    }
    if (a.kind == FaultKind::PhaseLost && part != "R" && part != "S" && part != "T")
        return "phase-lost needs R, S or T";
    // Checked here because Resolve_Faults passes this text to std::stoi without another test.
    if (a.kind == FaultKind::WireBroken && !Digits(part))
        return "wire-broken needs a segment number";
    if (in >> rest) return "\"" + rest + "\" is one word too many";
    out = std::move(a);
    return std::nullopt;
}

// Expects arguments that came through Parse_Fault_Arg. The first one that fails ends the loop, and
// none of the faults before it reach `out`.
std::optional<std::string> Resolve_Faults(const Circuit& c, const std::vector<FaultArg>& args,
                                          HiddenFaults& out) {
    HiddenFaults faults;
    for (const FaultArg& a : args) {
        HiddenFault f{a.kind, 0, a.seconds};
        if (a.kind == FaultKind::PhaseLost) {
            // Phases are numbered R 1, S 2 and T 3; the last case takes T for granted, as the
            // parser lets no other letter through.
            f.part = a.part == "R" ? 1 : a.part == "S" ? 2 : 3;
        } else if (a.kind == FaultKind::WireBroken) {
            f.part = std::stoi(a.part);
            if (!c.line_in_use(f.part)) return "fault \"" + a.text + "\": no segment " + a.part;
        } else if (auto error = Find_Part(c, a, f.part)) {
            return "fault \"" + a.text + "\": " + *error;
        }
        faults.push_back(f);
    }
    out = std::move(faults);
    return std::nullopt;
}

} // namespace veltro
