#include "model/disk_mark.h"

#include <sys/stat.h>

#include "model/circuit_file_io.h"

namespace veltro {

namespace {

std::uint64_t fnv1a(std::string_view bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char b : bytes) {
        h ^= b;
        h *= 1099511628211ull;
    }
    return h;
}

} // namespace

DiskMark Disk_Mark(const std::string& path, std::string_view bytes) {
    DiskMark m{path, 0, bytes.size(), fnv1a(bytes)};
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0)
        m.mtime_ns = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return m;
}

std::optional<DiskMark> Disk_Mark_Now(const std::string& path) {
    std::string reason;
    auto bytes = Read_Whole_File(path, reason);
    if (!bytes) return std::nullopt;
    return Disk_Mark(path, *bytes);
}

} // namespace veltro
