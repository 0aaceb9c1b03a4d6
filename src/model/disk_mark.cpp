/*
 * Builds the mark that tells one state of a file from another: its path, time stamp, size and a
 * hash of its contents. Disk_Mark hashes bytes the caller already holds and asks the file system
 * only for the time; Disk_Mark_Now reads the file first and then takes the same path, so marks
 * from both compare directly.
 */
#include "model/disk_mark.h"

#include <sys/stat.h>

#include <cstring>

#include "model/circuit_file_io.h"

namespace veltro {

namespace {

constexpr std::uint64_t kP1 = 0x9E3779B185EBCA87ull;
constexpr std::uint64_t kP2 = 0xC2B2AE3D27D4EB4Full;
constexpr std::uint64_t kP3 = 0x165667B19E3779F9ull;
constexpr std::uint64_t kP4 = 0x85EBCA77C2B2AE63ull;
constexpr std::uint64_t kP5 = 0x27D4EB2F165667C5ull;

std::uint64_t rotl(std::uint64_t x, int r) {
    return (x << r) | (x >> (64 - r));
}

// Copied because p may stand at any address, where a direct 64-bit load could be misaligned; the
// value follows the machine's byte order.
std::uint64_t word(const unsigned char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

std::uint64_t mix(std::uint64_t acc, std::uint64_t w) {
    return rotl(acc + w * kP2, 31) * kP1;
}

// A 64-bit hash of the whole contents, eight bytes at a time in four
// independent lanes: a byte-wise hash costs more than reading the file.
std::uint64_t contents_hash(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    std::uint64_t h;
    if (bytes.size() >= 32) {
        std::uint64_t a = kP1 + kP2, b = kP2, c = 0, d = 0 - kP1;
        for (; end - p >= 32; p += 32) {
            a = mix(a, word(p));
            b = mix(b, word(p + 8));
            c = mix(c, word(p + 16));
            d = mix(d, word(p + 24));
        }
        h = rotl(a, 1) + rotl(b, 7) + rotl(c, 12) + rotl(d, 18);
        for (std::uint64_t lane : {a, b, c, d})
            h = (h ^ mix(0, lane)) * kP1 + kP4;
    } else {
        h = kP5;
    }
    // The size goes in before the tail. Of 45 bytes the lanes take 32, the next loop 8 and the
    // last one 5.
    h += bytes.size();
    for (; end - p >= 8; p += 8)
        h = rotl(h ^ mix(0, word(p)), 27) * kP1 + kP4;
    for (; p < end; ++p)
        h = rotl(h ^ (*p * kP5), 11) * kP1;
    h ^= h >> 33;
    h *= kP2;
    h ^= h >> 29;
    h *= kP3;
    return h ^ (h >> 32);
}

} // namespace

DiskMark Disk_Mark(const std::string& path, std::string_view bytes) {
    DiskMark m{path, 0, bytes.size(), contents_hash(bytes)};
    struct stat st {};
    // When stat fails the time stays 0 and the mark still carries size and hash.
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
