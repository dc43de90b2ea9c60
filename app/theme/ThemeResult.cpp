// Theme results in words.
#include "ThemeResult.h"

std::string ThemeResult::Description() const {
    // Decided by the problem text, not the status: a failure without one gives the file alone.
    return problem.empty() ? file : file + ": " + problem;
}

ThemeResult ThemeFailure(ThemeStatus status, std::string file, std::string problem) {
    return {status, std::move(file), std::move(problem)};
}
