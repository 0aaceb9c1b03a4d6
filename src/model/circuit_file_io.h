#pragma once
// Reading and replacing whole files, for the circuit file.

#include <optional>
#include <string>
#include <string_view>

namespace veltro {

// The file's bytes, or nullopt with the system's reason in `reason`.
std::optional<std::string> Read_Whole_File(const std::string& path, std::string& reason);

// Replaces the file at `path` with `bytes` without ever leaving it half
// written: the bytes go to a temporary file beside it, which is flushed to
// the disk, closed and then renamed over the target. A link is followed to
// the file it names, which is replaced in its own folder. A read-only target
// is replaced all the same, by a writable file. Returns the reason on
// failure; the target is then as it was and no temporary file is left behind.
std::optional<std::string> Replace_File(const std::string& path, std::string_view bytes);

} // namespace veltro
