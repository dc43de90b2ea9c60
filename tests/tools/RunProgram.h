// Runs a program to its end with its output captured, for tests that drive the built tools.
#pragma once

#include <chrono>
#include <string>
#include <vector>

struct ProgramResult {
    int exitCode = -1;     // -1 when the program did not exit by itself
    int signal = 0;        // the signal that ended it, if any
    bool timedOut = false; // killed by the watchdog
    std::string out, err;
    double seconds = 0;
};

// Runs args[0] with the remaining arguments. A program still running after `limit` is
// killed, so a hang fails its test instead of stalling the whole suite.
ProgramResult RunProgram(const std::vector<std::string>& args, std::chrono::seconds limit);

// A program left running while the test acts on it (--watch): its standard output read as it
// comes. The destructor kills and reaps a program still running.
class RunningProgram {
public:
    explicit RunningProgram(const std::vector<std::string>& args);
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    bool Started() const { return pid > 0; }
    // Reads standard output until it holds `count` lines containing `part`; false when the
    // limit passes or the output ends first.
    bool WaitForLines(const std::string& part, int count, std::chrono::seconds limit);
    // Sends SIGINT and waits up to `limit` for the end; standard error is read then too.
    ProgramResult Interrupt(std::chrono::seconds limit);
    const std::string& Output() const { return result.out; }

private:
    int pid = -1;
    int outFd = -1;
    int errFd = -1;
    ProgramResult result;
};
