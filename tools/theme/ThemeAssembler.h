// Builds the theme file's resource tree from the manifest: the root folder and its nine
// children in the order the editor reads them (colours, pointers, fonts, rectangles, lines,
// then the button, textbox, checkbox and slider blueprints).
#pragma once

#include "FolderResource.h"
#include "ThemeContext.h"
#include "ThemeManifest.h"

#include <memory>
#include <string>
#include <vector>

// What each root position holds, in order; the manifest names them the same way.
inline const char* const RootPositions[] = {"colours",    "pointers",  "fonts",
                                            "rectangles", "lines",     "buttons",
                                            "textboxes",  "checkboxes", "sliders"};
inline constexpr int RootPositionCount = 9;

struct AssembledTheme {
    std::unique_ptr<vxr::FolderResource> root;
    std::vector<std::string> errors; // empty on success
};

AssembledTheme AssembleTheme(const ManifestNode& manifest, const std::string& fontFolder);
