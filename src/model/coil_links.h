#pragma once
// A contact belongs to the coil whose name it bears. The relation is looked
// up here, once per circuit state, instead of by a loop over every
// component wherever it is needed.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/circuit.h"

namespace veltro {

class CoilLinks {
  public:
    // Every coil of the circuit (types 1, 8, 9) with the components bearing its name.
    struct Coil {
        int coil = 0;
        std::vector<std::int16_t> bearers;  // every other component of its name
        std::vector<std::int16_t> contacts; // those of them that are contacts
    };

    CoilLinks() = default;
    explicit CoilLinks(const Circuit& c);

    // The coils in use, in index order.
    const std::vector<Coil>& coils() const { return coils_; }
    // Coil i's entry; an empty one when i is no coil in use.
    const Coil& of_coil(int i) const;
    // The contacts bearing coil i's name, in index order.
    const std::vector<std::int16_t>& contacts(int coil) const { return of_coil(coil).contacts; }
    // The contacts in use that bear `name`, whether or not a coil has it.
    const std::vector<std::int16_t>& contacts_named(const std::string& name) const;
    // The first coil in index order that bears `name`, resp. the first time relay; 0 when none.
    int coil_named(const std::string& name) const;
    int relay_named(const std::string& name) const;
    // The coil whose name component j bears (j itself for a coil); 0 when none.
    int coil_of(int j) const;

  private:
    struct Named {
        std::vector<std::int16_t> members;  // every component in use of the name
        std::vector<std::int16_t> contacts; // those of them that are contacts
        int coil = 0, relay = 0;
    };
    const Named* named(const std::string& name) const;

    std::vector<Coil> coils_;
    std::unordered_map<std::string, Named> names_;
    std::vector<std::int16_t> entry_;   // component index -> position in coils_ + 1
    std::vector<std::int16_t> coil_of_; // component index -> the coil of its name
};

} // namespace veltro
