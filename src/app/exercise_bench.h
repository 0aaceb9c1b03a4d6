#pragma once
// A workbench of its own for grading, with a desktop that records its
// message boxes instead of showing them.

#include <memory>
#include <string>
#include <vector>

#include "app/check_report.h"
#include "app/exercise_grade.h"
#include "app/workbench.h"

namespace veltro {

class GradeBench {
  public:
    GradeBench() { w.Form_Load(); }
    ExerciseGrade grade(const Exercise& ex, int lang) {
        return Grade_Exercise(w, ex, lang, [this] { return take_boxes(); });
    }
    // The message boxes shown since the last call.
    std::vector<StepBox> take_boxes() {
        std::vector<StepBox> boxes;
        for (std::size_t i = 0; i < desk.messages.size(); ++i)
            boxes.push_back(
                {desk.messages[i], desk.titles[i], desk.explanations[i], desk.parts[i]});
        desk.clear();
        return boxes;
    }

    RecordingDesktop desk;
    Workbench w{desk};
};

} // namespace veltro
