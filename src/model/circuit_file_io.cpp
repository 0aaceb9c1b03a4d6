#include "model/circuit_file_io.h"
#include "model/file_reasons.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace veltro {

namespace {

// Closes the descriptor when the read ends, whichever way.
struct Fd {
    // Owns the descriptor, so it must not be copied: both copies would close it.
    int fd;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

} // namespace

std::optional<std::string> Read_Whole_File(const std::string& path, std::string& reason) {
    // Without O_NONBLOCK, opening a pipe waits for a writer that never comes.
    Fd f{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (f.fd < 0) {
        reason = Reason_Of(errno);
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(f.fd, &st) != 0) {
        reason = Reason_Of(errno);
        return std::nullopt;
    }
    if (S_ISDIR(st.st_mode)) {
        reason = Reason_Of(EISDIR);
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        reason = kReasonNotRegular;
        return std::nullopt;
    }
    const std::string too_large = kReasonTooLarge;
    if (static_cast<std::size_t>(st.st_size) > kMaxCircuitFileBytes) {
        reason = too_large;
        return std::nullopt;
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buf[1 << 16];
    for (;;) {
        ssize_t n = ::read(f.fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            reason = Reason_Of(errno);
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.append(buf, static_cast<std::size_t>(n));
        // The file may grow while it is read.
        if (bytes.size() > kMaxCircuitFileBytes) {
            reason = too_large;
            return std::nullopt;
        }
    }
    return bytes;
}

} // namespace veltro
