/*
 * Builds the candidate folders from the program's own folder and returns the first existing file
 * in them.
 */
#include "app/shipped_files.h"

#include <filesystem>

#include "model/desktop.h"

namespace veltro {

// With the program in /opt/v/bin, "help" gives /opt/v/bin/help and then /opt/v/share/veltro/help.
// Nothing is checked for existence here.
std::vector<std::string> Shipped_Folders(Desktop& d, const std::string& folder) {
    const std::filesystem::path program = d.programFolder();
    // Messages name these paths, so they are shown without "bin/..".
    return {(program / folder).lexically_normal().string(),
            (program / ".." / "share" / "veltro" / folder).lexically_normal().string()};
}

std::optional<std::string> Find_Shipped_File(Desktop& d, const std::string& folder,
                                             const std::string& file) {
    for (const std::string& place : Shipped_Folders(d, folder)) {
        std::string path = place + "/" + file;
        if (d.fileExists(path)) return path;
    }
    return std::nullopt;
}

} // namespace veltro
