/*
 * Finds what a lost supply phase does to the circuit on show and blackens the conductors it leaves
 * dead. No connection list exists: the drawing itself is the netlist, so lines and solid shapes
 * are joined wherever their coordinates meet. Phase_Loss_Of picks the case from the supply letters
 * drawn for motor_type, and Dim_Lost_Phase then takes either the whole circuit or what a flood
 * fill reaches from the lost letter's terminal. Blade positions and run colours must already be
 * set, because the fill follows the blades as they stand and only ever paints black.
 */
#include "motor/phase_loss.h"

#include <cmath>
#include <string>
#include <vector>

#include "motor/motor_picture_builder.h"

namespace veltro {

namespace {

// Must stay well below the 45 twips by which an open blade stands off, or open contacts would
// conduct.
constexpr float kNear = 1; // twips: the pictures place joined ends exactly

// The height test keeps out other texts with the same caption. Null means the circuit on show has
// no such supply.
const MotorLabel* Supply_Letter(const MotorState& m, const std::string& letter) {
    for (int i = 0; i <= m.Label4.highest(); ++i)
        if (const MotorLabel* l = m.Label4.find(i);
            l && l->Tag == m.motor_type && l->Caption == letter && l->Top == pic::kSupplyTop)
            return l;
    return nullptr;
}

const char* Phase_Letter(int phase) {
    static constexpr const char* kLetters[] = {"R", "S", "T"};
    return phase >= 1 && phase <= 3 ? kLetters[phase - 1] : "";
}

// Projects the point onto the line and clamps to its ends: for a line from (0, 0) to (0, 300), the
// point (0, 450) gives t = 1.5, clamped to 1, so it is 150 away and off the line. A zero-length
// line counts as its first point.
bool On_Segment(float px, float py, const MotorLine& l) {
    const float dx = l.X2 - l.X1, dy = l.Y2 - l.Y1;
    const float len2 = dx * dx + dy * dy;
    float t = len2 > 0 ? ((px - l.X1) * dx + (py - l.Y1) * dy) / len2 : 0;
    t = std::fmax(0.0f, std::fmin(1.0f, t));
    return std::hypot(px - (l.X1 + t * dx), py - (l.Y1 + t * dy)) <= kNear;
}

// One line must end on the other; a mere crossing is no joint. In circuit 3 the S tap at y 700
// crosses the T column at x 1500 and must stay separate from it.
bool Touches(const MotorLine& a, const MotorLine& b) {
    return On_Segment(a.X1, a.Y1, b) || On_Segment(a.X2, a.Y2, b) || On_Segment(b.X1, b.Y1, a) ||
           On_Segment(b.X2, b.Y2, a);
}

bool Inside(float x, float y, const MotorShape& s) {
    return x >= s.Left - kNear && x <= s.Left + s.Width + kNear && y >= s.Top - kNear &&
           y <= s.Top + s.Height + kNear;
}

bool Ends_In(const MotorLine& l, const MotorShape& s) {
    return Inside(l.X1, l.Y1, s) || Inside(l.X2, l.Y2, s);
}

// A solid shape with an inside joins every conductor ending on it: a supply
// or motor terminal, a junction, a resistor. Dashed links and dotted frames
// are no conductors.
bool Joins(const MotorShape& s) {
    return s.Visible && s.BorderStyle == LineStyle::Solid && s.Width > 0 && s.Height > 0;
}

class Picture {
  public:
    explicit Picture(MotorState& m) {
        for (int g = 1; g <= 3; ++g) {
            ControlArray<MotorLine>& lines = m.group(g);
            for (int i = 0; i <= lines.highest(); ++i)
                if (MotorLine* l = lines.find(i); l && l->Visible && l->Tag == m.motor_type)
                    lines_.push_back(l);
        }
        // Motor circles are kept in Shape2, so a trace stops at the rim and does not run through
        // the motor into the other phases.
        for (int i = 0; i <= m.direnc.highest(); ++i)
            if (MotorShape* s = m.direnc.find(i); s && s->Tag == m.motor_type && Joins(*s))
                shapes_.push_back(s);
    }

    // The conductors and shapes joined to the point (x, y).
    void trace_from(float x, float y) {
        std::vector<bool> line_seen(lines_.size()), shape_seen(shapes_.size());
        std::vector<std::size_t> todo;
        // Marking a line when it is queued lets it in once, so loops such as a closed bypass
        // around a resistor still end.
        auto reach_line = [&](std::size_t i) {
            if (line_seen[i]) return;
            line_seen[i] = true;
            todo.push_back(i);
        };
        // The start must lie in a joining shape; otherwise nothing is traced.
        for (std::size_t s = 0; s < shapes_.size(); ++s)
            if (Inside(x, y, *shapes_[s])) {
                shape_seen[s] = true;
                for (std::size_t i = 0; i < lines_.size(); ++i)
                    if (Ends_In(*lines_[i], *shapes_[s])) reach_line(i);
            }
        while (!todo.empty()) {
            const MotorLine& at = *lines_[todo.back()];
            todo.pop_back();
            for (std::size_t i = 0; i < lines_.size(); ++i)
                if (!line_seen[i] && Touches(at, *lines_[i])) reach_line(i);
            for (std::size_t s = 0; s < shapes_.size(); ++s) {
                if (shape_seen[s] || !Ends_In(at, *shapes_[s])) continue;
                shape_seen[s] = true;
                for (std::size_t i = 0; i < lines_.size(); ++i)
                    if (Ends_In(*lines_[i], *shapes_[s])) reach_line(i);
            }
        }
        for (std::size_t i = 0; i < lines_.size(); ++i)
            if (line_seen[i]) traced_lines.push_back(lines_[i]);
        for (std::size_t s = 0; s < shapes_.size(); ++s)
            if (shape_seen[s]) traced_shapes.push_back(shapes_[s]);
    }
    void all() {
        traced_lines = lines_;
        traced_shapes = shapes_;
    }

    std::vector<MotorLine*> traced_lines;
    std::vector<MotorShape*> traced_shapes;

  private:
    std::vector<MotorLine*> lines_;
    std::vector<MotorShape*> shapes_;
};

} // namespace

// With phase 2 lost, circuit 2 hums, while circuit 1 has no S and is unaffected; with phase 1
// lost, circuit 1 has an N and so loses its whole supply.
PhaseLoss Phase_Loss_Of(const MotorState& m) {
    if (m.lost_phase < 1 || m.lost_phase > 3) return PhaseLoss::None;
    if (!Supply_Letter(m, Phase_Letter(m.lost_phase))) return PhaseLoss::None;
    return Supply_Letter(m, "N") ? PhaseLoss::NoSupply : PhaseLoss::Hums;
}

void Dim_Lost_Phase(MotorState& m) {
    const PhaseLoss loss = Phase_Loss_Of(m);
    if (loss == PhaseLoss::None) return;
    Picture p(m);
    if (loss == PhaseLoss::NoSupply) {
        p.all();
    } else {
        // Not null here, since Phase_Loss_Of has just found the same letter. Its middle gives the
        // terminal's x.
        const MotorLabel* letter = Supply_Letter(m, Phase_Letter(m.lost_phase));
        p.trace_from(letter->Left + letter->Width / 2, pic::kTerminalY);
    }
    for (MotorLine* l : p.traced_lines)
        l->BorderColor = colors::kBlack;
    // Resistors are the only shapes a run colours.
    for (MotorShape* s : p.traced_shapes)
        if (s->BorderColor == colors::kRed) s->BorderColor = colors::kBlack;
}

const char* Hum_Text(int lang) {
    return lang == 1 ? "Motor uğulduyor, dönmüyor" : "The motor hums and does not turn";
}

} // namespace veltro
