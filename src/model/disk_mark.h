#pragma once
// What a document's file held when its window last read or wrote it, so that
// a save can tell when another window or program has rewritten it since.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace veltro {

struct DiskMark {
    std::string path; // "" for no file
    std::int64_t mtime_ns = 0;
    std::uint64_t size = 0;
    std::uint64_t hash = 0; // of the whole contents

    bool operator==(const DiskMark&) const = default;
};

// The mark of `bytes` just read from or written to `path`, with the file's
// time stamp as it is now.
DiskMark Disk_Mark(const std::string& path, std::string_view bytes);

// The mark of the file at `path` as it is now; nullopt when it cannot be
// read (gone, unreadable, not a regular file).
std::optional<DiskMark> Disk_Mark_Now(const std::string& path);

} // namespace veltro
