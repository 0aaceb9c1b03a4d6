#pragma once
// An exercise (.vex): what a correct circuit does, as operator steps and the
// states to expect after them, written by hand or recorded from a model
// solution, and graded on a student's drawing.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/step_script.h"

namespace veltro {

// One state an expect, within or never line asks for.
struct ExerciseState {
    enum What { On, Off, Counting, Turning, Still };
    std::string name; // a component's name; "motor" for Turning and Still
    What what = On;
};

struct ExerciseLine {
    enum Kind {
        Steps,  // operator steps of the checker's step language
        Expect, // every state holds after the steps so far
        Within, // the state is reached in a window of run time from here
        Never   // the named components are never all on after a cycle
    };
    Kind kind = Steps;
    int number = 0;   // the line's number in the file
    std::string text; // as written, without "hidden" and the blanks around it
    bool hidden = false;
    std::vector<Step> steps;
    std::vector<ExerciseState> states; // Within: one; Never: the names, each On
    long from_ticks = 0, to_ticks = 0; // Within: the window, in clock ticks
};

struct Exercise {
    std::array<std::string, 2> title, task; // English, Turkish ("" when not given)
    std::vector<ExerciseLine> lines;

    // The lines that are graded: expect, within and never.
    int checks() const;
    // The title or task in language `lang`, falling back to English.
    const std::string& title_in(int lang) const;
    const std::string& task_in(int lang) const;
};

inline constexpr const char* kExerciseSuffix = ".vex";

// Reads an exercise; on failure `out` is unchanged and the reason names the
// line: line 7: "expect K1 of": a state is on, off, counting, ...
std::optional<std::string> Parse_Exercise(std::string_view text, Exercise& out);

} // namespace veltro
