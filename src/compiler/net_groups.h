#pragma once
// The entries of a net's component list grouped by the net at their other
// end. A way meets most of a net's entries as branches back onto a net it
// has entered; grouped, those are judged a group at a time instead of one
// by one, which keeps the search linear in the ways on wide banks.

#include <array>
#include <cstdint>
#include <vector>

namespace veltro {

struct CompileEnv;

struct FarGroup {
    int far = 0;
    std::vector<int> pos;  // positions in the net's list, ascending
    std::vector<int> twos; // twos[i]: how many of pos[0..i) would take two slots
};

struct NetGroups {
    bool built = false;
    std::vector<FarGroup> groups;
    std::vector<int> group_at;  // per position, its group
    std::vector<char> two_at;   // per position: its copy, back on an entered
                                // net, takes the slot of a branch there too
    bool to_right_rail = false; // some entry has its other end on net 2
    // Per component, its positions in the list (-1 for none).
    std::vector<std::array<std::int16_t, 2>> where;
};

// Built once per compile, when first asked for.
const NetGroups& Groups_Of(const CompileEnv& w, int o);

} // namespace veltro
