// Data and text resources on files the writer made: items by position, unknown and short
// chunks, texts that end at a zero byte.
#include "DataResource.h"
#include "TestResources.h"
#include "TextResource.h"

#include <gtest/gtest.h>

namespace {

using namespace vxr;
using resource_test::LibraryFile;

// Begin opens the chunk and End closes it, so the two must stay paired around the four-byte value.
// The tests use this where the integer is a marker around something else.
void IntegerChunk(ResourceWriter& writer, std::int32_t value) {
    writer.Begin(DataCode::Integer);
    writer.I32(value);
    writer.End();
}

// The lambda writes just the node's body, the item chunks. The node comes back as a plain pointer
// into the tree the reader holds, so the reader has to stay in scope for as long as the items are
// looked at.
TEST(DataResource, ItemsComeInFileOrder) {
    LibraryFile reader;
    DataResource* data = reader.ReadNode<DataResource>(Kind::Data, [](ResourceWriter& writer) {
        IntegerChunk(writer, 7);
        writer.Begin(DataCode::Point);
        writer.I32(3);
        writer.I32(4);
        writer.End();
        // An integer behind the point shows that positions count items of both types together: the
        // value 2 sits at index 2, not at index 1 as the second integer.
        IntegerChunk(writer, 2);
    });
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->ItemCount(), 3);
    EXPECT_EQ(data->ItemAs<IntegerData>(0)->value, 7);
    auto* point = data->ItemAs<PointData>(1);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->x, 3);
    EXPECT_EQ(point->y, 4);
    EXPECT_EQ(data->ItemAs<IntegerData>(2)->value, 2);
    // The index equal to the count is the first one past the end and gives null instead of a read
    // outside the list.
    EXPECT_EQ(data->Item(3), nullptr);
    // Asking for the wrong type gives null too: item 0 is an integer, so a caller can test an
    // item's type by the result.
    EXPECT_EQ(data->ItemAs<PointData>(0), nullptr);
}

TEST(DataResource, UnknownChunksMakeNoItem) {
    LibraryFile reader;
    DataResource* data = reader.ReadNode<DataResource>(Kind::Data, [](ResourceWriter& writer) {
        IntegerChunk(writer, 1);
        // Six bytes are no multiple of four, so the next chunk is found only if the reader goes by
        // the chunk's own size.
        writer.Chunk(0x02030C99, std::string_view("\x01\x02\x03\x04\x05\x06", 6));
        // An unknown chunk with an empty body is the smallest thing to skip.
        writer.Chunk(0x7F000000, std::string_view());
        IntegerChunk(writer, 2);
    });
    ASSERT_NE(data, nullptr);
    // Skipped chunks take up no position: the second integer is the fourth chunk in the file but
    // item 1.
    ASSERT_EQ(data->ItemCount(), 2);
    EXPECT_EQ(data->ItemAs<IntegerData>(0)->value, 1);
    EXPECT_EQ(data->ItemAs<IntegerData>(1)->value, 2);
    // An unknown chunk is no error for the user, so no box may be asked for.
    EXPECT_TRUE(reader.boxes.empty());
}

TEST(DataResource, StringsEndAtTheChunkOrAtAZeroByte) {
    LibraryFile reader;
    DataResource* data = reader.ReadNode<DataResource>(Kind::Data, [](ResourceWriter& writer) {
        writer.Chunk(DataCode::String, std::string_view("Arrow"));
        // The length 9 has to be given (4 + 1 + 4). Built from the bare literal, the view would
        // stop at the zero byte and "Beam" would not get into the file.
        writer.Chunk(DataCode::String, std::string_view("Hand\0Beam", 9));
        // An empty body still makes an item, with an empty text, so that later positions do not
        // shift.
        writer.Chunk(DataCode::String, std::string_view());
    });
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->ItemCount(), 3);
    EXPECT_EQ(data->ItemAs<StringData>(0)->text, "Arrow");
    EXPECT_EQ(data->ItemAs<StringData>(1)->text, "Hand");
    EXPECT_EQ(data->ItemAs<StringData>(2)->text, "");
}

TEST(DataResource, ShortChunksKeepThePositionsAfterThem) {
    LibraryFile reader;
    DataResource* data = reader.ReadNode<DataResource>(Kind::Data, [](ResourceWriter& writer) {
        // Two of the four bytes an integer needs. Put together they would read as 5, but a value
        // cut short counts as 0.
        writer.Chunk(DataCode::Integer, std::string_view("\x05\x00", 2));
        // This body holds x and ends before y. The part that is there is kept, and y stays 0.
        writer.Begin(DataCode::Point);
        writer.I32(9);
        writer.End();
        // Bytes beyond the values are passed over.
        writer.Begin(DataCode::Integer);
        writer.I32(6);
        writer.I32(-1);
        writer.End();
    });
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->ItemCount(), 3);
    // Both short chunks became items, which is why the last integer is found at index 2.
    EXPECT_EQ(data->ItemAs<IntegerData>(0)->value, 0);
    EXPECT_EQ(data->ItemAs<PointData>(1)->x, 9);
    EXPECT_EQ(data->ItemAs<PointData>(1)->y, 0);
    EXPECT_EQ(data->ItemAs<IntegerData>(2)->value, 6);
}

TEST(DataResource, EveryKindWritesAndReadsBack) {
    FolderResource root;
    auto data = std::make_unique<DataResource>();
    // The GUID is the handle for finding the node again after reading, when the pointer made here
    // is of no use.
    data->guid = Guid{9};
    // AddItem takes the item over and returns it, so the value is set through the returned
    // pointer. The byte 0xE9 alone is not valid UTF-8, so it comes back equal only if the text is
    // passed on without conversion.
    static_cast<StringData*>(data->AddItem(std::make_unique<StringData>()))->text = "Caf\xe9";
    // -70000 needs more than 16 bits and a sign, so a narrowed or unsigned value would show.
    static_cast<IntegerData*>(data->AddItem(std::make_unique<IntegerData>()))->value = -70000;
    // 0.25 is exact in binary, which allows the plain equality check below.
    static_cast<FloatData*>(data->AddItem(std::make_unique<FloatData>()))->value = 0.25f;
    auto* point = static_cast<PointData*>(data->AddItem(std::make_unique<PointData>()));
    point->x = -3;
    point->y = 12;
    static_cast<RectangleData*>(data->AddItem(std::make_unique<RectangleData>()))->values = {
        1, -2, 300, 4};
    root.AddChild(std::move(data));
    LibraryFile reader;
    ASSERT_NE(reader.WriteAndRead(root), nullptr);
    auto* back = dynamic_cast<DataResource*>(reader.file.FindObject(Guid{9}));
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->ItemCount(), 5);
    // The codes stand in the order of the AddItem calls above; the two lists must change together.
    const std::uint32_t codes[] = {DataCode::String, DataCode::Integer, DataCode::Float,
                                   DataCode::Point, DataCode::Rectangle};
    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(back->Item(n)->GetGID(), codes[n]);
    EXPECT_EQ(back->ItemAs<StringData>(0)->text, "Caf\xe9");
    EXPECT_EQ(back->ItemAs<IntegerData>(1)->value, -70000);
    EXPECT_EQ(back->ItemAs<FloatData>(2)->value, 0.25f);
    EXPECT_EQ(back->ItemAs<PointData>(3)->x, -3);
    EXPECT_EQ(back->ItemAs<PointData>(3)->y, 12);
    EXPECT_EQ(back->ItemAs<RectangleData>(4)->values, (std::array<std::int32_t, 4>{1, -2, 300, 4}));
    EXPECT_EQ(back->GetGID(), Kind::Data);
}

TEST(TextResource, BodyIsTheTextUpToAZeroByte) {
    // Each row is the body as written and the text expected. Bodies with a zero byte carry their
    // length, such as 8 for 4 + 1 + 3, because the literal alone would end at the zero.
    const std::string_view cases[][2] = {
        {std::string_view("Frondel"), "Frondel"},
        {std::string_view("Fron\0del", 8), "Fron"},
        {std::string_view("\0", 1), ""},
        {std::string_view(), ""},
    };
    for (const auto& c : cases) {
        ResourceWriter writer;
        writer.Begin(Kind::Folder);
        writer.Chunk(Kind::Text, c[0]);
        // The text's body must not swallow the node after it.
        writer.Chunk(Kind::Text, std::string_view("next"));
        writer.End();
        LibraryFile reader;
        FolderResource* root = reader.Read(writer);
        ASSERT_NE(root, nullptr);
        // Two children are expected even when the first body is empty or starts with a zero byte.
        ASSERT_EQ(root->ChildCount(), 2);
        EXPECT_EQ(dynamic_cast<TextResource*>(root->Child(0))->text, c[1]);
        EXPECT_EQ(dynamic_cast<TextResource*>(root->Child(1))->text, "next");
    }
}

TEST(TextResource, WritesAndReadsBack) {
    FolderResource root;
    auto text = std::make_unique<TextResource>();
    // The line break is two bytes, and both must come back: a text-mode translation on the way
    // would change them.
    text->text = "Stem levels\r\nand curves";
    root.AddChild(std::move(text));
    LibraryFile reader;
    FolderResource* read = reader.WriteAndRead(root);
    ASSERT_NE(read, nullptr);
    auto* back = dynamic_cast<TextResource*>(read->Child(0));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->text, "Stem levels\r\nand curves");
}

} // namespace
