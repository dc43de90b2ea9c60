// Child processes for the end-to-end tests: spawn, drain both output pipes, reap.
#include "RunProgram.h"

#include <cerrno>
#include <csignal>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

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
            if (fds[k].fd < 0 || fds[k].revents == 0)
                continue;
            char buffer[65536];
            ssize_t n = ::read(fds[k].fd, buffer, sizeof buffer);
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
