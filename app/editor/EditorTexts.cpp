// The version-dependent texts.
#include "EditorTexts.h"

#include <cstdio>

namespace {

// Prints the major and minor version into a format that takes two integers, in that order, for
// both the window title and the about text; the 64-byte buffer cuts anything past 63 characters.
std::string Formatted(const char* format) {
    char text[64];
    std::snprintf(text, sizeof text, format, VersionMajor, VersionMinor);
    return text;
}

} // namespace

std::string WindowTitle() {
    return Formatted("Frondel v%i.%i");
}

std::string AboutText() {
    // \xAB and \xBB are the guillemets of Windows-1252.
    return Formatted("Frondel %i.%i (internal)\n") +
           "Leaves are saved/loaded from \xAB"
           "save\xBB directory, exported files are saved as " +
           "PNG to \xAB"
           "images\xBB folder vectors are stored in \xAB"
           "svg\xBB folder.";
}
