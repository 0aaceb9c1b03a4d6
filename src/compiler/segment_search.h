#pragma once

namespace veltro {

struct CompileEnv;

// Finds the segments of one way and draws them in the search colour.
void Lines_Of_Way(const CompileEnv& w, int way_index);
// Finds the wire route from the object (source_k, source_t) through segment
// l_index to the object (dest_k, dest_t), passing only through junctions, and
// writes it into way way_index from position line_min on. Objects are (index,
// kind) pairs; the left rail is (0, 4), the right rail (1, 5).
void Lines_Between(const CompileEnv& w, int l_index, int source_k, int source_t, int dest_k,
                   int dest_t, int way_index, int line_min);

} // namespace veltro
