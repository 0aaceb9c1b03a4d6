/*
 * Packs what a run changes on the chosen circuit's picture into a flat byte string, and writes
 * such a string back. Reading and showing walk the three conductor groups and then the resistors
 * in the same index order with the same Tag test. The string holds no indices, so any change to
 * one walk must be made in the other. The rotor's place and the hum flag travel beside the string.
 */
#include "motor/motor_look.h"

#include <cstring>

namespace veltro {

namespace {

// The packed still look: the circuit number, then for every conductor of its
// three groups its colour and free end, then for every frame, dot and
// resistor its colour and place.
class Packer {
  public:
    explicit Packer(std::string& out) : out_(out) { out_.clear(); }
    void byte(int v) { out_.push_back(static_cast<char>(v & 0xff)); }
    void colour(Rgb c) {
        byte(c.r);
        byte(c.g);
        byte(c.b);
    }
    // Copies the float's own bytes, so the value comes back bit for bit.
    void real(float v) {
        char bytes[sizeof v];
        std::memcpy(bytes, &v, sizeof v);
        out_.append(bytes, sizeof v);
    }

  private:
    std::string& out_;
};

class Unpacker {
  public:
    explicit Unpacker(const std::string& in) : in_(in) {}
    // The readers below check no bounds, so a caller asks here before taking a record.
    bool left(std::size_t n) const { return at_ + n <= in_.size(); }
    // The cast through unsigned char keeps a colour value such as 200 from coming back negative.
    int byte() { return static_cast<unsigned char>(in_[at_++]); }
    Rgb colour() {
        Rgb c;
        c.r = static_cast<std::uint8_t>(byte());
        c.g = static_cast<std::uint8_t>(byte());
        c.b = static_cast<std::uint8_t>(byte());
        return c;
    }
    float real() {
        float v = 0;
        std::memcpy(&v, in_.data() + at_, sizeof v);
        at_ += sizeof v;
        return v;
    }

  private:
    const std::string& in_;
    std::size_t at_ = 0;
};

// Three colour bytes and two coordinates: 11 bytes where a float takes 4.
constexpr std::size_t kLineBytes = 3 + 2 * sizeof(float);
constexpr std::size_t kShapeBytes = 3 + 2 * sizeof(float);

} // namespace

void Read_Motor_Look(const MotorState& m, MotorLook& out) {
    const int t = m.motor_type;
    // A reused `out` must not keep an old rotor place, or equal looks would compare as different.
    out.rotor_left = out.rotor_top = 0;
    out.hums = m.hums;
    if (t < 1 || t >= kMotorCircuits) {
        out.still.clear();
        return;
    }
    Packer p(out.still);
    p.byte(t);
    for (int g = 1; g <= 3; ++g) {
        const ControlArray<MotorLine>& lines = m.group(g);
        for (int i = 0; i <= lines.highest(); ++i)
            if (const MotorLine* l = lines.find(i); l && l->Tag == t) {
                p.colour(l->BorderColor);
                p.real(l->X2);
                p.real(l->Y2);
            }
    }
    for (int i = 0; i <= m.direnc.highest(); ++i)
        if (const MotorShape* s = m.direnc.find(i); s && s->Tag == t) {
            p.colour(s->BorderColor);
            p.real(s->Left);
            p.real(s->Top);
        }
    if (const MotorShape* rotor = m.Shape3.find(t)) {
        out.rotor_left = rotor->Left;
        out.rotor_top = rotor->Top;
    }
}

void Show_Motor_Look(MotorState& m, const MotorLook& look) {
    if (look.still.empty()) return;
    m.hums = look.hums;
    Unpacker u(look.still);
    // The circuit comes from the look itself, not from the one chosen now.
    const int t = u.byte();
    for (int g = 1; g <= 3; ++g) {
        ControlArray<MotorLine>& lines = m.group(g);
        // One check per index is enough, since each index takes at most one record; a string that
        // runs short ends the walk.
        for (int i = 0; i <= lines.highest() && u.left(kLineBytes); ++i)
            if (MotorLine* l = lines.find(i); l && l->Tag == t) {
                l->BorderColor = u.colour();
                l->X2 = u.real();
                l->Y2 = u.real();
            }
    }
    for (int i = 0; i <= m.direnc.highest() && u.left(kShapeBytes); ++i)
        if (MotorShape* s = m.direnc.find(i); s && s->Tag == t) {
            s->BorderColor = u.colour();
            s->Left = u.real();
            s->Top = u.real();
        }
    // The rotor is found by circuit number as its index, not by Tag.
    if (MotorShape* rotor = m.Shape3.find(t)) {
        rotor->Left = look.rotor_left;
        rotor->Top = look.rotor_top;
    }
}

} // namespace veltro
