#pragma once
// The printed pictures as plain data: what Button_Print takes from the
// circuit and the motor panel. They are snapshots; later edits leave them be.

#include <memory>
#include <string>
#include <vector>

#include "model/controls.h"
#include "model/texts.h"
#include "model/ui_state.h"
#include "schematic/schematic_notes.h"

namespace veltro {

class Circuit;
struct MotorState;

// A text whose top-left corner is at (x, y), in grid units.
struct PictureText {
    float x = 0, y = 0;
    std::string text;
};

// The control circuit, black on white, in grid units from (0, 0).
struct ControlPicture {
    float width = 0, height = 0;
    std::vector<ImageCtl> images;   // components as their images show them now
    std::vector<PictureText> texts; // names and relay times; the title last
    std::vector<LineCtl> lines;     // rails, then segments, all black
    std::vector<ShapeCtl> dots;     // junction dots
    std::vector<Note> notes;        // the schematic's layers the view shows
};

// The chosen motor circuit: the panel's picture with a title below it.
struct MotorCircuitPicture {
    int circuit = 0; // 0: no motor circuit, nothing to show
    float width = 0, height = 0;
    std::shared_ptr<const MotorState> diagram; // the panel's elements as they were
    PictureText title;
};

// `layers`: the schematic's layers to print, as the view shows them.
ControlPicture Draw_Control_Picture(const Circuit& c, const Texts& t,
                                    const ViewLayers& layers = kNoLayers);
MotorCircuitPicture Draw_Motor_Picture(const MotorState& m, const Texts& t);

// Where a label's caption of n characters starts: the printed text is
// centred on a 2.5-unit place by a rule of thumb of half a unit a character.
inline float Print_Text_X(float left, std::size_t n) {
    return left + (2.5f - 0.5f * static_cast<float>(n)) / 2;
}

} // namespace veltro
