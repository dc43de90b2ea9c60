// Waiting for a file to be saved again, for --watch: inotify on the file's folder (editors
// often save by writing a new file and renaming it over the old one), and SIGINT or SIGTERM,
// taken through a descriptor, to stop waiting between renders rather than in the middle of one.
#pragma once

#include <csignal>
#include <string>

class FileWatch {
public:
    explicit FileWatch(const std::string& path);
    ~FileWatch();
    FileWatch(const FileWatch&) = delete;
    FileWatch& operator=(const FileWatch&) = delete;

    // Empty when watching works; otherwise why not.
    const std::string& Error() const { return error; }
    // Blocks until the file was written or replaced and then left alone for a moment (true),
    // or until an interrupt (false).
    bool WaitForSave();

private:
    bool NamesTheFile(const char* events, long length) const;

    std::string name; // the file's name within its folder
    std::string error;
    int watchFd = -1;
    int signalFd = -1;
    sigset_t previousMask;
};
