#pragma once
// The segments of a way from routes found once per start: a search from one
// component terminal, or from one wire of the left rail, goes the same way
// whatever it looks for, so one walk of it gives the route to every object
// it meets, the first in depth-first order being the one a search for that
// object finds.

namespace veltro {

struct CompileEnv;

// Writes the segments of way way_index as Lines_Of_Way and the collection
// in index order do, when every search of the way finds its route without
// a fault and the way's lists hold them. False when nothing has been
// changed: the way is then searched segment by segment, so that its
// messages and their green segments come as they always do.
bool Route_Lines_Of_Way(const CompileEnv& w, int way_index);

// Step 1 of Lines_Of_Way: the segments black, the arrival marks cleared.
void Clear_Way_Lines(const CompileEnv& w);

} // namespace veltro
