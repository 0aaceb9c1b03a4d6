#pragma once
// What a schematic adds to the drawing, laid out in grid units: the rung
// numbers at the left rail, a contact mirror under every coil, the rung of
// its coil beside every contact, and the highlight of a contact picked in a
// mirror. The screen painter, the scene snapshot and the printed picture
// all walk this one list.

#include <string>
#include <vector>

#include "model/circuit.h"
#include "model/ui_state.h"

namespace veltro {

enum class NoteKind {
    RungNumber,
    MirrorMake,  // the make (normally open) contact symbol heading a mirror's first half
    MirrorBreak, // the break (normally closed) contact symbol heading its second half
    MirrorBar,   // the line between the halves
    MirrorEntry, // a contact's rung; `contact` names the contact
    MirrorEmpty, // a half without contacts
    ContactRef,  // beside a contact: "/" and its coil's rung
    TerminalMark,
    Highlight, // a frame around the picked contact
};

enum class NoteAlign { Left, Centre, Right };

struct Note {
    NoteKind kind = NoteKind::RungNumber;
    float x = 0, y = 0, w = 0, h = 0; // the box; texts are centred in it vertically
    std::string text;
    float size = 0; // font height in units
    NoteAlign align = NoteAlign::Left;
    int contact = 0;     // MirrorEntry: the contact it stands for
    bool closed = false; // MirrorEntry in a run: the contact is closed now
};

// The notes the layers ask for; `live` (run mode) gives every mirror entry
// its contact's state. `text_scale`: the labels are drawn that much larger
// (board mode), and so are the notes' texts but the terminal markings,
// which fit the gaps between symbols.
std::vector<Note> Schematic_Notes(const Circuit& c, const ViewLayers& layers, bool live,
                                  float text_scale = 1);

// The contact whose mirror entry lies at (x, y); 0 when none does.
int Mirror_Entry_At(const std::vector<Note>& notes, float x, float y);

// An estimate of a text's width in units at font height `size`, from the
// widths of the labels' font: for laying notes out in the core.
float Note_Text_Width(const std::string& text, float size);

} // namespace veltro
