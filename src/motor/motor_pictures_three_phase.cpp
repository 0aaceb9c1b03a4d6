// Circuits 2, 3 and 8: the three-phase motor direct on line, with reversing,
// and with dynamic braking.

#include <array>

#include "motor/motor_picture_builder.h"

namespace veltro {

void Draw_Circuit_2(MotorState& m) {
    PictureBuilder b(m, 2);
    const std::array<float, 3> xs{1400, 1700, 2000};
    constexpr float kTop = 900, kCx = 1700, kCy = 2500;
    b.threePhaseSupply(xs);
    for (float x : xs) {
        b.wire(1, x, pic::kFeedTop, x, kTop);
        b.wire(1, x, kTop + pic::kContactGap, x, PictureBuilder::rimY(kCy, x - kCx));
    }
    b.poles(1, 0, xs, kTop, true);
    b.name(0, xs[0] - 170 - 700, kTop + 60, 700, TextAlign::Right);
    b.threePhaseMotor(kCx, kCy);
}

void Draw_Circuit_3(MotorState& m) {
    PictureBuilder b(m, 3);
    // Forward poles straight above the motor; reverse poles to the right,
    // fed in the order R S T and returning to the motor with R and T swapped.
    const std::array<float, 3> xs{900, 1200, 1500};
    const std::array<float, 3> poles{2000, 2300, 2600};
    const std::array<float, 3> tap_y{800, 700, 600};     // by phase; T highest, no crossings
    const std::array<float, 3> join_y{1900, 1800, 1700}; // where each motor lead begins
    constexpr float kTop = 1000, kCx = 1200, kCy = 2650;
    b.threePhaseSupply(xs);
    for (std::size_t i = 0; i < 3; ++i) {
        const float x = xs[i];
        b.wire(1, x, pic::kFeedTop, x, tap_y[i]);
        b.square(x, tap_y[i], true);
        b.wire(3, x, tap_y[i], x, kTop);
        b.wire(3, x, kTop + pic::kContactGap, x, join_y[i]);
        b.square(x, join_y[i], true);
        b.wire(1, x, join_y[i], x, PictureBuilder::rimY(kCy, x - kCx));
        // Reverse path of phase i: tap, pole i, back to lead 2 - i.
        const std::size_t to = 2 - i;
        b.path(2, {{x, tap_y[i]}, {poles[i], tap_y[i]}, {poles[i], kTop}});
        b.path(2,
               {{poles[i], kTop + pic::kContactGap}, {poles[i], join_y[to]}, {xs[to], join_y[to]}});
    }
    b.poles(3, 0, xs, kTop, true);
    b.poles(2, 1, poles, kTop, true);
    b.name(0, xs[0] - 170 - 700, kTop + 60, 700, TextAlign::Right);
    b.name(1, poles[2] + 100, kTop + 60, 630, TextAlign::Left);
    b.threePhaseMotor(kCx, kCy);
}

void Draw_Circuit_8(MotorState& m) {
    PictureBuilder b(m, 8);
    // The direct current enters the R lead ("+") and the S and T leads ("_"),
    // poles ordered so that no return crosses another.
    const std::array<float, 3> xs{900, 1200, 1500};
    const std::array<float, 3> poles{2000, 2300, 2600};  // feeding T, S, R
    const std::array<float, 3> join_y{1900, 1800, 1700}; // by phase
    constexpr float kTop = 650, kBrakeTop = 1100, kCx = 1200, kCy = 2700;
    constexpr float kMinusTee = 750;
    b.threePhaseSupply(xs);
    for (std::size_t i = 0; i < 3; ++i) {
        const float x = xs[i];
        b.wire(1, x, pic::kFeedTop, x, kTop);
        b.wire(1, x, kTop + pic::kContactGap, x, join_y[i]);
        b.dot(x, join_y[i]);
        b.wire(3, x, join_y[i], x, PictureBuilder::rimY(kCy, x - kCx));
    }
    b.poles(1, 0, xs, kTop, true);
    b.name(0, xs[0] - 170 - 700, kTop + 60, 700, TextAlign::Right);

    // Raised so that the underscore stands level with the plus sign's bar.
    b.text("_", poles[0] - 150, 0, 300, TextAlign::Center);
    b.supply("+", poles[2]);
    b.terminal(poles[0], pic::kTerminalY);
    b.terminal(poles[2], pic::kTerminalY);
    b.path(2, {{poles[0], pic::kFeedTop}, {poles[0], kMinusTee}, {poles[0], kBrakeTop}});
    b.path(2, {{poles[0], kMinusTee}, {poles[1], kMinusTee}, {poles[1], kBrakeTop}});
    b.dot(poles[0], kMinusTee);
    b.wire(2, poles[2], pic::kFeedTop, poles[2], kBrakeTop);
    for (std::size_t p = 0; p < 3; ++p) {
        const std::size_t phase = 2 - p;
        b.path(2, {{poles[p], kBrakeTop + pic::kContactGap},
                   {poles[p], join_y[phase]},
                   {xs[phase], join_y[phase]}});
    }
    b.poles(2, 1, poles, kBrakeTop, true);
    b.name(1, poles[2] + 100, kBrakeTop + 60, 630, TextAlign::Left);
    b.threePhaseMotor(kCx, kCy);
}

} // namespace veltro
