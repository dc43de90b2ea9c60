// Safe whole-file writes: replacement, failure reporting, kept modes and links, and no
// leftovers after a failure or an interrupt.
#include "AtomicFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Runs WriteFileAtomically against a real file system. The tests write into a scratch directory
// named after the process, then compare contents, modes and links. Several also count directory
// entries, because a forgotten temporary file shows up as one entry too many. Cases that would
// limit or kill the test process itself run in a forked child, whose wait status brings the result
// back to the parent. Contents are read as raw bytes, and a file that cannot be opened reads as an
// empty string.
std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The process id keeps test processes running side by side apart. Within one process the path is
// the same each time, so one TempDir must be gone before the next is made. The destructor also
// runs when a failed ASSERT returns early from the test.
struct TempDir {
    TempDir() : path(fs::temp_directory_path() / ("frondel-atomic-" + std::to_string(::getpid()))) {
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
    fs::path path;
};

} // namespace

TEST(AtomicFile, CreatesAndReplacesWithoutLeftovers) {
    TempDir dir;
    auto file = dir.path / "leaf.xml";
    ASSERT_TRUE(WriteFileAtomically(file.string(), "first"));
    ASSERT_TRUE(WriteFileAtomically(file.string(), "second, longer"));
    EXPECT_EQ(Read(file), "second, longer");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);
}

TEST(AtomicFile, FailureKeepsTheOldFileAndNamesThePath) {
    TempDir dir;
    auto missing = dir.path / "no-such-folder" / "leaf.xml";
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(missing.string(), "x", &error));
    // The message must carry both the path as the caller gave it and the system's reason.
    EXPECT_NE(error.find(missing.string()), std::string::npos);
    EXPECT_NE(error.find("No such file"), std::string::npos);

    // A directory in the way cannot be replaced by a file: the rename fails, nothing is lost.
    auto blocker = dir.path / "blocker";
    fs::create_directories(blocker / "inside");
    EXPECT_FALSE(WriteFileAtomically(blocker.string(), "x", &error));
    EXPECT_TRUE(fs::is_directory(blocker / "inside"));
    // Only blocker may remain: the first failure must not have created no-such-folder, and the
    // second must have removed its temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);
}

namespace {

// The mask drops the file type and keeps the permission, set-id and sticky bits. A failed stat
// gives 0, which matches none of the modes expected here.
mode_t ModeOf(const fs::path& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

std::size_t Entries(const fs::path& dir) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

// Runs body in a child process; its wait status.
template <typename Body>
int InChild(Body body) {
    pid_t pid = ::fork();
    if (pid == 0) {
        // The child must leave through _exit, here or inside body. A normal return would carry on
        // with the parent's test, and a normal exit could flush copied output buffers a second
        // time. As _exit runs no destructors, the scratch directory stays for the parent to check.
        body();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

} // namespace

TEST(AtomicFile, AnOverwrittenFileKeepsItsMode) {
    TempDir dir;
    // 0444 is the telling case: for an ordinary user, opening such a file for writing is refused,
    // yet replacing it needs only write permission on the directory.
    for (mode_t mode : {0600, 0640, 0755, 0444}) {
        auto file = dir.path / "kept";
        // Without this, "old" would overwrite the previous round's file instead of creating a new
        // one.
        fs::remove(file);
        ASSERT_TRUE(WriteFileAtomically(file.string(), "old"));
        ASSERT_EQ(::chmod(file.c_str(), mode), 0);
        EXPECT_TRUE(WriteFileAtomically(file.string(), "new")) << std::oct << mode;
        EXPECT_EQ(ModeOf(file), mode) << std::oct << mode;
        EXPECT_EQ(Read(file), "new");
    }
}

TEST(AtomicFile, ANewFileFollowsTheUmaskWhichStaysAsItWas) {
    TempDir dir;
    mode_t before = ::umask(027);
    EXPECT_TRUE(WriteFileAtomically((dir.path / "new").string(), "x"));
    // umask can only be read by setting it, so this one call both restores the earlier value and
    // returns the one in force after the write.
    mode_t during = ::umask(before);
    EXPECT_EQ(during, 027);
    // 0666 without the bits of 027 leaves 0640.
    EXPECT_EQ(ModeOf(dir.path / "new"), 0640);
}

TEST(AtomicFile, WritingThroughASymbolicLinkReplacesItsTarget) {
    TempDir dir;
    fs::create_directories(dir.path / "real");
    auto target = dir.path / "real" / "leaf.xml";
    ASSERT_TRUE(WriteFileAtomically(target.string(), "old"));
    ::chmod(target.c_str(), 0600);
    // The order matters: "chained" points to the link made in the first round. Relative targets
    // are resolved from the link's own directory, not from the working directory.
    struct Case {
        const char* link;
        fs::path pointsTo;
    } cases[] = {
        {"relative", fs::path("real") / "leaf.xml"},
        {"absolute", target},
        {"chained", dir.path / "relative"},
        {"dangling", fs::path("real") / "fresh.xml"},
    };
    for (const Case& c : cases) {
        auto link = dir.path / c.link;
        fs::create_symlink(c.pointsTo, link);
        ASSERT_TRUE(WriteFileAtomically(link.string(), c.link)) << c.link;
        EXPECT_TRUE(fs::is_symlink(link)) << c.link;
        EXPECT_EQ(Read(link), c.link);
    }
    // Three of the links lead to this file, so it holds the text of the last of them, and it still
    // has the mode set before the first.
    EXPECT_EQ(Read(target), "chained");
    EXPECT_EQ(ModeOf(target), 0600);
    EXPECT_EQ(Read(dir.path / "real" / "fresh.xml"), "dangling");
    // Just leaf.xml and fresh.xml: a temporary file left beside the target would be a third entry.
    EXPECT_EQ(Entries(dir.path / "real"), 2u);

    auto loop = dir.path / "loop";
    // The link names itself, so resolving it never reaches a file and the system reports too many
    // levels of symbolic links.
    fs::create_symlink("loop", loop);
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(loop.string(), "x", &error));
    EXPECT_NE(error.find("symbolic links"), std::string::npos) << error;
}

TEST(AtomicFile, NamesUpToTheFileNameLimitWork) {
    TempDir dir;
    // 255 bytes is the usual limit for one name. A temporary name made by adding a suffix to the
    // full file name would pass it for the longer lengths, though the target name itself is valid.
    for (std::size_t length : {240, 245, 250, 254, 255}) {
        auto file = dir.path / std::string(length, 'n');
        EXPECT_TRUE(WriteFileAtomically(file.string(), "first")) << length;
        EXPECT_TRUE(WriteFileAtomically(file.string(), "second")) << length;
        EXPECT_EQ(Read(file), "second") << length;
        fs::remove(file);
        EXPECT_EQ(Entries(dir.path), 0u) << length;
    }
}

TEST(AtomicFile, AFileSizeLimitFailsTheWriteWithoutLeftovers) {
    TempDir dir;
    auto file = dir.path / "big";
    ASSERT_TRUE(WriteFileAtomically(file.string(), "old"));
    int status = InChild([&] {
        // Lowering the hard limit cannot be undone by an ordinary process, hence the child. The
        // 100000 bytes written below go well past 4096.
        rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::string error;
        bool ok = WriteFileAtomically(file.string(), std::string(100000, 'x'), &error);
        ::_exit(!ok && error.find("too large") != std::string::npos ? 0 : 1);
    });
    // Going over the limit also raises SIGXFSZ, which ends a process by default. A normal exit
    // shows that the write turned this into an error return.
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Read(file), "old");
    EXPECT_EQ(Entries(dir.path), 1u);
}

// A terminating signal in the middle of a long write: the process still ends by that signal,
// and the temporary file is gone.
TEST(AtomicFile, AnInterruptDuringTheWriteLeavesNoTemporaryFile) {
    TempDir dir;
    auto file = dir.path / "interrupted";
    ASSERT_TRUE(WriteFileAtomically(file.string(), "old"));
    for (int signal : {SIGINT, SIGTERM}) {
        int status = InChild([&] {
            // One gibibyte makes the write long enough for the timer to fall inside it, and the
            // anonymous mapping supplies the bytes without a buffer having to be filled.
            std::size_t size = std::size_t{1} << 30; // zero pages, never touched
            void* zeros = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            timer_t timer;
            sigevent event{};
            event.sigev_notify = SIGEV_SIGNAL;
            event.sigev_signo = signal;
            ::timer_create(CLOCK_MONOTONIC, &event, &timer);
            itimerspec when{};
            // 20 milliseconds. The interval stays zero, so the signal comes once.
            when.it_value.tv_nsec = 20'000'000;
            ::timer_settime(timer, 0, &when, nullptr);
            WriteFileAtomically(file.string(),
                                std::string_view(static_cast<const char*>(zeros), size));
            ::_exit(7); // the write finished before the signal came
        });
        ASSERT_TRUE(WIFSIGNALED(status)) << "exit " << WEXITSTATUS(status);
        EXPECT_EQ(WTERMSIG(status), signal);
        EXPECT_EQ(Read(file), "old");
        EXPECT_EQ(Entries(dir.path), 1u);
    }
}
