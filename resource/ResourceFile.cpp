// Loading a container: the header checks with their error numbers, the root folder, the
// loader table and the message boxes of unknown nodes.
#include "ResourceFile.h"

#include <cstring>

namespace vxr {

// Reads a container into a tree of resources by looking up a loader function for a node's code.
// The public loads clear the last result, wrap a file or bytes as a source and share one path:
// check the header, enter the root folder, read its body, then resolve it. The folder gets this
// object, which is how node loading reaches the loader table. This constructor registers no
// loaders, so register them before loading.
ResourceFile::ResourceFile(MessageBoxFunction showMessage) : showMessage(std::move(showMessage)) {}

ResourceFile::~ResourceFile() {
    // The table holds plain pointers made in RegisterLoader, so they are freed here. Empty slots
    // are null, which delete accepts.
    for (int slot = 0; slot < loaders.End(); ++slot)
        delete loaders.Slot(slot);
}

void ResourceFile::RegisterLoader(std::uint32_t code, LoaderFunction load) {
    // A null function is dropped, so a null from FindLoader means that no entry has the code.
    if (load)
        loaders.Add(new LoaderEntry{code, load});
}

void ResourceFile::RegisterBasicLoaders() {
    // The sets are index ranges of LibraryKinds: 0 to 4 here, 5 for media, 6 and 7 for the rest.
    // Reordering that list changes the sets.
    for (int i = 0; i < BasicKindCount; ++i)
        RegisterLoader(LibraryKinds[i].code, LibraryKinds[i].load);
}

void ResourceFile::RegisterMediaLoaders() {
    RegisterBasicLoaders();
    for (int i = BasicKindCount; i < MediaKindCount; ++i)
        RegisterLoader(LibraryKinds[i].code, LibraryKinds[i].load);
}

void ResourceFile::RegisterAllLoaders() {
    RegisterMediaLoaders();
    for (int i = MediaKindCount; i < LibraryKindCount; ++i)
        RegisterLoader(LibraryKinds[i].code, LibraryKinds[i].load);
}

LoaderFunction ResourceFile::FindLoader(std::uint32_t code) const {
    for (int slot = 0; slot < loaders.End(); ++slot)
        if (LoaderEntry* entry = loaders.Slot(slot); entry && entry->code == code)
            return entry->load;
    return nullptr;
}

bool ResourceFile::Fail(LoadError error, const char* message) {
    errorNumber = error;
    errorMessage = message;
    return false;
}

void ResourceFile::Start(const std::string& name) {
    errorMessage.clear();
    errorNumber = LoadError::None;
    fileName = name;
    loaded = false;
    // This frees the previous tree, so pointers obtained from it end here, even if the new load
    // fails.
    root.reset();
}

bool ResourceFile::LoadFile(const std::string& name) {
    Start(name);
    FileSource source(name);
    if (!source.IsOpen())
        return Fail(LoadError::CannotOpen, "Cannot find the file specified");
    return Load(source);
}

bool ResourceFile::LoadBytes(std::span<const std::uint8_t> bytes) {
    Start("");
    MemorySource source(bytes);
    return Load(source);
}

bool ResourceFile::Load(ByteSource& source) {
    ChunkReader file(source);
    char signature[6] = {};
    // Six characters are compared, without the terminating zero; a shorter file fails the read and
    // gets the same error.
    if (!file.Read(signature, sizeof signature) ||
        std::memcmp(signature, SignatureText, sizeof signature) != 0)
        return Fail(LoadError::BadHeader, "Signiture mismatch");
    // The limit itself is refused: 0x00010000 loads, 0x00010001 does not.
    if (!file.ReadI32(version) || version >= VersionLimit)
        return Fail(LoadError::BadHeader, "Version mismatch");
    // A root whose body runs past the end of the file has no data to read either.
    ChunkHeader rootChunk;
    if (!file.ReadU32(fileType) || !file.NextChunk(rootChunk) || rootChunk.code != Kind::Folder)
        return Fail(LoadError::NoData, "The supplied file is does not contains any data and its "
                                       "representation is invalid.");
    ChunkReader body = file.Enter();
    root = std::make_unique<FolderResource>();
    root->bodyOffset = body.Start();
    root->bodySize = body.Size();
    root->ReadBody(*this, body);
    // Resolving waits until the root's body has been read, so it works on the whole tree.
    root->Resolve();
    loaded = true;
    return true;
}

std::unique_ptr<ResourceBase> ResourceFile::LoadNode(ChunkReader& body, const ChunkHeader& chunk) {
    LoaderFunction load = FindLoader(chunk.code);
    if (!load)
        return nullptr;
    ChunkReader part = body.Enter();
    std::unique_ptr<ResourceBase> resource = load(*this, part);
    // A loader may return nothing; otherwise the body's place is recorded after the loader has
    // run, so a loader cannot rely on these two fields.
    if (resource) {
        resource->bodyOffset = part.Start();
        resource->bodySize = part.Size();
    }
    return resource;
}

void ResourceFile::ShowMessage(const std::string& text, const std::string& caption) {
    if (showMessage)
        showMessage(text, caption);
}

ResourceBase* ResourceFile::FindObject(const std::optional<Guid>& guid) {
    return root ? root->FindObject(guid) : nullptr;
}

} // namespace vxr
