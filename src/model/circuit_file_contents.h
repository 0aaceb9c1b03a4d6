#pragma once
// Everything a circuit file holds, wherever the window keeps it: the tables
// and drawn data, the rails' limit, the coil list in its order, the motor
// circuit's choice, slots and panel place, and the save stamp.

#include <array>
#include <string>
#include <vector>

#include "model/circuit.h"

namespace veltro {

struct FileContents {
    Circuit& c;
    std::vector<std::string>& coil_names;
    int& rung_y_max;
    int& motor_type;
    float& panel_left;
    float& panel_top;
    std::array<std::string, 3>& motor_k_label;
    std::string& save_stamp;
};

} // namespace veltro
