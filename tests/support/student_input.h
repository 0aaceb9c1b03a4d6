#pragma once
// The mouse and the keyboard of a student at a window's core, without a
// screen: moves, presses and releases at grid coordinates go to the object
// under the pointer (the colour panel, the topmost component image, a name
// or value label, else the surface) with the view's capture rule; a press
// on the surface takes the keyboard focus from an open property editor;
// ticks run Line_Nd while Timer1 is on.

#include <array>
#include <string>

#include "app/surface_router.h"
#include "app/workbench.h"
#include "model/mouse_codes.h"

namespace veltro::test {

class StudentInput {
  public:
    explicit StudentInput(Workbench& w) : w_(w), router_(w) {}

    void move(float x, float y, int buttons = 0, int shift = 0);
    void press(float x, float y, int button = kMouseLeft, int shift = 0);
    void release(float x, float y, int button = kMouseLeft, int shift = 0);
    void click(float x, float y, int button = kMouseLeft, int shift = 0);
    // One Timer1 tick; false when the timer is off.
    bool tick();

    void toolbar(int position);
    // Places a component of `type` with its image's top-left at (left, top):
    // the tool bar button, a move there and a click. Returns its index.
    int place(int type, int left, int top);
    // Clicks the name label of component i.
    void clickName(int i);
    void clickValue(int i);
    // Types into the focused text box, one character at a time, as a
    // keyboard would (a full box takes no more).
    void type(const std::string& utf8);
    void enter();
    // Names component i by typing into the name box and pressing Enter.
    void name(int i, const std::string& text);
    // Links contact i to the coil list item `item` by picking it and moving
    // the focus to the surface.
    void link(int i, int item);
    // Sets a time relay's time by typing over its value.
    void setTime(int i, const std::string& text);

    // Gives lamp i the colour of row `row` of the colour panel: a right
    // click on the lamp opens the panel, a click on the row chooses.
    void chooseLampColour(int i, int row);
    // Shows the motor panel with the tool bar button, picks motor circuit
    // `circuit` and the coil of each slot (by name; empty: none), presses OK
    // and drags the panel by its title bar to put its top-left at (left, top).
    void chooseMotor(int circuit, const std::array<std::string, 3>& slots, float left, float top);

    // Drags the rail handle (the right rail's lower end) to (x, y) in small
    // steps, as a hand does.
    void dragRailFoot(float x, float y);

    // The pointer comes to rest at (x, y) with `buttons` held: hover ticks
    // let go of what it left and find what it is on.
    void rest(float x, float y, int buttons = 0);
    // A press where the pointer rests, a drag to (x2, y2) and a release
    // after the pointer rested there: one stroke of wire drawing.
    void stroke(float x1, float y1, float x2, float y2);

  private:
    enum class Target { None, Surface, Image, NameLabel, ValueLabel, ColorPanel };
    struct Hit {
        Target target = Target::None;
        int index = 0;
    };
    Hit hitTest(float x, float y) const;
    Workbench& w_;
    SurfaceRouter router_;
    Hit captured_;
};

} // namespace veltro::test
