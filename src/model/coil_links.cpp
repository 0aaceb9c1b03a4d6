/*
 * Groups a circuit's components by the caption of their name label, so that coils and contacts of
 * one name find each other. The constructor does all the work in two passes, and the other methods
 * only look up its tables. These are a snapshot: a later change to the circuit needs a new
 * CoilLinks.
 */
#include "model/coil_links.h"

#include <algorithm>

namespace veltro {

namespace {

const std::string* Name_Label(const Circuit& c, int i) {
    const LabelCtl* l = c.Label1.find(i);
    return l ? &l->Caption : nullptr;
}

} // namespace

CoilLinks::CoilLinks(const Circuit& c)
    : entry_(static_cast<std::size_t>(c.k_top()) + 1, 0),
      coil_of_(static_cast<std::size_t>(c.k_top()) + 1, 0) {
    // Ascending order makes the first coil or relay found the one with the lowest index.
    for (int i = 1; i <= c.k_top(); ++i) {
        const std::string* name = c.k_in_use(i) ? Name_Label(c, i) : nullptr;
        if (!name) continue;
        Named& n = names_[*name];
        n.members.push_back(static_cast<std::int16_t>(i));
        const int t = c.k_info[static_cast<std::size_t>(i)].k_type;
        if (Is_Contact(t)) n.contacts.push_back(static_cast<std::int16_t>(i));
        if (Is_Coil(t) && n.coil == 0) n.coil = i;
        if (Is_Relay(t) && n.relay == 0) n.relay = i;
    }
    // A second pass, since a contact may come before its coil. With one name on contact 2 and
    // coils 5 and 7, coil_of_ is 5 for all three, and both coils get an entry.
    for (int i = 1; i <= c.k_top(); ++i) {
        const std::string* name = c.k_in_use(i) ? Name_Label(c, i) : nullptr;
        if (!name) continue;
        const Named& n = names_.at(*name);
        coil_of_[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(n.coil);
        if (!Is_Coil(c.k_info[static_cast<std::size_t>(i)].k_type)) continue;
        Coil e{i, n.members, n.contacts};
        // Only bearers can hold the coil itself; no coil type is also a contact type.
        std::erase(e.bearers, static_cast<std::int16_t>(i));
        coils_.push_back(std::move(e));
        // The size after the push is the position plus one, which leaves 0 to mean no coil.
        entry_[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(coils_.size());
    }
}

const CoilLinks::Coil& CoilLinks::of_coil(int i) const {
    static const Coil kNone;
    // A default-constructed object has empty tables, so every index ends here.
    if (i < 1 || i >= static_cast<int>(entry_.size())) return kNone;
    const int e = entry_[static_cast<std::size_t>(i)];
    return e ? coils_[static_cast<std::size_t>(e - 1)] : kNone;
}

const CoilLinks::Named* CoilLinks::named(const std::string& name) const {
    auto it = names_.find(name);
    return it == names_.end() ? nullptr : &it->second;
}

const std::vector<std::int16_t>& CoilLinks::contacts_named(const std::string& name) const {
    static const std::vector<std::int16_t> kNone;
    const Named* n = named(name);
    return n ? n->contacts : kNone;
}

int CoilLinks::coil_named(const std::string& name) const {
    const Named* n = named(name);
    return n ? n->coil : 0;
}

int CoilLinks::relay_named(const std::string& name) const {
    const Named* n = named(name);
    return n ? n->relay : 0;
}

int CoilLinks::coil_of(int j) const {
    if (j < 1 || j >= static_cast<int>(coil_of_.size())) return 0;
    return coil_of_[static_cast<std::size_t>(j)];
}

} // namespace veltro
