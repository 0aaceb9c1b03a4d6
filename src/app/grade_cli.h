#pragma once
// veltro-check --grade: one exercise graded on a class's circuit files, as CSV.

#include <iosfwd>
#include <string>
#include <vector>

namespace veltro {

// args: EXERCISE.vex, then circuit files and folders of them. Exits 0 when
// the exercise could be read, whatever the files' grades.
int Grade_Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace veltro
