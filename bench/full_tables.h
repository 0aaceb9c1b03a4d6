#pragma once
// The largest drawing the tables hold (bench/data/full_tables.trv, written by
// tests/support/make_full_tables), opened in a started window.

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/document_commands.h"
#include "support/bench_fixture.h"

namespace veltro::test {

inline std::string Full_Tables_Path() {
    return VELTRO_BENCH_DATA "/full_tables.trv";
}

inline std::string Full_Tables_Bytes() {
    std::ifstream in(Full_Tables_Path(), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    if (s.str().empty()) throw std::runtime_error("cannot read " + Full_Tables_Path());
    return s.str();
}

struct FullTables : Started {
    FullTables() {
        if (auto error = Load_Circuit_File(w, Full_Tables_Path())) throw std::runtime_error(*error);
    }
};

} // namespace veltro::test
