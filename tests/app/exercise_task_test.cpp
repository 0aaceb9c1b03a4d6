// Draw It Yourself: a lesson's task opens as an empty drawing with its
// exercise, after the usual question about unsaved changes.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/document_commands.h"
#include "app/exercise_session.h"
#include "app/lessons.h"
#include "app/workbench.h"
#include "support/fake_desktop.h"

namespace veltro {
namespace {

namespace fs = std::filesystem;

// A workbench whose desktop finds the examples folder beside the program. The fake knows only the
// files listed for it, so folder and list are filled before Form_Load.
struct Beside {
    test::FakeDesktop desk;
    Workbench w{desk};
    Beside() {
        desk.folder = fs::path(VELTRO_EXAMPLES).parent_path().string();
        for (const auto& entry : fs::directory_iterator(VELTRO_EXAMPLES))
            desk.existing_files.push_back(entry.path().string());
        w.Form_Load();
    }
};

TEST(ExerciseTask, EveryGradedLessonOpensAsAnEmptyDrawingWithItsTask) {
    const auto lessons = Lessons();
    const std::vector<int> tasks = Task_Lessons();
    EXPECT_EQ(tasks.size(), 10u); // the error lessons are not tasks
    // The values are positions in the list from Lessons(), not a numbering of the tasks.
    for (int index : tasks) {
        SCOPED_TRACE(lessons[static_cast<std::size_t>(index)].file);
        Beside b;
        // A full drawing is loaded first, so the count of 0 below shows that opening the task
        // replaced it.
        ASSERT_FALSE(Load_Circuit_File(b.w, std::string(VELTRO_EXAMPLES) + "/seal-in.trv"));
        OpenExercise task;
        ASSERT_TRUE(Open_Lesson_Task(b.w, index, task)) << b.desk.messages.size();
        EXPECT_EQ(b.w.c.k_top(), 0) << "the drawing is not empty";
        EXPECT_EQ(task.ex.title[0], lessons[static_cast<std::size_t>(index)].title[0]);
        EXPECT_EQ(task.ex.title[1], lessons[static_cast<std::size_t>(index)].title[1]);
        EXPECT_FALSE(task.ex.task_in(1).empty());
    }
}

TEST(ExerciseTask, AMissingExerciseChangesNothing) {
    test::FakeDesktop desk; // no examples anywhere
    Workbench w{desk};
    w.Form_Load();
    ASSERT_FALSE(Load_Circuit_File(w, std::string(VELTRO_EXAMPLES) + "/seal-in.trv"));
    const int before = w.c.k_top();
    OpenExercise task;
    // A marker: a failed opening must leave the caller's exercise untouched, as it must the
    // drawing.
    task.path = "kept";
    EXPECT_FALSE(Open_Lesson_Task(w, 0, task));
    EXPECT_EQ(w.c.k_top(), before);
    EXPECT_EQ(task.path, "kept");
    ASSERT_EQ(desk.messages.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests how the
    // message begins and leaves its ending open.
    EXPECT_EQ(desk.messages[0].text.rfind("The lesson \"seal-in.vex\" was not found", 0), 0u)
        << desk.messages[0].text;
}

} // namespace
} // namespace veltro
