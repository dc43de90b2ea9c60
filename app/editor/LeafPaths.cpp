// Paths of the editor's files.
#include "LeafPaths.h"

#include "Windows1252Text.h"

#include <filesystem>

namespace {

// Puts folder, separator, name and extension together byte for byte, so a path stays Windows-1252
// until SystemPath converts it; the cast narrows a separator that is wchar_t on Windows.
std::string Joined(const char* folder, const std::string& name, const char* extension) {
    return std::string(folder) + char(std::filesystem::path::preferred_separator) + name +
           extension;
}

} // namespace

std::string LeafFilePath(const std::string& name) {
    return Joined(SaveFolder, name, ".xml");
}

std::string ExportFilePath(const std::string& name) {
    return Joined(ExportFolder, name, ".svg");
}

std::string SystemPath(const std::string& path) {
    return Windows1252ToUtf8(path);
}
