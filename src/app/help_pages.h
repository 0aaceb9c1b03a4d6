#pragma once
// The help pages shipped with the program: the user guide veltro_LANG.html
// and the tutorial tut_LANG.html in the Help folder, found as every shipped
// file is (beside the program, else in the installed share folder).

#include <string>

namespace veltro {

class Desktop;

inline constexpr const char* kHelpFolderName = "Help";

// The page `name` where it was found; when it is nowhere, where it belongs
// beside the program, for the message that says so.
std::string Help_Page_Path(Desktop& d, const std::string& name);

} // namespace veltro
