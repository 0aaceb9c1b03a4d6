#pragma once
#include <string>
#include <vector>

#include "model/disk_mark.h"

namespace veltro {

// The current document's identity and unsaved-changes mark.
struct DocumentState {
    std::string file_path;  // "" while untitled
    std::string file_title; // shown in the caption
    int changed = 0;        // -1 with unsaved changes
    std::string save_stamp;
    std::string last_dialog_name; // the name last used in a file dialog
    std::string working_folder;
    std::vector<std::string> recent_files; // newest first, at most kRecentFiles
    DiskMark on_disk; // the file at file_path as this window last read or wrote it
};

} // namespace veltro
