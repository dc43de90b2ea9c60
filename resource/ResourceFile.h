// One container file being read: the loader table, the header values, the root folder and
// the error of the last load.
#pragma once

#include "ByteSource.h"
#include "ChunkReader.h"
#include "FolderResource.h"
#include "PointerCollection.h"
#include "ResourceKinds.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace vxr {

// Error numbers of LoadFile; the signature and the version share 2.
enum class LoadError : std::int32_t {
    None = 0,
    CannotOpen = 1,
    BadHeader = 2,
    NoData = 4,
};

inline constexpr char SignatureText[] = "VARNAX";
inline constexpr std::int32_t VersionLimit = 0x00010001; // versions below this load

struct LoaderEntry {
    std::uint32_t code = 0;
    LoaderFunction load = nullptr;
};

// Shows a box with an OK button (text, caption).
using MessageBoxFunction = std::function<void(const std::string& text, const std::string& caption)>;

class ResourceFile {
public:
    // Boxes go to the main object's window; none is shown while there is no main object.
    // (Defined apart, so programs without a main object do not link one in.)
    ResourceFile();
    explicit ResourceFile(MessageBoxFunction showMessage);
    ~ResourceFile();
    ResourceFile(const ResourceFile&) = delete;
    ResourceFile& operator=(const ResourceFile&) = delete;

    // Appends an entry; lookup takes the first entry with the code.
    void RegisterLoader(std::uint32_t code, LoaderFunction load);
    // Folder, link, text, image, data.
    void RegisterBasicLoaders();
    // The basic set, then sound.
    void RegisterMediaLoaders();
    // The media set, then animation and bitmap font.
    void RegisterAllLoaders();
    // The first entry for the code, or null.
    LoaderFunction FindLoader(std::uint32_t code) const;

    // Reads the file; on success root holds the resolved tree and loaded is set.
    bool LoadFile(const std::string& fileName);
    // The same on bytes in memory (tests, fuzzing); the file name stays empty.
    bool LoadBytes(std::span<const std::uint8_t> bytes);

    // Loads the node whose framing body.NextChunk just read; nothing when no loader takes
    // the code (the caller passes over the body either way).
    std::unique_ptr<ResourceBase> LoadNode(ChunkReader& body, const ChunkHeader& chunk);
    void ShowMessage(const std::string& text, const std::string& caption);

    // Looks the GUID up from the root.
    ResourceBase* FindObject(const std::optional<Guid>& guid);

    PointerCollection<LoaderEntry> loaders;
    std::uint32_t fileType = 0;
    std::int32_t version = 0;
    std::unique_ptr<FolderResource> root;
    LoadError errorNumber = LoadError::None;
    std::string errorMessage;
    bool loaded = false;
    std::string fileName;

private:
    // Clears the last load's results.
    void Start(const std::string& name);
    bool Load(ByteSource& source);
    bool Fail(LoadError error, const char* message);

    MessageBoxFunction showMessage;
};

} // namespace vxr
