// What became of finding, loading and reading the widget theme: ready, or which file and
// what is wrong with it, in words the program's start-up can show before it stops.
#pragma once

#include <string>

enum class ThemeStatus {
    Ready,
    // In none of the folders it is looked for in.
    NotFound,
    // Found, but it cannot be opened or is not a resource container.
    Unreadable,
    // The root folder lacks one of the nine positions.
    MissingPosition,
    // The first position is not a data resource with three integer colours.
    BadColours,
};

struct ThemeResult {
    ThemeStatus status = ThemeStatus::Ready;
    // The theme file (or the name looked for when it was not found).
    std::string file;
    // What is wrong, as a sentence part; empty when ready.
    std::string problem;

    explicit operator bool() const { return status == ThemeStatus::Ready; }
    // "<file>: <problem>", or the file alone when ready.
    std::string Description() const;
};

// A failed result for the file.
ThemeResult ThemeFailure(ThemeStatus status, std::string file, std::string problem);
