/*
 * Copies what a printed page needs out of the live circuit and the motor state, and changes
 * neither. The control picture is gathered list by list at rest, with the title pushed as the last
 * text. The motor picture instead keeps a shared copy of the whole state and leaves the drawing to
 * the painter.
 */
#include "print/control_picture.h"

#include "editor/name_rules.h"
#include "model/circuit.h"
#include "model/drawing_at_rest.h"
#include "motor/motor_state.h"
#include "print/print_texts.h"

namespace veltro {

namespace {

constexpr float kTwipsPerUnit = 150;

// Centred by its characters: a Turkish letter takes two bytes.
void Add_Label_Text(ControlPicture& pic, const LabelCtl& label) {
    // "K1" has n = 2 and starts at Left + 0.75; a six-character name starts at Left - 0.25, a
    // little left of its place.
    const auto n = static_cast<std::size_t>(Utf8_Length(label.Caption));
    pic.texts.push_back({Print_Text_X(label.Left, n), label.Top, label.Caption});
}

} // namespace

ControlPicture Draw_Control_Picture(const Circuit& c, const Texts& t, const ViewLayers& layers) {
    ControlPicture pic;
    const LineCtl* right = c.r.find(1);
    pic.width = (right ? right->X2 : 0) + 2;
    pic.height = (right ? right->Y2 : 0) + 2;
    for (int i = 1; i <= kMaxComponents; ++i) {
        const ImageCtl* img = c.k.find(i);
        // Hidden partners of jog buttons and border keys print nothing.
        if (!c.k_in_use(i) || !img || !img->Visible) continue;
        if (const LabelCtl* name = c.Label1.find(i)) Add_Label_Text(pic, *name);
        const int type = c.k_info[static_cast<std::size_t>(i)].k_type;
        const LabelCtl* value = c.label2.find(i);
        if (Is_Relay(type) && value && value->Visible) Add_Label_Text(pic, *value);
        // On paper the circuit is at rest: no mark, no run, every line black.
        pic.images.push_back(Image_At_Rest(*img, type));
    }
    for (int i = 0; i <= 1; ++i)
        if (const LineCtl* rail = c.r.find(i)) pic.lines.push_back(Line_At_Rest(*rail));
    for (int i = 1; i <= c.l.highest(); ++i)
        if (const LineCtl* seg = c.l.find(i); seg && c.line_in_use(i))
            pic.lines.push_back(Line_At_Rest(*seg));
    // Junctions count from 0, components and segments from 1. A junction that no line meets gets
    // no dot.
    for (int i = 0; i <= kMaxJunctions; ++i) {
        const ShapeCtl* nd = c.nd.find(i);
        if (!nd || c.nd_lines[static_cast<std::size_t>(i)].count == 0) continue;
        ShapeCtl dot = Junction_At_Rest(*nd);
        dot.Visible = true;
        pic.dots.push_back(dot);
    }
    // Works on a copy, as the caller's layers are const. Components count from 1, so 0 highlights
    // none.
    ViewLayers at_rest = layers;
    at_rest.highlight_k = 0;
    pic.notes = Schematic_Notes(c, at_rest, false);
    pic.texts.push_back({pic.width / 2 - 5, pic.height - 2, t.str(kTextControlTitle)});
    return pic;
}

MotorCircuitPicture Draw_Motor_Picture(const MotorState& m, const Texts& t) {
    MotorCircuitPicture pic;
    // The empty picture has circuit 0 and a null diagram, which the painter takes as nothing to
    // draw.
    if (m.motor_type <= 0) return pic;
    pic.circuit = m.motor_type;
    pic.width = kMotorPictureWidth / kTwipsPerUnit;
    pic.height = kMotorPictureHeight / kTwipsPerUnit + 2;
    pic.diagram = std::make_shared<const MotorState>(m);
    pic.title = {pic.width / 2 - 4, pic.height - 2, t.str(kTextMotorTitle)};
    return pic;
}

} // namespace veltro
