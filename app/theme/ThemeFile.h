// Finding and loading the widget theme file: looked for in the working directory, beside
// the executable and in the installed data folder, in that order (and last in the data
// folder of an installation moved to another prefix).
#pragma once

#include "ThemeRegistry.h"
#include "ThemeResult.h"

#include <filesystem>
#include <string>
#include <vector>

namespace vxn {
class VXNMain;
}
namespace vxr {
class ResourceFile;
}

inline constexpr char ThemeFileName[] = "Vedivu.raz";

// The working directory, the executable's folder, the installed data folder and the data
// folder beside the executable's bin folder (each left out when it cannot be told).
std::vector<std::filesystem::path> ThemeFolders();

// The first of the folders that holds the file as a regular file: a ready result naming
// the path found, or NotFound naming the folders searched.
ThemeResult FindThemeFile(const std::vector<std::filesystem::path>& folders,
                          const std::string& name = ThemeFileName);

// Finds the theme, loads it into the file (whose loaders the caller registered), prepares
// its root folder with the main object and fills the registry from it. The file must live
// as long as the registry is used.
ThemeResult LoadTheme(vxr::ResourceFile& file, vxn::VXNMain& main, ThemeRegistry& registry,
                      const std::vector<std::filesystem::path>& folders = ThemeFolders());
