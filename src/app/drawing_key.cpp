#include "app/drawing_key.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>
#include <vector>

namespace veltro {

namespace {

constexpr int kSegmentKind = 1;

// Text in the form a stream with precision 9 gives: reals as "%.9g",
// whole numbers plain. Appending to one string keeps a big key cheap.
class KeyText {
  public:
    KeyText& operator<<(const std::string& s) {
        text_ += s;
        return *this;
    }
    KeyText& operator<<(const char* s) {
        text_ += s;
        return *this;
    }
    KeyText& operator<<(char c) {
        text_ += c;
        return *this;
    }
    KeyText& operator<<(int v) {
        char buf[16];
        text_.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
        return *this;
    }
    KeyText& operator<<(bool v) { return *this << (v ? '1' : '0'); }
    KeyText& operator<<(float v) {
        char buf[32];
        const double d = v;
        text_.append(buf,
                     std::to_chars(buf, buf + sizeof buf, d, std::chars_format::general, 9).ptr);
        return *this;
    }
    std::string& str() { return text_; }

  private:
    std::string text_;
};

// Where each index of a table stands in its vector; the last entry wins
// where an index repeats. Indices stop at the tables' sizes, so a plain
// vector holds them; a wild one falls back on a hash map.
class Positions {
  public:
    template <class T> explicit Positions(const std::vector<T>& items) {
        int most = -1;
        bool dense = true;
        for (const T& item : items) {
            if (item.index < 0) dense = false;
            most = std::max(most, item.index);
        }
        dense = dense && most <= 4 * static_cast<int>(items.size()) + 65536;
        if (dense) dense_.assign(static_cast<std::size_t>(most + 1), -1);
        for (std::size_t n = 0; n < items.size(); ++n) {
            if (dense)
                dense_[static_cast<std::size_t>(items[n].index)] = static_cast<int>(n);
            else
                sparse_[items[n].index] = static_cast<int>(n);
        }
        dense_mode_ = dense;
    }
    // -1 for an index no entry has.
    int of(int index) const {
        if (dense_mode_)
            return index >= 0 && static_cast<std::size_t>(index) < dense_.size()
                       ? dense_[static_cast<std::size_t>(index)]
                       : -1;
        auto it = sparse_.find(index);
        return it == sparse_.end() ? -1 : it->second;
    }

  private:
    bool dense_mode_ = true;
    std::vector<int> dense_;
    std::unordered_map<int, int> sparse_;
};

class Wires {
  public:
    explicit Wires(const CircuitFileData& d)
        : d_(d), records_(d.records), segments_(d.segments), key_of_(d.segments.size(), -1),
          in_walk_(d.segments.size(), -1) {
        for (const FileSegment& s : d.segments)
            if (slot(s.index, 1).kind != kSegmentKind) walk(s.index);
        // A chain without a first segment (a loop) still shows its segments.
        for (const FileSegment& s : d.segments)
            if (key_of_[static_cast<std::size_t>(segments_.of(s.index))] < 0) walk(s.index);
    }
    const std::string& key(int segment) const {
        static const std::string kNone = "-";
        const int at = segments_.of(segment);
        if (at < 0) return kNone;
        const int k = key_of_[static_cast<std::size_t>(at)];
        return k < 0 ? kNone : keys_[static_cast<std::size_t>(k)];
    }
    std::vector<const std::string*> sorted() const {
        std::vector<const std::string*> all;
        all.reserve(keys_.size());
        for (const std::string& k : keys_)
            all.push_back(&k);
        std::sort(all.begin(), all.end(),
                  [](const std::string* a, const std::string* b) { return *a < *b; });
        return all;
    }

  private:
    FileRef slot(int segment, int which) const {
        const int s = segments_.of(segment);
        if (s < 0) return {};
        const int r = records_.of(d_.segments[static_cast<std::size_t>(s)].record);
        if (r < 0) return {};
        const FileRecord& rec = d_.records[static_cast<std::size_t>(r)];
        return which == 1 ? rec.slot1 : rec.slot3;
    }
    static void end(KeyText& out, const FileRef& r) {
        // A segment at a chain's end is a loop's way back; its index says nothing.
        if (r.kind == kSegmentKind) {
            out << "(1)";
            return;
        }
        out << '(' << r.kind << ':' << r.index << ')';
    }
    void walk(int first) {
        const int walk_id = static_cast<int>(keys_.size());
        KeyText out;
        end(out, slot(first, 1));
        std::vector<int> chain; // positions
        int at = first;
        for (int pos = segments_.of(at); pos >= 0; pos = segments_.of(at)) {
            const std::size_t p = static_cast<std::size_t>(pos);
            if (key_of_[p] >= 0 || in_walk_[p] == walk_id) break;
            const FileSegment& s = d_.segments[p];
            if (chain.empty()) out << ' ' << s.X1 << ',' << s.Y1;
            out << ' ' << s.X2 << ',' << s.Y2;
            chain.push_back(pos);
            in_walk_[p] = walk_id;
            const FileRef next = slot(at, 3);
            if (next.kind != kSegmentKind) {
                out << ' ';
                end(out, next);
                break;
            }
            at = next.index;
        }
        for (int p : chain)
            key_of_[static_cast<std::size_t>(p)] = walk_id;
        keys_.push_back(std::move(out.str()));
    }

    const CircuitFileData& d_;
    Positions records_, segments_;
    std::vector<int> key_of_;  // by segment position: the key of its wire, or -1
    std::vector<int> in_walk_; // by segment position: the last walk that passed it
    std::vector<std::string> keys_;
};

} // namespace

std::string Drawing_Key(const CircuitFileData& d) {
    const Wires wires(d);
    KeyText out;
    out << "rungs " << d.rung_y_max << "\n";
    for (const std::string* w : wires.sorted())
        out << "wire " << *w << "\n";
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
    return std::move(out.str());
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
           a.motor_k_label == b.motor_k_label && a.coil_names == b.coil_names &&
           a.fault_lock == b.fault_lock;
}

} // namespace

bool Same_Drawing_Apart_From_Faults(const CircuitFileData& a, const CircuitFileData& b) {
    return same_beyond_wires(a, b) && Drawing_Key(a) == Drawing_Key(b);
}

bool Same_Drawing(const CircuitFileData& a, const CircuitFileData& b) {
    return a.faults == b.faults && Same_Drawing_Apart_From_Faults(a, b);
}

} // namespace veltro
