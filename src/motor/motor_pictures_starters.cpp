// Circuits 4 to 7: the star-delta controller and the resistance starters.

#include <array>

#include "motor/motor_picture_builder.h"

namespace veltro {

namespace {

// Motor leads from the phase columns at xs, starting at y `from`; the outer
// two step in to meet the rim of a motor centred under the middle column.
void Motor_Leads(PictureBuilder& b, const std::array<float, 3>& xs, float from, float jog_y,
                 float cy) {
    const float cx = xs[1];
    constexpr float kLeadSpread = 300;
    b.wire(1, cx, from, cx, PictureBuilder::rimY(cy, 0));
    for (std::size_t i : {std::size_t{0}, std::size_t{2}}) {
        const float lead = cx + (i == 0 ? -kLeadSpread : kLeadSpread);
        b.path(1, {{xs[i], from},
                   {xs[i], jog_y},
                   {lead, jog_y},
                   {lead, PictureBuilder::rimY(cy, lead - cx)}});
    }
}

} // namespace

void Draw_Circuit_4(MotorState& m) {
    PictureBuilder b(m, 4);
    // Columns U/Z, V/X, W/Y of the terminal box; R, S, T feed U, V, W.
    const std::array<float, 3> xs{650, 1050, 1450};
    // Delta poles ordered T, S, R so that taps and returns nest.
    const std::array<float, 3> poles{2650, 2350, 2050}; // by phase
    const std::array<float, 3> tap_y{1150, 1250, 1350};
    const std::array<float, 3> return_y{2750, 2650, 2550};
    constexpr float kMainTop = 650, kDeltaTop = 1550, kStarTop = 2950;
    constexpr float kUpperRow = 1700, kLowerRow = 2300, kStarBar = 3400;
    constexpr float kStub = 120; // a delta return meets its terminal from the side
    const float r = pic::kTerminal / 2;
    b.threePhaseSupply(xs);
    for (std::size_t i = 0; i < 3; ++i) {
        const float x = xs[i];
        b.wire(1, x, pic::kFeedTop, x, kMainTop);
        b.path(1, {{x, kMainTop + pic::kContactGap}, {x, tap_y[i]}, {x, kUpperRow - r}});
        b.dot(x, tap_y[i]);
        b.terminal(x, kUpperRow);
        b.terminal(x, kLowerRow);
        // Delta: the phase to the lower end of its own column's neighbour winding.
        b.path(2, {{x, tap_y[i]}, {poles[i], tap_y[i]}, {poles[i], kDeltaTop}});
        b.path(2, {{poles[i], kDeltaTop + pic::kContactGap},
                   {poles[i], return_y[i]},
                   {x + kStub, return_y[i]},
                   {x + kStub, kLowerRow},
                   {x + r, kLowerRow}});
        // Star: the lower ends joined.
        b.wire(3, x, kLowerRow + r, x, kStarTop);
        b.wire(3, x, kStarTop + pic::kContactGap, x, kStarBar);
    }
    b.wire(3, xs[0], kStarBar, xs[1], kStarBar);
    b.wire(3, xs[1], kStarBar, xs[2], kStarBar);
    b.dot(xs[1], kStarBar);
    b.poles(1, 0, xs, kMainTop, true);
    b.poles(2, 1, {poles[2], poles[1], poles[0]}, kDeltaTop, true);
    b.poles(3, 2, xs, kStarTop, true);
    b.name(0, xs[2] + 100, kMainTop + 60, 700, TextAlign::Left);
    b.name(1, poles[0] + 100, kDeltaTop + 60, 630, TextAlign::Left);
    b.name(2, xs[2] + 100, kStarTop + 60, 700, TextAlign::Left);

    b.frame(380, 1470, 1360, 1000);
    const std::array<const char*, 3> upper{"U", "V", "W"}, lower{"Z", "X", "Y"};
    for (std::size_t i = 0; i < 3; ++i) {
        b.text(upper[i], xs[i] - 260, kUpperRow - 95, 190, TextAlign::Right);
        b.text(lower[i], xs[i] - 260, kLowerRow - 95, 190, TextAlign::Right);
    }
}

void Draw_Circuit_5(MotorState& m) {
    PictureBuilder b(m, 5);
    // Each phase: slot 0, a resistor, and slot 1's pole bridging it on the right.
    const std::array<float, 3> xs{700, 1300, 1900};
    constexpr float kBypass = 280;
    constexpr float kMainTop = 650, kUpperTee = 1150, kResTop = 1300, kLowerTee = 1750;
    b.threePhaseSupply(xs);
    std::array<float, 3> bypass{};
    for (std::size_t i = 0; i < 3; ++i) {
        const float x = xs[i];
        bypass[i] = x + kBypass;
        b.wire(1, x, pic::kFeedTop, x, kMainTop);
        b.path(1, {{x, kMainTop + pic::kContactGap}, {x, kUpperTee}, {x, kResTop}});
        b.resistor(static_cast<int>(i), x, kResTop);
        b.wire(1, x, kResTop + pic::kResistorHeight, x, kLowerTee);
        b.dot(x, kUpperTee);
        b.dot(x, kLowerTee);
        b.path(2, {{x, kUpperTee}, {bypass[i], kUpperTee}, {bypass[i], kResTop}});
        b.path(2,
               {{bypass[i], kResTop + pic::kContactGap}, {bypass[i], kLowerTee}, {x, kLowerTee}});
    }
    b.poles(1, 0, xs, kMainTop, true);
    b.poles(2, 1, bypass, kResTop, false);
    b.name(0, xs[2] + 100, kMainTop + 60, 700, TextAlign::Left);
    b.name(1, bypass[2] + 100, kResTop + 60, 700, TextAlign::Left);
    Motor_Leads(b, xs, kLowerTee, 2050, 2750);
    b.threePhaseMotor(xs[1], 2750);
}

void Draw_Circuit_6(MotorState& m) {
    PictureBuilder b(m, 6);
    // Each phase splits: slot 0 and a resistor on the left, slot 1 alone on
    // the right, joined again above the motor lead.
    const std::array<float, 3> xs{850, 1450, 2050};
    constexpr float kBypass = 280;
    constexpr float kUpperTee = 750, kMainTop = 850, kResTop = 1350, kLowerTee = 1850;
    b.threePhaseSupply(xs);
    std::array<float, 3> bypass{};
    for (std::size_t i = 0; i < 3; ++i) {
        const float x = xs[i];
        bypass[i] = x + kBypass;
        b.wire(1, x, pic::kFeedTop, x, kUpperTee);
        b.dot(x, kUpperTee);
        b.wire(3, x, kUpperTee, x, kMainTop);
        b.wire(3, x, kMainTop + pic::kContactGap, x, kResTop);
        b.resistor(30 + static_cast<int>(i), x, kResTop);
        b.wire(3, x, kResTop + pic::kResistorHeight, x, kLowerTee);
        b.dot(x, kLowerTee);
        b.path(2, {{x, kUpperTee}, {bypass[i], kUpperTee}, {bypass[i], kResTop}});
        b.path(2,
               {{bypass[i], kResTop + pic::kContactGap}, {bypass[i], kLowerTee}, {x, kLowerTee}});
    }
    b.poles(3, 0, xs, kMainTop, false);
    b.poles(2, 1, bypass, kResTop, false);
    b.name(0, xs[0] - 170 - 660, kMainTop + 60, 660, TextAlign::Right);
    b.name(1, bypass[2] + 100, kResTop + 60, 700, TextAlign::Left);
    Motor_Leads(b, xs, kLowerTee, 2100, 2800);
    b.threePhaseMotor(xs[1], 2800);
}

void Draw_Circuit_7(MotorState& m) {
    PictureBuilder b(m, 7);
    // Each phase: slot 0, an upper and a lower resistor; slot 1's pole
    // bridges the upper one, slot 2's pole both.
    const std::array<float, 3> xs{500, 1230, 1960};
    constexpr float kFirstBypass = 270, kSecondBypass = 540;
    constexpr float kMainTop = 600, kSecondTap = 1000, kFirstTap = 1150;
    constexpr float kUpperRes = 1250, kMiddleTee = 1700, kLowerRes = 1850, kLowerTee = 2300;
    constexpr float kFirstTop = 1300, kSecondTop = 1800;
    b.threePhaseSupply(xs);
    std::array<float, 3> first{}, second{};
    for (std::size_t i = 0; i < 3; ++i) {
        const float x = xs[i];
        const int n = static_cast<int>(i);
        first[i] = x + kFirstBypass;
        second[i] = x + kSecondBypass;
        b.wire(1, x, pic::kFeedTop, x, kMainTop);
        b.path(1,
               {{x, kMainTop + pic::kContactGap}, {x, kSecondTap}, {x, kFirstTap}, {x, kUpperRes}});
        b.resistor(3 + n, x, kUpperRes);
        b.wire(3, x, kUpperRes + pic::kResistorHeight, x, kLowerRes, n); // Line3(0..2)
        b.resistor(6 + n, x, kLowerRes);
        b.wire(1, x, kLowerRes + pic::kResistorHeight, x, kLowerTee);
        b.dot(x, kSecondTap);
        b.dot(x, kFirstTap);
        b.dot(x, kMiddleTee);
        b.dot(x, kLowerTee);
        b.path(2, {{x, kFirstTap}, {first[i], kFirstTap}, {first[i], kFirstTop}});
        b.path(2,
               {{first[i], kFirstTop + pic::kContactGap}, {first[i], kMiddleTee}, {x, kMiddleTee}});
        b.path(3, {{x, kSecondTap}, {second[i], kSecondTap}, {second[i], kSecondTop}});
        b.path(
            3,
            {{second[i], kSecondTop + pic::kContactGap}, {second[i], kLowerTee}, {x, kLowerTee}});
    }
    b.poles(1, 0, xs, kMainTop, true);
    b.poles(2, 1, first, kFirstTop, false);
    b.poles(3, 2, second, kSecondTop, false);
    b.name(0, xs[2] + 100, kMainTop + 60, 700, TextAlign::Left);
    b.name(1, second[2] + 110, kFirstTop + 60, 700, TextAlign::Left);
    b.name(2, second[2] + 110, kSecondTop + 60, 700, TextAlign::Left);
    Motor_Leads(b, xs, kLowerTee, 2450, 3000);
    b.threePhaseMotor(xs[1], 3000);
}

} // namespace veltro
