/*
 * Takes a lesson's task out of the Markdown tables in the README and puts it into the panel state.
 * Show_Lesson_Task reads the file once and runs Lesson_Task_Rows for each language, so a later
 * language switch needs no new read. Rows keep the README's own column headings, and Task_Heading
 * turns them into the shown wording when the panel is drawn.
 */
#include "app/lesson_tasks.h"

#include "app/lessons.h"
#include "app/shipped_files.h"
#include "app/workbench.h"
#include "model/circuit_file_io.h"

namespace veltro {

namespace {

// The cells of a table row "| a | b |", trimmed; empty for any other line.
std::vector<std::string> Cells(std::string_view line) {
    std::vector<std::string> cells;
    // The carriage return goes too, so files with Windows line ends still end in a bar.
    while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
        line.remove_suffix(1);
    // A lone "|" would pass as both first and last bar, hence the length test.
    if (line.size() < 2 || line.front() != '|' || line.back() != '|') return cells;
    line = line.substr(1, line.size() - 2);
    std::size_t start = 0;
    // "<=" lets an empty last cell count: "||" gives one empty cell, while "| a | b |" gives "a"
    // and "b".
    while (start <= line.size()) {
        std::size_t bar = line.find('|', start);
        if (bar == std::string_view::npos) bar = line.size();
        std::string_view cell = line.substr(start, bar - start);
        while (!cell.empty() && cell.front() == ' ')
            cell.remove_prefix(1);
        while (!cell.empty() && cell.back() == ' ')
            cell.remove_suffix(1);
        cells.emplace_back(cell);
        start = bar + 1;
    }
    return cells;
}

// The README's column headings, as the panel shows them.
struct Heading {
    std::array<const char*, 2> column, shown;
};
// The column texts must equal the README's headings exactly, case included; a heading that matches
// none is shown unchanged.
constexpr Heading kHeadings[] = {
    {{"task", "görev"}, {"Your task", "Göreviniz"}},
    {{"what you should see", "ne görmelisiniz"}, {"What you should see", "Ne görmelisiniz"}},
    {{"message", "ileti"}, {"The message", "İleti"}},
    {{"the fault", "hata"}, {"The fault", "Devredeki hata"}},
    {{"what you observe", "ne gözlüyorsunuz"}, {"What you observe", "Ne gözlüyorsunuz"}},
    {{"how to find it", "nasıl bulunur"}, {"How to find it", "Arızayı nasıl bulursunuz"}},
};

std::string Without_Code_Marks(const std::string& text) {
    std::string out;
    for (char ch : text)
        if (ch != '`') out += ch;
    return out;
}

} // namespace

std::vector<TaskRow> Lesson_Task_Rows(std::string_view readme, const std::string& file, int lang) {
    const std::string_view heading = lang == 1 ? "## Dersler" : "## Lessons";
    std::size_t at = readme.find(heading);
    if (at == std::string_view::npos) return {};
    std::vector<std::string> header;
    // The first cell must be the file name in backticks and nothing else, so the comparison comes
    // before the marks are taken off.
    const std::string key = "`" + file + "`";
    while (at < readme.size()) {
        std::size_t end = readme.find('\n', at);
        if (end == std::string_view::npos) end = readme.size();
        const std::string_view line = readme.substr(at, end - at);
        at = end + 1;
        // The section ends at the next heading of its level.
        if (line.starts_with("## ") && !line.starts_with(heading)) break;
        std::vector<std::string> cells = Cells(line);
        // A line that is no table row ends the current table, so the next row found is taken as a
        // new header.
        if (cells.empty()) {
            header.clear();
            continue;
        }
        if (header.empty()) {
            header = cells;
            continue;
        }
        // This also passes over the dashed line under the header, which needs no test of its own.
        if (cells.front() != key) continue;
        std::vector<TaskRow> rows;
        // Cell 0 is the file name. Under the header "file", "task", a row with "Close `S1`" in its
        // second cell gives the heading "task" and the text "Close S1"; cells beyond the header
        // are left out.
        for (std::size_t i = 1; i < cells.size() && i < header.size(); ++i)
            rows.push_back({header[i], Without_Code_Marks(cells[i])});
        return rows;
    }
    return {};
}

void Show_Lesson_Task(Workbench& w, const std::string& file,
                      const std::array<const char*, 2>& title) {
    TaskPanel& panel = w.ui.task_panel;
    // Cleared before the README is looked for, so an early return leaves nothing of the previous
    // lesson.
    panel = TaskPanel{};
    auto path = Find_Shipped_File(w.desktop, kLessonFolder, "README.md");
    if (!path) return;
    std::string reason;
    auto readme = Read_Whole_File(*path, reason);
    if (!readme) return;
    for (int lang = 0; lang < 2; ++lang) {
        panel.Title[static_cast<std::size_t>(lang)] = title[static_cast<std::size_t>(lang)];
        panel.Rows[static_cast<std::size_t>(lang)] = Lesson_Task_Rows(*readme, file, lang);
    }
    // One language with rows is enough to show the panel; in the other it then has a title but no
    // rows.
    panel.Visible = !panel.Rows[0].empty() || !panel.Rows[1].empty();
}

void Close_Task_Panel(Workbench& w) {
    // The title and rows stay in place; only the flag changes.
    w.ui.task_panel.Visible = false;
}

const char* Task_Panel_Title(int lang) {
    return lang == 1 ? "Ders görevi" : "Lesson task";
}

std::string Task_Heading(const std::string& heading, int lang) {
    for (const auto& h : kHeadings)
        if (heading == h.column[0] || heading == h.column[1]) return h.shown[lang == 1 ? 1 : 0];
    return heading;
}

std::vector<std::array<const char*, 2>> Task_Heading_Texts() {
    std::vector<std::array<const char*, 2>> all;
    for (const auto& h : kHeadings)
        all.push_back(h.shown);
    return all;
}

} // namespace veltro
