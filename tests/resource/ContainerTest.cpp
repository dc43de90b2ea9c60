// The container on files the writer made, or hand-made bytes where the writer cannot make
// the fault: header checks, folder and link loading, GUID lookup, the loader table, and
// files that lie about their sizes.
#include "FolderResource.h"
#include "ImageResource.h"
#include "LinkNodeResource.h"
#include "ResourceFile.h"
#include "ResourceWriter.h"
#include "ScriptedWindowSystem.h"
#include "TestResources.h"
#include "VXNMain.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>

namespace {

using namespace vxr;
using resource_test::Describe;
using resource_test::G;
using resource_test::MakeNote;
using resource_test::PutU32;
using resource_test::RecordingFile;
using resource_test::WriteFile;

// Compared character by character with the loader's errorMessage, so this text and the loader's
// must change together.
constexpr const char* NoDataText =
    "The supplied file is does not contains any data and its representation is invalid.";
// The root chunk's size field sits at offset 18 and takes four bytes, so the root's body begins at
// 18 + 4 = 22.
constexpr std::size_t HeaderSize = 22;

// Without an argument the folder has no GUID at all, which Describe shows by leaving out the #
// part.
std::unique_ptr<FolderResource> Folder(std::optional<Guid> guid = std::nullopt) {
    auto folder = std::make_unique<FolderResource>();
    folder->guid = guid;
    return folder;
}

// The default size is why most expected trees in these tests say "2x1" for an image.
std::unique_ptr<ImageResource> Image(std::optional<Guid> guid = std::nullopt, int w = 2, int h = 1) {
    auto image = std::make_unique<ImageResource>(w, h, vxn::BGRA);
    image->guid = guid;
    return image;
}

// A link carries two GUIDs: its own, by which the entry is known, and that of the resource it
// stands for. Describe prints one left unresolved as link#own->target.
std::unique_ptr<LinkNodeResource> Link(Guid own, Guid target) {
    auto link = std::make_unique<LinkNodeResource>();
    link->guid = own;
    link->target = target;
    return link;
}

// Takes the pointer before ownership moves to the parent, so callers can still set fields or add
// children. It keeps the child's own type and stays usable only while the parent holds the child.
template <class T> T* Add(ResourceBase& parent, std::unique_ptr<T> child) {
    T* raw = child.get();
    parent.AddChild(std::move(child));
    return raw;
}

// A written root folder with one image in it, at the given version.
std::vector<std::uint8_t> SmallFile(std::int32_t version = 0x00010000) {
    // The 7 is the file type, which the header test expects back in fileType after a good load.
    ResourceWriter writer(version, 7);
    auto root = Folder();
    Add(*root, Image(G(1)));
    writer.Write(*root);
    return writer.Buffer();
}

// Each case starts from a good file and damages one field, so the error seen can only come from
// that field. A failed load must leave no root behind and must not raise a message box.
TEST(ContainerHeader, ChecksGiveTheirErrorNumbersAndMessages) {
    struct Case {
        const char* name;
        std::function<void(std::vector<std::uint8_t>&)> change;
        LoadError error;
        const char* message;
    };
    // The offsets follow the header layout: the signature ends at byte 5, the version is at 6, the
    // root chunk's code at 14 and its size at 18. The last case claims a body as long as the whole
    // file, 22 bytes more than what follows the header.
    const Case cases[] = {
        {"intact", [](auto&) {}, LoadError::None, ""},
        {"version 65536", [](auto& b) { PutU32(b, 6, 65536); }, LoadError::None, ""},
        {"version 65537", [](auto& b) { PutU32(b, 6, 65537); }, LoadError::BadHeader,
         "Version mismatch"},
        {"signature", [](auto& b) { b[5] = 'Y'; }, LoadError::BadHeader, "Signiture mismatch"},
        {"root is a link", [](auto& b) { PutU32(b, 14, Kind::Link); }, LoadError::NoData,
         NoDataText},
        {"root runs past the end", [](auto& b) { PutU32(b, 18, b.size()); }, LoadError::NoData,
         NoDataText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint8_t> bytes = SmallFile();
        c.change(bytes);
        RecordingFile recorder;
        ResourceFile& file = recorder.file;
        bool ok = file.LoadBytes(bytes);
        EXPECT_EQ(ok, c.error == LoadError::None);
        EXPECT_EQ(file.errorNumber, c.error);
        EXPECT_EQ(file.errorMessage, c.message);
        EXPECT_EQ(file.loaded, ok);
        EXPECT_EQ(file.root != nullptr, ok);
        if (ok) {
            EXPECT_EQ(file.fileType, 7u);
            EXPECT_EQ(file.root->ChildCount(), 1);
        }
        EXPECT_TRUE(recorder.boxes.empty());
    }
}

// Cuts the file at each possible length. Below 10 bytes the signature or the version is
// incomplete, giving BadHeader. From 10 on both are intact, and either the root's framing is cut
// or its stated size exceeds the bytes left, giving NoData.
TEST(ContainerHeader, EveryTruncationFailsAtAHeaderCheck) {
    std::vector<std::uint8_t> whole = SmallFile();
    for (std::size_t n = 0; n < whole.size(); ++n) {
        SCOPED_TRACE(n);
        std::vector<std::uint8_t> prefix(whole.begin(), whole.begin() + n);
        ResourceFile file;
        EXPECT_FALSE(file.LoadBytes(prefix));
        LoadError expected = n < 10 ? LoadError::BadHeader : LoadError::NoData;
        EXPECT_EQ(file.errorNumber, expected);
        EXPECT_EQ(file.root, nullptr);
    }
    // Proves that the loop also cut inside the root's body and not just within the header.
    ASSERT_GT(whole.size(), HeaderSize);
}

TEST(ContainerFile, ReadsAFileAndReportsAMissingOne) {
    auto path = std::filesystem::temp_directory_path() / "frondel-container-test.raz";
    ResourceWriter writer;
    auto root = Folder(G(9));
    Add(*root, Image(G(1)));
    writer.Write(*root);
    ASSERT_TRUE(writer.Save(path.string()));

    ResourceFile file;
    file.RegisterAllLoaders();
    ASSERT_TRUE(file.LoadFile(path.string()));
    EXPECT_EQ(file.fileName, path.string());
    EXPECT_EQ(Describe(*file.root), "folder#09(image#01 2x1/9)");
    std::filesystem::remove(path);

    // Uses the same object again after a good load, so the failure has to overwrite the earlier
    // state: loaded turns false, while fileName still records the path that was tried.
    EXPECT_FALSE(file.LoadFile(path.string()));
    EXPECT_EQ(file.errorNumber, LoadError::CannotOpen);
    EXPECT_EQ(file.errorMessage, "Cannot find the file specified");
    EXPECT_FALSE(file.loaded);
    EXPECT_EQ(file.fileName, path.string());
}

// The unknown chunk sits between two good ones, so the note after it shows that the folder stepped
// over its body. Boxes are recorded as text|caption.
TEST(ContainerFolder, UnknownChunkShowsOneBoxAndLoadingGoesOn) {
    ResourceWriter writer = resource_test::NoteWriter();
    writer.Begin(Kind::Folder);
    writer.Write(*Image(G(1)));
    writer.Chunk(0x07770000, std::string_view("looks like nothing known"));
    writer.Write(*MakeNote("after"));
    writer.End();
    RecordingFile recorder;
    ASSERT_TRUE(recorder.Load(writer.Buffer()));
    EXPECT_EQ(recorder.boxes, std::vector<std::string>{"Unknown Node!!|Folder Resource"});
    EXPECT_EQ(Describe(*recorder.file.root), "folder(image#01 2x1/9, note'after')");
}

// The absent image#01 shows that the body was passed over, and the empty box list shows that the
// code counts as known. The GUID chunk that follows belongs to the outer folder.
TEST(ContainerFolder, SkipsItsSkippedChunkAndReadsItsGuid) {
    ResourceWriter writer = resource_test::NoteWriter();
    writer.Begin(Kind::Folder);
    // The skipped chunk's body would load as an image if it were read.
    writer.Begin(ChunkCode::FolderSkipped);
    writer.Write(*Image(G(1)));
    writer.End();
    writer.GuidChunk(G(4));
    writer.Write(*MakeNote("kept"));
    writer.End();
    RecordingFile recorder;
    ASSERT_TRUE(recorder.Load(writer.Buffer()));
    EXPECT_TRUE(recorder.boxes.empty());
    EXPECT_EQ(Describe(*recorder.file.root), "folder#04(note'kept')");
}

// Mixes kinds, children with and without GUIDs, a nested folder and an empty one, so a lost or
// reordered entry changes the description. The literal string guards against Describe leaving out
// the same thing on both sides.
TEST(ContainerFolder, ChildrenKeepFileOrderAndTheTreeReadsBackTheSame) {
    auto root = Folder(G(1));
    Add(*root, Image(G(2), 3, 2));
    Add(*root, MakeNote("between"));
    Add(*root, Image(std::nullopt, 1, 1));
    ResourceBase* inner = Add(*root, Folder(G(3)));
    Add(*inner, MakeNote("deep"));
    Add(*inner, Folder());
    RecordingFile recorder;
    ASSERT_TRUE(recorder.Load(WriteFile(*root)));
    EXPECT_EQ(Describe(*recorder.file.root), Describe(*root));
    EXPECT_EQ(Describe(*root),
              "folder#01(image#02 3x2/9, note'between', image 1x1/9, folder#03(note'deep', folder))");
}

// Runs with the link both before and after its target in the file. With the link first, the target
// does not exist yet when the link is read, so resolving must not depend on file order.
TEST(ContainerLink, EntryInFolderAReferstoTheResourceInFolderB) {
    for (bool targetFirst : {false, true}) {
        SCOPED_TRACE(targetFirst);
        auto root = Folder();
        auto a = Folder(G(0xA));
        Add(*a, Link(G(0x10), G(0x20)));
        auto b = Folder(G(0xB));
        Add(*b, Image(G(0x20)));
        if (targetFirst)
            Add(*root, std::move(b));
        Add(*root, std::move(a));
        if (!targetFirst)
            Add(*root, std::move(b));
        RecordingFile recorder;
        ASSERT_TRUE(recorder.Load(WriteFile(*root)));
        ResourceFile& file = recorder.file;
        // The two folders swap places with the loop flag, so their indexes do too.
        ResourceBase* folderA = file.root->Child(targetFirst ? 1 : 0);
        ResourceBase* folderB = file.root->Child(targetFirst ? 0 : 1);
        ResourceBase* target = folderB->Child(0);
        EXPECT_EQ(folderA->Child(0), target);
        // Folder B keeps ownership of the image and folder A's entry only points at it. Treating
        // both entries as owned would delete the image twice.
        EXPECT_TRUE(folderA->IsBorrowed(folderA->children.FirstNode()));
        EXPECT_EQ(file.FindObject(G(0x20)), target);
        // The link itself is gone from the tree once resolved, so its own GUID no longer finds
        // anything.
        EXPECT_EQ(file.FindObject(G(0x10)), nullptr);
        // FindParent counts borrowed entries as well: it gives whichever folder comes first in the
        // tree, not the owner.
        EXPECT_EQ(file.root->FindParent(G(0x20)), targetFirst ? folderB : folderA);
    }
}

TEST(ContainerLink, OddLinksLeaveASoundTree) {
    struct Case {
        const char* name;
        std::function<void(ResourceBase&)> build;
        const char* tree;
    };
    // In the expected trees ~ is an empty entry and > marks a borrowed one, whose children are not
    // printed. In the last case link 1 names link 2, which is no usable target, so it ends empty,
    // while link 2 reaches the note.
    const Case cases[] = {
        {"missing target leaves an empty entry",
         [](ResourceBase& r) {
             Add(r, Link(G(1), G(2)));
             Add(r, MakeNote("x"));
         },
         "folder(~, note'x')"},
        {"an earlier resource with the link's GUID keeps the link unresolved",
         [](ResourceBase& r) {
             Add(r, Image(G(1)));
             Add(r, Link(G(1), G(2)));
             Add(r, Image(G(2)));
         },
         "folder(image#01 2x1/9, link#01->02, image#02 2x1/9)"},
        {"a link to its own folder is not walked into",
         [](ResourceBase& r) {
             ResourceBase* a = Add(r, Folder(G(5)));
             Add(*a, Link(G(6), G(5)));
         },
         "folder(folder#05(>folder#05))"},
        {"a link to a link refers to nothing",
         [](ResourceBase& r) {
             Add(r, Link(G(1), G(2)));
             Add(r, Link(G(2), G(3)));
             Add(r, MakeNote("t"))->guid = G(3);
         },
         "folder(~, >note#03, note#03't')"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto root = Folder();
        c.build(*root);
        RecordingFile recorder;
        ASSERT_TRUE(recorder.Load(WriteFile(*root)));
        EXPECT_EQ(Describe(*recorder.file.root), c.tree);
        // A search that misses has to visit the whole tree, so it would never return if it
        // followed the borrowed entry back into folder#05.
        EXPECT_EQ(recorder.file.FindObject(G(99)), nullptr);
        // Entries that links put in are written as those links: the file reads back the same.
        RecordingFile again;
        ASSERT_TRUE(again.Load(WriteFile(*recorder.file.root)));
        EXPECT_EQ(Describe(*again.file.root), c.tree);
    }
}

// The first note lies one level deeper than the second but under an earlier child, so a
// breadth-first search would give the second. The root has no GUID either, yet is not returned, as
// a search leaves out its starting resource.
TEST(ContainerLookup, AllZeroGuidFindsTheFirstResourceWithoutOneDepthFirst) {
    auto root = Folder();
    ResourceBase* a = Add(*root, Folder(G(1)));
    Add(*a, Image(G(2)));
    ResourceBase* first = Add(*a, MakeNote("first without"));
    ResourceBase* second = Add(*root, MakeNote("second without"));
    EXPECT_EQ(root->FindObject(G(0)), first);
    EXPECT_EQ(root->FindParent(G(0)), a);
    // No GUID as the search key matches nothing, unlike the all-zero GUID, which matches resources
    // that have none.
    EXPECT_EQ(root->FindObject(std::nullopt), nullptr);
    EXPECT_EQ(root->FindObject(G(1)), a);
    EXPECT_EQ(a->FindObject(G(1)), nullptr); // never the resource itself
    // The GUID is set after the note was added, so the lookup must read current values and not an
    // index built earlier. The parent found may be the resource the search started from.
    second->guid = G(7);
    EXPECT_EQ(root->FindParent(G(7)), root.get());
}

// Registering appends without removing duplicates: the six media loaders stay, and the full set
// adds the same six plus two, giving 6 + 8 = 14. The repeats have no effect because the earliest
// entry for a code is used.
TEST(ContainerLoaders, FirstRegistrationWinsAndTheSetsNest) {
    ResourceFile file;
    file.RegisterMediaLoaders();
    EXPECT_EQ(file.loaders.Count(), 6);
    file.RegisterAllLoaders();
    EXPECT_EQ(file.loaders.Count(), 14);
    const std::uint32_t order[] = {Kind::Folder, Kind::Link,  Kind::Text,      Kind::Image,
                                   Kind::Data,   Kind::Sound, Kind::Folder,    Kind::Link,
                                   Kind::Text,   Kind::Image, Kind::Data,      Kind::Sound,
                                   Kind::Animation, Kind::BitmapFont};
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(file.loaders.Get(i)->code, order[i]) << i;

    // Images read as notes when the note loader is registered first for their code.
    ResourceFile first([](const std::string&, const std::string&) {});
    // Must come before RegisterAllLoaders, whose own image loader would otherwise take the code.
    // The note loader still picks up the image's GUID, but its text stays empty.
    first.RegisterLoader(Kind::Image, resource_test::LoadNote);
    first.RegisterAllLoaders();
    auto root = Folder();
    Add(*root, Image(G(3)));
    ASSERT_TRUE(first.LoadBytes(WriteFile(*root)));
    EXPECT_EQ(Describe(*first.root), "folder(note#03'')");
}

// Records its id before handing on to the base class, so the log shows parents ahead of their
// children. The base call is what reaches the children; without it the walk would stop here. The
// log is held by reference and must outlive the tree.
struct PrepareLog : ResourceBase {
    PrepareLog(std::vector<int>& log, int id) : log(log), id(id) {}
    std::uint32_t GetGID() const override { return 0x7E570002; }
    void Prepare(vxn::VXNMain& main) override {
        log.push_back(id);
        ResourceBase::Prepare(main);
    }
    std::vector<int>& log;
    int id;
};

TEST(ContainerPrepare, WalksOwnedChildrenInOrderAndBoxesReachTheMainWindow) {
    auto scripted = std::make_unique<platform::ScriptedWindowSystem>();
    // The main window takes ownership below, so this pointer is kept for reading the boxes and is
    // valid only while main lives.
    platform::ScriptedWindowSystem* system = scripted.get();
    vxn::VXNMain main(std::move(scripted));

    std::vector<int> log;
    PrepareLog root(log, 0);
    auto* one = Add(root, std::make_unique<PrepareLog>(log, 1));
    Add(*one, std::make_unique<PrepareLog>(log, 2));
    Add(root, std::make_unique<PrepareLog>(log, 3));
    // Swaps child 3 for a borrowed entry pointing at child 1 and destroys the displaced child.
    // Were borrowed entries prepared too, the log would read 0, 1, 2, 1, 2.
    root.ReplaceEntry(root.children.GetNode(1), one, {}).reset();
    root.Prepare(main);
    EXPECT_EQ(log, (std::vector<int>{0, 1, 2}));

    ResourceWriter writer;
    writer.Begin(Kind::Folder);
    writer.Chunk(0x07770000, std::string_view());
    writer.End();
    // Given no message handler, so its box goes to the main window created above. No loader is
    // registered either: the root folder is read without one.
    ResourceFile file;
    ASSERT_TRUE(file.LoadBytes(writer.Buffer()));
    ASSERT_EQ(system->MessageBoxes().size(), 1u);
    EXPECT_EQ(system->MessageBoxes()[0].text, "Unknown Node!!");
    EXPECT_EQ(system->MessageBoxes()[0].caption, "Folder Resource");
}

// The inner folder ends at the forged note, losing it and the one after it, but the outer folder
// finds its next child from the inner folder's own size, which is intact. The load as a whole
// still succeeds.
TEST(ContainerBadInput, AChunkPastItsParentStopsThatBodyOnly) {
    ResourceWriter writer = resource_test::NoteWriter();
    writer.Begin(Kind::Folder);
    writer.Begin(Kind::Folder);
    writer.Write(*MakeNote("before"));
    // A chunk starts with a four-byte code and then its size, so the size field of the note
    // written next lies 4 bytes past the current end.
    std::size_t forged = writer.Buffer().size() + 4;
    writer.Write(*MakeNote("forged"));
    writer.Write(*MakeNote("never"));
    writer.End();
    writer.Write(*MakeNote("next to the folder"));
    writer.End();
    std::vector<std::uint8_t> bytes = writer.Buffer();
    PutU32(bytes, forged, 0xFFFFFFF0u);
    RecordingFile recorder;
    ASSERT_TRUE(recorder.Load(bytes));
    EXPECT_EQ(Describe(*recorder.file.root), "folder(folder(note'before'), note'next to the folder')");
    EXPECT_TRUE(recorder.boxes.empty());
}

TEST(ContainerBadInput, NestingDepthIsBoundedAndShortGuidsAreIgnored) {
    ResourceWriter writer;
    // Must stay well above ChunkReader::MaxDepth, or the file would end before the limit is
    // reached.
    const int levels = 5000;
    for (int i = 0; i < levels; ++i)
        writer.Begin(Kind::Folder);
    for (int i = 0; i < levels; ++i)
        writer.End();
    RecordingFile recorder;
    ASSERT_TRUE(recorder.Load(writer.Buffer()));
    int depth = 0;
    // Counts steps down from the root, which itself is depth 0. Unbounded loading would give 4999,
    // one less than the number of folders. Deeper folders are dropped without failing the load.
    for (ResourceBase* r = recorder.file.root.get(); r && r->ChildCount() > 0; r = r->Child(0))
        ++depth;
    EXPECT_EQ(depth, ChunkReader::MaxDepth);

    ResourceWriter shortGuid;
    shortGuid.Begin(Kind::Folder);
    // Five bytes are too few for a GUID, so the folder stays without one, and the image after the
    // chunk is still read.
    shortGuid.Chunk(ChunkCode::Guid, std::string_view("short"));
    shortGuid.Write(*Image(G(2)));
    shortGuid.End();
    ASSERT_TRUE(recorder.Load(shortGuid.Buffer()));
    EXPECT_EQ(Describe(*recorder.file.root), "folder(image#02 2x1/9)");
}

} // namespace
