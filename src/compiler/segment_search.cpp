#include "compiler/segment_search.h"

#include <utility>

#include "compiler/compile_common.h"
#include "compiler/compile_env.h"
#include "compiler/segment_routes.h"
#include "compiler/wire_walk.h"
#include "model/program_info.h"

namespace veltro {

namespace {

bool Arrived_At(const CompileEnv& w, int s) {
    return s >= 0 && s < kTablePositions && w.comp.line_net[static_cast<std::size_t>(s)] == -1;
}

// Writes a wire into the way from position line_min on, in the search
// colour; false when the way's segment list is full.
bool Write_Wire(const CompileEnv& w, const WireList& wire, Way& way, int line_min) {
    Circuit& c = w.c;
    int count = static_cast<int>(wire.segments.size());
    if (line_min + count > kWayLines) {
        Compile_Fault(w, "Compile Error: more than 1001 lines on one way");
        return false;
    }
    for (int i = 0; i < count; ++i) {
        int s = wire.segments[static_cast<std::size_t>(i)];
        way.line[static_cast<std::size_t>(line_min + i)] = static_cast<std::int16_t>(s);
        if (LineCtl* line = c.l.find(s)) line->BorderColor = colors::kBrightGreen;
    }
    return true;
}

void Search(const CompileEnv& w, int l_index, int source_k, int source_t, int dest_k, int dest_t,
            int way_index, int line_min) {
    Circuit& c = w.c;
    CompilerState& cs = w.comp;
    Way& way = cs.way[static_cast<std::size_t>(way_index)];
    // The wire as Find_Set_Line collects it, collected once per compile.
    const WireList& wire = Wire_Of(w, l_index);
    if (!wire.whole) {
        // Longer than set_line holds, or a ring: its far end is out of sight.
        Compile_Fault(w, "Compile Error: more than 1001 lines in one wire");
        return;
    }
    const EndRef near3 = std::as_const(c).line_rec(l_index).slot3,
                 near1 = std::as_const(c).line_rec(l_index).slot1;
    int v = 0;
    EndRef far;
    if (near3.is(source_k, source_t)) {
        v = wire.segments.front();
        far = std::as_const(c).line_rec(v).slot1;
    } else if (near1.is(source_k, source_t)) {
        v = wire.segments.back();
        far = std::as_const(c).line_rec(v).slot3;
    } else {
        Compile_Fault(w, "Compile Error: line yolda degishmish bari caresine bakiver abi");
        return;
    }
    int length = static_cast<int>(wire.segments.size());
    if (far.is(dest_k, dest_t)) {
        if (!Write_Wire(w, wire, way, line_min)) return;
        way.line_count = static_cast<std::int16_t>(line_min + length);
        cs.line_net[static_cast<std::size_t>(v)] = -1;
        cs.arrived.push_back(static_cast<std::int16_t>(v));
        cs.way_flag = -1;
        return;
    }
    if (!Is_Junction(c, far)) return; // a component, a rail or nothing: a dead end
    int n = far.index;
    // A junction met again is a dead end: one still being searched from
    // further out would send the search round a closed loop of wires, and one
    // already searched in full would only repeat that search, which on a grid
    // of loops takes exponential time.
    auto& seen = cs.junction_seen[static_cast<std::size_t>(n)];
    if (seen == cs.junction_stamp) return;
    seen = cs.junction_stamp;
    for (int j = 0; j < Nd_Count(c, n); ++j) {
        int x = c.nd_lines[static_cast<std::size_t>(n)].lines[static_cast<std::size_t>(j)];
        if (x == v || !c.line_in_use(x)) continue;
        Search(w, x, n, kKindJunction, dest_k, dest_t, way_index, line_min + length);
        if (cs.halted) break;
        if (cs.way_flag == -1) {
            // The wire back to the junction, collected from its far segment.
            Write_Wire(w, Wire_Of(w, v), way, line_min);
            break;
        }
    }
}

} // namespace

void Lines_Between(const CompileEnv& w, int l_index, int source_k, int source_t, int dest_k,
                   int dest_t, int way_index, int line_min) {
    CompilerState& cs = w.comp;
    if (cs.halted || way_index < 0 || way_index > kLastWaySlot) return;
    if (++cs.junction_stamp == 0) {
        cs.junction_seen.fill(0);
        cs.junction_stamp = 1;
    }
    Search(w, l_index, source_k, source_t, dest_k, dest_t, way_index, line_min);
}

namespace {

// The search from one component terminal, or from the left rail, to the
// next object of the way; false once the compile has ended.
bool Search_From(const CompileEnv& w, int c, int dest_k, int dest_t, int way_index) {
    CompilerState& cs = w.comp;
    Way& way = cs.way[static_cast<std::size_t>(way_index)];
    cs.way_flag = 0;
    const Eleman& rec = std::as_const(w.c).k_rec(c);
    int s3 = rec.slot3.index, s1 = rec.slot1.index;
    // The way arrived through the right terminal when its segment carries the
    // arrival mark, and then leaves through the left one.
    int from = Arrived_At(w, s3) ? s1 : s3;
    Lines_Between(w, from, c, kKindComponent, dest_k, dest_t, way_index, way.line_count);
    return !cs.halted;
}

} // namespace

void Lines_Of_Way(const CompileEnv& w, int way_index) {
    Circuit& c = w.c;
    CompilerState& cs = w.comp;
    if (cs.halted || way_index < 1 || way_index > kLastWaySlot) return;
    const Way& way = cs.way[static_cast<std::size_t>(way_index)];
    if (way.comp_count < 1) return;
    Clear_Way_Lines(w);
    cs.way_flag = 0;
    for (std::int16_t s : c.r0_lines) {
        if (s == 0 || !c.line_in_use(s)) continue;
        Lines_Between(w, s, 0, kKindLeftRail, way.comp[0], kKindComponent, way_index, 0);
        if (cs.halted) return;
        if (cs.way_flag == -1) break;
    }
    if (cs.way_flag != -1) {
        Compile_Fault(w, "Compile Error: R0 a ilk elenman bagli degil veya ben goremedim",
                      FaultParts{{way.comp[0]}, {}, {}});
        return;
    }
    for (int i = 0; i + 1 < way.comp_count; ++i) {
        if (!Search_From(w, way.comp[static_cast<std::size_t>(i)],
                         way.comp[static_cast<std::size_t>(i + 1)], kKindComponent, way_index))
            return;
        if (cs.way_flag != -1) {
            Compile_Fault(w,
                          "Compile Error: iki k birbirine bagli degil  ilk elenman bagli degil "
                          "veya ben goremedim",
                          FaultParts{{way.comp[static_cast<std::size_t>(i)],
                                      way.comp[static_cast<std::size_t>(i + 1)]},
                                     {},
                                     {}});
            return;
        }
    }
    // Search_From clears way_flag first here too: left at -1 from the search
    // before, it would stop the search at the first branch of a junction and
    // leave the wire from that junction to the right rail out of the way.
    Search_From(w, way.comp[static_cast<std::size_t>(way.comp_count - 1)], 1, kKindRightRail,
                way_index);
}

} // namespace veltro
