#pragma once
// The cross-references of a drawing, as a schematic's contact mirrors give
// them: under every coil its normally open and normally closed contacts,
// each list in rung order; beside every contact the coil it belongs to.

#include <vector>

#include "model/circuit.h"
#include "schematic/rung_table.h"

namespace veltro {

class CoilLinks;

struct CoilXref {
    int coil = 0;
    std::vector<int> no;  // open switches (normally open contacts)
    std::vector<int> nc;  // closed switches (normally closed contacts)
    std::vector<int> all; // both kinds together, in rung order
};

class XrefTable {
  public:
    XrefTable() = default;
    XrefTable(const Circuit& c, const CoilLinks& links, const RungTable& rungs);

    // Every coil in use (contactors and both time relays), in index order.
    const std::vector<CoilXref>& coils() const { return coils_; }
    // Coil i's entry; nullptr when i is no coil in use.
    const CoilXref* of_coil(int i) const;
    // The coil whose contacts list holds contact j; 0 when none does.
    int coil_of(int j) const;

  private:
    std::vector<CoilXref> coils_;
    std::vector<int> coil_of_; // contact index -> coil
};

} // namespace veltro
