#include "model/circuit_file_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace veltro {

namespace fs = std::filesystem;

namespace {

// No circuit comes near this; the bound keeps a wrongly chosen file from
// being read into memory whole.
constexpr std::size_t kMaxFileBytes = 64u << 20;

std::string reason_of(int err) {
    return err != 0 ? std::strerror(err) : "Input/output error";
}

std::string random_suffix() {
    static std::mt19937 gen{std::random_device{}()};
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08x", static_cast<unsigned>(gen()));
    return buf;
}

// A saved file replaces what a link points to, never the link: follow the
// chain of links (relative ones from their own folder) to its end.
fs::path link_target(const fs::path& path) {
    fs::path p = path;
    std::error_code ec;
    for (int hops = 0; hops < 40 && fs::is_symlink(p, ec); ++hops) {
        fs::path next = fs::read_symlink(p, ec);
        if (ec) break;
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
    return p;
}

// The bytes are on the disk before the rename makes them the file.
bool sync_to_disk(std::FILE* f) {
#ifdef _WIN32
    (void)f;
    return true;
#else
    return fsync(fileno(f)) == 0;
#endif
}

} // namespace

std::optional<std::string> Read_Whole_File(const std::string& path, std::string& reason) {
    errno = 0;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) {
        reason = reason_of(errno);
        return std::nullopt;
    }
    std::string bytes;
    char buf[1 << 16];
    for (;;) {
        std::size_t n = std::fread(buf, 1, sizeof buf, f);
        bytes.append(buf, n);
        if (bytes.size() > kMaxFileBytes) {
            std::fclose(f);
            reason = "The file is too large for a circuit file";
            return std::nullopt;
        }
        if (n < sizeof buf) break;
    }
    int err = errno;
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) {
        reason = reason_of(err);
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> Replace_File(const std::string& path, std::string_view bytes) {
    const fs::path target = link_target(path);
    std::error_code ec;
    const fs::file_status st = fs::status(target, ec);
    const bool existed = !ec && fs::is_regular_file(st);

    fs::path tmp;
    std::FILE* f = nullptr;
    for (int attempt = 0; attempt < 16 && f == nullptr; ++attempt) {
        tmp = target.parent_path() /
              ("." + target.filename().string() + "." + random_suffix() + ".tmp");
        errno = 0;
        f = std::fopen(tmp.c_str(), "wbx");
        if (f == nullptr && errno != EEXIST) return reason_of(errno);
    }
    if (f == nullptr) return reason_of(EEXIST);

    auto give_up = [&](int err) {
        std::error_code ignored;
        fs::remove(tmp, ignored);
        return reason_of(err);
    };
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fflush(f) != 0 ||
        !sync_to_disk(f)) {
        int err = errno;
        std::fclose(f);
        return give_up(err);
    }
    errno = 0;
    if (std::fclose(f) != 0) return give_up(errno);

    // Only a complete file touches the old one. The replacement keeps its
    // permissions, writable as saving made it.
    if (existed)
        fs::permissions(tmp, st.permissions() | fs::perms::owner_write, fs::perm_options::replace,
                        ec);
    fs::rename(tmp, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(tmp, ignored);
        return ec.message();
    }
    return std::nullopt;
}

} // namespace veltro
