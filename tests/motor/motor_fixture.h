#pragma once
// A started window for the motor circuit tests, with readers for what the
// shown picture looks like.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "app/workbench.h"
#include "motor/motor_panel.h"
#include "support/bench_fixture.h"
#include "support/circuit_builder.h"

namespace veltro::test {

class MotorTest : public ::testing::Test {
  protected:
    Started st;
    Workbench& w = st.w;
    MotorState& m = st.w.motor;

    void slots(bool k0, bool k1, bool k2) {
        m.motor_k_state = {k0 ? -1 : 0, k1 ? -1 : 0, k2 ? -1 : 0};
    }

    // 'R' when every line of group g of circuit t is red, 'B' when all are
    // black, '-' when the group has none, '?' when mixed. Circuit 7's lines
    // between its resistors, Line3(0..2), are left to middle().
    char group(int t, int g) const {
        bool red = false, black = false;
        const auto& lines = m.group(g);
        for (int i = 0; i <= lines.highest(); ++i) {
            const MotorLine* l = lines.find(i);
            if (!l || l->Tag != t || (t == 7 && g == 3 && i <= 2)) continue;
            (l->BorderColor == colors::kRed ? red : black) = true;
        }
        return red && black ? '?' : red ? 'R' : black ? 'B' : '-';
    }
    std::string groups(int t) const { return {group(t, 1), group(t, 2), group(t, 3)}; }
    char middle() const {
        std::string c;
        for (int i = 0; i <= 2; ++i)
            c += m.Line3[i].BorderColor == colors::kRed ? 'R' : 'B';
        return c == "RRR" ? 'R' : c == "BBB" ? 'B' : '?';
    }
    // Border colours of direnc(first .. first + n - 1) as 'R' / 'B'.
    std::string resistors(int first, int n) const {
        std::string s;
        for (int i = first; i < first + n; ++i)
            s += m.direnc[i].BorderColor == colors::kRed ? 'R' : 'B';
        return s;
    }
    void paint_all(Rgb c) {
        for (int g = 1; g <= 3; ++g)
            for (int i = 0; i <= m.group(g).highest(); ++i)
                if (MotorLine* l = m.group(g).find(i)) l->BorderColor = c;
        for (int i = 0; i <= m.direnc.highest(); ++i)
            if (MotorShape* s = m.direnc.find(i)) s->BorderColor = c;
    }

    // Angle of the rotor marker of circuit t on its circle, screen
    // coordinates (clockwise positive).
    double angle(int t) const {
        const MotorShape& c = m.Shape2[t];
        const MotorShape& k = m.Shape3[t];
        return std::atan2((k.Top + k.Height / 2) - (c.Top + c.Height / 2),
                          (k.Left + k.Width / 2) - (c.Left + c.Width / 2));
    }
    // How far the marker turned during one Update_Motor, in (-pi, pi].
    double turn(int t) {
        const double before = angle(t);
        Update_Motor(w);
        double d = angle(t) - before;
        constexpr double pi = std::numbers::pi;
        while (d > pi)
            d -= 2 * pi;
        while (d <= -pi)
            d += 2 * pi;
        return d;
    }
};

// Start button S1 with the seal-in contact K1 beside it, and coil K1.
struct SealIn {
    int start, coil, seal;
};

inline SealIn Build_Seal_In(Workbench& w) {
    CircuitBuilder b(w);
    SealIn s;
    s.start = b.component(kStartButton, 8, 4, "S1");
    s.coil = b.component(kContactor, 18, 4, "K1");
    s.seal = b.component(kOpenSwitch, 8, 8, "K1");
    b.connect(b.left(s.start), b.leftRail());
    b.connect(b.right(s.start), b.left(s.coil));
    b.connect(b.right(s.coil), b.rightRail());
    b.wire(b.left(s.seal), {{6, 9}}, b.onWire(6, 5));
    b.wire(b.right(s.seal), {{14, 9}}, b.onWire(14, 5));
    return s;
}

} // namespace veltro::test
