#pragma once
// The drawing as the meter's probes find it: the points that wires and
// closed contacts join into one net, and the loads between the nets.

#include <vector>

#include "sim/meter.h"
#include "sim/nodal_solve.h"

namespace veltro {

class Circuit;
struct RunOverrides;

class MeterNets {
  public:
    // The nets with each contact as it is now and the run's faults laid
    // over the drawing (a broken segment joins nothing).
    MeterNets(const Circuit& c, const RunOverrides& o);

    int count() const { return count_; }
    // The net of a point; -1 for a point that is not there.
    int net_of(const MeterPoint& p) const;
    // The coils and lamps between the nets, as resistors of net numbers.
    const std::vector<Resistor>& loads() const { return loads_; }

  private:
    int find(int x) const;
    void join(int a, int b);
    int node_of(const MeterPoint& p) const;

    const Circuit& c_;
    mutable std::vector<int> parent_;
    std::vector<int> net_; // per root node, its net number
    std::vector<Resistor> loads_;
    int count_ = 0;
};

} // namespace veltro
