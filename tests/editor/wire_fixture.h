#pragma once
// Drawing wires with the editor driver as a student does: the pointer rests
// (a move, a hover tick, a move) before each press and release, and the
// strict table check runs after every gesture.

#include <gtest/gtest.h>

#include <string>

#include "editor_driver.h"
#include "support/circuit_builder.h"
#include "support/seal_in.h"
#include "support/table_check.h"

namespace veltro::test {

class Hand {
  public:
    // Points just beside a component's terminals, where the marker shows.
    static Pt leftOf(float left, float top) { return {left - 0.15f, top + 1}; }
    static Pt rightOf(float left, float top) { return {left + 2.15f, top + 1}; }
    Pt leftOf(int k) const { return leftOf(img(k).Left, img(k).Top); }
    Pt rightOf(int k) const { return rightOf(img(k).Left, img(k).Top); }
    // The partner's terminals, one unit below those of the shown image.
    Pt partnerLeftOf(int k) const { return {img(k).Left - 0.15f, img(k).Top + 2}; }
    Pt partnerRightOf(int k) const { return {img(k).Left + 2.15f, img(k).Top + 2}; }

    const ImageCtl& img(int k) const { return d.w.c.k[k]; }

    // The pointer comes to rest at (x, y) with `buttons` held.
    void rest(Pt p, int buttons = 0) { d.rest(p.x, p.y, buttons); }
    // A press where the pointer rests, a drag to `to` and a release there.
    void stroke(Pt from, Pt to) {
        d.stroke(from.x, from.y, to.x, to.y);
        check();
    }
    // Draws from `from` through the release points `via` to `to`.
    void draw(Pt from, std::initializer_list<Pt> via, Pt to) {
        Pt at = from;
        for (Pt p : via) {
            stroke(at, p);
            at = p;
        }
        stroke(at, to);
    }
    void check() { EXPECT_EQ(Faults_Text(d.w, CheckOptions{d.w.ed.drawing != 0}), ""); }
    // The file text: what a save would write and what undo compares.
    std::string text();

    bool drawing() const { return d.w.ed.drawing != 0; }
    const LineCtl& seg(int i) const { return d.w.c.l[i]; }
    const Eleman& rec(int i) const { return d.w.c.line_rec(i); }
    int segments() const;

    EditorDriver d;
};

class Wiring : public testing::Test, public Hand {};

} // namespace veltro::test
