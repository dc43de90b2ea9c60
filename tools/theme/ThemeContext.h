// What the parts of the theme builder share while they assemble the theme file: the
// palette, the fonts and sounds already made (by slot and by name, for the looks that refer
// to them), the font folder, and the errors found, each with its manifest line.
#pragma once

#include "Face.h"
#include "Guid.h"
#include "ResourceBase.h"
#include "ThemeColour.h"
#include "ThemeManifest.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The same name always gives the same GUID, so the theme file comes out the same on every
// build; no name gives the all-zero GUID.
vxr::Guid NameGuid(const std::string& name);

struct ThemeFont {
    vxr::Guid guid{};
    int lineHeight = 0;
};

class ThemeContext {
public:
    void Fail(const ManifestNode& node, const std::string& message);
    bool Failed() const { return !errors.empty(); }

    // A colour setting; a missing one is the fallback, a wrong one an error.
    Colour ColourOf(const ManifestNode& node, const std::string& key,
                    const Colour& fallback = {});
    int IntOf(const ManifestNode& node, const std::string& key, int fallback);
    // "WxH"; the fallback when absent.
    std::pair<int, int> SizeOf(const ManifestNode& node, const std::string& key,
                               std::pair<int, int> fallback = {0, 0});
    // Comma-separated integers; the fallback when absent.
    std::vector<int> IntsOf(const ManifestNode& node, const std::string& key,
                            std::vector<int> fallback);
    // The font named by a setting ("font 0"); none when the setting is absent.
    std::optional<ThemeFont> FontOf(const ManifestNode& node, const std::string& key);

    // The GUID of a sound by its manifest name. The sound itself is handed over once, to
    // be stored near its first user; later calls give null.
    std::optional<vxr::Guid> SoundGuid(const ManifestNode& node, const std::string& name);
    std::unique_ptr<vxr::ResourceBase> TakeSound(const std::string& name);

    Palette palette;
    std::string fontFolder;
    std::map<std::string, ThemeFont> fonts;
    std::map<std::string, std::unique_ptr<vxr::ResourceBase>> sounds;
    std::map<std::string, vxr::Guid> soundGuids;
    std::vector<std::string> errors;
};
