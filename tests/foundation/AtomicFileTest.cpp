// Safe whole-file writes: replacement, failure reporting and no leftovers.
#include "AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct TempDir {
    TempDir() : path(fs::temp_directory_path() / ("frondel-atomic-" + std::to_string(::getpid()))) {
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
    fs::path path;
};

} // namespace

TEST(AtomicFile, CreatesAndReplacesWithoutLeftovers) {
    TempDir dir;
    auto file = dir.path / "leaf.xml";
    ASSERT_TRUE(WriteFileAtomically(file.string(), "first"));
    ASSERT_TRUE(WriteFileAtomically(file.string(), "second, longer"));
    EXPECT_EQ(Read(file), "second, longer");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);
}

TEST(AtomicFile, FailureKeepsTheOldFileAndNamesThePath) {
    TempDir dir;
    auto missing = dir.path / "no-such-folder" / "leaf.xml";
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(missing.string(), "x", &error));
    EXPECT_NE(error.find(missing.string()), std::string::npos);
    EXPECT_NE(error.find("No such file"), std::string::npos);

    // A directory in the way cannot be replaced by a file: the rename fails, nothing is lost.
    auto blocker = dir.path / "blocker";
    fs::create_directories(blocker / "inside");
    EXPECT_FALSE(WriteFileAtomically(blocker.string(), "x", &error));
    EXPECT_TRUE(fs::is_directory(blocker / "inside"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);
}
