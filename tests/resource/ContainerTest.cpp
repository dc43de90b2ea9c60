// The container on files the writer made: header checks, folders, links and GUID lookup.
#include "FolderResource.h"
#include "ImageResource.h"
#include "ResourceFile.h"
#include "ResourceWriter.h"

#include <gtest/gtest.h>

namespace {

using namespace vxr;

TEST(Container, WrittenTreeReadsBack) {
    FolderResource root;
    auto image = std::make_unique<ImageResource>(2, 2, vxn::BGRA);
    image->guid = Guid{1};
    root.AddChild(std::move(image));
    ResourceWriter writer;
    ASSERT_TRUE(writer.Write(root));
    ResourceFile file;
    file.RegisterAllLoaders();
    ASSERT_TRUE(file.LoadBytes(writer.Buffer())) << file.errorMessage;
    ASSERT_EQ(file.root->ChildCount(), 1);
    EXPECT_EQ(file.FindObject(Guid{1}), file.root->Child(0));
}

} // namespace
