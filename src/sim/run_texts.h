#pragma once
// The run's own sentences, in the two interface languages: the event log's
// lines and the answers to "why is it on, why is it off?".

#include <string>
#include <vector>

#include "sim/run_record.h"
#include "sim/why.h"

namespace veltro {

class Circuit;
class RungTable;
struct SimEnv;

enum class RunText {
    Pressed,       // %1 a push-button
    Released,      // %1
    Actuated,      // %1 a limit switch
    LimitReleased, // %1
    PullsIn,       // %1 a coil
    DropsOut,      // %1
    MakeCloses,    // %1 the coil of a normally open contact, %2 the contact's rung
    MakeOpens,     // %1, %2
    BreakOpens,    // %1 the coil of a normally closed contact, %2 the contact's rung
    BreakCloses,   // %1, %2
    SecondsLeft,   // %1 the relay, %2 seconds
    RunOut,        // %1 the relay
    Rearmed,       // %1 the relay, %2 seconds
    LampLights,    // %1
    LampDark,      // %1
    SlotCloses,    // %1 the slot number, %2 the coil's name
    SlotOpens,     // %1, %2
    MotorTurns,
    MotorRests,
    Fault, // %1 the message
    RunStops,
    // Why?
    WhyOn,         // %1 the coil or lamp, %2 the parts of the way that feeds it
    WhyByHand,     // %1
    WhyOff,        // %1
    WhyNoWay,      // %1
    WhyWay,        // %1 the way's number, %2 the reason it is broken
    IsPressed,     // %1
    IsNotPressed,  // %1
    IsActuated,    // %1 a limit switch
    IsNotActuated, // %1
    IsPulledIn,    // %1 the coil of a normally closed contact
    IsDroppedOut,  // %1 the coil of a normally open contact
    IsCounting,    // %1 the relay, %2 seconds
    NoCoil,        // %1 a contact of no coil
    LessonFault,   // %1
    WireBroken,    // %1 a segment
    // A dead short stops the run.
    ShortCircuit, // %1 the parts of the way, comma separated
    // The supply switched for measuring.
    SupplyOff,
    SupplyOn,
    // Why?, told only what the drawing shows while faults are hidden.
    WhyLooksClosed, // %1 the way's number
    WhyOnLooksOpen, // %1 the coil or lamp
};
inline constexpr int kRunTextCount = 41;

const std::string& Run_Text(RunText id, int lang);
std::string Run_Text(RunText id, int lang, const std::string& arg1, const std::string& arg2 = {});

// "0.4 s" for run time in clock ticks.
std::string Run_Time_Text(long tick, int lang);
// "12 s": the whole seconds of run time in clock ticks, the tenths left off.
std::string Run_Seconds_Text(long tick, int lang);
// One event as a log sentence; "" for an event the log does not tell (the
// hidden partner of a jog button, the reset after Stop). A contact's sentence
// names its rung as the drawing numbers it. `before` holds the states just
// before the event.
std::string Event_Sentence(const Circuit& c, const RungTable& rungs, const RunEvent& e,
                           const RunStates& before, int lang);
// The note for a why-answer, one sentence a line.
std::vector<std::string> Why_Sentences(const SimEnv& w, const WhyAnswer& a, int lang);
// The components a why-note outlines: where each way is broken, or the way that feeds.
std::vector<int> Why_Outlined(const WhyAnswer& a);

} // namespace veltro
