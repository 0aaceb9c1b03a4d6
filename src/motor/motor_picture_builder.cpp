/*
 * Turns the coordinates of a schematic into entries of the control arrays in MotorState, each
 * tagged with the circuit it belongs to. Conductors go through wire and most outlines through
 * shape, which pick an index, reset the entry and fill in the common fields. A contact also
 * records its open and closed positions in blades, and tied poles record theirs in links, so both
 * can be moved by slot without recomputing geometry. Load_Motor_Pictures runs the nine circuits
 * one after another into the same arrays.
 */
#include "motor/motor_picture_builder.h"

#include <algorithm>
#include <cmath>

namespace veltro {

namespace {

// Indices the animation addresses by number; nothing else may take them.
bool Reserved(const ControlArray<MotorLine>& a, const MotorState& m, int i) {
    if (&a == &m.Line2) return i == 106; // the centrifugal switch blade
    if (&a == &m.Line3) return i <= 2;   // circuit 7 between its resistors
    return false;
}

// Circuit 5 uses 0 to 2, circuit 7 uses 3 to 8 and circuit 6 uses 30 to 32.
bool Reserved_Shape(int i) {
    return i <= 8 || (i >= 30 && i <= 32);
} // the resistors

// Counts on from the highest index in use, so gaps are not filled. With 29 as the highest shape,
// 30 to 32 are skipped and the result is 33.
template <class T, class Pred> int Next_Index(const ControlArray<T>& a, Pred reserved) {
    int i = a.highest() + 1;
    while (reserved(i))
        ++i;
    return i;
}

} // namespace

int PictureBuilder::wire(int group, float x1, float y1, float x2, float y2, int index) {
    ControlArray<MotorLine>& a = m_.group(group);
    // Only automatic indices avoid the reserved ones; an explicit index is taken as given.
    if (index < 0) index = Next_Index(a, [&](int i) { return Reserved(a, m_, i); });
    MotorLine& l = a.load(index);
    l = MotorLine{};
    l.X1 = x1;
    l.Y1 = y1;
    l.X2 = x2;
    l.Y2 = y2;
    l.Visible = true;
    l.Tag = tag_;
    return index;
}

// Draws one wire fewer than there are corners, so a single corner or none draws nothing.
void PictureBuilder::path(int group, std::initializer_list<std::pair<float, float>> corners) {
    const std::pair<float, float>* prev = nullptr;
    for (const auto& c : corners) {
        if (prev) wire(group, prev->first, prev->second, c.first, c.second);
        prev = &c;
    }
}

// For x 400 and top 650 the pivot is at y 950, the open tip at (290, 695) and the closed tip at
// (350, 650). The returned middles are (345, 822.5) open and (375, 800) closed.
PictureBuilder::BladeMiddle PictureBuilder::contact(int group, int slot, float x, float top) {
    const float pivot = top + pic::kContactGap;
    const float open_x = x - pic::kBladeLean, open_y = top + pic::kBladeStandoff;
    const float closed_x = x - pic::kClosedLean, closed_y = top;
    wire(group, x, top, x - pic::kPost, top);
    // The blade is drawn open; its index goes into the blades record, which ties both tip
    // positions to this line.
    int index = wire(group, x, pivot, open_x, open_y);
    m_.blades.push_back({group, index, slot, open_x, open_y, closed_x, closed_y, top});
    return {(x + open_x) / 2, (pivot + open_y) / 2, (x + closed_x) / 2, (pivot + closed_y) / 2};
}

MotorShape& PictureBuilder::shape(int index) {
    if (index < 0) index = Next_Index(m_.direnc, Reserved_Shape);
    MotorShape& s = m_.direnc.load(index);
    last_shape_ = index;
    s = MotorShape{};
    s.Visible = true;
    s.Tag = tag_;
    s.Filled = false;
    return s;
}

// List xs from left to right: the link keeps the first pole's middle as its position, while dashes
// puts the frame's Left at the smaller x.
void PictureBuilder::poles(int group, int slot, const std::array<float, 3>& xs, float top,
                           bool tied) {
    BladeMiddle first{}, last{};
    for (std::size_t i = 0; i < xs.size(); ++i) {
        const BladeMiddle mid = contact(group, slot, xs[i], top);
        if (i == 0) first = mid;
        last = mid;
    }
    if (!tied) return;
    dashes(first.open_x, first.open_y, last.open_x, last.open_y);
    // last_shape_ is still the frame dashes has just added, so no other shape may be created in
    // between. One pole's middles suffice, as all blades shift by the same amount.
    m_.links.push_back(
        {last_shape_, slot, first.open_x, first.open_y, first.closed_x, first.closed_y});
}

void PictureBuilder::dashes(float x1, float y1, float x2, float y2) {
    MotorShape& s = shape(-1);
    s.Shape = ShapeKind::Rectangle;
    // Taking the minimum and the absolute difference lets the ends come in either order; ends at
    // equal height give a frame of height 0, a plain line.
    s.Left = std::min(x1, x2);
    s.Top = std::min(y1, y2);
    s.Width = std::abs(x2 - x1);
    s.Height = std::abs(y2 - y1);
    s.BorderStyle = LineStyle::Dash;
}

void PictureBuilder::resistor(int index, float x, float top) {
    MotorShape& s = shape(index);
    s.Shape = ShapeKind::Rectangle;
    s.Left = x - pic::kResistorWidth / 2;
    s.Top = top;
    s.Width = pic::kResistorWidth;
    s.Height = pic::kResistorHeight;
}

void PictureBuilder::terminal(float x, float y) {
    MotorShape& s = shape(-1);
    s.Shape = ShapeKind::Circle;
    s.Left = x - pic::kTerminal / 2;
    s.Top = y - pic::kTerminal / 2;
    s.Width = s.Height = pic::kTerminal;
}

void PictureBuilder::dot(float x, float y) {
    MotorShape& s = shape(-1);
    s.Shape = ShapeKind::Circle;
    s.Left = x - pic::kDot / 2;
    s.Top = y - pic::kDot / 2;
    s.Width = s.Height = pic::kDot;
    s.Filled = true;
}

void PictureBuilder::square(float x, float y, bool filled) {
    MotorShape& s = shape(-1);
    s.Shape = ShapeKind::Square;
    s.Left = x - pic::kSquare / 2;
    s.Top = y - pic::kSquare / 2;
    s.Width = s.Height = pic::kSquare;
    s.Filled = filled;
}

void PictureBuilder::frame(float left, float top, float width, float height) {
    MotorShape& s = shape(-1);
    s.Shape = ShapeKind::Rectangle;
    s.Left = left;
    s.Top = top;
    s.Width = width;
    s.Height = height;
    s.BorderStyle = LineStyle::Dot;
}

void PictureBuilder::supply(const std::string& letter, float x) {
    text(letter, x - 150, pic::kSupplyTop, 300, TextAlign::Center);
}

void PictureBuilder::text(const std::string& caption, float left, float top, float width,
                          TextAlign align) {
    MotorLabel& l = m_.Label4.load(m_.Label4.highest() + 1);
    l = MotorLabel{};
    l.Left = left;
    l.Top = top;
    l.Width = width;
    l.Height = pic::kTextHeight;
    l.Caption = caption;
    l.Visible = true;
    l.Tag = tag_;
    l.Alignment = align;
}

// Each slot has its own label array, shared by the circuits. Calling twice for one slot adds a
// second label, as circuits 1 and 9 do for slot 0, whose caption starts as "Empty 1".
void PictureBuilder::name(int slot, float left, float top, float width, TextAlign align) {
    ControlArray<MotorLabel>& a = m_.slot_labels[static_cast<std::size_t>(slot)];
    MotorLabel& l = a.load(a.highest() + 1);
    l = MotorLabel{};
    l.Left = left;
    l.Top = top;
    l.Width = width;
    l.Height = pic::kTextHeight;
    l.Caption = "Empty " + std::to_string(slot + 1);
    l.Visible = true;
    l.Tag = tag_;
    l.Alignment = align;
}

void PictureBuilder::threePhaseMotor(float cx, float cy) {
    motor(cx, cy);
    text("M1", cx - 300, cy - 200, 600, TextAlign::Center);
    text("3 ~", cx - 300, cy + 5, 600, TextAlign::Center);
}

void PictureBuilder::threePhaseSupply(const std::array<float, 3>& xs) {
    static constexpr std::array<const char*, 3> kPhases{"R", "S", "T"};
    for (std::size_t i = 0; i < 3; ++i) {
        supply(kPhases[i], xs[i]);
        terminal(xs[i], pic::kTerminalY);
    }
}

void PictureBuilder::motor(float cx, float cy) {
    // The circuit number is the index here, which allows one motor circle and one marker per
    // circuit.
    MotorShape& c = m_.Shape2.load(tag_);
    c.Shape = ShapeKind::Circle;
    c.Left = cx - pic::kMotorSize / 2;
    c.Top = cy - pic::kMotorSize / 2;
    c.Width = c.Height = pic::kMotorSize;
    c.Filled = false;
    c.Visible = true;
    c.Tag = tag_;
    // The marker starts on the right of the rim, clear of the leads above.
    MotorShape& r = m_.Shape3.load(tag_);
    r.Shape = ShapeKind::Circle;
    r.Width = r.Height = pic::kMarkerSize;
    r.Left = cx + pic::kMotorSize / 2 - pic::kMarkerSize / 2;
    r.Top = cy - pic::kMarkerSize / 2;
    r.Filled = true;
    r.FillColor = colors::kBrightGreen;
    r.Visible = true;
    r.Tag = tag_;
}

void PictureBuilder::picture(int index, MotorPicture kind, float cx, float top, float width,
                             float height) {
    MotorImage& p = m_.Image1.load(index);
    p.Left = cx - width / 2;
    p.Top = top;
    p.Width = width;
    p.Height = height;
    p.Picture = kind;
    p.Tag = tag_;
    p.Visible = true;
}

// Gives the upper crossing, as leads come from above. For dx 300 and cy 2750 it is about 2500.8;
// dx beyond 390 either way would take the root of a negative number.
float PictureBuilder::rimY(float cy, float dx) {
    const float r = pic::kMotorSize / 2;
    return cy - std::sqrt(r * r - dx * dx);
}

// The order decides the automatic indices, since each circuit continues from the highest one left
// by those before it.
void Load_Motor_Pictures(MotorState& m) {
    Draw_Circuit_1(m);
    Draw_Circuit_2(m);
    Draw_Circuit_3(m);
    Draw_Circuit_4(m);
    Draw_Circuit_5(m);
    Draw_Circuit_6(m);
    Draw_Circuit_7(m);
    Draw_Circuit_8(m);
    Draw_Circuit_9(m);
}

} // namespace veltro
