// The theme file's search folders, and its loading with a result that says what went wrong.
#include "ThemeFile.h"

#include "ResourceFile.h"
#include "VXNMain.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace fs = std::filesystem;

// The order is the priority, since FindThemeFile takes the first folder that has the file. A
// folder the system cannot name is left out instead of ending the search.
std::vector<fs::path> ThemeFolders() {
    std::vector<fs::path> folders;
    std::error_code error;
    if (fs::path working = fs::current_path(error); !error)
        folders.push_back(working);
    // On Linux this link leads to the running program. The error is tested twice below: a program
    // at /opt/x/bin/frondel adds /opt/x/bin and, last, /opt/x/share/frondel.
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (!error)
        folders.push_back(program.parent_path());
    folders.emplace_back(FRONDEL_DATA_DIR);
    // An installation moved to another prefix keeps its data beside its bin folder.
    if (!error)
        folders.push_back(program.parent_path().parent_path() / "share" / "frondel");
    return folders;
}

ThemeResult FindThemeFile(const std::vector<fs::path>& folders, const std::string& name) {
    std::string searched;
    for (const fs::path& folder : folders) {
        fs::path candidate = folder / name;
        std::error_code error;
        // A directory of that name does not count, and a failed query passes on to the next folder
        // without throwing.
        if (fs::is_regular_file(candidate, error))
            return {ThemeStatus::Ready, candidate.string(), ""};
        searched += (searched.empty() ? "" : ", ") + folder.string();
    }
    return ThemeFailure(ThemeStatus::NotFound, name,
                        "the file is in none of the folders searched (" +
                            (searched.empty() ? std::string("none") : searched) + ")");
}

namespace {

// The system's reason when the file cannot be opened for reading, else empty.
std::string OpenProblem(const std::string& path) {
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (!in)
        return std::string("the file cannot be opened: ") + std::strerror(errno);
    std::fclose(in);
    return "";
}

} // namespace

ThemeResult LoadTheme(vxr::ResourceFile& file, vxn::VXNMain& main, ThemeRegistry& registry,
                      const std::vector<fs::path>& folders) {
    ThemeResult found = FindThemeFile(folders);
    if (!found)
        return found;
    // Tried before the loader runs, so that a file that cannot be opened is reported with the
    // system's own reason.
    if (std::string problem = OpenProblem(found.file); !problem.empty())
        return ThemeFailure(ThemeStatus::Unreadable, found.file, problem);
    if (!file.LoadFile(found.file) || !file.root)
        return ThemeFailure(ThemeStatus::Unreadable, found.file,
                            "the file is not a resource container (" + file.errorMessage + ")");
    file.root->Prepare(main);
    ThemeResult filled = registry.Fill(*file.root);
    // Set whether Fill succeeded or failed, so that either result names the file.
    filled.file = found.file;
    return filled;
}
