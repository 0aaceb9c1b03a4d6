#pragma once
// Drawing tools for the nine power circuit pictures: each call adds the lines,
// shapes and labels of one schematic element, tagged with the circuit being
// drawn. Coordinates are twips inside the picture box.

#include <array>
#include <initializer_list>
#include <string>
#include <utility>

#include "motor/motor_state.h"

namespace veltro {

// Sizes shared by every picture, so all nine read alike.
namespace pic {
inline constexpr float kContactGap = 300;   // fixed contact end to blade pivot
inline constexpr float kBladeLean = 110;    // how far an open blade leans left
inline constexpr float kBladeStandoff = 45; // open blade tip below the fixed end
inline constexpr float kPost = 60;          // fixed contact's post, towards the blade
inline constexpr float kClosedLean = 50;    // a closed blade's tip, on the post
inline constexpr float kResistorWidth = 100, kResistorHeight = 300;
inline constexpr float kTerminal = 80; // supply terminal circle
inline constexpr float kDot = 60;      // junction dot
inline constexpr float kSquare = 60;   // junction square
inline constexpr float kMotorSize = 780, kMarkerSize = 150;
inline constexpr float kTextHeight = 195;
inline constexpr float kSupplyTop = 30;  // supply letters
inline constexpr float kTerminalY = 300; // centre of the supply terminals
inline constexpr float kFeedTop = kTerminalY + kTerminal / 2;
} // namespace pic

class PictureBuilder {
  public:
    PictureBuilder(MotorState& m, int circuit) : m_(m), tag_(circuit) {}

    // A conductor of group 1, 2 or 3; index -1 takes the next free index.
    int wire(int group, float x1, float y1, float x2, float y2, int index = -1);
    // Consecutive conductors through the given corners.
    void path(int group, std::initializer_list<std::pair<float, float>> corners);
    // A normally open main contact in a vertical conductor at x: the fixed
    // contact ends at `top` in a short post, the blade pivots kContactGap
    // lower. Returns the blade's middle, open and closed, where a mechanical
    // link crosses it.
    struct BladeMiddle {
        float open_x, open_y, closed_x, closed_y;
    };
    BladeMiddle contact(int group, int slot, float x, float top);
    // A contactor's poles side by side at the same height, in slot `slot`;
    // `tied` adds the dashed mechanical link across their blades.
    void poles(int group, int slot, const std::array<float, 3>& xs, float top, bool tied);
    // A resistor centred on the conductor at x, from `top` down.
    void resistor(int index, float x, float top);
    void terminal(float x, float y); // hollow supply terminal
    void dot(float x, float y);      // filled junction dot
    void square(float x, float y, bool filled);
    // A dotted frame, such as a terminal box.
    void frame(float left, float top, float width, float height);
    // A dashed line of any direction, drawn as a flat frame.
    void dashes(float x1, float y1, float x2, float y2);
    // A supply letter over the terminal at x.
    void supply(const std::string& letter, float x);
    void text(const std::string& caption, float left, float top, float width, TextAlign align);
    // The name label of a contactor slot, showing its placeholder.
    void name(int slot, float left, float top, float width, TextAlign align);
    // The motor circle centred on (cx, cy) and its rotor marker on the rim.
    void motor(float cx, float cy);
    // A three-phase motor: the circle with "M1" and "3 ~" inside.
    void threePhaseMotor(float cx, float cy);
    // The supply letters R, S, T over their terminals at xs.
    void threePhaseSupply(const std::array<float, 3>& xs);
    void picture(int index, MotorPicture kind, float cx, float top, float width, float height);

    // Where a lead at horizontal offset dx from a motor's centre meets its rim.
    static float rimY(float cy, float dx);

  private:
    MotorShape& shape(int index);
    int last_shape_ = -1;
    MotorState& m_;
    int tag_;
};

// The pictures of the circuits, in the order Load_Motor_Pictures draws them.
void Draw_Circuit_1(MotorState& m);
void Draw_Circuit_2(MotorState& m);
void Draw_Circuit_3(MotorState& m);
void Draw_Circuit_4(MotorState& m);
void Draw_Circuit_5(MotorState& m);
void Draw_Circuit_6(MotorState& m);
void Draw_Circuit_7(MotorState& m);
void Draw_Circuit_8(MotorState& m);
void Draw_Circuit_9(MotorState& m);

// Fills every picture array of m with the nine circuits.
void Load_Motor_Pictures(MotorState& m);

} // namespace veltro
