#pragma once
// Save over the document's own file when another window or program has
// rewritten it since this window opened or last saved it.

#include <string>
#include <string_view>

namespace veltro {

class Workbench;

enum class SaveOver { Write, SaveAs, Cancel };

// Write when the file is as this window left it (or gone, or unreadable, so
// that the save itself says what is wrong); otherwise what the user chose.
SaveOver Ask_Save_Over(Workbench& w);

// Remembers the file at `path` as just read or written, for the next
// Ask_Save_Over once the document is that file.
void Note_On_Disk(Workbench& w, const std::string& path, std::string_view bytes);

} // namespace veltro
