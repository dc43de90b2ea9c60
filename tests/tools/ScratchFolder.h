// A private temporary folder per test, removed with everything in it at the end.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    // Full path of a name inside the folder, as a string for command lines.
    std::string operator/(const std::string& name) const { return (path / name).string(); }

    std::string Write(const std::string& name, const std::string& bytes) const;
    // Names of everything directly inside the folder, sorted.
    std::vector<std::string> Listing() const;

private:
    std::filesystem::path path;
};

std::string ReadFileBytes(const std::string& path);
