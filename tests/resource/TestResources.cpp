// Test kinds, file writing and tree descriptions for the resource tests.
#include "TestResources.h"

#include "AnimationResource.h"
#include "FolderResource.h"
#include "ImageResource.h"
#include "LinkNodeResource.h"

namespace resource_test {

using namespace vxr;

Guid G(std::uint8_t n) {
    // The empty braces zero all the bytes; without them the ones after the first would be
    // indeterminate.
    Guid guid{};
    guid[0] = n;
    return guid;
}

// Goes through the body chunk by chunk and passes over codes it does not know. Each chunk gets a
// reader of its own, and a chunk that cannot be read leaves the note's field as it was.
std::unique_ptr<ResourceBase> LoadNote(ResourceFile&, ChunkReader& body) {
    auto note = std::make_unique<NoteResource>();
    ChunkHeader chunk;
    while (body.NextChunk(chunk)) {
        ChunkReader part = body.Enter();
        std::vector<std::uint8_t> bytes;
        // Read into a local first, so the note's GUID stays unset unless a whole one was there.
        Guid read{};
        if (chunk.code == ChunkCode::Guid && part.ReadGuid(read))
            note->guid = read;
        else if (chunk.code == NoteResource::BodyChunk && part.ReadRest(bytes))
            note->text.assign(bytes.begin(), bytes.end());
    }
    return note;
}

// The cast to a reference throws std::bad_cast for a resource of the text kind that is not a note,
// such as the library's own TextResource.
void WriteNote(ResourceWriter& writer, const ResourceBase& resource) {
    const auto& note = dynamic_cast<const NoteResource&>(resource);
    writer.GuidChunk(note.guid);
    writer.Chunk(NoteResource::BodyChunk, note.text);
}

std::unique_ptr<NoteResource> MakeNote(const std::string& text) {
    auto note = std::make_unique<NoteResource>();
    note->text = text;
    return note;
}

ResourceWriter NoteWriter() {
    ResourceWriter writer;
    writer.RegisterWriter(Kind::Text, WriteNote);
    return writer;
}

std::vector<std::uint8_t> WriteFile(const ResourceBase& root) {
    ResourceWriter writer = NoteWriter();
    writer.Write(root);
    return writer.Buffer();
}

// The callback holds this object's address, so a RecordingFile must stay where it was made. The
// boxes are declared before the file and therefore outlive it, callback included.
RecordingFile::RecordingFile()
    : file([this](const std::string& text, const std::string& caption) {
          boxes.push_back(text + "|" + caption);
      }) {
    // Registered before the library's loaders so that text nodes are read as notes; the order of
    // these two calls matters.
    file.RegisterLoader(Kind::Text, LoadNote);
    file.RegisterAllLoaders();
}

LibraryFile::LibraryFile()
    : file([this](const std::string& text, const std::string& caption) {
          boxes.push_back(text + "|" + caption);
      }) {
    file.RegisterAllLoaders();
}

// A writer with nodes still open gives null before anything is loaded. The returned root belongs
// to the file and must not be used after it.
FolderResource* LibraryFile::Read(const ResourceWriter& writer) {
    if (writer.OpenNodes() != 0 || !file.LoadBytes(writer.Buffer()))
        return nullptr;
    return file.root.get();
}

FolderResource* LibraryFile::WriteAndRead(const ResourceBase& root) {
    ResourceWriter writer;
    return writer.Write(root) ? Read(writer) : nullptr;
}

namespace {

// Tells a resource without a GUID, which gives an empty mark, from one with an all-zero GUID,
// which gives "#00". The first byte is enough because G sets no other.
std::string GuidMark(const ResourceBase& resource) {
    if (!resource.guid)
        return "";
    return "#" + GuidText(*resource.guid).substr(0, 2);
}

// Image and animation details begin with a space, note and link details do not: "image#02 2x1/9"
// but "link#20->21". A plain folder adds nothing.
std::string Contents(const ResourceBase& resource) {
    if (const auto* note = dynamic_cast<const NoteResource*>(&resource))
        return "'" + note->text + "'";
    if (const auto* image = dynamic_cast<const ImageResource*>(&resource))
        return " " + std::to_string(image->Width()) + "x" + std::to_string(image->Height()) +
               "/" + std::to_string(image->Mode());
    if (const auto* link = dynamic_cast<const LinkNodeResource*>(&resource))
        return "->" + GuidText(link->target).substr(0, 2);
    if (const auto* animation = dynamic_cast<const AnimationResource*>(&resource)) {
        std::string text = " [";
        for (std::size_t i = 0; i < animation->durations.size(); ++i)
            text += (i ? " " : "") + std::to_string(animation->durations[i]);
        return text + "]";
    }
    return "";
}

std::string KindWord(std::uint32_t code) {
    switch (code) {
    case Kind::Folder:
        return "folder";
    case Kind::Link:
        return "link";
    case Kind::Text:
        return "note";
    case Kind::Image:
        return "image";
    case Kind::Animation:
        return "animation";
    default:
        // An unlisted kind shows its code in decimal, so two different unknown kinds still give
        // different descriptions.
        return "kind" + std::to_string(code);
    }
}

} // namespace

// Recurses through owned children, and leaves out the parentheses when there are none.
std::string Describe(const ResourceBase& resource) {
    std::string text = KindWord(resource.GetGID()) + GuidMark(resource) + Contents(resource);
    if (resource.ChildCount() == 0)
        return text;
    text += "(";
    for (auto* node = resource.children.FirstNode(); node; node = node->next) {
        if (node != resource.children.FirstNode())
            text += ", ";
        // The empty entry is tested first because the branches below dereference the item. A
        // borrowed one gets only its kind and GUID, since descending would repeat its subtree, or
        // never end if it led back to a folder around it.
        if (!node->item)
            text += "~";
        else if (resource.IsBorrowed(node))
            text += ">" + KindWord(node->item->GetGID()) + GuidMark(*node->item);
        else
            text += Describe(*node->item);
    }
    return text + ")";
}

// Low byte first: 0x12345678 is stored as 78 56 34 12. The vector is never grown; an offset too
// near its end makes at() throw std::out_of_range, with the bytes before that already changed.
void PutU32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes.at(offset + i) = static_cast<std::uint8_t>(value >> (8 * i));
}

} // namespace resource_test
