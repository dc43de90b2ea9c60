// frondel-res: lists the tree of a resource container and extracts the content of one
// resource, with the program's own reader.
#include "ResourceFile.h"
#include "frondel-res/ResourceExport.h"
#include "frondel-res/ResourceListing.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Lists a container's tree or extracts one resource, as the first argument says. Both commands
// check their arguments before opening the file, load it through the same routine and work on the
// tree reached through that file object, which stays in scope until the output is made. Their
// return values become the exit status.
constexpr int ExitFailed = 1;
constexpr int ExitUsage = 2;
constexpr int ExitUnreadable = 255;

constexpr const char* Usage =
    "usage: frondel-res list [--json] FILE\n"
    "       frondel-res extract FILE GUID OUT\n"
    "\n"
    "list     prints the tree: kind, GUID, body size, name and contents, children indented\n"
    "         (--json: the same tree as one JSON object)\n"
    "extract  writes the decoded content of the resource with that GUID (32 hex digits)\n"
    "         to OUT: images as PNG\n"
    "\n"
    "Exit status: 0 done, 1 nothing to extract or OUT not written, 2 usage error,\n"
    "255 the file does not load (the reader's error number and message are printed).\n";

int UsageError(const std::string& why) {
    std::fprintf(stderr, "frondel-res: %s\n%s", why.c_str(), Usage);
    return ExitUsage;
}

// What the program would show in a message box goes to standard error.
void ShowOnStandardError(const std::string& text, const std::string& caption) {
    std::fprintf(stderr, "frondel-res: %s: %s\n", caption.c_str(), text.c_str());
}

bool Load(vxr::ResourceFile& file, const std::string& path) {
    // Registered before the load, so the reader has its loaders when it meets the resources.
    file.RegisterAllLoaders();
    if (file.LoadFile(path))
        return true;
    std::fprintf(stderr, "frondel-res: %s: error %d: %s\n", path.c_str(),
                 static_cast<int>(file.errorNumber), file.errorMessage.c_str());
    return false;
}

int List(const std::vector<std::string>& args) {
    bool json = false;
    std::vector<std::string> files;
    for (const std::string& arg : args) {
        // The flag may stand before or after FILE. Anything else counts as a file, so a misspelled
        // flag next to a file makes two and ends in the usage error below.
        if (arg == "--json")
            json = true;
        else
            files.push_back(arg);
    }
    if (files.size() != 1)
        return UsageError("list takes one FILE");
    vxr::ResourceFile file(ShowOnStandardError);
    if (!Load(file, files[0]))
        return ExitUnreadable;
    std::string out = json ? ListJson(*file.root) : ListText(*file.root);
    // Written by length, not as a C string, so a zero byte inside a resource name does not cut the
    // listing short.
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}

int Extract(const std::vector<std::string>& args) {
    if (args.size() != 3)
        return UsageError("extract takes FILE GUID OUT");
    // Parsed before the load, so a malformed GUID gives status 2 even when the file itself could
    // not be read.
    std::optional<vxr::Guid> guid = vxr::ParseGuid(args[1]);
    if (!guid)
        return UsageError("not a GUID of 32 hex digits: " + args[1]);
    vxr::ResourceFile file(ShowOnStandardError);
    if (!Load(file, args[0]))
        return ExitUnreadable;
    vxr::ResourceBase* found = file.FindObject(guid);
    if (!found) {
        // Prints the parsed GUID in the same form the listing uses, so the two can be compared
        // directly.
        std::fprintf(stderr, "frondel-res: %s: no resource has GUID %s\n", args[0].c_str(),
                     vxr::GuidText(*guid).c_str());
        return ExitFailed;
    }
    std::string error;
    if (!ExportResource(*found, args[2], error)) {
        std::fprintf(stderr, "frondel-res: %s\n", error.c_str());
        return ExitFailed;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty())
        return UsageError("no command");
    std::string command = args[0];
    // With the command removed, each handler finds its own first argument at index 0.
    args.erase(args.begin());
    if (command == "--help" || command == "-h") {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (command == "list")
        return List(args);
    if (command == "extract")
        return Extract(args);
    return UsageError("unknown command " + command);
}
