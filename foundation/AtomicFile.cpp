// Writing whole files through a temporary file, fsync and a rename; an interrupt during the
// write removes the temporary file before the process ends.
#include "AtomicFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <iterator>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kMaxLinks = 40;              // the kernel's own bound on links in a path
constexpr const char* kTempInfix = ".tmp-"; // name.tmp-XXXXXX
constexpr std::size_t kTempSuffix = 6;

// Temporary names being written, for the signal handler; plain bytes so it may read them.
struct TempSlot {
    std::atomic<bool> used{false};  // claimed by a write
    std::atomic<bool> ready{false}; // path holds a whole name
    char path[PATH_MAX];
};
TempSlot tempSlots[16];

// Signal dispositions while at least one write is in flight.
std::mutex signalMutex;
int writesInFlight = 0;
constexpr int kCleanupSignals[] = {SIGINT, SIGTERM};
struct sigaction previous[std::size(kCleanupSignals)];
struct sigaction previousXfsz;

void RemoveTempFiles(int signal) {
    for (TempSlot& slot : tempSlots)
        if (slot.ready.load())
            ::unlink(slot.path);
    for (std::size_t i = 0; i < std::size(kCleanupSignals); ++i) {
        if (kCleanupSignals[i] != signal)
            continue;
        // Pass the signal on as it would have gone without us: to the program's handler, or
        // the default action (ending the process) once this handler returns.
        if (previous[i].sa_handler == SIG_DFL) {
            ::signal(signal, SIG_DFL);
            ::raise(signal);
        } else {
            previous[i].sa_handler(signal);
        }
    }
}

// Installs the cleanup handlers over the default action or a plain handler of the program (an
// ignored signal stays ignored), and ignores SIGXFSZ, so a write past the file size limit fails
// with EFBIG instead of ending the process.
void BeginWrite() {
    std::lock_guard<std::mutex> lock(signalMutex);
    if (writesInFlight++ > 0)
        return;
    struct sigaction cleanup {};
    cleanup.sa_handler = RemoveTempFiles;
    sigemptyset(&cleanup.sa_mask);
    for (std::size_t i = 0; i < std::size(kCleanupSignals); ++i) {
        ::sigaction(kCleanupSignals[i], nullptr, &previous[i]);
        if (!(previous[i].sa_flags & SA_SIGINFO) && previous[i].sa_handler != SIG_IGN)
            ::sigaction(kCleanupSignals[i], &cleanup, nullptr);
    }
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, &previousXfsz);
}

void EndWrite() {
    std::lock_guard<std::mutex> lock(signalMutex);
    if (--writesInFlight > 0)
        return;
    for (std::size_t i = 0; i < std::size(kCleanupSignals); ++i)
        ::sigaction(kCleanupSignals[i], &previous[i], nullptr);
    ::sigaction(SIGXFSZ, &previousXfsz, nullptr);
}

// The temporary name in flight, registered before the file exists and until it is gone. The
// handler only unlinks a name marked ready, so it never sees one half copied.
class TempRegistration {
public:
    TempRegistration() {
        for (TempSlot& candidate : tempSlots) {
            bool expected = false;
            if (candidate.used.compare_exchange_strong(expected, true)) {
                slot = &candidate;
                return;
            }
        }
    }
    ~TempRegistration() { Clear(); }
    TempRegistration(const TempRegistration&) = delete;
    TempRegistration& operator=(const TempRegistration&) = delete;

    void Set(const std::string& path) {
        if (!slot)
            return;
        slot->ready.store(false);
        if (path.size() >= sizeof slot->path)
            return;
        std::memcpy(slot->path, path.c_str(), path.size() + 1);
        slot->ready.store(true);
    }
    void Clear() {
        if (!slot)
            return;
        slot->ready.store(false);
        slot->used.store(false);
        slot = nullptr;
    }

private:
    TempSlot* slot = nullptr;
};

bool Fail(std::string* error, const std::string& path, const std::string& reason) {
    if (error)
        *error = path + ": " + reason;
    return false;
}

bool Fail(std::string* error, const std::string& path, int code) {
    return Fail(error, path, std::strerror(code));
}

std::string FolderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a write to path replaces: symbolic links followed to their final target, which may
// not exist yet. Empty with errno set when the links loop.
std::string FinalTarget(const std::string& path) {
    std::string target = path;
    for (int hops = 0; hops < kMaxLinks; ++hops) {
        struct stat st;
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return target;
        std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : PATH_MAX), '\0');
        ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
        if (n < 0)
            return target;
        link.resize(static_cast<std::size_t>(n));
        target = link.starts_with('/') ? link : FolderOf(target) + "/" + link;
    }
    errno = ELOOP;
    return {};
}

// "name.tmp-XXXXXX" beside the target, the name shortened so it fits the file-name limit.
std::string TempName(const std::string& target, unsigned attempt) {
    std::size_t slash = target.rfind('/');
    std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    std::size_t room = NAME_MAX - std::strlen(kTempInfix) - kTempSuffix;
    std::string temp = target.substr(0, nameStart + std::min(room, target.size() - nameStart));
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    unsigned long mix = static_cast<unsigned long>(now.tv_nsec) ^
                        (static_cast<unsigned long>(::getpid()) << 20) ^ (attempt * 2654435761u);
    static const char digits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    temp += kTempInfix;
    for (std::size_t i = 0; i < kTempSuffix; ++i, mix /= 36)
        temp += digits[mix % 36];
    return temp;
}

// Creates the temporary file: the old file's permissions when there is one (never more open
// than it while the text is written), else the usual ones under the umask.
int CreateTemp(const std::string& target, std::string& temp, TempRegistration& registration) {
    struct stat st;
    bool exists = ::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    mode_t mode = exists ? (st.st_mode & 0777) : 0666;
    static std::atomic<unsigned> counter{0};
    for (int tries = 0; tries < 100; ++tries) {
        temp = TempName(target, counter++);
        registration.Set(temp);
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) {
            if (exists)
                ::fchmod(fd, st.st_mode & 07777); // the umask may have dropped bits
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    errno = EEXIST;
    return -1;
}

// False with the reason when not everything was written.
bool WriteAll(int fd, std::string_view contents, std::string& reason) {
    const char* data = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            reason = std::strerror(errno);
            return false;
        }
        if (n == 0) {
            reason = "the system accepted no more bytes";
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Filesystems without fsync for a kind of file say so with these; nothing is lost by them.
bool SyncFailed(int fd) {
    return ::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP;
}

void SyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd); // the new name is in place either way; this only makes it durable sooner
    ::close(fd);
}

bool WriteTemp(int fd, std::string_view contents, std::string& reason) {
    bool ok = WriteAll(fd, contents, reason);
    if (ok && SyncFailed(fd)) {
        reason = std::strerror(errno);
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        reason = std::strerror(errno);
        ok = false;
    }
    return ok;
}

} // namespace

bool WriteFileAtomically(const std::string& path, std::string_view contents, std::string* error) {
    std::string target = FinalTarget(path);
    if (target.empty())
        return Fail(error, path, errno);
    BeginWrite();
    std::string temp, reason;
    bool ok = false;
    TempRegistration registration;
    int fd = CreateTemp(target, temp, registration);
    if (fd < 0) {
        reason = std::strerror(errno);
    } else {
        ok = WriteTemp(fd, contents, reason);
        if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
            reason = std::strerror(errno);
            ok = false;
        }
        if (!ok)
            ::unlink(temp.c_str());
    }
    registration.Clear();
    EndWrite();
    if (ok)
        SyncFolder(FolderOf(target));
    return ok || Fail(error, path, reason);
}
