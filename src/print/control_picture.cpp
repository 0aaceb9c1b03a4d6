#include "print/control_picture.h"

#include "model/circuit.h"
#include "motor/motor_state.h"
#include "print/print_texts.h"

namespace veltro {

namespace {

constexpr float kTwipsPerUnit = 150;
constexpr float kDotRadius = 0.2f;

// On paper every line is black and thin, whatever the screen shows now
// (selection red, a run's magenta, the rails' colour).
LineCtl Ink_Line(const LineCtl& l) {
    LineCtl ink;
    ink.X1 = l.X1, ink.Y1 = l.Y1, ink.X2 = l.X2, ink.Y2 = l.Y2;
    ink.Visible = true;
    return ink;
}

void Add_Label_Text(ControlPicture& pic, const LabelCtl& label) {
    pic.texts.push_back({Print_Text_X(label.Left, label.Caption.size()), label.Top, label.Caption});
}

} // namespace

ControlPicture Draw_Control_Picture(const Circuit& c, const Texts& t) {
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
        ImageCtl shown = *img;
        shown.BorderStyle = 0; // the selection mark is not part of the circuit
        pic.images.push_back(shown);
    }
    for (int i = 0; i <= 1; ++i)
        if (const LineCtl* rail = c.r.find(i)) pic.lines.push_back(Ink_Line(*rail));
    for (int i = 1; i <= c.l.highest(); ++i)
        if (const LineCtl* seg = c.l.find(i); seg && c.line_in_use(i))
            pic.lines.push_back(Ink_Line(*seg));
    for (int i = 0; i <= kMaxJunctions; ++i) {
        const ShapeCtl* nd = c.nd.find(i);
        if (!nd || c.nd_lines[static_cast<std::size_t>(i)].count == 0) continue;
        ShapeCtl dot;
        // Centred on the junction point (Left + 0.2, Top + 0.2) of the dot.
        dot.Left = nd->Left;
        dot.Top = nd->Top;
        dot.Width = dot.Height = 2 * kDotRadius;
        dot.Visible = true;
        pic.dots.push_back(dot);
    }
    pic.texts.push_back({pic.width / 2 - 5, pic.height - 2, t.str(kTextControlTitle)});
    return pic;
}

MotorCircuitPicture Draw_Motor_Picture(const MotorState& m, const Texts& t) {
    MotorCircuitPicture pic;
    if (m.motor_type <= 0) return pic;
    pic.circuit = m.motor_type;
    pic.width = kMotorPictureWidth / kTwipsPerUnit;
    pic.height = kMotorPictureHeight / kTwipsPerUnit + 2;
    pic.diagram = std::make_shared<const MotorState>(m);
    pic.title = {pic.width / 2 - 4, pic.height - 2, t.str(kTextMotorTitle)};
    return pic;
}

} // namespace veltro
