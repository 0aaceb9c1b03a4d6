#pragma once
// A lesson's task, as examples/README.md tells it in both languages: the
// rows of its lesson's line in the tables of each language's section, each
// headed as its column is.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/ui_state.h"

namespace veltro {

class Workbench;

// The cells of `file`'s row in the tables of the README's section in
// language `lang` (0 English, "## Lessons"; 1 Turkish, "## Dersler"), each
// with its column's heading, code marks taken off; empty when the README
// does not list the file.
std::vector<TaskRow> Lesson_Task_Rows(std::string_view readme, const std::string& file, int lang);

// After a lesson opened: the task panel shows its title and task in both
// languages, when the README beside the lessons has it.
void Show_Lesson_Task(Workbench& w, const std::string& file,
                      const std::array<const char*, 2>& title);
// The panel's close button.
void Close_Task_Panel(Workbench& w);
// The panel's title in language `lang`.
const char* Task_Panel_Title(int lang);
// A column heading of the README ("task", "görev") as the panel shows it in
// language `lang` ("Your task", "Göreviniz"); an unknown heading as it is.
std::string Task_Heading(const std::string& heading, int lang);
// The shown headings in both languages.
std::vector<std::array<const char*, 2>> Task_Heading_Texts();

} // namespace veltro
