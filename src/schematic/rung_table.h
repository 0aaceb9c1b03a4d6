#pragma once
// The rungs of a drawing: every row that holds a component's terminals is a
// rung, numbered 1, 2, 3 ... from the top. A jog button's or limit switch's
// hidden contact belongs to the rung of the image that shows it.

#include <vector>

#include "model/circuit.h"

namespace veltro {

class RungTable {
  public:
    RungTable() = default;
    explicit RungTable(const Circuit& c);

    // The y of each rung's terminal row, top first; rung n is rows()[n - 1].
    const std::vector<float>& rows() const { return rows_; }
    // Component i's rung; 0 when i is not in use or shows nowhere.
    int of(int i) const;

  private:
    std::vector<float> rows_;
    std::vector<int> rung_; // component index -> rung
};

} // namespace veltro
