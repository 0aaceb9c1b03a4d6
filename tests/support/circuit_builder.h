#pragma once
// Builds circuits straight into the tables for tests, keeping every link
// mutual as the editor does: components with their labels, wires of
// axis-parallel segments, junctions and rail ends.

#include <string>
#include <vector>

#include "app/workbench.h"

namespace veltro::test {

struct Pt {
    float x, y;
};

// What a wire end touches.
struct End {
    int kind = kKindNone; // kKindComponent, kKindJunction, kKindLeftRail, kKindRightRail
    int index = 0;        // component or junction index
    int side = 1;         // for a component: 1 left terminal, 3 right terminal
};

class CircuitBuilder {
  public:
    explicit CircuitBuilder(Workbench& w) : w_(w) {}

    // Places a component with its image top-left at (left, top) and names it
    // (coils are entered in the coil list; contacts link to the coil of that
    // name). Jog buttons and limit switches get their hidden partner; a time
    // relay's time is set with `time`. Returns the shown component's index.
    int component(int type, int left, int top, const std::string& name,
                  const std::string& time = "0");
    // The hidden partner of a jog button or limit switch.
    int partner(int shown) const;

    // Terminal ends. For a partner, the terminal lies one unit below the
    // shown image's terminal.
    End left(int comp) const { return End{kKindComponent, comp, 1}; }
    End right(int comp) const { return End{kKindComponent, comp, 3}; }
    End leftRail() const { return End{kKindLeftRail, 0, 0}; }
    End rightRail() const { return End{kKindRightRail, 1, 0}; }
    End junction(int n) const { return End{kKindJunction, n, 0}; }

    // Creates a junction dot centred on (x, y); it is in use once a wire
    // ends on it.
    int junctionAt(float x, float y);

    // Point of an end (rails: the x of the rail at the y of the neighbour).
    Pt point(const End& e) const;

    // A wire from `from` through the bends `via` to `to`, one segment per leg.
    // Returns the segment indices, first to last.
    std::vector<int> wire(const End& from, const std::vector<Pt>& via, const End& to);
    // A straight wire (inserting one bend when the ends are not aligned).
    std::vector<int> connect(const End& from, const End& to);

    Workbench& bench() { return w_; }

  private:
    void attach(const End& e, int seg, int slot);
    Workbench& w_;
};

} // namespace veltro::test
