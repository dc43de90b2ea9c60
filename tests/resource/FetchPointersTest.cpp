// Engine pointers from a written folder: types and hotspots by child position, images as
// they are, animations as running animations the pointers own.
#include "FetchPointers.h"
#include "AnimationResource.h"
#include "DataResource.h"
#include "ImageAnimation.h"
#include "ImageResource.h"
#include "Pointer.h"
#include "TestResources.h"
#include "TextResource.h"

#include <gtest/gtest.h>

namespace {

using namespace vxr;
using resource_test::LibraryFile;

void AddInteger(DataResource& data, std::int32_t value) {
    static_cast<IntegerData*>(data.AddItem(std::make_unique<IntegerData>()))->value = value;
}

void AddPoint(DataResource& data, std::int32_t x, std::int32_t y) {
    auto* point = static_cast<PointData*>(data.AddItem(std::make_unique<PointData>()));
    point->x = x;
    point->y = y;
}

// Widths differ per frame (4, 5 and so on), and each lasts 100, so two frames run for 200. Zero
// frames gives an animation with neither children nor durations.
std::unique_ptr<AnimationResource> Animation(int frames) {
    auto animation = std::make_unique<AnimationResource>();
    for (int i = 0; i < frames; ++i) {
        animation->AddChild(std::make_unique<ImageResource>(4 + i, 4, vxn::BGRA));
        animation->durations.push_back(100);
    }
    return animation;
}

// The tree is written and read back before each test, and the reader keeps it alive. TearDown runs
// before the fixture's members are destroyed, so the pointers are released while the images they
// refer to still exist. It also empties the registry that the tests share.
class FetchPointersTest : public ::testing::Test {
protected:
    // Children: data, image, animation, text, animation without frames, image; the last
    // image has no items of its own and the empty animation no hotspot.
    void SetUp() override {
        FolderResource root;
        auto pointers = std::make_unique<FolderResource>();
        auto data = std::make_unique<DataResource>();
        // Child n takes its type from item 2n and its hotspot from item 2n + 1. Items 0 and 1
        // belong to the data resource itself at position 0; the 99s would show up if the count
        // started at the wrong place.
        AddInteger(*data, 99);
        AddPoint(*data, 99, 99);
        AddInteger(*data, 5);
        AddPoint(*data, 1, 2);
        AddInteger(*data, 7);
        AddPoint(*data, 3, 4);
        AddInteger(*data, 8);
        AddPoint(*data, 8, 8);
        // This is item 8, the type for child 4. Its hotspot would be item 9, and child 5 would
        // need items 10 and 11, which do not exist.
        AddInteger(*data, 9);
        pointers->AddChild(std::move(data));
        pointers->AddChild(std::make_unique<ImageResource>(2, 3, vxn::BGRA));
        pointers->AddChild(Animation(2));
        pointers->AddChild(std::make_unique<TextResource>());
        pointers->AddChild(Animation(0));
        pointers->AddChild(std::make_unique<ImageResource>(5, 5, vxn::BGRA));
        root.AddChild(std::move(pointers));
        FolderResource* read = reader.WriteAndRead(root);
        ASSERT_NE(read, nullptr);
        folder = read->Child(0);
        ASSERT_NE(folder, nullptr);
        ASSERT_EQ(folder->ChildCount(), 6);
    }
    void TearDown() override { vxn::ReleasePointers(); }

    // The first registered pointer of the type.
    static vxn::Pointer* OfType(int type) {
        // Changes to the type just to look up its pointer, then takes the change back, so the
        // lookup leaves the current pointer as it was. The item is read before the token is given
        // up.
        vxn::PointerToken token = vxn::ChangePointer(type);
        vxn::Pointer* pointer = token ? token->item : nullptr;
        vxn::RemovePointer(token);
        return pointer;
    }

    LibraryFile reader;
    ResourceBase* folder = nullptr;
};

TEST_F(FetchPointersTest, EachImageAndAnimationBecomesAPointer) {
    // Two images and two animations count; the data and the text do not.
    EXPECT_EQ(FetchPointers(*folder), 4);
    vxn::Pointer* image = vxn::DefaultPointer();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->type, 5);
    EXPECT_EQ(image->hotspotX, 1);
    EXPECT_EQ(image->hotspotY, 2);
    // The pointer refers to the image in the tree and owns nothing, so the tree has to outlive it.
    EXPECT_EQ(image->image, dynamic_cast<ImageResource*>(folder->Child(1)));
    EXPECT_EQ(image->ownedImage, nullptr);

    vxn::Pointer* animated = OfType(7);
    // A type that was not registered yields the default pointer, so a result other than the image
    // shows that type 7 exists.
    ASSERT_NE(animated, image);
    EXPECT_EQ(animated->hotspotX, 3);
    EXPECT_EQ(animated->hotspotY, 4);
    auto* running = dynamic_cast<ImageAnimation*>(animated->image);
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(&running->Resource(), folder->Child(2));
    EXPECT_EQ(animated->ownedImage.get(), animated->image);
    EXPECT_FALSE(running->paused);
    EXPECT_EQ(running->totalDuration, 200);

    // The text at position 3 is passed over; its items are not used by another child.
    EXPECT_EQ(OfType(8), image);
    vxn::Pointer* empty = OfType(9);
    ASSERT_NE(empty, image);
    // An animation without frames still gets its pointer and type, but no image, and the hotspot
    // falls back to 0, 0.
    EXPECT_EQ(empty->image, nullptr);
    EXPECT_EQ(empty->hotspotX, 0);
    EXPECT_EQ(empty->hotspotY, 0);
}

TEST_F(FetchPointersTest, PointersOwnTheirAnimations) {
    // Compared as a difference, since other animators may already be registered when the test
    // starts.
    int before = vxn::Animators().Count();
    FetchPointers(*folder);
    FetchPointers(*folder);
    EXPECT_EQ(vxn::Animators().Count(), before + 2);
    vxn::ReleasePointers();
    EXPECT_EQ(vxn::Animators().Count(), before);
}

TEST_F(FetchPointersTest, NothingWithoutADataResourceFirst) {
    // The root's first child is a folder, not data, and the image has no children at all. Neither
    // call may register a pointer.
    EXPECT_EQ(FetchPointers(*reader.file.root), 0);
    EXPECT_EQ(FetchPointers(*folder->Child(1)), 0);
    EXPECT_EQ(vxn::DefaultPointer(), nullptr);
}

} // namespace
