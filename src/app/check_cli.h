#pragma once
// veltro-check: compiles circuit files as the Run button does and reports the
// outcome as JSON, for teachers who collect students' files.

#include <iosfwd>
#include <string>
#include <vector>

namespace veltro {

// Exit statuses: the worst over all files.
enum CheckStatus : int {
    kCheckCompiles = 0,
    kCheckFault = 1,
    kCheckUnreadable = 2,
    kCheckTimeout = 3,
};

// args are the command-line arguments after the program name.
int Check_Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace veltro
