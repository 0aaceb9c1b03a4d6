/*
 * Keeps the recent files list in step in three places: w.doc.recent_files, the settings store and
 * the captions of the File menu. Changes are made to the list first, then Store_List writes all
 * the slots and redraws the captions. Read_Recent_Files has to run before the first change, or
 * that write would replace the stored entries.
 */
#include "app/recent_files.h"

#include <algorithm>
#include <filesystem>

#include "app/app_texts.h"
#include "app/document_commands.h"
#include "app/workbench.h"

namespace veltro {

namespace {

constexpr const char* kSettingsApp = "Veltro";
constexpr const char* kSettingsSection = "Recent";

// Slots count from 0 but keys from 1, so slot 0 is stored as File1.
std::string key(std::size_t i) {
    return "File" + std::to_string(i + 1);
}

// "&1 name": the number is the menu's access key; a "&" in the name is shown as is.
std::string caption(std::size_t i, const std::string& path) {
    std::string name = std::filesystem::path(path).filename().string(), shown;
    for (char ch : name) {
        if (ch == '&') shown += '&';
        shown += ch;
    }
    return "&" + std::to_string(i + 1) + " " + shown;
}

void Show_List(Workbench& w) {
    auto& items = w.ui.menus.mnuFileRecent;
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i].Caption = i < w.doc.recent_files.size() ? caption(i, w.doc.recent_files[i]) : "";
}

// Slots past the end of the list are written as empty strings; otherwise a path removed from a
// shortened list would return at the next start.
void Store_List(Workbench& w) {
    for (std::size_t i = 0; i < kRecentFiles; ++i)
        w.desktop.writeSetting(kSettingsApp, kSettingsSection, key(i),
                               i < w.doc.recent_files.size() ? w.doc.recent_files[i] : "");
    Show_List(w);
}

} // namespace

void Read_Recent_Files(Workbench& w) {
    w.doc.recent_files.clear();
    for (std::size_t i = 0; i < kRecentFiles; ++i) {
        std::string path = w.desktop.readSetting(kSettingsApp, kSettingsSection, key(i));
        auto& list = w.doc.recent_files;
        // Skips empty slots and repeats, so the list has no gaps even where the store has.
        if (!path.empty() && std::find(list.begin(), list.end(), path) == list.end())
            list.push_back(path);
    }
    Show_List(w);
}

void Remember_Recent_File(Workbench& w, const std::string& path) {
    if (path.empty()) return;
    auto& list = w.doc.recent_files;
    // Erasing first makes this a move to the front: with A, B, C, remembering C gives C, A, B. A
    // new path in a full list pushes out the oldest.
    std::erase(list, path);
    list.insert(list.begin(), path);
    if (list.size() > kRecentFiles) list.resize(kRecentFiles);
    Store_List(w);
}

void Open_Recent_File(Workbench& w, int index) {
    auto& list = w.doc.recent_files;
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    if (w.running != 0 || !w.ui.menus.mnuFile.Enabled) return;
    // A copy, because the erase below destroys the list's string while the message still needs the
    // path.
    std::string path = list[static_cast<std::size_t>(index)];
    if (!w.desktop.fileExists(path)) {
        list.erase(list.begin() + index);
        Store_List(w);
        w.desktop.message(App_Text(AppText::RecentFileGone, w.cur_lang, path), kAppTitle);
        return;
    }
    Open_File_Path(w, path);
}

} // namespace veltro
