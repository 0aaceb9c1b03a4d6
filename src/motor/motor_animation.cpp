/*
 * Advances the motor picture by one simulation cycle. Update_Motor builds an Animator from the
 * shown circuit and the three slot states; run picks that circuit's rule, which colours conductors
 * and resistors and moves the rotor marker. What must last until the next cycle lives in
 * MotorState: the marker's position, motor_step as the run-down count and motor_dir as the last
 * direction. Contact blades and Dim_Lost_Phase follow only when run reports no fault, after the
 * colours are set.
 */
#include "motor/motor_animation.h"

#include <cmath>
#include <optional>
#include <string>

#include "model/program_info.h"
#include "motor/motor_env.h"
#include "motor/phase_loss.h"

namespace veltro {

namespace {

// Tied to the 0.2 radians of a driven cycle: run-down takes motor_step / 200 off that, so the
// advance is 0.195 at count 1, 0.005 at 39 and would be 0 at 40.
constexpr int kAtRest = 40;
constexpr float kBladeClosedX = 1125, kBladeOpenX = 1200;
constexpr const char* kConnectionError = "Motor Connection Error";

// The rotor marker of circuit t and its angle on the motor circle, in the
// program's own rule: 3.14 and 6.28, not pi.
class Rotor {
  public:
    Rotor(MotorState& m, int t) : circle_(m.Shape2[t]), marker_(m.Shape3[t]) {}

    // The angle is read back from where the marker stands. atan covers only the right half, so the
    // left half adds 3.14 and the upper right 6.28: dx 1, dy -1 gives 6.28 - 0.785 = 5.495. Y
    // grows downwards, so a growing angle turns clockwise.
    double angle() const {
        double dx = (marker_.Left + marker_.Width / 2) - (circle_.Left + circle_.Width / 2);
        const double dy = (marker_.Top + marker_.Height / 2) - (circle_.Top + circle_.Height / 2);
        // With both differences 0 the division would give NaN, which turn would write into the
        // marker and later cycles would read back.
        if (dx == 0) dx = 0.00001;
        const double a = std::atan(dy / dx);
        if (dx < 0) return a + 3.14;
        if (dy < 0) return 6.28 + a;
        return a;
    }
    void turn(double angle) {
        // Puts the marker's centre on the rim: widths 1000 and 100 give an inset of 450, so at
        // angle 0 the left edge lies at 950 and the centre at 1000. Both shapes must be as high as
        // wide.
        const double inset = (circle_.Width - marker_.Width) / 2;
        marker_.Left =
            static_cast<float>(circle_.Left + inset + circle_.Width * std::cos(angle) / 2);
        marker_.Top = static_cast<float>(circle_.Top + inset + circle_.Width * std::sin(angle) / 2);
    }

  private:
    const MotorShape& circle_;
    MotorShape& marker_;
};

class Animator {
  public:
    explicit Animator(const MotorEnv& w)
        : w_(w), m_(w.motor), t_(m_.motor_type), loss_(Phase_Loss_Of(m_)),
          K0(m_.motor_k_state[0] != 0), K1(m_.motor_k_state[1] != 0), K2(m_.motor_k_state[2] != 0) {
        // Without both shapes rotor_ stays empty and turn does nothing. step_ is taken before
        // anything moves; reverse motion and run-down are reckoned from it.
        if (t_ != 4 && m_.Shape2.exists(t_) && m_.Shape3.exists(t_)) {
            rotor_.emplace(m_, t_);
            step_ = rotor_->angle() + 0.2;
        }
    }

    // Returns false when the run was ended by a fault.
    bool run();

  private:
    void groups(bool g1, bool g2, bool g3) {
        colour(1, g1);
        colour(2, g2);
        colour(3, g3);
    }
    void colour(int group, bool red) { Change_motor_line_color(w_, group, red ? -1 : 0); }
    // Goes by index and does not compare Tag, so the caller must pass the range that belongs to
    // its circuit.
    void resistors(int first, int count, bool red) {
        for (int i = first; i < first + count; ++i)
            if (MotorShape* s = m_.direnc.find(i))
                s->BorderColor = red ? colors::kRed : colors::kBlack;
    }
    void middle_conductors(bool red) {
        for (int i = 0; i <= 2; ++i)
            if (MotorLine* l = m_.Line3.find(i))
                l->BorderColor = red ? colors::kRed : colors::kBlack;
    }
    void turn(double angle) {
        if (rotor_) rotor_->turn(angle);
    }
    // A supplied motor turns; with a phase lost it stands and hums, or has
    // no supply at all when it was its only phase.
    void spin(double angle) {
        if (loss_ != PhaseLoss::None) {
            m_.hums = loss_ == PhaseLoss::Hums;
            m_.motor_step = kAtRest;
            return;
        }
        turn(angle);
    }
    // Count 1 makes a release start the full run-down. With a phase lost, spin has already set
    // kAtRest, and that must stand or a motionless motor would run down.
    void driven() {
        spin(step_);
        if (loss_ == PhaseLoss::None) m_.motor_step = 1;
    }
    void run_down() {
        if (m_.motor_step >= kAtRest) return;
        turn(step_ - m_.motor_step / 200.0);
        ++m_.motor_step;
    }
    void blade(float x) {
        if (MotorLine* l = m_.Line2.find(106)) l->X2 = x;
    }
    // Shows the message once, pointing at the coils of the slots that closed
    // together, and leaves run mode before another cycle can run.
    void fault(const char* text, const std::string& title, int slots) {
        FaultParts parts;
        for (int m = 0; m < slots; ++m)
            parts.coils.push_back(m_.motor_k_label[static_cast<std::size_t>(m)]);
        w_.faults.Report_Fault(text, title, parts);
        if (w_.running == -1) w_.exit.Leave_Run();
        groups(false, false, false);
    }

    bool circuit_3();
    bool circuit_4();
    void circuit_7();
    bool circuit_8();
    void circuit_9();

    MotorEnv w_;
    MotorState& m_;
    int t_;
    PhaseLoss loss_;
    bool K0, K1, K2;
    std::optional<Rotor> rotor_;
    double step_ = 0;
};

bool Animator::run() {
    switch (t_) {
    case 1:
        colour(1, K0);
        colour(2, K0 && K1);
        if (K0)
            driven();
        else
            run_down();
        return true;
    case 2:
        colour(1, K0);
        if (K0)
            driven();
        else
            run_down();
        return true;
    case 3:
        return circuit_3();
    case 4:
        return circuit_4();
    case 5:
        colour(1, K0);
        colour(2, K0 && K1);
        resistors(0, 3, K0 && !K1);
        if (K0)
            driven();
        else
            run_down();
        return true;
    case 6:
        groups(K0 || K1, K1, K0 && !K1);
        resistors(30, 3, K0 && !K1);
        if (K0 || K1)
            driven();
        else
            run_down();
        return true;
    case 7:
        circuit_7();
        return true;
    case 8:
        return circuit_8();
    case 9:
        circuit_9();
        return true;
    default:
        return true;
    }
}

bool Animator::circuit_3() {
    if (K0 && K1) {
        fault("Error: Short circuit in motor drive.", kConnectionError, 2);
        return false;
    }
    groups(K0 || K1, K1, K0);
    if (K0) {
        driven();
        m_.motor_dir = 0;
    } else if (K1) {
        // step_ already includes +0.2, so taking off 0.4 gives -0.2, the same speed backwards. The
        // run-down adds motor_step / 200 to this, so the marker slows down.
        spin(step_ - 0.4);
        if (loss_ == PhaseLoss::None) m_.motor_step = 1;
        m_.motor_dir = -1;
    } else if (m_.motor_step < kAtRest) {
        // Runs down the way it last turned.
        turn(m_.motor_dir == -1 ? step_ - 0.4 + m_.motor_step / 200.0
                                : step_ - m_.motor_step / 200.0);
        ++m_.motor_step;
    }
    return true;
}

bool Animator::circuit_4() {
    if (K0 && K1 && K2) {
        fault("Error: Wrongly connected motor circuit.", kConnectionError, 3);
        return false;
    }
    const bool delta = K0 && K1, star = K0 && K2;
    groups(delta || star, delta, star);
    // This picture has no rotor marker: its red feed is what shows the motor
    // turning, so the run state follows the feed and rests with it.
    if (delta || star)
        driven();
    else
        m_.motor_step = kAtRest;
    return true;
}

void Animator::circuit_7() {
    if (!K0) {
        groups(false, false, false);
        middle_conductors(false);
        resistors(3, 6, false);
        run_down();
        return;
    }
    // K2 outranks K1 and leaves resistors 3 to 8 black. Without it K0 alone makes both rows live,
    // and K1 turns only the upper row, 3 to 5, black.
    if (K2) {
        groups(true, false, true);
        middle_conductors(false);
        resistors(3, 6, false);
    } else {
        groups(true, K1, false);
        middle_conductors(true);
        resistors(3, 3, !K1);  // upper
        resistors(6, 3, true); // lower
    }
    driven();
}

bool Animator::circuit_8() {
    if (K0 && K1) {
        fault("Error: Short circuit in Motor Circuit", kAppTitle, 2);
        m_.motor_step = kAtRest;
        return false;
    }
    groups(K0, K1, K0 || K1);
    if (K0)
        driven();
    else if (K1)
        m_.motor_step = kAtRest; // direct current holds the rotor
    else
        run_down();
    return true;
}

void Animator::circuit_9() {
    if (!K0) {
        colour(1, false);
        colour(2, false);
        blade(kBladeClosedX);
        run_down();
        return;
    }
    colour(1, true);
    // The centrifugal switch opens ten cycles after start-up.
    if (m_.motor_step > 10) m_.motor_step = 0;
    // From rest the count restarts at 0; the cycles raising it to 1 through 10 keep group 2 red,
    // and the next one finds 10 and opens the blade. A lost phase makes spin set it back to 40, so
    // the blade stays closed.
    if (m_.motor_step < 10) {
        ++m_.motor_step;
        colour(2, true);
        blade(kBladeClosedX);
    } else {
        colour(2, false);
        blade(kBladeOpenX);
    }
    // Not driven(), which would set motor_step to 1 and keep the start-up count from reaching 10.
    spin(step_);
}

// The poles of the shown circuit, and their links, close with their slots.
void Set_Contact_Blades(MotorState& m) {
    for (const ContactBlade& b : m.blades) {
        MotorLine* l = m.group(b.group).find(b.index);
        // Blades of other circuits are passed over by Tag. Only the second end moves; X1 and Y1
        // stay as the hinge.
        if (!l || l->Tag != m.motor_type) continue;
        const bool closed = m.motor_k_state[static_cast<std::size_t>(b.slot)] != 0;
        l->X2 = closed ? b.closed_x : b.open_x;
        l->Y2 = closed ? b.closed_y : b.open_y;
    }
    for (const PoleLink& k : m.links) {
        MotorShape* s = m.direnc.find(k.shape);
        if (!s || s->Tag != m.motor_type) continue;
        const bool closed = m.motor_k_state[static_cast<std::size_t>(k.slot)] != 0;
        s->Left = closed ? k.closed_left : k.open_left;
        s->Top = closed ? k.closed_top : k.open_top;
    }
}

} // namespace

void Update_Motor(const MotorEnv& w) {
    const int t = w.motor.motor_type;
    if (t < 1 || t > 9) return;
    // Cleared first because spin sets it again only while a slot still feeds the motor.
    w.motor.hums = false;
    if (!Animator(w).run()) return;
    Set_Contact_Blades(w.motor);
    Dim_Lost_Phase(w.motor);
}

bool Motor_Stands_Still(const MotorState& m) {
    for (int slot : m.motor_k_state)
        if (slot != 0) return false;
    // A humming motor also has motor_step at kAtRest, so hums needs its own test.
    return m.motor_step >= kAtRest && !m.hums;
}

void Change_motor_line_color(const MotorEnv& w, int group, int red) {
    if (group < 1 || group > 3) return;
    MotorState& m = w.motor;
    ControlArray<MotorLine>& lines = m.group(group);
    for (int i = 0; i <= lines.highest(); ++i) {
        MotorLine* l = lines.find(i);
        if (l && l->Tag == m.motor_type) l->BorderColor = red == -1 ? colors::kRed : colors::kBlack;
    }
}

} // namespace veltro
