/*
 * Reads an exercise from disk, grades the open drawing against it and opens a lesson's exercise
 * over a new, empty drawing. Grading writes the drawing to bytes, loads them into a separate bench
 * and turns that bench's grades into rows, a score and a verdict, so the user's own circuit is not
 * the one being run. The functions that can fail fill a local object first and move it into the
 * caller's `out` at the end, which leaves `out` as it was after a failure.
 */
#include "app/exercise_session.h"

#include <memory>

#include "app/app_texts.h"
#include "app/document_commands.h"
#include "app/exercise_bench.h"
#include "app/exercise_texts.h"
#include "app/lessons.h"
#include "app/shipped_files.h"
#include "model/circuit_file_io.h"
#include "model/circuit_file_writer.h"
#include "model/program_info.h"

namespace veltro {

namespace {

using E = ExerciseText;

// Swaps the lesson's extension for the exercise suffix, so "star.trv" becomes "star" plus
// kExerciseSuffix. A name without ".trv" keeps its full length and just gains the suffix.
std::string Exercise_Name(const std::string& lesson_file) {
    std::string name = lesson_file;
    if (name.ends_with(".trv")) name.resize(name.size() - 4);
    return name + kExerciseSuffix;
}

} // namespace

std::optional<std::string> Read_Exercise_File(const std::string& path, int lang,
                                              OpenExercise& out) {
    std::string reason;
    auto text = Read_Whole_File(path, reason);
    Exercise ex;
    if (text) {
        if (auto error = Parse_Exercise(*text, ex)) reason = *error;
    }
    // `reason` carries both a read error and a parse error. A failed read is tested by itself as
    // well, so it counts as a failure even if no reason came back.
    if (!text || !reason.empty()) return Exercise_Text(E::CannotRead, lang, {path, reason});
    out.ex = std::move(ex);
    out.path = path;
    return std::nullopt;
}

std::optional<std::string> Check_Drawing(Workbench& w, const Exercise& ex, CheckOutcome& out) {
    const int lang = w.cur_lang;
    std::string bytes;
    auto reason = Write_Circuit_File(w, bytes);
    auto bench = std::make_unique<GradeBench>();
    // The load is skipped when writing failed, so `reason` keeps the first error and one test
    // below covers both steps.
    if (!reason) reason = Load_Circuit_Bytes(bench->w, bytes, w.doc.file_path);
    if (reason) return Exercise_Text(E::CannotCopy, lang, {*reason});
    const ExerciseGrade g = bench->grade(ex, lang);
    CheckOutcome o;
    int hidden = 0;
    for (const CheckResult& r : g.checks) {
        // A hidden line gets no row, but it is counted so that the score text can say how many
        // such lines were graded.
        if (r.line->hidden) {
            ++hidden;
            continue;
        }
        o.rows.push_back({r.passed, r.line->number, r.line->text});
    }
    o.percent = g.score();
    o.all_pass = g.passed == g.total;
    o.score = Exercise_Text(
        E::Score, lang,
        {std::to_string(o.percent), std::to_string(g.passed), std::to_string(g.total)});
    if (hidden) o.score += " " + Exercise_Text(E::HiddenLines, lang, {std::to_string(hidden)});
    const CheckResult* first = g.first_failure();
    o.verdict = first ? Exercise_Text(E::FirstFailure, lang,
                                      {std::to_string(first->line->number), first->failure})
                      : Exercise_Text(E::AllPass, lang);
    out = std::move(o);
    return std::nullopt;
}

// Gives zero-based positions in Lessons(), the same numbering that Open_Lesson_Task takes as
// `index`.
std::vector<int> Task_Lessons() {
    std::vector<int> tasks;
    const auto lessons = Lessons();
    for (std::size_t i = 0; i < lessons.size(); ++i)
        if (Lesson_Kind(lessons[i]) == LessonKind::Working) tasks.push_back(static_cast<int>(i));
    return tasks;
}

bool Open_Lesson_Task(Workbench& w, int index, OpenExercise& out) {
    const auto lessons = Lessons();
    if (index < 0 || index >= static_cast<int>(lessons.size())) return false;
    // A run in progress or a disabled File menu refuses the request without a message.
    if (w.running != 0 || !w.ui.menus.mnuFile.Enabled) return false;
    const std::string name = Exercise_Name(lessons[static_cast<std::size_t>(index)].file);
    auto path = Find_Shipped_File(w.desktop, kLessonFolder, name);
    if (!path) {
        auto places = Shipped_Folders(w.desktop, kLessonFolder);
        w.desktop.message(
            App_Text(AppText::LessonNotFound, w.cur_lang, name, places[0] + ", " + places[1]),
            kAppTitle);
        return false;
    }
    OpenExercise task;
    if (auto error = Read_Exercise_File(*path, w.cur_lang, task)) {
        w.desktop.message(*error, kAppTitle);
        return false;
    }
    // The user is asked last, after the exercise has been found and parsed, because the next call
    // replaces the drawing. A missing or unreadable exercise therefore leaves the drawing alone.
    if (!Prompt_Allows(w)) return false;
    Button_New_Continue(w);
    out = std::move(task);
    return true;
}

} // namespace veltro
