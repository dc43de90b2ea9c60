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
