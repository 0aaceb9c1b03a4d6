// make_full_tables FILE: writes the largest drawing the tables hold (see
// Full_Tables_Circuit) as a circuit file, for the benchmarks. The file is
// data and is checked in as bench/data/full_tables.trv.

#include <fstream>
#include <iostream>

#include "bench_fixture.h"
#include "circuit_generators.h"
#include "model/circuit_file_writer.h"

int main(int argc, char** argv) {
    using namespace veltro;
    if (argc != 2) {
        std::cerr << "usage: make_full_tables FILE\n";
        return 2;
    }
    test::Started s;
    test::CircuitBuilder b(s.w, test::Drawn::InTables);
    test::Full_Tables_Circuit(b);
    s.w.doc.save_stamp = Save_Stamp(s.desk.now);
    std::string bytes;
    if (auto problem = Write_Circuit_File(s.w, bytes)) {
        std::cerr << "make_full_tables: " << *problem << "\n";
        return 1;
    }
    std::ofstream(argv[1], std::ios::binary) << bytes;
    return 0;
}
