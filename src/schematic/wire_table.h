#pragma once
// The wires of a drawing as a reader of the schematic sees them: each chain
// of segments joined at bends, with what its two ends touch, where they lie
// and the box it fills.

#include <vector>

#include "model/circuit.h"

namespace veltro {

struct WireEnd {
    EndRef ref; // what the end touches; (0, 0) for a loose end
    float x = 0, y = 0;
};

struct DrawnWire {
    WireEnd a, b; // a: first end of the first segment, b: second end of the last
    float left = 0, top = 0, right = 0, bottom = 0;
    int lowest = 0; // its lowest segment index
};

class WireTable {
  public:
    explicit WireTable(const Circuit& c);

    const std::vector<DrawnWire>& wires() const { return wires_; }
    // The position in wires() of the wire that holds segment s; -1 for none.
    int of(int s) const;

  private:
    void collect(const Circuit& c, int s, std::vector<int>& walked);

    std::vector<DrawnWire> wires_;
    std::vector<int> wire_of_; // segment -> position in wires_
};

} // namespace veltro
