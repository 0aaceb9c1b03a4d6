#pragma once
// File > Exercise in the window: the exercise open for checking, a check of
// the drawing that never changes it, the rows of the result, and a lesson's
// task opened as an empty drawing.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/exercise_grade.h"

namespace veltro {

class Workbench;

struct OpenExercise {
    Exercise ex;
    std::string path; // where it was read
};

// Reads the exercise at `path`; the message for the box when it cannot.
std::optional<std::string> Read_Exercise_File(const std::string& path, int lang, OpenExercise& out);

// One line of the result window.
struct ResultRow {
    bool passed = false;
    int number = 0;   // the line's number in the file
    std::string text; // as written
};

struct CheckOutcome {
    std::vector<ResultRow> rows; // the graded lines the student may see
    std::string score;           // "Score: 80 % (4 of 5 lines pass)" and the hidden ones
    std::string verdict;         // the first failure explained, or that all pass
    bool all_pass = false;
    int percent = 0;
};

// Grades the open drawing on a copy of it, in the interface language; the
// reason when the drawing cannot be copied.
std::optional<std::string> Check_Drawing(Workbench& w, const Exercise& ex, CheckOutcome& out);

// The lessons whose exercise can be drawn from an empty drawing.
std::vector<int> Task_Lessons();
// Asks about unsaved changes, opens an empty drawing and reads lesson
// `index`'s exercise into `out`. False when nothing changed (the message
// already shown).
bool Open_Lesson_Task(Workbench& w, int index, OpenExercise& out);

} // namespace veltro
