#include "app/drawing_key.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <vector>

namespace veltro {

namespace {

constexpr int kSegmentKind = 1;

class Wires {
  public:
    explicit Wires(const CircuitFileData& d) {
        for (const FileRecord& r : d.records)
            records_[r.index] = &r;
        for (const FileSegment& s : d.segments)
            segments_[s.index] = &s;
        for (const FileSegment& s : d.segments)
            if (slot(s.index, 1).kind != kSegmentKind) walk(s.index);
        // A chain without a first segment (a loop) still shows its segments.
        for (const FileSegment& s : d.segments)
            if (!key_of_.count(s.index)) walk(s.index);
    }
    const std::string& key(int segment) const {
        static const std::string kNone = "-";
        auto it = key_of_.find(segment);
        return it == key_of_.end() ? kNone : it->second;
    }
    std::vector<std::string> sorted() const {
        std::vector<std::string> all(keys_.begin(), keys_.end());
        std::sort(all.begin(), all.end());
        return all;
    }

  private:
    FileRef slot(int segment, int which) const {
        auto s = segments_.find(segment);
        if (s == segments_.end()) return {};
        auto r = records_.find(s->second->record);
        if (r == records_.end()) return {};
        return which == 1 ? r->second->slot1 : r->second->slot3;
    }
    static std::string end(const FileRef& r) {
        // A segment at a chain's end is a loop's way back; its index says nothing.
        if (r.kind == kSegmentKind) return "(1)";
        return "(" + std::to_string(r.kind) + ":" + std::to_string(r.index) + ")";
    }
    void walk(int first) {
        std::ostringstream out;
        out.precision(9);
        out << end(slot(first, 1));
        std::vector<int> chain;
        int at = first;
        while (segments_.count(at) && !key_of_.count(at) &&
               std::find(chain.begin(), chain.end(), at) == chain.end()) {
            const FileSegment& s = *segments_.at(at);
            if (chain.empty()) out << ' ' << s.X1 << ',' << s.Y1;
            out << ' ' << s.X2 << ',' << s.Y2;
            chain.push_back(at);
            const FileRef next = slot(at, 3);
            if (next.kind != kSegmentKind) {
                out << ' ' << end(next);
                break;
            }
            at = next.index;
        }
        const std::string key = out.str();
        for (int s : chain)
            key_of_[s] = key;
        keys_.insert(key);
    }

    std::map<int, const FileRecord*> records_;
    std::map<int, const FileSegment*> segments_;
    std::map<int, std::string> key_of_;
    std::multiset<std::string> keys_;
};

} // namespace

std::string Drawing_Key(const CircuitFileData& d) {
    const Wires wires(d);
    std::ostringstream out;
    out.precision(9);
    out << "rungs " << d.rung_y_max << "\n";
    for (const std::string& w : wires.sorted())
        out << "wire " << w << "\n";
    for (const FileComponent& k : d.components)
        out << "component " << k.index << ' ' << k.k_type << ' ' << k.left << ',' << k.top << ' '
            << k.shown << ' ' << k.value_shown << " \"" << k.name << "\" \"" << k.value << "\" "
            << k.coil_pos << ' ' << k.colour << "\n";
    for (const FileJunction& j : d.junctions)
        out << "junction " << j.index << ' ' << j.left << ',' << j.top << ' ' << j.count << "\n";
    for (const FileListEntry& e : d.junction_lists)
        out << "at junction " << e.junction << ' ' << e.position << ' ' << wires.key(e.segment)
            << "\n";
    for (const auto* list : {&d.r0_lines, &d.r1_lines})
        for (const FileRailEntry& e : *list)
            out << "at rail " << (list == &d.r0_lines ? 0 : 1) << ' ' << e.position << ' '
                << wires.key(e.segment) << "\n";
    out << "rails " << d.r0_bottom << ' ' << d.r1_x << ' ' << d.r1_bottom << "\n";
    out << "motor " << d.motor_type << ' ' << d.panel_left << ',' << d.panel_top;
    for (const std::string& m : d.motor_k_label)
        out << " \"" << m << '"';
    out << "\n";
    for (const std::string& n : d.coil_names)
        out << "coil \"" << n << "\"\n";
    return out.str();
}

namespace {

// What the key holds of a component: all but its record.
bool same_component(const FileComponent& a, const FileComponent& b) {
    return a.index == b.index && a.k_type == b.k_type && a.left == b.left && a.top == b.top &&
           a.shown == b.shown && a.value_shown == b.value_shown && a.name == b.name &&
           a.value == b.value && a.coil_pos == b.coil_pos && a.colour == b.colour;
}

// Each of these is written into the key as it is (reals to nine digits,
// which tell every two floats apart), so where one differs the keys do.
bool same_beyond_wires(const CircuitFileData& a, const CircuitFileData& b) {
    return a.rung_y_max == b.rung_y_max && a.segments.size() == b.segments.size() &&
           std::equal(a.components.begin(), a.components.end(), b.components.begin(),
                      b.components.end(), same_component) &&
           a.junctions == b.junctions && a.r0_bottom == b.r0_bottom && a.r1_x == b.r1_x &&
           a.r1_bottom == b.r1_bottom && a.motor_type == b.motor_type &&
           a.panel_left == b.panel_left && a.panel_top == b.panel_top &&
           a.motor_k_label == b.motor_k_label && a.coil_names == b.coil_names;
}

} // namespace

bool Same_Drawing(const CircuitFileData& a, const CircuitFileData& b) {
    return same_beyond_wires(a, b) && Drawing_Key(a) == Drawing_Key(b);
}

} // namespace veltro
