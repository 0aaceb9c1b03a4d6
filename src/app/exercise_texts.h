#pragma once
// The sentences of an exercise's result, in the two interface languages.

#include <initializer_list>
#include <string>

namespace veltro {

enum class ExerciseText {
    After,       // %1 the step as written; begins a failure
    AtStart,     // begins a failure before any step
    ShouldBeOn,  // %1 a component
    ShouldBeOff, // %1
    ShouldCount, // %1 a time relay
    IsOn,        // %1 a component that is no coil or lamp
    IsOff,       // %1
    NotCounting, // %1
    MotorShouldTurn,
    MotorShouldRest,
    MotorTurning,
    MotorStill,
    WithinMissed, // %1 the state, %2 and %3 the window in seconds
    WithinAt,     // %1 the state, %2 and %3 the window, %4 when it happened
    TurnsOn,      // %1 a component: the state a within line waits for
    TurnsOff,     // %1
    StartsTurning,
    ComesToRest,
    NeverBroken,  // %1 the names, %2 the run time
    NamesJoin,    // between two names of a never line
    NoComponent,  // %1 the name
    CannotStep,   // %1 the step, %2 why (in English, as the checker says it)
    AtRun,        // %1 the message of the compile
    RunEnded,     // %1 the message that ended the run
    ThenRunEnded, // %1 the same, after a never line broken in that cycle
    NotRunning,   // the run had ended before the line
    NoPresses,    // a recorded run in which nothing was operated
    // The window's
    ExerciseMenu,
    OpenExercise,
    CheckCircuit,
    RecordExercise,
    TasksMenu, // in File > Examples: the lessons to draw from an empty drawing
    ResultTitle,
    Score,        // %1 per cent, %2 lines passed, %3 lines graded
    HiddenLines,  // %1 how many of them are hidden
    FirstFailure, // %1 the line's number, %2 why it fails
    AllPass,
    OnACopy,
    TaskHeading,
    CannotRead, // %1 the file, %2 why
    CannotCopy, // %1 why
    Recording,  // the status while Record is on
    CloseButton,
    NoTask, // an exercise without a task text
};
inline constexpr int kExerciseTextCount = 44;

const std::string& Exercise_Text(ExerciseText id, int lang);
std::string Exercise_Text(ExerciseText id, int lang, std::initializer_list<std::string> args);

} // namespace veltro
