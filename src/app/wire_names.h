#pragma once
// How the teacher's list of hidden faults, the answers to a named fault and
// the report call a wire: by what its two ends touch, followed through its
// bends and up to a junction dot, with its rung, e.g. "wire between S1 and
// K1, rung 1". Wires that would share a name are told apart by where they
// lie ("upper", "lower"; "left", "right").

#include <array>
#include <string>
#include <vector>

namespace veltro {

class Circuit;

class WireNames {
  public:
    WireNames(const Circuit& c, int lang);

    // The name of the wire that holds segment s; "" when s is no segment in use.
    std::string of(int s) const;

  private:
    std::vector<std::string> names_; // per wire
    std::vector<int> wire_of_;       // per segment, -1 for none
};

// The name of the wire that holds segment s, in language `lang`.
std::string Wire_Name(const Circuit& c, int s, int lang);

// Every text above as (English, Turkish), for the check that each has both languages.
std::vector<std::array<const char*, 2>> Wire_Name_Texts();

} // namespace veltro
