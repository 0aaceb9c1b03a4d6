#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>

#include "model/circuit_file_io.h"
#include "model/file_reasons.h"

namespace veltro {

namespace fs = std::filesystem;

namespace {

// As the system counts a chain of links too long to follow.
constexpr int kMaxLinkHops = 40;

std::string random_suffix() {
    static std::mt19937 gen{std::random_device{}()};
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08x", static_cast<unsigned>(gen()));
    return buf;
}

// A saved file replaces what a link points to, never the link: follow the
// chain of links (relative ones from their own folder) to its end. 0 on
// success, else the reason.
int link_target(const fs::path& path, fs::path& out) {
    out = path;
    for (int hops = 0;; ++hops) {
        struct stat st {};
        if (::lstat(out.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return 0;
        // A loop would otherwise end on a link, which the rename replaces.
        if (hops == kMaxLinkHops) return ELOOP;
        std::error_code ec;
        fs::path next = fs::read_symlink(out, ec);
        if (ec) return ec.value();
        out = next.is_absolute() ? next : out.parent_path() / next;
    }
}

// Writes all of `bytes` from the start of the file; 0 or the reason.
int write_at_start(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n =
            ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 ? errno : EIO;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

int read_all(int fd, std::size_t size, std::string& out) {
    out.assign(size, '\0');
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = ::pread(fd, out.data() + done, size - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 ? errno : EIO;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

int close_checked(int fd) {
    return ::close(fd) == 0 ? 0 : errno;
}

// The file's new contents, or its old ones put back. Used where the folder
// takes no temporary file: the file may still be writable.
std::optional<std::string> write_in_place(const fs::path& target, std::string_view bytes,
                                          int no_temp_reason) {
    int fd = ::open(target.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return Reason_Of(errno);
    struct stat st {};
    std::string old;
    int err = ::fstat(fd, &st) != 0 ? errno : 0;
    if (err == 0 && !S_ISREG(st.st_mode)) {
        ::close(fd);
        return kReasonNotRegular;
    }
    // The old contents are kept to be put back, so they must fit in memory.
    if (err == 0 && static_cast<std::size_t>(st.st_size) > kMaxCircuitFileBytes)
        err = no_temp_reason;
    if (err == 0) err = read_all(fd, static_cast<std::size_t>(st.st_size), old);
    if (err != 0) {
        ::close(fd);
        return Reason_Of(err);
    }
    err = write_at_start(fd, bytes);
    if (err == 0 && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) err = errno;
    if (err == 0 && ::fsync(fd) != 0) err = errno;
    if (err != 0) {
        // Overwriting blocks the file already had does not need new space.
        if (write_at_start(fd, old) == 0 && ::ftruncate(fd, static_cast<off_t>(old.size())) == 0)
            ::fsync(fd);
        ::close(fd);
        return Reason_Of(err);
    }
    err = close_checked(fd);
    if (err != 0) return Reason_Of(err);
    return std::nullopt;
}

// Owner, group and permissions of the file being replaced.
void take_over(int fd, const struct stat& old) {
    // Only a privileged user may give a file away; anyone may keep a group
    // they belong to. Otherwise the new file is simply theirs.
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 &&
        ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
    }
    // After the owner: changing it may clear the set-id bits.
    ::fchmod(fd, (old.st_mode & 07777) | S_IWUSR);
}

// The file a link at `path` ends on, and what is there now; the reason it
// may not be replaced.
std::optional<std::string> replace_target(const std::string& path, fs::path& target,
                                          struct stat& old, bool& existed) {
    if (int err = link_target(path, target)) return Reason_Of(err);
    existed = ::stat(target.c_str(), &old) == 0;
    if (existed && S_ISDIR(old.st_mode)) return Reason_Of(EISDIR);
    // Renaming over a device or a pipe would remove it.
    if (existed && !S_ISREG(old.st_mode)) return std::string(kReasonNotRegular);
    if (!existed && errno != ENOENT) return Reason_Of(errno);
    return std::nullopt;
}

} // namespace

std::optional<std::string> Replace_Refusal(const std::string& path) {
    fs::path target;
    struct stat old {};
    bool existed = false;
    return replace_target(path, target, old, existed);
}

std::optional<std::string> Replace_File(const std::string& path, std::string_view bytes) {
    fs::path target;
    struct stat old {};
    bool existed = false;
    if (auto why = replace_target(path, target, old, existed)) return why;

    fs::path tmp;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        tmp = target.parent_path() /
              ("." + target.filename().string() + "." + random_suffix() + ".tmp");
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        int err = errno;
        if (existed && (err == EACCES || err == EPERM || err == EROFS))
            return write_in_place(target, bytes, err);
        return Reason_Of(err);
    }

    auto give_up = [&](int err) {
        ::unlink(tmp.c_str());
        return Reason_Of(err);
    };
    if (existed) take_over(fd, old);
    int err = write_at_start(fd, bytes);
    // The bytes are on the disk before the rename makes them the file.
    if (err == 0 && ::fsync(fd) != 0) err = errno;
    if (err != 0) {
        ::close(fd);
        return give_up(err);
    }
    if ((err = close_checked(fd)) != 0) return give_up(err);
    // Only a complete file touches the old one.
    if (::rename(tmp.c_str(), target.c_str()) != 0) return give_up(errno);
    return std::nullopt;
}

} // namespace veltro
