/*
 * Grades circuit files against one exercise and writes a CSV row for each. The exercise is read
 * and parsed before anything goes to out, so a bad exercise leaves out empty and puts its message
 * on err. Each path is then loaded into a bench of its own and graded, and a file that fails to
 * load still gets a row.
 */
#include "app/grade_cli.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <ostream>
#include <system_error>

#include "app/check_cli.h"
#include "app/check_report.h"
#include "app/document_commands.h"
#include "app/exercise_bench.h"
#include "app/workbench.h"
#include "model/circuit_file_io.h"
#include "sim/run_log.h"

namespace veltro {

namespace {

namespace fs = std::filesystem;

// The files named: a folder gives its circuit files, sorted by name, so the
// rows come in the same order on every system.
std::vector<std::string> Circuit_Files(const std::vector<std::string>& args) {
    std::vector<std::string> files;
    for (const std::string& a : args) {
        // With an error code the test does not throw: a path that does not exist counts as no
        // folder, is kept as a file, and its load error then shows in its row.
        std::error_code ec;
        if (!fs::is_directory(a, ec)) {
            files.push_back(a);
            continue;
        }
        std::vector<std::string> found;
        // A folder that cannot be opened gives an end iterator here and so adds no rows.
        for (const auto& entry : fs::directory_iterator(a, ec)) {
            const fs::path& p = entry.path();
            std::string ext = p.extension().string();
            // Lower case lets ".TRV" match too; the unsigned char parameter keeps tolower's
            // argument in its valid range for bytes above 127.
            std::transform(ext.begin(), ext.end(), ext.begin(),
                           [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
            if (ext == ".trv" && !entry.is_directory(ec)) found.push_back(p.string());
        }
        std::sort(found.begin(), found.end());
        files.insert(files.end(), found.begin(), found.end());
    }
    return files;
}

std::string Grade_Row(const std::string& path, const Exercise& ex) {
    // A new bench for each file, so nothing from one circuit carries over into the next grade.
    auto s = std::make_unique<GradeBench>();
    const std::string total = std::to_string(ex.checks());
    // With 5 checks, an unreadable a.trv gives 0 passed, 5 total, score 0 and the load error in
    // the last column, so the column count stays the same.
    if (auto error = Load_Circuit_File(s->w, path))
        return Csv_Field(path) + ",0," + total + ",0," + Csv_Field(*error);
    const ExerciseGrade g = s->grade(ex, 0);
    const CheckResult* first = g.first_failure();
    return Csv_Field(path) + "," + std::to_string(g.passed) + "," + std::to_string(g.total) + "," +
           std::to_string(g.score()) + "," + (first ? Csv_Field(first->failure) : "");
}

} // namespace

int Grade_Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() < 2) {
        err << "veltro-check: --grade needs the exercise and at least one circuit file or "
               "folder\n";
        return kCheckUnreadable;
    }
    std::string reason;
    auto text = Read_Whole_File(args[0], reason);
    Exercise ex;
    if (!text) {
        err << "veltro-check: cannot read the exercise \"" << args[0] << "\": " << reason << "\n";
        return kCheckUnreadable;
    }
    if (auto error = Parse_Exercise(*text, ex)) {
        err << "veltro-check: " << args[0] << ": " << *error << "\n";
        return kCheckUnreadable;
    }
    out << "file,passed,total,score,first failure\n";
    for (const std::string& f : Circuit_Files({args.begin() + 1, args.end()}))
        out << Grade_Row(f, ex) << "\n";
    return kCheckCompiles;
}

} // namespace veltro
