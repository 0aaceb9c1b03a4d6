#pragma once
// The plain sentence a fault box adds to its fixed text: what is wrong and
// what to do, in the interface language.

#include <array>
#include <string>
#include <vector>

namespace veltro {

class Circuit;

// How the sentence names component i: its name, or what it is when it has
// none yet.
std::string Fault_Subject(const Circuit& c, int i, int lang);
// The lower-case noun of component type t ("start button"); "part" for none.
const char* Component_Noun(int t, int lang);

// What the sentence is about: the parts the fault concerns, named in
// order; whether it concerns wire segments and no component; whether the
// first part has no wire at all.
struct FaultContext {
    std::vector<std::string> subjects;
    bool on_wire = false;
    bool unwired = false;
};

// The sentence for the fault `text`; "" when the text is not a fault's.
std::string Fault_Explanation(const std::string& text, const FaultContext& about, int lang);

// Every sentence and noun above as (English, Turkish), for the check that
// each has both languages.
std::vector<std::array<const char*, 2>> Fault_Explanation_Texts();

} // namespace veltro
