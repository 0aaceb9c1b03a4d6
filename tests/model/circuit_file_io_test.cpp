// Reading and replacing circuit files against what the file system can hold
// besides plain files: pipes, folders, huge files, folders that take no new
// file, files of other owners.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "app/document_commands.h"
#include "circuit_fixtures.h"
#include "model/circuit_file_io.h"
#include "support/bench_fixture.h"

namespace veltro {
namespace {

namespace fs = std::filesystem;
using test::Read_Bytes;
using test::TempDir;

constexpr uid_t kNobody = 65534;

// Runs `body` in a child process and returns its exit status (-1 when it
// did not exit). The child is unprivileged, so that permissions hold for it.
int In_Child(const std::function<int()>& body, bool unprivileged) {
    pid_t pid = fork();
    if (pid == 0) {
        if (unprivileged && geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
            _exit(90);
        _exit(body());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(CircuitFileRead, OnlyARegularFileIsOpened) {
    TempDir dir;
    ASSERT_EQ(mkfifo(dir.path("pipe").c_str(), 0600), 0);
    fs::create_directory(dir.path("folder"));
    fs::create_symlink("pipe", dir.path("link-to-pipe"));
    const std::pair<const char*, const char*> cases[] = {
        {"pipe", "Not a regular file"},
        {"link-to-pipe", "Not a regular file"},
        {"folder", "Is a directory"},
        {"missing.trv", "No such file or directory"},
    };
    for (const auto& [name, reason] : cases) {
        SCOPED_TRACE(name);
        test::Started s;
        // A pipe without a writer would block the open for good.
        alarm(10);
        auto error = Load_Circuit_File(s.w, dir.path(name));
        alarm(0);
        EXPECT_EQ(error, "Cannot open \"" + dir.path(name) + "\": " + reason + ".");
        EXPECT_EQ(s.w.doc.file_title, "New File");
    }
    EXPECT_TRUE(fs::is_fifo(dir.path("pipe")));
}

#if defined(__SANITIZE_ADDRESS__)
#define VELTRO_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELTRO_ASAN 1
#endif
#endif

#ifndef VELTRO_ASAN
// The process's address space in bytes, as the kernel counts it for RLIMIT_AS.
rlim_t Address_Space() {
    std::ifstream statm("/proc/self/statm");
    unsigned long pages = 0;
    statm >> pages;
    return static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}
#endif

// A file of nothing but "1," reads as the older layout with a coil-name list
// that never ends; it is refused on the way, with memory to spare.
TEST(CircuitFileRead, AHugeFileIsRefusedWithinASmallMultipleOfItsSize) {
#ifdef VELTRO_ASAN
    GTEST_SKIP() << "the sanitizer's shadow memory hides the reader's use";
#else
    TempDir dir;
    const std::size_t size = 24u << 20;
    {
        std::string ones;
        for (std::size_t n = 0; n < size / 2; ++n)
            ones += "1,";
        test::Write_Bytes(dir.path("ones.trv"), ones);
    }
    int status = In_Child(
        [&] {
            test::Started s;
            rlimit limit{Address_Space() + 4 * size, RLIM_INFINITY};
            setrlimit(RLIMIT_AS, &limit);
            auto error = Load_Circuit_File(s.w, dir.path("ones.trv"));
            if (!error) return 1;
            return error->find("coil names") != std::string::npos ? 0 : 2;
        },
        false);
    EXPECT_EQ(status, 0) << "1: accepted, 2: refused for another reason, -1: out of memory";
#endif
}

// Permissions stop an unprivileged user only; a root test run checks them
// in a child that gave up root.
TEST(CircuitFileReplace, AFolderThatTakesNoNewFileIsWrittenInPlace) {
    TempDir dir;
    fs::create_directory(dir.path("locked"));
    const std::string path = dir.path("locked/circuit.trv");
    test::Write_Bytes(path, "old contents");
    chmod(dir.dir().c_str(), 0755);
    chmod(path.c_str(), 0666);
    chmod(dir.path("locked").c_str(), 0555);

    EXPECT_EQ(In_Child([&] { return Replace_File(path, "new and longer contents") ? 1 : 0; }, true),
              0);
    EXPECT_EQ(Read_Bytes(path), "new and longer contents");
    EXPECT_EQ(fs::directory_iterator(dir.path("locked"))->path().filename(), "circuit.trv");

    // A write that fails part way puts the old contents back.
    test::Write_Bytes(path, "old contents");
    int status = In_Child(
        [&] {
            signal(SIGXFSZ, SIG_IGN);
            rlimit small{16, RLIM_INFINITY};
            setrlimit(RLIMIT_FSIZE, &small);
            auto reason = Replace_File(path, "new contents, longer than sixteen bytes");
            return reason == std::optional<std::string>("File too large") ? 0 : 1;
        },
        true);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Read_Bytes(path), "old contents");

    // Neither a new file nor the old one can be written.
    chmod(path.c_str(), 0444);
    EXPECT_EQ(
        In_Child([&] { return Replace_File(path, "x") == "Permission denied" ? 0 : 1; }, true), 0);
    EXPECT_EQ(Read_Bytes(path), "old contents");
    chmod(dir.path("locked").c_str(), 0755);
}

TEST(CircuitFileReplace, TheReplacedFileKeepsItsOwnerAndGroup) {
    if (geteuid() != 0) GTEST_SKIP() << "only a privileged user may keep another's file theirs";
    TempDir dir;
    const std::string path = dir.path("theirs.trv");
    test::Write_Bytes(path, "old contents");
    ASSERT_EQ(chown(path.c_str(), kNobody, kNobody), 0);
    chmod(path.c_str(), 0640);
    ASSERT_EQ(Replace_File(path, "new contents"), std::nullopt);
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, kNobody);
    EXPECT_EQ(st.st_gid, kNobody);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(Read_Bytes(path), "new contents");
}

} // namespace
} // namespace veltro
