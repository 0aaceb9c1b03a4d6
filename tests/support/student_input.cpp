/*
 * Turns pointer and key gestures into calls on the surface router and the editor's command
 * functions. A press stores the object it hit in captured_, and until the release that object
 * receives the moves, wherever the pointer goes. Larger gestures such as placing, naming or
 * drawing a wire are built from these small ones, so they depend on what the hit test finds at
 * that moment. Typed text goes to the box that has the focus, so a label has to be clicked first.
 */
#include "student_input.h"

#include <algorithm>
#include <cmath>

#include "app/commands.h"
#include "editor/hover.h"
#include "editor/lamp_colour.h"
#include "editor/name_rules.h"
#include "editor/properties.h"
#include "motor/motor_panel.h"

namespace veltro::test {

namespace {

// The left and top edges belong to the box, the right and bottom ones do not: a box at 5 of width
// 2 takes 5 up to just below 7, so two adjoining boxes never both claim a point.
bool inside(float left, float top, float width, float height, float x, float y) {
    return x >= left && x < left + width && y >= top && y < top + height;
}

} // namespace

// The first match wins, so the order of the tests is the stacking order: colour panel, images,
// labels, surface.
StudentInput::Hit StudentInput::hitTest(float x, float y) const {
    const Circuit& c = w_.c;
    const int row = Color_Panel_Hit(w_.ed.Color_panel, x, y);
    // A row below zero that is not kColorPanelOutside is on the panel but on no row; move and
    // press tell the two apart by the sign.
    if (row != kColorPanelOutside) return {Target::ColorPanel, row};
    // Counting down makes the higher index the upper one where images overlap.
    for (int i = c.k.highest(); i >= 1; --i)
        if (const ImageCtl* img = c.k.find(i);
            img && img->Visible && inside(img->Left, img->Top, img->Width, img->Height, x, y))
            return {Target::Image, i};
    if (w_.ed.drawing != 0) return {Target::Surface, 0}; // labels take no press then
    for (int i = c.Label1.highest(); i >= 1; --i)
        if (const LabelCtl* l = c.Label1.find(i);
            l && l->Visible && l->Enabled && inside(l->Left, l->Top, l->Width, l->Height, x, y))
            return {Target::NameLabel, i};
    for (int i = c.label2.highest(); i >= 1; --i)
        if (const LabelCtl* l = c.label2.find(i);
            l && l->Visible && l->Enabled && inside(l->Left, l->Top, l->Width, l->Height, x, y))
            return {Target::ValueLabel, i};
    return {Target::Surface, 0};
}

void StudentInput::move(float x, float y, int buttons, int shift) {
    const Hit h = captured_.target != Target::None ? captured_ : hitTest(x, y);
    switch (h.target) {
    case Target::Image: {
        const ImageCtl& img = w_.c.k[h.index];
        // The image handlers take offsets from the image's corner at 150 to a unit: x = 5.5 over
        // an image at 5 is passed as 75.
        router_.k_MouseMove(h.index, buttons, shift, (x - img.Left) * 150, (y - img.Top) * 150);
        break;
    }
    case Target::ColorPanel:
        if (h.index >= 0)
            router_.Label10_MouseMove(h.index);
        else
            router_.Color_panel_MouseMove();
        break;
    case Target::None:
        break;
    case Target::NameLabel:
    case Target::ValueLabel:
        // As the view has it: a label takes clicks, a drag from it moves nothing.
        router_.plane_MouseMove(0, shift, x, y);
        break;
    default:
        router_.plane_MouseMove(buttons, shift, x, y);
    }
}

void StudentInput::press(float x, float y, int button, int shift) {
    // The drawing takes the keyboard focus when it is clicked.
    Focus_Plane(w_);
    // Hit testing comes after the focus change, so it sees the labels and the panel as that left
    // them.
    captured_ = hitTest(x, y);
    const Hit h = captured_;
    // A press on a label is captured but calls no handler; release turns it into a click.
    if (h.target == Target::Image) {
        const ImageCtl& img = w_.c.k[h.index];
        router_.k_MouseDown(h.index, button, shift, (x - img.Left) * 150, (y - img.Top) * 150);
    } else if (h.target == Target::Surface) {
        router_.plane_MouseDown(button, shift, x, y);
    } else if (h.target == Target::ColorPanel && h.index >= 0) {
        router_.Label10_MouseDown(h.index, button);
    }
}

void StudentInput::release(float x, float y, int button, int shift) {
    const Hit h = captured_.target != Target::None ? captured_ : hitTest(x, y);
    // The capture ends before the second hit test and the handlers. A release without a press acts
    // on what is under the pointer.
    captured_ = Hit{};
    // Taken before any handler runs, because a handler may change what lies under the pointer. A
    // click counts only if this is still the object that was pressed.
    const Hit now = hitTest(x, y);
    const bool same = now.target == h.target && now.index == h.index;
    switch (h.target) {
    case Target::Image: {
        // The image may have gone since the press, so it is looked up with find; the offset is
        // then measured from the origin.
        const ImageCtl* img = w_.c.k.find(h.index);
        const float left = img ? img->Left : 0, top = img ? img->Top : 0;
        router_.k_MouseUp(h.index, button, shift, (x - left) * 150, (y - top) * 150);
        if (button == kMouseLeft && same) router_.k_Click(h.index);
        break;
    }
    case Target::NameLabel:
        if (button == kMouseLeft && same) router_.Label1_Click(h.index);
        break;
    case Target::ValueLabel:
        if (button == kMouseLeft && same) router_.label2_Click(h.index);
        break;
    case Target::Surface:
        router_.plane_MouseUp(button, shift, x, y);
        break;
    default:
        break;
    }
}

void StudentInput::click(float x, float y, int button, int shift) {
    press(x, y, button, shift);
    release(x, y, button, shift);
}

bool StudentInput::tick() {
    if (!w_.ui.Timer1.Enabled) return false;
    Line_Nd(w_);
    return true;
}

void StudentInput::toolbar(int position) {
    Toolbar1_ButtonClick(w_, position);
}

int StudentInput::place(int type, int left, int top) {
    // Types count from 1, so type 1 is the first component button.
    toolbar(kTbFirstComponent + type - 1);
    // Read while the component is still being placed, before the click sets it down.
    const int kk = w_.ed.placed_k;
    // Half a unit in from the corner: for (5, 4) the pointer goes to (5.5, 4.5).
    move(static_cast<float>(left) + 0.5f, static_cast<float>(top) + 0.5f);
    click(static_cast<float>(left) + 0.5f, static_cast<float>(top) + 0.5f);
    return kk;
}

void StudentInput::clickName(int i) {
    const LabelCtl& l = w_.c.Label1[i];
    // This is a real click at the label's middle, so a hidden or disabled label, or one under an
    // image, does not get it.
    click(l.Left + l.Width / 2, l.Top + l.Height / 2);
}

void StudentInput::clickValue(int i) {
    const LabelCtl& l = w_.c.label2[i];
    click(l.Left + l.Width / 2, l.Top + l.Height / 2);
}

void StudentInput::type(const std::string& utf8) {
    // The box is chosen once; with neither focused, nothing is typed.
    EditBoxCtl* box = w_.ed.Text1.HasFocus   ? &w_.ed.Text1
                      : w_.ed.Text2.HasFocus ? &w_.ed.Text2
                                             : nullptr;
    for (int n = 0; box && n < Utf8_Length(utf8); ++n) {
        if (box->MaxLength > 0 && Utf8_Length(box->Text) >= box->MaxLength) return;
        // Character n is what the prefix of n + 1 characters has beyond the prefix of n, so a
        // letter of two bytes arrives whole. The handler gets the full new text each time.
        const std::string typed =
            box->Text + Utf8_Prefix(utf8, n + 1).substr(Utf8_Prefix(utf8, n).size());
        if (box == &w_.ed.Text1)
            Text1_Change(w_, typed);
        else
            Text2_Change(w_, typed);
    }
}

void StudentInput::enter() {
    if (w_.ed.Text1.HasFocus)
        Text1_KeyDown(w_, kKeyReturn, 0);
    else if (w_.ed.Text2.HasFocus)
        Text2_KeyDown(w_, kKeyReturn, 0);
}

void StudentInput::name(int i, const std::string& text) {
    clickName(i);
    Text1_Change(w_, ""); // the student selects the old name and types over it
    type(text);
    enter();
}

void StudentInput::link(int i, int item) {
    clickName(i);
    Combo1_Click(w_, item);
    Focus_Plane(w_);
}

void StudentInput::setTime(int i, const std::string& text) {
    clickValue(i);
    Text2_Change(w_, ""); // the old value selected and typed over
    type(text);
    enter();
}

void StudentInput::chooseLampColour(int i, int row) {
    const ImageCtl& img = w_.c.k[i];
    click(img.Left + 1, img.Top + 1, kMouseRight);
    // If the right click opened no panel, there is no row to choose.
    if (!w_.ed.Color_panel.Visible) return;
    const LabelCtl& r = w_.ed.Color_panel.Label10[static_cast<std::size_t>(row)];
    const float x = r.Left + r.Width / 2, y = r.Top + r.Height / 2;
    move(x, y);
    click(x, y);
}

void StudentInput::chooseMotor(int circuit, const std::array<std::string, 3>& slots, float left,
                               float top) {
    MotorPanel& p = w_.motor.M_option;
    // The button is pressed only while the panel is hidden, as a press on a visible one would put
    // it away.
    if (!p.Visible) toolbar(kTbMotor);
    p.List1.ListIndex = circuit;
    List1_Click(w_);
    for (std::size_t s = 0; s < slots.size(); ++s) {
        ListCtl& list = p.Combo2[s];
        // An empty or unknown name leaves the slot at -1, with nothing chosen.
        list.ListIndex = -1;
        for (std::size_t n = 0; n < list.items.size(); ++n)
            if (!slots[s].empty() && list.items[n] == slots[s])
                list.ListIndex = static_cast<int>(n);
    }
    Command1_Click(w_);
    // The title bar takes twips: 150 to a unit.
    const float dx = left - p.Left, dy = top - p.Top;
    // The bar is gripped at (300, 60) and moved by the remaining distance: 4 units to the right
    // ends at 300 + 600 = 900.
    Image2_MouseDown(w_, kMouseLeft, 0, 300, 60);
    Image2_MouseMove(w_, kMouseLeft, 0, 300 + dx * 150, 60 + dy * 150);
}

void StudentInput::dragRailFoot(float x, float y) {
    const float fx = w_.c.r[1].X1, fy = w_.c.r[1].Y2;
    // Hover ticks run before the press, so that the press finds the handle already under the
    // pointer.
    rest(fx, fy);
    press(fx, fy);
    // The longer axis sets the count, at no more than half a unit a step: 3 across and 1 down
    // makes 6 steps. With no distance there are none, and the loop is skipped.
    const int steps =
        static_cast<int>(std::ceil(std::max(std::abs(x - fx), std::abs(y - fy)) / 0.5f));
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        move(fx + (x - fx) * t, fy + (y - fy) * t, kMouseLeft);
    }
    release(x, y);
}

void StudentInput::rest(float x, float y, int buttons) {
    move(x, y, buttons);
    for (int n = 0; n < 3; ++n)
        tick();
    // The second move acts on what the ticks found. With the timer off the ticks do nothing and
    // only the two moves remain.
    move(x, y, buttons);
}

void StudentInput::stroke(float x1, float y1, float x2, float y2) {
    rest(x1, y1);
    press(x1, y1);
    // The button stays held while the pointer rests, so the end of the wire can find its target
    // before the release.
    rest(x2, y2, kMouseLeft);
    release(x2, y2);
}

} // namespace veltro::test
