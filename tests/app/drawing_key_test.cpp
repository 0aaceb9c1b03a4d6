// Whether two states show the same drawing is told quickly where their
// components, junctions, rails, motor or coils differ, and always as their
// drawing keys tell it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/document_commands.h"
#include "app/drawing_key.h"
#include "app/undo_commands.h"
#include "support/bench_fixture.h"
#include "support/circuit_builder.h"
#include "support/circuit_generators.h"

namespace veltro {
namespace {

using test::Pt;

// Each case changes one thing in a copy of the same base. The expected answer is checked against
// the keys and against Same_Drawing separately, so a shortcut in the quick comparison that
// disagrees with the keys shows up under the case's name.
TEST(DrawingKey, SameDrawingAgreesWithTheKeys) {
    struct Case {
        const char* what;
        std::function<void(CircuitFileData&)> change;
        bool same;
    };
    // Two cases are less plain than they look. Swapped record numbers leave the drawing the same,
    // since the key writes the shape of a wire and not the numbers that link it. A panel at -0.0
    // is a different drawing from one at 0, because the key prints "-0", although the two compare
    // equal as floats.
    const Case cases[] = {
        {"nothing", [](CircuitFileData&) {}, true},
        {"a component's record only",
         [](CircuitFileData& d) { std::swap(d.components[0].record, d.components[1].record); },
         true},
        {"a component moved", [](CircuitFileData& d) { d.components[0].left += 1; }, false},
        {"a name", [](CircuitFileData& d) { d.components[1].name = "K9"; }, false},
        {"a junction moved", [](CircuitFileData& d) { d.junctions[0].top += 0.5f; }, false},
        {"the right rail", [](CircuitFileData& d) { d.r1_x += 1; }, false},
        {"the motor panel", [](CircuitFileData& d) { d.panel_left = -0.0f; }, false},
        {"a coil name", [](CircuitFileData& d) { d.coil_names.push_back("K7"); }, false},
        {"a segment's end", [](CircuitFileData& d) { d.segments[0].X2 += 1; }, false},
        {"a segment fewer", [](CircuitFileData& d) { d.segments.pop_back(); }, false},
    };
    test::Started s;
    test::CircuitBuilder b(s.w, test::Drawn::InTables);
    int k1 = b.component(kContactor, 10, 4, "K1");
    int k2 = b.component(kContactor, 10, 8, "K2");
    int n = b.junctionAt(6, 5);
    b.wire(b.leftRail(), {}, b.junction(n));
    b.wire(b.junction(n), {}, b.left(k1));
    // The bend at (6, 9) gives this wire more than one segment.
    b.wire(b.junction(n), {Pt{6, 9}}, b.left(k2));
    b.connect(b.right(k1), b.rightRail());
    b.connect(b.right(k2), b.rightRail());
    // Puts the panel at a plain zero, so that the motor panel case differs from the base by the
    // sign alone.
    s.w.motor.M_option.Left = 0;
    const CircuitFileData base = Snapshot_Data(s.w);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CircuitFileData other = base;
        c.change(other);
        EXPECT_EQ(Drawing_Key(base) == Drawing_Key(other), c.same);
        EXPECT_EQ(Same_Drawing(base, other), c.same);
    }
}

// The key as a plain walk writes it: string streams and maps, every step
// spelled out. The key in use must give the same text for every drawing,
// loops, stray references and wild indices included.
std::string Plain_Key(const CircuitFileData& d) {
    // The kind of a reference that leads to another segment; other kinds end the wire.
    constexpr int kSeg = 1;
    std::map<int, const FileRecord*> records;
    std::map<int, const FileSegment*> segments;
    // When an index is repeated, the later entry replaces the earlier one, here and for the
    // segments below. The key in use has to settle repeats the same way.
    for (const FileRecord& r : d.records)
        records[r.index] = &r;
    for (const FileSegment& s : d.segments)
        segments[s.index] = &s;
    // Goes from a segment to its record and takes the link at one end. A missing segment or record
    // gives a default reference instead of failing, which is what lets broken drawings have a key.
    auto slot = [&](int segment, int which) -> FileRef {
        auto s = segments.find(segment);
        if (s == segments.end()) return {};
        auto r = records.find(s->second->record);
        if (r == records.end()) return {};
        return which == 1 ? r->second->slot1 : r->second->slot3;
    };
    auto end = [](const FileRef& r) -> std::string {
        // The neighbour's index is left out on purpose: segment numbers are not part of the
        // drawing.
        if (r.kind == kSeg) return "(1)";
        return "(" + std::to_string(r.kind) + ":" + std::to_string(r.index) + ")";
    };
    std::map<int, std::string> key_of;
    // Sorted, so the order of segments in the data does not show in the key, and a multiset, so
    // two wires with equal text are both counted.
    std::multiset<std::string> keys;
    // Writes one wire as text: its first end, the start point, then the far point of each segment
    // along slot3, and the last end if a non-segment closes it.
    auto walk = [&](int first) {
        std::ostringstream out;
        // Nine significant digits are enough to tell any two different floats apart.
        out.precision(9);
        out << end(slot(first, 1));
        std::vector<int> chain;
        int at = first;
        // Stops at a missing segment, at one that an earlier walk has keyed, and at one already in
        // this chain. The last test is needed because key_of is filled only after the walk, so a
        // loop would otherwise never end.
        while (segments.count(at) && !key_of.count(at) &&
               std::find(chain.begin(), chain.end(), at) == chain.end()) {
            const FileSegment& s = *segments.at(at);
            if (chain.empty()) out << ' ' << s.X1 << ',' << s.Y1;
            out << ' ' << s.X2 << ',' << s.Y2;
            chain.push_back(at);
            const FileRef next = slot(at, 3);
            if (next.kind != kSeg) {
                out << ' ' << end(next);
                break;
            }
            at = next.index;
        }
        // Every segment of the chain gets the text of the whole wire, so junction and rail entries
        // can name a wire by its shape.
        for (int s : chain)
            key_of[s] = out.str();
        keys.insert(out.str());
    };
    // Wires with a real beginning go first, so that each is walked from its start. A repeated
    // index is walked again here, but its segment is already keyed, so that adds a key with the
    // first end only.
    for (const FileSegment& s : d.segments)
        if (slot(s.index, 1).kind != kSeg) walk(s.index);
    // What is left has a segment before it at slot1 yet was not reached, such as a closed loop;
    // its text starts at whichever segment comes first in the data.
    for (const FileSegment& s : d.segments)
        if (!key_of.count(s.index)) walk(s.index);
    auto key = [&](int segment) {
        auto it = key_of.find(segment);
        // An entry that names a segment not in the drawing is written as a dash.
        return it == key_of.end() ? std::string("-") : it->second;
    };
    std::ostringstream out;
    out.precision(9);
    out << "rungs " << d.rung_y_max << "\n";
    for (const std::string& w : keys)
        out << "wire " << w << "\n";
    for (const FileComponent& k : d.components)
        out << "component " << k.index << ' ' << k.k_type << ' ' << k.left << ',' << k.top << ' '
            << k.shown << ' ' << k.value_shown << " \"" << k.name << "\" \"" << k.value << "\" "
            << k.coil_pos << ' ' << k.colour << "\n";
    for (const FileJunction& j : d.junctions)
        out << "junction " << j.index << ' ' << j.left << ',' << j.top << ' ' << j.count << "\n";
    for (const FileListEntry& e : d.junction_lists)
        out << "at junction " << e.junction << ' ' << e.position << ' ' << key(e.segment) << "\n";
    for (const auto* list : {&d.r0_lines, &d.r1_lines})
        for (const FileRailEntry& e : *list)
            out << "at rail " << (list == &d.r0_lines ? 0 : 1) << ' ' << e.position << ' '
                << key(e.segment) << "\n";
    out << "rails " << d.r0_bottom << ' ' << d.r1_x << ' ' << d.r1_bottom << "\n";
    out << "motor " << d.motor_type << ' ' << d.panel_left << ',' << d.panel_top;
    for (const std::string& m : d.motor_k_label)
        out << " \"" << m << '"';
    out << "\n";
    for (const std::string& n : d.coil_names)
        out << "coil \"" << n << "\"\n";
    return out.str();
}

CircuitFileData Example(const std::string& name) {
    test::Started s;
    // ADD_FAILURE and not ASSERT, since the ASSERT macros need a function that returns void.
    if (auto error = Load_Circuit_File(s.w, VELTRO_EXAMPLES "/" + name)) ADD_FAILURE() << *error;
    return Snapshot_Data(s.w);
}

TEST(DrawingKey, EveryDrawingHasThePlainWalksKey) {
    std::vector<std::pair<std::string, CircuitFileData>> drawings;
    for (const char* name : {"seal-in.trv", "star-delta.trv", "reversing-interlock.trv",
                             "motor-sequence.trv", "two-places.trv"})
        drawings.emplace_back(name, Example(name));
    {
        test::Started s;
        test::CircuitBuilder b(s.w, test::Drawn::InTables);
        test::Full_Tables_Circuit(b);
        drawings.emplace_back("full tables", Snapshot_Data(s.w));
    }
    // Broken and odd links, made from a real drawing: chains that loop or run
    // into another chain, stray and missing records, repeated and wild indices,
    // reals with many digits, a negative zero and a NaN.
    const CircuitFileData base = Example("star-delta.trv");
    // Also keeps pick from being called with 0 segments, where n - 1 would wrap around.
    ASSERT_GT(base.segments.size(), 10u);
    // The fixed seed repeats the same mutations on each run, so a failing round can be found again
    // by its number.
    std::mt19937 random(28);
    for (int round = 0; round < 60; ++round) {
        CircuitFileData d = base;
        auto pick = [&](std::size_t n) {
            return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
        };
        // Between one and six links are turned towards random segments; round 8 turns three.
        for (int n = 0; n < 1 + round % 6; ++n) {
            FileRecord& r = d.records[pick(d.records.size())];
            FileRef& ref = pick(2) ? r.slot1 : r.slot3;
            ref = {d.segments[pick(d.segments.size())].index, 1};
        }
        // The divisors differ so that the oddities mix. Round 6 turns one link, repeats a segment,
        // sets an X2 to a third and puts a NaN in a junction.
        if (round % 5 == 1) d.segments.push_back(d.segments[pick(d.segments.size())]);
        if (round % 5 == 2) d.segments[pick(d.segments.size())].record = 99999;
        // Indices this high, or below zero, rule out a plain table addressed by index.
        if (round % 7 == 3) d.segments[pick(d.segments.size())].index = 1 << 28;
        if (round % 7 == 4) d.records[pick(d.records.size())].index = -5;
        if (round % 3 == 0) d.segments[pick(d.segments.size())].X2 = 1.0f / 3.0f;
        if (round % 9 == 5) d.segments[pick(d.segments.size())].X1 = -0.0f;
        if (round % 11 == 6) d.junctions.front().left = std::nanf("");
        drawings.emplace_back("mutation " + std::to_string(round), std::move(d));
    }
    for (const auto& [what, d] : drawings) {
        SCOPED_TRACE(what);
        // Comparing text also works for the NaN, which as a number would not equal itself.
        EXPECT_EQ(Drawing_Key(d), Plain_Key(d));
    }
}

} // namespace
} // namespace veltro
