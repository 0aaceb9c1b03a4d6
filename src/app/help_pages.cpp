/*
 * Resolves a help page's name to a path, with a fallback folder when the search fails.
 */
#include "app/help_pages.h"

#include "app/shipped_files.h"

namespace veltro {

std::string Help_Page_Path(Desktop& d, const std::string& name) {
    if (auto found = Find_Shipped_File(d, kHelpFolderName, name)) return *found;
    return Shipped_Folders(d, kHelpFolderName).front() + "/" + name;
}

} // namespace veltro
