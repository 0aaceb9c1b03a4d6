#pragma once
// Grades an exercise on a circuit: plays its steps from Run, checks every
// expect, within and never line, and explains the first line that fails in
// the interface language.

#include <functional>
#include <string>
#include <vector>

#include "app/exercise_file.h"
#include "app/step_player.h"

namespace veltro {

class Workbench;

struct CheckResult {
    const ExerciseLine* line = nullptr;
    bool passed = true;
    std::string failure; // why it failed, a sentence or two
    long order = 0;      // when the failure was found; the first failure has the lowest
};

struct ExerciseGrade {
    std::vector<CheckResult> checks; // one per graded line, in the file's order
    int passed = 0, total = 0;
    // Per cent of the graded lines that pass, rounded.
    int score() const;
    // The failure found first in the run, or nullptr when every line passes.
    const CheckResult* first_failure() const;
};

// Grades `ex` on the circuit `w` holds, in edit mode; `w` is left in
// whatever mode the exercise ends in. `take_boxes` gives the message boxes
// shown since its last call.
ExerciseGrade Grade_Exercise(Workbench& w, const Exercise& ex, int lang,
                             const std::function<std::vector<StepBox>()>& take_boxes);

} // namespace veltro
