#pragma once
// The three compile stages written out step by step as the design gives
// them, with nothing left out for speed, on a finished drawing. The
// compiler is compared with it on generated circuits. Where the design
// leaves the walks open, this follows the rules the compiler keeps: a walk
// never walks a segment already marked, and a junction still being searched
// from further out is a dead end for the segment search.

#include <ostream>
#include <string>
#include <vector>

#include "app/workbench.h"
#include "support/bench_fixture.h"

namespace veltro::test {

struct Compiled {
    std::vector<std::string> messages;
    bool ok = false;
    std::vector<std::vector<int>> nets; // nets 1 .. net_count - 1
    std::vector<std::vector<int>> ways; // per way in use: slot, then comp, entry_net, line
    std::vector<std::vector<int>> ends; // per component in use: index, net_a, net_b
    int way_count = 0;
    // per segment in use: index, colour (&H00BBGGRR&), border width, line_net
    std::vector<std::vector<int>> segments;
    friend bool operator==(const Compiled&, const Compiled&) = default;
};
void PrintTo(const Compiled& c, std::ostream* os);

// The compiler's own outcome after Button_Run, in the same form.
Compiled Outcome_Of(const Workbench& w, const std::vector<std::string>& messages);

// The literal compile of the drawing in w (w is not changed).
Compiled Literal_Compile(const Workbench& w);

// Button_Run on the drawing in st, with the messages it showed.
Compiled Run_Compiler(Started& st);

} // namespace veltro::test
