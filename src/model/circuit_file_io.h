#pragma once
// Reading and replacing whole files, for the circuit file and the exports.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace veltro {

// No circuit comes near this; the bound keeps a wrongly chosen file from
// being read into memory whole, and the writer stays below it.
inline constexpr std::size_t kMaxCircuitFileBytes = 64u << 20;

// The file's bytes, or nullopt with the system's reason in `reason`. Only a
// regular file is read: a pipe or a device is refused before any read, so
// that opening never waits for a writer.
std::optional<std::string> Read_Whole_File(const std::string& path, std::string& reason);

// Replaces the file at `path` with `bytes` without ever leaving it half
// written: the bytes go to a temporary file beside it, which is flushed to
// the disk, closed and then renamed over the target. A link is followed to
// the file it names, which is replaced in its own folder; a loop of links is
// refused. A target that exists must be a regular file. The replacement keeps
// the old file's permissions (made writable for its owner) and, where the
// user may set them, its owner and group. Where the folder takes no new
// file but the file itself is writable, the file is written in place, and
// put back as it was if that write fails. Returns the reason on failure; the
// target is then as it was and no temporary file is left behind.
std::optional<std::string> Replace_File(const std::string& path, std::string_view bytes);

// Why Replace_File would refuse `path` before writing anything, links
// followed: a folder, a pipe or device ("Not a regular file"), a loop of
// links. Other writers of whole files (the page exports) keep the same rule.
std::optional<std::string> Replace_Refusal(const std::string& path);

} // namespace veltro
