#pragma once
// The motor circuit panel, the nine power circuit pictures and the motor
// circuit's run state, as plain data.

#include <array>
#include <string>
#include <vector>

#include "model/control_array.h"
#include "model/controls.h"

namespace veltro {

inline constexpr int kMotorCircuits = 10; // list positions 0..9

// How many contactor slots circuit n uses (slots 0 upwards).
inline int Motor_Slots_Of(int n) {
    constexpr int kSlots[kMotorCircuits]{0, 2, 1, 2, 3, 2, 2, 3, 2, 1};
    return n >= 0 && n < kMotorCircuits ? kSlots[n] : 0;
}

// The picture boxes Motor(0..9), in twips; the picture data below uses the
// box's own twips, origin at its top left corner.
inline constexpr float kMotorPictureWidth = 3435;
inline constexpr float kMotorPictureHeight = 3660;

// Diagram elements. Tag is the number of the circuit the element belongs to.
struct MotorLine : LineCtl {
    int Tag = 0;
};
struct MotorShape : ShapeCtl {
    int Tag = 0;
};
enum class TextAlign { Left, Right, Center };
struct MotorLabel : LabelCtl {
    int Tag = 0;
    TextAlign Alignment = TextAlign::Left;
};

// Artwork that lines cannot draw: the capacitor and the two windings of the
// single-phase motors. Leads meet the box at its top and bottom centre.
enum class MotorPicture { Capacitor, MainWinding, AuxWinding };
struct MotorImage {
    float Left = 0, Top = 0, Width = 0, Height = 0;
    MotorPicture Picture = MotorPicture::Capacitor;
    int Tag = 0;
    bool Visible = true;
};

// The moving contact of a contactor pole, a line of a conductor group. It
// pivots on (X1, Y1); open, its free end stands off beside the fixed contact,
// closed it rests on the fixed contact's post, leaning a little off the
// conductor so that a closed pole still reads as a contact.
struct ContactBlade {
    int group = 1; // 1, 2, 3: Line1, Line2, Line3
    int index = 0;
    int slot = 0;
    float open_x = 0, open_y = 0;
    float closed_x = 0, closed_y = 0;
    float fixed_y = 0; // where the fixed contact ends on the conductor at X1
};

// The dashed link of a contactor's poles, a flat frame of direnc that
// follows the blades' middles as they close.
struct PoleLink {
    int shape = 0;
    int slot = 0;
    float open_left = 0, open_top = 0;
    float closed_left = 0, closed_top = 0;
};

// Where the panel lies at start-up, in grid units.
inline constexpr float kPanelHomeLeft = 24, kPanelHomeTop = 1.6f;

struct MotorPanel {
    // Position in grid units; width in units, as the collapse rule uses it.
    float Left = kPanelHomeLeft, Top = kPanelHomeTop;
    float Width = 5775.0f / 150.0f, Height = 4335.0f / 150.0f;
    bool Visible = false;
    Rgb BackColor = colors::kPanelGrey;

    LabelCtl Label9; // title text
    LabelCtl Label8; // the collapse/expand toggle
    float Label8_LeftTwips = 0;
    LabelCtl label3;                                  // name of the circuit selected in the list
    std::array<bool, kMotorCircuits> Motor_Visible{}; // picture boxes Motor(0..9)
    std::string Frame1_Caption;
    ListCtl List1;
    std::array<ListCtl, 3> Combo2;
    std::string Command1_Caption; // OK
    std::string Command2_Caption; // Cancel
    std::string hum_caption;      // under a motor that hums with a phase lost
};

struct MotorState {
    MotorPanel M_option;
    int motor_type = 0;
    std::array<std::string, 3> motor_k_label;
    std::array<int, 3> motor_k_state{};
    std::array<int, 3> relay_x{};
    int motor_step = 40;
    int motor_dir = 0;
    int lost_phase = 0; // a lesson's lost phase for the run (1, 2, 3 for R, S, T)
    bool hums = false;  // supplied with a phase lost: it stands and hums
    float drag_x = 0, drag_y = 0;

    // The pictures of all nine circuits, told apart by their tags.
    ControlArray<MotorLine> Line1, Line2, Line3; // conductor groups 1, 2, 3
    ControlArray<MotorShape> direnc;             // resistors, junctions, terminals, links
    ControlArray<MotorShape> Shape2, Shape3;     // motor circles and rotor markers, by circuit
    ControlArray<MotorLabel> Label4;             // fixed texts
    std::array<ControlArray<MotorLabel>, 3> slot_labels; // Label5, Label6, Label7
    ControlArray<MotorImage> Image1;
    std::vector<ContactBlade> blades;
    std::vector<PoleLink> links;

    MotorState();

    ControlArray<MotorLine>& group(int g) { return g == 1 ? Line1 : g == 2 ? Line2 : Line3; }
    const ControlArray<MotorLine>& group(int g) const {
        return g == 1 ? Line1 : g == 2 ? Line2 : Line3;
    }
    ControlArray<MotorLabel>& Label5() { return slot_labels[0]; }
    ControlArray<MotorLabel>& Label6() { return slot_labels[1]; }
    ControlArray<MotorLabel>& Label7() { return slot_labels[2]; }
};

} // namespace veltro
