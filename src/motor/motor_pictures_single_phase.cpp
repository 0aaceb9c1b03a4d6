// Circuits 1 and 9: the single-phase motor with main winding "A.S." across
// the supply and auxiliary winding "Y.S." in series with capacitor "C1".
// The two share one layout; they differ in what opens the auxiliary branch.

#include "motor/motor_picture_builder.h"

namespace veltro {

namespace {

constexpr float kR = 400, kN = 3000;       // supply drops
constexpr float kAux = 1125, kMain = 2400; // the two branches
constexpr float kTopBus = 1150, kBottomBus = 3250;
constexpr float kContactTop = 650;
constexpr float kMotorX = 1800, kMotorY = 2100;
constexpr float kCapTop = 1380, kCapBottom = 1620;
constexpr float kSwitchTop = 1950; // auxiliary contact or centrifugal switch
constexpr float kAuxTop = 2450;    // the auxiliary winding

// Everything but the auxiliary branch's switching element, which lies
// between kSwitchTop and kSwitchTop + kContactGap. `first_image` is the
// first of the circuit's three pictures.
void Draw_Single_Phase(MotorState& m, int circuit, int first_image) {
    PictureBuilder b(m, circuit);
    b.supply("R", kR);
    b.supply("N", kN);
    b.terminal(kR, pic::kTerminalY);
    b.terminal(kN, pic::kTerminalY);

    // Slot 0 switches both supply conductors; each pole has its own label.
    b.wire(1, kR, pic::kFeedTop, kR, kContactTop);
    b.contact(1, 0, kR, kContactTop);
    b.path(1, {{kR, kContactTop + pic::kContactGap}, {kR, kTopBus}, {kAux, kTopBus}});
    b.wire(1, kAux, kTopBus, kMain, kTopBus);
    b.dot(kAux, kTopBus);
    b.name(0, kR + 100, kContactTop + 60, 700, TextAlign::Left);

    b.wire(1, kN, pic::kFeedTop, kN, kContactTop);
    b.contact(1, 0, kN, kContactTop);
    b.path(1, {{kN, kContactTop + pic::kContactGap}, {kN, kBottomBus}, {kMain, kBottomBus}});
    b.wire(1, kMain, kBottomBus, kAux, kBottomBus);
    b.dot(kMain, kBottomBus);
    b.name(0, kN - 160 - 700, kContactTop + 60, 700, TextAlign::Right);

    // Main winding straight across the supply.
    constexpr float kMainTop = 1750, kWinding = 700;
    b.wire(1, kMain, kTopBus, kMain, kMainTop);
    b.picture(first_image + 1, MotorPicture::MainWinding, kMain, kMainTop, 200, kWinding);
    b.wire(1, kMain, kMainTop + kWinding, kMain, kBottomBus);
    b.text("A.S.", kMain + 160, kMainTop + kWinding / 2 - 100, 500, TextAlign::Left);

    // Auxiliary branch: capacitor, switching element, auxiliary winding.
    b.wire(2, kAux, kTopBus, kAux, kCapTop);
    b.picture(first_image, MotorPicture::Capacitor, kAux, kCapTop, 300, kCapBottom - kCapTop);
    b.text("C1", kAux - 650, kCapTop, 420, TextAlign::Right);
    b.picture(first_image + 2, MotorPicture::AuxWinding, kAux, kAuxTop, 200, kWinding);
    b.wire(2, kAux, kAuxTop + kWinding, kAux, kBottomBus);
    b.text("Y.S.", kAux - 650, kAuxTop + kWinding / 2 - 100, 420, TextAlign::Right);

    b.motor(kMotorX, kMotorY);
    b.text("M1", kMotorX - 300, kMotorY - pic::kTextHeight / 2, 600, TextAlign::Center);
}

} // namespace

void Draw_Circuit_1(MotorState& m) {
    Draw_Single_Phase(m, 1, 0);
    PictureBuilder b(m, 1);
    b.wire(2, kAux, kCapBottom, kAux, kSwitchTop);
    b.contact(2, 1, kAux, kSwitchTop);
    b.wire(2, kAux, kSwitchTop + pic::kContactGap, kAux, kAuxTop);
    b.name(1, kAux - 170 - 700, kSwitchTop + 60, 700, TextAlign::Right);
}

void Draw_Circuit_9(MotorState& m) {
    Draw_Single_Phase(m, 9, 3);
    PictureBuilder b(m, 9);
    constexpr float kLower = kSwitchTop + pic::kContactGap;
    const float half = pic::kSquare / 2;
    // Centrifugal switch: two terminals and a blade whose free end touches
    // the upper one at x 1125 (closed, motor at rest) or stands off at 1200.
    b.wire(2, kAux, kCapBottom, kAux, kSwitchTop - half);
    b.square(kAux, kSwitchTop, false);
    b.square(kAux, kLower, false);
    b.wire(2, kAux, kLower - half, 1125, kSwitchTop + half, 106);
    b.wire(2, kAux, kLower + half, kAux, kAuxTop);
    // The rotor works the switch: a dashed link from the blade to the motor.
    const float mid = (kSwitchTop + kLower) / 2;
    b.dashes(1225, mid, kMotorX - pic::kMotorSize / 2, mid);
}

} // namespace veltro
