// Child processes for the end-to-end tests: spawn, drain both output pipes, reap.
#include "RunProgram.h"

#include <cerrno>
#include <csignal>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

// Starts child processes with posix_spawn and gathers their output and exit status, in one
// blocking call or in steps while the child keeps running. The parent closes its write ends right
// after the spawn, because a pipe reports its end only once every write end is closed. Output is
// drained before the child is reaped, since a child blocked on a full pipe would not exit. Both
// phases share one steady-clock deadline.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Owns both descriptors of a pipe. -1 marks an end that is closed or handed over, so closing twice
// does not hit a number the system has since reused.
struct Pipe {
    int fd[2] = {-1, -1};
    bool Open() { return ::pipe(fd) == 0; }
    void Close(int end) {
        if (fd[end] >= 0)
            ::close(fd[end]);
        fd[end] = -1;
    }
    ~Pipe() {
        Close(0);
        Close(1);
    }
};

// args[0] is used as the path itself, without a PATH search, and must exist. The argv pointers
// borrow from `args`; the result is -1 when the spawn fails.
pid_t Spawn(const std::vector<std::string>& args, Pipe& out, Pipe& err) {
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out.fd[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err.fd[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, out.fd[0]);
    posix_spawn_file_actions_addclose(&actions, err.fd[0]);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Reads from both pipes until they close or the deadline passes.
void Drain(Pipe& out, Pipe& err, ProgramResult& result, Clock::time_point deadline) {
    std::string* sinks[2] = {&result.out, &result.err};
    pollfd fds[2] = {{out.fd[0], POLLIN, 0}, {err.fd[0], POLLIN, 0}};
    while (fds[0].fd >= 0 || fds[1].fd >= 0) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return;
        if (::poll(fds, 2, static_cast<int>(left.count())) < 0 && errno != EINTR)
            return;
        for (int k = 0; k < 2; ++k) {
            // At the end of output poll may report only POLLHUP, so whatever event is set leads to
            // a read.
            if (fds[k].fd < 0 || fds[k].revents == 0)
                continue;
            char buffer[65536];
            ssize_t n = ::read(fds[k].fd, buffer, sizeof buffer);
            // A read of 0 bytes, or an error other than EINTR, sets the entry to -1: poll skips
            // negative descriptors, and the loop ends once both are -1.
            if (n > 0)
                sinks[k]->append(buffer, static_cast<std::size_t>(n));
            else if (n == 0 || errno != EINTR)
                fds[k].fd = -1;
        }
    }
}

// Waits for the child; one still running at the deadline is killed (it is the only process
// this code ever signals).
void Reap(pid_t pid, ProgramResult& result, Clock::time_point deadline) {
    int status = 0;
    pid_t done = 0;
    // WNOHANG keeps the wait from blocking, so the deadline is checked about every 2 ms. After the
    // kill the loop goes on until the child is collected; `timedOut` keeps the signal from being
    // sent twice.
    while ((done = ::waitpid(pid, &status, WNOHANG)) == 0 || (done < 0 && errno == EINTR)) {
        if (Clock::now() >= deadline && !result.timedOut) {
            result.timedOut = true;
            ::kill(pid, SIGKILL);
        }
        ::usleep(2000);
    }
    if (done == pid && WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    else if (done == pid && WIFSIGNALED(status))
        result.signal = WTERMSIG(status);
}

} // namespace

// With empty arguments, or when a pipe or the spawn fails, the default result comes back with
// exitCode -1.
ProgramResult RunProgram(const std::vector<std::string>& args, std::chrono::seconds limit) {
    ProgramResult result;
    Pipe out, err;
    if (args.empty() || !out.Open() || !err.Open())
        return result;
    auto started = Clock::now();
    pid_t pid = Spawn(args, out, err);
    out.Close(1);
    err.Close(1);
    if (pid < 0)
        return result;
    Drain(out, err, result, started + limit);
    Reap(pid, result, started + limit);
    result.seconds = std::chrono::duration<double>(Clock::now() - started).count();
    return result;
}

RunningProgram::RunningProgram(const std::vector<std::string>& args) {
    Pipe out, err;
    if (args.empty() || !out.Open() || !err.Open())
        return;
    pid = Spawn(args, out, err);
    out.Close(1);
    err.Close(1);
    // The swaps move the read ends into the members and leave -1 in the local pipes, whose
    // destructors would otherwise close them here.
    std::swap(outFd, out.fd[0]);
    std::swap(errFd, err.fd[0]);
}

RunningProgram::~RunningProgram() {
    // An exit code or signal in `result` means Reap has already collected the child, and its pid
    // may by now belong to another process.
    if (pid > 0 && result.exitCode < 0 && result.signal == 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    for (int fd : {outFd, errFd})
        if (fd >= 0)
            ::close(fd);
}

namespace {

// Counts finished lines only: "x 1\nx 2" holds one line with "x" until the second newline arrives.
int CountLines(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos)
            break; // a line still being written
        n += text.substr(at, end - at).find(part) != std::string::npos;
        at = end + 1;
    }
    return n;
}

} // namespace

bool RunningProgram::WaitForLines(const std::string& part, int count, std::chrono::seconds limit) {
    auto deadline = Clock::now() + limit;
    // The whole output is recounted on each pass, so `count` includes lines read by earlier calls.
    while (CountLines(result.out, part) < count) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0 || outFd < 0)
            return false;
        pollfd fd{outFd, POLLIN, 0};
        // A timeout or an interrupted poll returns to the top, where the deadline is checked
        // again.
        if (::poll(&fd, 1, static_cast<int>(left.count())) <= 0)
            continue;
        char buffer[4096];
        ssize_t n = ::read(outFd, buffer, sizeof buffer);
        if (n <= 0)
            return false;
        result.out.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

ProgramResult RunningProgram::Interrupt(std::chrono::seconds limit) {
    if (pid <= 0)
        return result;
    ::kill(pid, SIGINT);
    // Local pipes take over the read ends so that Drain can use them and they close on return. The
    // output is appended to what WaitForLines has already read, and a child that ignores SIGINT is
    // killed at the deadline.
    Pipe out, err;
    std::swap(out.fd[0], outFd);
    std::swap(err.fd[0], errFd);
    auto deadline = Clock::now() + limit;
    Drain(out, err, result, deadline);
    Reap(pid, result, deadline);
    return result;
}
