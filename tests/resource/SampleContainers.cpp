// The writer's sample files.
#include "SampleContainers.h"

#include "AnimationResource.h"
#include "DataResource.h"
#include "FolderResource.h"
#include "ImageResource.h"
#include "LinkNodeResource.h"
#include "ResourceWriter.h"
#include "SoundResource.h"
#include "TestResources.h"
#include "TextResource.h"

namespace resource_test {
namespace {

using namespace vxr;

// Fills the pixel bytes by one formula whatever the mode, keeping the low 8 bits: byte 7 is 35 + 1
// = 36, and byte 51 is 255 + 7 = 262, stored as 6. The compression is only a setting on the image;
// the pixels here are always the plain ones.
std::unique_ptr<ImageResource> Pattern(int w, int h, std::int32_t mode, std::uint32_t compression,
                                       std::uint8_t guid) {
    auto image = std::make_unique<ImageResource>(w, h, mode);
    for (std::size_t i = 0; i < image->DataSize(); ++i)
        image->Pixels()[i] = static_cast<std::uint8_t>(i * 5 + i / 7);
    image->compression = compression;
    image->guid = G(guid);
    return image;
}

// A new writer per call, so each buffer is one complete file.
std::vector<std::uint8_t> Written(const ResourceBase& root) {
    ResourceWriter writer;
    writer.Write(root);
    return writer.Buffer();
}

// GUIDs 2 to 7 follow the order of the images. The tool tests look images up by these numbers and
// expect their sizes, modes and pixels, so a change here has to be matched there.
std::vector<std::uint8_t> Images() {
    FolderResource root;
    root.guid = G(1);
    root.AddChild(Pattern(4, 3, vxn::BGRA, Compression::Raw, 2));
    root.AddChild(Pattern(5, 4, vxn::GrayscaleAlpha, Compression::Lzma, 3));
    root.AddChild(Pattern(8, 8, vxn::Alpha, Compression::Jpeg, 4));
    root.AddChild(Pattern(8, 8, vxn::RGB, Compression::Jpeg, 5));
    auto palette = Pattern(3, 3, vxn::Palette, Compression::Raw, 6);
    // Extra fields are set before the image is moved into the folder, which owns it from then on
    // and leaves the local pointer null.
    palette->palette = {0, 0, 0, 255, 255, 255, 255, 255};
    root.AddChild(std::move(palette));
    auto late = Pattern(2, 2, vxn::BGR, Compression::Raw, 7);
    late->lateLoading = true;
    root.AddChild(std::move(late));
    return Written(root);
}

std::vector<std::uint8_t> Animation() {
    FolderResource root;
    auto animation = std::make_unique<AnimationResource>();
    animation->guid = G(0x10);
    animation->durations = {100, 100, 200};
    // The frames are 2, 3 and 4 pixels wide with GUIDs 0x11 to 0x13, so they can be told apart by
    // size as well as by number.
    for (int i = 0; i < 3; ++i)
        animation->AddChild(Pattern(2 + i, 2, vxn::BGRA, Compression::Raw, 0x11 + i));
    // The count is set by hand and has to agree with the three durations and the three children
    // added above.
    animation->frameCount = 3;
    root.AddChild(std::move(animation));
    return Written(root);
}

// The folder with the links is added before the folder with their target, so a reader meets link
// 0x20 before image 0x21 exists. Link 0x22 points to 0x99, which nothing in the file carries.
std::vector<std::uint8_t> Links() {
    FolderResource root;
    auto a = std::make_unique<FolderResource>();
    a->guid = G(0xA);
    auto link = std::make_unique<LinkNodeResource>();
    link->guid = G(0x20);
    link->target = G(0x21);
    a->AddChild(std::move(link));
    auto missing = std::make_unique<LinkNodeResource>();
    missing->guid = G(0x22);
    missing->target = G(0x99);
    a->AddChild(std::move(missing));
    auto b = std::make_unique<FolderResource>();
    b->guid = G(0xB);
    b->AddChild(Pattern(3, 3, vxn::BGRA, Compression::Raw, 0x21));
    root.AddChild(std::move(a));
    root.AddChild(std::move(b));
    return Written(root);
}

// Written chunk by chunk, without a resource tree, so that it can hold a chunk no resource object
// here supplies. Each Begin needs its End, and what is written between the two belongs to that
// node.
std::vector<std::uint8_t> Nested() {
    ResourceWriter writer;
    writer.Begin(Kind::Folder);
    writer.GuidChunk(G(0x30));
    writer.Chunk(ChunkCode::FolderSkipped, std::string_view("skipped whole"));
    writer.Begin(Kind::Folder);
    writer.GuidChunk(G(0x31));
    // The third folder level has no GUID chunk, unlike the two around it.
    writer.Begin(Kind::Folder);
    writer.Write(*Pattern(1, 1, vxn::BGRA, Compression::Raw, 0x32));
    writer.Write(*Pattern(1, 2, vxn::Grayscale, Compression::Lzma, 0x33));
    writer.End();
    // This closes the second folder, so the next image becomes a child of the outermost one, after
    // the nested folder.
    writer.End();
    writer.Write(*Pattern(2, 1, vxn::RGBA, Compression::Raw, 0));
    writer.End();
    return writer.Buffer();
}

// The data resource takes ownership, and the reference stays good only while it keeps the item.
// The cast is exact because the item was made as a T on the same line.
template <class T> T& Add(DataResource& data) {
    return *static_cast<T*>(data.AddItem(std::make_unique<T>()));
}

// A square wave of 64 unsigned 8-bit samples around the midpoint 128: eight at 168, then eight at
// 88, four times over. At 8000 samples per second, a period of 16 samples is 500 Hz. One channel
// of one byte makes the byte rate equal the sample rate.
std::unique_ptr<SoundResource> Tone(std::uint32_t compression, std::uint8_t guid) {
    auto sound = std::make_unique<SoundResource>();
    sound->guid = G(guid);
    sound->format = {vxn::WaveFormatTag::Pcm, 1, 8000, 8000, 1, 8};
    for (int i = 0; i < 64; ++i)
        sound->samples.push_back(static_cast<std::uint8_t>(128 + (i % 16 < 8 ? 40 : -40)));
    sound->compression = compression;
    return sound;
}

std::vector<std::uint8_t> Media() {
    FolderResource root;
    auto data = std::make_unique<DataResource>();
    data->guid = G(0x40);
    Add<StringData>(*data).text = "arrow";
    Add<IntegerData>(*data).value = -7;
    Add<FloatData>(*data).value = 1.5f;
    PointData& hotspot = Add<PointData>(*data);
    hotspot.x = 3;
    hotspot.y = 4;
    Add<RectangleData>(*data).values = {1, 2, 30, 40};
    // The items are filled in before this move, after which the local pointer is null.
    root.AddChild(std::move(data));
    auto text = std::make_unique<TextResource>();
    text->text = "Frondel";
    root.AddChild(std::move(text));
    // The same tone goes in twice under different GUIDs, raw and packed, so both should read back
    // to equal samples.
    root.AddChild(Tone(Compression::Raw, 0x41));
    root.AddChild(Tone(Compression::Lzma, 0x42));
    return Written(root);
}

} // namespace

// The containers are built anew on every call. The tool tests use these names as file names, so
// renaming one breaks their paths.
std::vector<SampleContainer> SampleContainers() {
    return {{"images.raz", Images()},
            {"animation.raz", Animation()},
            {"links.raz", Links()},
            {"nested.raz", Nested()},
            {"media.raz", Media()}};
}

} // namespace resource_test
