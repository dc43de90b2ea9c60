// Temporary folders and whole-file reads for the tool tests.
#include "ScratchFolder.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
    // mkdtemp overwrites the six X's in place, so the pattern has to be a writable string; when it
    // fails, path stays empty.
    std::string pattern = (fs::temp_directory_path() / "frondel-tools-XXXXXX").string();
    if (::mkdtemp(pattern.data()))
        path = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // An empty path means no folder was made, so nothing is removed; the error_code overload
    // reports failures without throwing from the destructor.
    if (!path.empty())
        fs::remove_all(path, ignored);
}

std::string ScratchFolder::Write(const std::string& name, const std::string& bytes) const {
    std::string file = *this / name;
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before its path is returned.
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

std::vector<std::string> ScratchFolder::Listing() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(path))
        names.push_back(entry.path().filename().string());
    // directory_iterator gives entries in no fixed order; sorting lets tests compare the whole
    // list.
    std::sort(names.begin(), names.end());
    return names;
}

std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}
