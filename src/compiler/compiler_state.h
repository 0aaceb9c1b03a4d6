#pragma once
// Nets and ways of the compiled circuit.

#include <array>
#include <cstdint>
#include <vector>

#include "model/circuit_records.h"

namespace veltro {

inline constexpr int kNetPositions = 1001;
inline constexpr int kWayPositions = 1001;

struct NetList {
    std::array<std::int16_t, 101> comp{};
    std::int16_t comp_count = 0;
};

struct Way {
    std::array<std::int16_t, 101> comp{};
    std::int16_t comp_count = 0;
    std::array<std::int16_t, 101> entry_net{};
    std::array<std::int16_t, 1001> line{};
    std::int16_t line_count = 0;
};

struct CompilerState {
    int net_count = 0;
    std::vector<NetList> net_k = std::vector<NetList>(kNetPositions);
    std::vector<std::int16_t> line_net = std::vector<std::int16_t>(kTablePositions);
    std::vector<Way> way = std::vector<Way>(kWayPositions);
    int way_count = 0;
    int way_flag = 0;
};

} // namespace veltro
