#pragma once
// The run state that a record follows, and one change of it.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "motor/motor_look.h"

namespace veltro {

// The run state that the record follows.
struct RunStates {
    std::vector<std::int8_t> state;     // per component index: its state, 0 when not in use
    std::vector<std::string> countdown; // per component index: a shown relay countdown, else ""
    std::array<int, 3> motor_slot{};    // motor_k_state
    bool turning = false;               // the motor turns (or runs down)
    std::vector<std::int8_t> way;       // per way slot: -1 when it conducted in the last cycle
    MotorLook motor;                    // the motor circuit picture as the panel showed it

    friend bool operator==(const RunStates&, const RunStates&) = default;
};

struct RunEvent {
    enum Kind {
        State,     // component `k` took state `to`
        Countdown, // the countdown of contact `k` shows `text`
        MotorSlot, // motor slot `k` took state `to`; `text` is its coil's name
        Motor,     // the motor started turning (`to` -1) or came to rest (0)
        Fault,     // a fault message `text` ended the run
        Stopped,   // the run was stopped; what follows is its reset
        Way,       // way slot `k` conducts (`to` -1) or not (0); its segments show it
        Supply,    // the supply was switched off (`to` -1) or on again (0)
    };
    Kind kind = State;
    long tick = 0;  // run time in clock ticks of 0.1 s
    long cycle = 0; // cycles run so far, the operator's included
    int k = 0;
    int to = 0;
    std::string text;

    friend bool operator==(const RunEvent&, const RunEvent&) = default;
};

} // namespace veltro
