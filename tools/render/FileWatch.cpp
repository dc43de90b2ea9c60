// inotify and signalfd, polled together.
#include "FileWatch.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace {

constexpr int kQuietMilliseconds = 60; // a save in several writes counts once

} // namespace

FileWatch::FileWatch(const std::string& path) {
    std::filesystem::path file(path);
    name = file.filename().string();
    // A bare name such as "a.leaf" has no parent path, so the current folder is watched.
    std::string folder = file.has_parent_path() ? file.parent_path().string() : ".";
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    // Blocking must come before signalfd: a signal left unblocked would take its default action
    // instead of waiting for the descriptor.
    sigprocmask(SIG_BLOCK, &stops, &previousMask);
    signalFd = signalfd(-1, &stops, SFD_CLOEXEC);
    watchFd = inotify_init1(IN_CLOEXEC);
    if (signalFd < 0 || watchFd < 0 ||
        inotify_add_watch(watchFd, folder.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO) < 0)
        error = folder + ": " + std::strerror(errno);
}

FileWatch::~FileWatch() {
    if (watchFd >= 0)
        ::close(watchFd);
    if (signalFd >= 0)
        ::close(signalFd);
    sigprocmask(SIG_SETMASK, &previousMask, nullptr);
}

// Walks records of varying size: a 16-byte header, then len bytes of null-padded name, so len 16
// moves on by 32. Events without a name have len 0 and never match.
bool FileWatch::NamesTheFile(const char* events, long length) const {
    bool found = false;
    for (long at = 0; at + static_cast<long>(sizeof(inotify_event)) <= length;) {
        inotify_event event;
        std::memcpy(&event, events + at, sizeof event);
        const char* eventName = events + at + sizeof(inotify_event);
        found = found || (event.len > 0 && name == eventName);
        at += static_cast<long>(sizeof(inotify_event) + event.len);
    }
    return found;
}

bool FileWatch::WaitForSave() {
    if (!error.empty())
        return false;
    bool saved = false;
    for (;;) {
        pollfd fds[2] = {{signalFd, POLLIN, 0}, {watchFd, POLLIN, 0}};
        // Waits without limit until a save is seen, so a timeout can only mean quiet after one.
        // Each pass starts the 60 ms afresh, even when the event was for another file in the
        // folder.
        int ready = ::poll(fds, 2, saved ? kQuietMilliseconds : -1);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            return false;
        // Looked at before the file events, so a stop wins over a save that is already waiting to
        // be reported.
        if (fds[0].revents & POLLIN) { // taken, so it does not strike once unblocked again
            signalfd_siginfo info;
            [[maybe_unused]] ssize_t n = ::read(signalFd, &info, sizeof info);
            return false;
        }
        if (ready == 0)
            return true; // quiet since the last write
        alignas(inotify_event) char events[4096];
        long length = ::read(watchFd, events, sizeof events);
        if (length < 0 && errno != EINTR && errno != EAGAIN)
            return false;
        // Stays true once set; later events for other files only prolong the wait.
        saved = saved || (length > 0 && NamesTheFile(events, length));
    }
}
