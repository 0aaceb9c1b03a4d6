#pragma once
// A started window with a circuit builder, and readers of the compile's
// results as plain vectors.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/run_stop.h"
#include "compiler/net_numbering.h"
#include "support/bench_fixture.h"
#include "support/circuit_builder.h"

namespace veltro::test {

// Left rail - start button - contactor - right rail, the rail wires drawn
// from the components and the middle one from either end.
struct Rung {
    int button, coil;
    std::vector<int> left, middle, right;
};
inline Rung Build_Rung(CircuitBuilder& b, bool middle_from_button = true) {
    Rung r;
    r.button = b.component(kStartButton, 5, 2, "S1");
    r.coil = b.component(kContactor, 12, 2, "K1");
    r.left = b.connect(b.left(r.button), b.leftRail());
    r.right = b.connect(b.right(r.coil), b.rightRail());
    r.middle = middle_from_button ? b.connect(b.right(r.button), b.left(r.coil))
                                  : b.connect(b.left(r.coil), b.right(r.button));
    return r;
}

inline std::vector<int> Net_Of(const Workbench& w, int n) {
    const NetList& list = w.comp.net_k[static_cast<std::size_t>(n)];
    return {list.comp.begin(), list.comp.begin() + list.comp_count};
}

class CompilerTest : public ::testing::Test {
  protected:
    Started s;
    Workbench& w = s.w;
    CircuitBuilder b{s.w};

    std::vector<int> net(int n) const { return Net_Of(w, n); }
    std::vector<int> comps(int slot) const {
        const Way& way = w.comp.way[static_cast<std::size_t>(slot)];
        return {way.comp.begin(), way.comp.begin() + way.comp_count};
    }
    std::vector<int> entries(int slot) const {
        const Way& way = w.comp.way[static_cast<std::size_t>(slot)];
        return {way.entry_net.begin(), way.entry_net.begin() + way.comp_count};
    }
    std::vector<int> lines(int slot) const {
        const Way& way = w.comp.way[static_cast<std::size_t>(slot)];
        return {way.line.begin(), way.line.begin() + way.line_count};
    }
    // The component lists of the ways in use, in slot order.
    std::vector<std::vector<int>> ways() const {
        std::vector<std::vector<int>> out;
        for (int i = 1; i <= w.comp.way_count; ++i)
            if (w.comp.way[static_cast<std::size_t>(i)].comp_count != 0) out.push_back(comps(i));
        return out;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const Shown& m : s.desk.messages)
            out.push_back(m.text);
        return out;
    }
    // Net numbering alone, as Button_Run starts it.
    void number() {
        w.running = -1;
        w.comp.halted = false;
        Compile1(w);
    }
    const LineCtl& seg(int i) const { return w.c.l[i]; }

    Rung rung(bool middle_from_button = true) { return Build_Rung(b, middle_from_button); }
};

} // namespace veltro::test
