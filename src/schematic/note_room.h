#pragma once
// Where the drawing itself has ink, as boxes in grid units, so that the
// schematic's notes can be laid out in the room left between: every shown
// symbol, the text of every shown label, every wire, rail and junction dot.

#include <vector>

#include "model/circuit.h"

namespace veltro {

struct NoteBox {
    float x = 0, y = 0, w = 0, h = 0;
};

// Notes keep this far from ink and from each other, so that at the first
// zoom a pixel of paper stays between them.
inline constexpr float kNoteClearance = 0.15f;

class NoteRoom {
  public:
    // `text_scale`: the labels are drawn that much larger.
    NoteRoom(const Circuit& c, float text_scale);

    // Whether a box lies at least kNoteClearance from the drawing and from
    // every box taken so far.
    bool free(const NoteBox& b) const;
    void take(const NoteBox& b) { taken_.push_back(b); }

  private:
    std::vector<NoteBox> ink_;
    std::vector<NoteBox> taken_;
};

} // namespace veltro
