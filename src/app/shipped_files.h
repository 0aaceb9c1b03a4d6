#pragma once
// Where the files shipped with the program lie: a folder beside the program
// (a build tree or an unpacked copy), else the share folder of an installed
// copy (bin/../share/veltro). Lessons and help pages are found this way.

#include <optional>
#include <string>
#include <vector>

namespace veltro {

class Desktop;

// The places searched for `folder`, in the order they are tried.
std::vector<std::string> Shipped_Folders(Desktop& d, const std::string& folder);
// The first existing `folder/file`; nullopt when there is none.
std::optional<std::string> Find_Shipped_File(Desktop& d, const std::string& folder,
                                             const std::string& file);

} // namespace veltro
