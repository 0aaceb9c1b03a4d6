#pragma once
// Why a coil, time relay or lamp is on or off: every way through it, and on
// each the first part that does not conduct in the present states.

#include <vector>

namespace veltro {

struct SimEnv;

struct WhyWay {
    int slot = 0;          // the way's number
    std::vector<int> comp; // its components in way order
    int blocked_at = 0;    // the first that does not conduct; 0 when the way conducts
    int broken_line = 0;   // a segment of it that a hidden fault broke; 0 when none
};

// What an answer may tell: the truth, or while the circuit hides faults
// from a student, only what the drawing shows (the contacts as their coils
// and buttons set them), so that it never points at a hidden fault.
enum class WhyView { Truth, Seen };

struct WhyAnswer {
    int k = 0;
    bool on = false;
    WhyView view = WhyView::Truth;
    bool by_hand = false; // a contactor held in by the operator
    std::vector<WhyWay> ways;
};

WhyAnswer Explain(const SimEnv& w, int k, WhyView view = WhyView::Truth);

} // namespace veltro
