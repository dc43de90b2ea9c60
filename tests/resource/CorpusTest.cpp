// The fuzz corpus seeds are the writer's sample files: each loads without a box, reads the
// same as a freshly written sample, and writes back to a file that reads the same again.
// With FRONDEL_UPDATE_CORPUS set the seeds are rewritten from the samples.
#include "ResourceFile.h"
#include "ResourceWriter.h"
#include "SampleContainers.h"
#include "TestResources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

std::filesystem::path CorpusFolder() {
    const char* source = std::getenv("FRONDEL_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "fuzz" / "corpus" / "resource_file";
}

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FuzzCorpus, SeedsAreTheWritersSamplesAndReadBackTheSame) {
    std::filesystem::path folder = CorpusFolder();
    bool update = std::getenv("FRONDEL_UPDATE_CORPUS") != nullptr;
    for (const auto& sample : resource_test::SampleContainers()) {
        SCOPED_TRACE(sample.name);
        std::filesystem::path seed = folder / sample.name;
        if (update) {
            vxr::ResourceWriter writer;
            writer.Buffer() = sample.bytes;
            ASSERT_TRUE(writer.Save(seed.string()));
        }
        resource_test::RecordingFile fresh, stored, rewritten;
        ASSERT_TRUE(fresh.Load(sample.bytes));
        ASSERT_TRUE(stored.Load(ReadBytes(seed))) << seed;
        EXPECT_TRUE(stored.boxes.empty());
        std::string tree = resource_test::Describe(*fresh.file.root);
        EXPECT_EQ(resource_test::Describe(*stored.file.root), tree);
        ASSERT_TRUE(rewritten.Load(resource_test::WriteFile(*stored.file.root)));
        EXPECT_EQ(resource_test::Describe(*rewritten.file.root), tree);
    }
}

} // namespace
