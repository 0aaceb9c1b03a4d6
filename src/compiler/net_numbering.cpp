#include "compiler/net_numbering.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "compiler/compile_common.h"
#include "compiler/compile_env.h"
#include "compiler/wire_walk.h"
#include "model/program_info.h"

namespace veltro {

namespace {

bool Marked(const CompileEnv& w, int s) {
    return w.comp.line_net[static_cast<std::size_t>(s)] != 0;
}

void Set_Width(const CompileEnv& w, int s, int width) {
    if (LineCtl* line = w.c.l.find(s)) line->BorderWidth = width;
}

// start: the first segment of a wire that leaves a component takes a colour
// of its own.
void Mark(const CompileEnv& w, int s, int m, bool start = false) {
    w.comp.line_net[static_cast<std::size_t>(s)] = -1;
    if (LineCtl* line = w.c.l.find(s))
        line->BorderColor = colors::palette16((start ? 15 : 14) - m % 16);
}

// Reports a segment found marked a second time.
void Twice(const CompileEnv& w, int s, int width, const std::string& text) {
    Set_Width(w, s, width);
    w.desktop.note(text, kAppTitle);
}

void Add_To_Net(const CompileEnv& w, int m, int k) {
    NetList& net = w.comp.net_k[static_cast<std::size_t>(m)];
    if (net.comp_count >= kNetEntries) {
        Compile_Fault(w, "Compile Error: net" + num(m) + " has more than 101 element ends");
        return;
    }
    net.comp[static_cast<std::size_t>(net.comp_count)] = static_cast<std::int16_t>(k);
    ++net.comp_count;
}

int Side_Toward_Rail_End(const CompileEnv& w, int s, int rail_kind) {
    return std::as_const(w.c).line_rec(s).slot3.kindInt() == rail_kind ? 1 : 2;
}

// The walk of Modify_Nodes, kept on an explicit stack: a drawing can chain
// thousands of wires through its junctions, more than the call stack should
// be asked to hold. One frame is one junction whose list is being walked.
class NetWalk {
  public:
    NetWalk(const CompileEnv& w, int m) : w_(w), m_(m) {}

    void run(int line_index, int side) {
        if (!follow(line_index, side)) return;
        while (!stack_.empty()) {
            Frame f = stack_.back();
            if (f.j >= Nd_Count(w_.c, f.n)) {
                stack_.pop_back();
                continue;
            }
            ++stack_.back().j;
            int x =
                w_.c.nd_lines[static_cast<std::size_t>(f.n)].lines[static_cast<std::size_t>(f.j)];
            if (x == f.cur || !w_.c.line_in_use(x)) continue;
            if (Marked(w_, x)) {
                // Walking it again would go round a closed loop for ever.
                Twice(w_, x, 2, "Compile Error: " + num(x) + " line once modify edilmish");
                continue;
            }
            Mark(w_, x, m_);
            if (!follow(x, std::as_const(w_.c).line_rec(x).slot3.is(f.n, kKindJunction) ? 1 : 2))
                return;
        }
    }

  private:
    struct Frame {
        int n, cur, j;
    };

    // Walks the wire from seg toward side and handles what its end holds;
    // false once the numbering has to end.
    bool follow(int seg, int side) {
        Circuit& c = w_.c;
        int cur = seg;
        EndRef end =
            side == 1 ? std::as_const(c).line_rec(cur).slot1 : std::as_const(c).line_rec(cur).slot3;
        while (Is_Segment(c, end)) {
            int t = end.index;
            if (Marked(w_, t)) {
                Twice(w_, t, 2,
                      "Compile Error: " + num(t) +
                          (side == 1 ? " bu line daha once modify yapilmish"
                                     : "  bu line daha once modify yapilmish"));
                return true; // the rest of this wire has been walked already
            }
            Mark(w_, t, m_);
            cur = t;
            end = side == 1 ? std::as_const(c).line_rec(cur).slot1
                            : std::as_const(c).line_rec(cur).slot3;
        }
        switch (end.kindInt()) {
        case kKindComponent:
            if (Is_Component(c, end)) Add_To_Net(w_, m_, end.index);
            return !w_.comp.halted;
        case kKindJunction:
            if (Is_Junction(c, end)) stack_.push_back(Frame{end.index, cur, 0});
            return true;
        case kKindLeftRail:
        case kKindRightRail:
            Compile_Fault(w_,
                          side == 1 ? "Error: There is short circuit."
                                    : "Error: There is short circuit : kisa devre var",
                          FaultParts{{}, Path_To(cur), {}});
            return false;
        default:
            return true;
        }
    }

    // The wires from the rail the walk started at to segment cur: those
    // that reach the junctions on the stack, and cur's own.
    std::vector<int> Path_To(int cur) const {
        std::vector<int> path;
        auto add = [&](int x) {
            for (std::int16_t s : Wire_Of(w_, x).segments)
                if (std::find(path.begin(), path.end(), s) == path.end()) path.push_back(s);
        };
        for (const Frame& f : stack_)
            add(f.cur);
        add(cur);
        return path;
    }

    const CompileEnv& w_;
    int m_;
    std::vector<Frame> stack_;
};

// Steps 1 and 2 of Compile1: the wires on one rail.
void Number_Rail(const CompileEnv& w, int net, int rail_kind, int width,
                 const std::string& prefix) {
    const auto& list = net == 1 ? w.c.r0_lines : w.c.r1_lines;
    for (std::int16_t s : list) {
        if (s == 0 || !w.c.line_in_use(s)) continue;
        if (Marked(w, s))
            Twice(w, s, width, prefix + num(s) + " line once modify edilmish");
        else
            Mark(w, s, net);
        Modify_Nodes(w, net, s, Side_Toward_Rail_End(w, s, rail_kind));
        if (w.comp.halted) return;
    }
}

// Step 4.4: a net that starts at junction n.
void Number_From_Junction(const CompileEnv& w, int n) {
    CompilerState& cs = w.comp;
    int m = cs.net_count;
    for (int j = 0; j < Nd_Count(w.c, n) && !cs.halted; ++j) {
        int x = w.c.nd_lines[static_cast<std::size_t>(n)].lines[static_cast<std::size_t>(j)];
        if (!w.c.line_in_use(x)) continue;
        if (Marked(w, x)) {
            // Reached round a loop of wires back to n: walking it again would
            // list the components at its far end on the net a second time.
            Twice(w, x, 2, "Compile Error: " + num(x) + " line once modify edilmish");
            continue;
        }
        Mark(w, x, m);
        const Eleman& rec = std::as_const(w.c).line_rec(x);
        if (rec.slot3.is(n, kKindJunction))
            Modify_Nodes(w, m, x, 1);
        else if (rec.slot1.is(n, kKindJunction))
            Modify_Nodes(w, m, x, 2);
        else
            w.desktop.note("kesin hata var: nodde line var ama linde bu kayıt yok", kAppTitle);
    }
}

// Step 4: the nets that do not touch a rail.
void Number_Inner_Nets(const CompileEnv& w) {
    Circuit& c = w.c;
    CompilerState& cs = w.comp;
    int top = c.line_top();
    for (int i = 1; i <= top && !cs.halted; ++i) {
        if (!c.line_in_use(i) || Marked(w, i)) continue;
        int f = Wire_Head(w, i);
        const EndRef start = std::as_const(c).line_rec(f).slot1;
        if (Is_Component(c, start) || Is_Junction(c, start)) {
            if (cs.net_count >= kNetPositions) {
                Compile_Fault(w, "Compile Error: more than 1000 nets");
                return;
            }
        }
        if (Is_Component(c, start)) {
            Add_To_Net(w, cs.net_count, start.index);
            if (cs.halted) return;
            if (Marked(w, f))
                Twice(w, f, 2, "Compile Error: " + num(f) + " line once modify edilmish");
            else
                Mark(w, f, cs.net_count, true);
            Modify_Nodes(w, cs.net_count, f, 2);
        } else if (Is_Junction(c, start)) {
            Number_From_Junction(w, start.index);
        }
        // A fault has left run mode and emptied the nets: nothing more is counted.
        if (cs.halted) return;
        if (Is_Component(c, start) || Is_Junction(c, start))
            ++cs.net_count;
        else
            Twice(w, f, 2, "Compile Error: line daha once modify yapilmis olmasi gerekiyor");
        c.set_line_count = 0;
    }
}

} // namespace

void Modify_Nodes(const CompileEnv& w, int m_index, int line_index, int side) {
    if (w.comp.halted || !w.c.line_in_use(line_index)) return;
    NetWalk(w, m_index).run(line_index, side);
}

void Compile1(const CompileEnv& w) {
    CompilerState& cs = w.comp;
    Start_Wires(w);
    cs.cancelled = false;
    if (++cs.compiles == 0) cs.compiles = 1;
    cs.polls = 0;
    cs.net_count = 1;
    Number_Rail(w, 1, kKindLeftRail, 3, "Compile Error: R0");
    if (cs.halted) return;
    cs.net_count = 2;
    Number_Rail(w, 2, kKindRightRail, 2, "Compile Error: ");
    if (cs.halted) return;
    cs.net_count = 3;
    Number_Inner_Nets(w);
}

} // namespace veltro
