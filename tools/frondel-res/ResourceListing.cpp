// Text and JSON listings of a container tree.
#include "ResourceListing.h"

#include "AnimationResource.h"
#include "ImageResource.h"
#include "LinkNodeResource.h"
#include "ResourceKinds.h"

#include <cstdio>

namespace {

using vxr::ResourceBase;

// Turns a resource tree into indented text or one JSON object by walking it depth first and
// appending to a single string. Both walks share the kind names and the short description of
// contents. Both also end at a child that a link put in: it is printed with its link, but its own
// children are not visited. A child entry without an item still leaves a mark in the output.
struct KindNameEntry {
    std::uint32_t code;
    const char* name;
};

constexpr KindNameEntry KindNames[] = {
    {vxr::Kind::Folder, "folder"},        {vxr::Kind::Link, "link"},
    {vxr::Kind::Text, "text"},            {vxr::Kind::Image, "image"},
    {vxr::Kind::Data, "data"},            {vxr::Kind::Animation, "animation"},
    {vxr::Kind::BitmapFont, "bitmapfont"}, {vxr::Kind::Sound, "sound"},
    {0x05110000, "line"},                 {0x05120000, "rectangle"},
    {0x05230000, "TextboxElement"},       {0x05330000, "TextboxStyleGroup"},
    {0x05830000, "TextboxBP"},            {0x05240000, "ButtonElement"},
    {0x05340000, "ButtonStyleGroup"},     {0x05840000, "ButtonBP"},
    {0x05250000, "CheckboxElement"},      {0x05350000, "CheckboxStyleGroup"},
    {0x05850000, "CheckboxBP"},           {0x05260000, "SliderElement"},
    {0x05360000, "SliderStyleGroup"},     {0x05860000, "SliderBP"},
};

std::string Hex(std::uint32_t code) {
    // "0x", eight digits and the closing zero take 11 bytes, so 16 are enough for any code.
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", code);
    return text;
}

std::string GuidOf(const ResourceBase& resource) {
    return resource.guid ? vxr::GuidText(*resource.guid) : "-";
}

// A few words on what the resource holds, for the kinds this library reads.
std::string Contents(const ResourceBase& resource) {
    // The casts are tried in turn and the first match decides. An image 64 wide and 32 high starts
    // with "64x32 mode ", then the mode number, the compression if named here, and "late".
    if (const auto* image = dynamic_cast<const vxr::ImageResource*>(&resource))
        return std::to_string(image->Width()) + "x" + std::to_string(image->Height()) + " mode " +
               std::to_string(image->Mode()) +
               (image->compression == vxr::Compression::Lzma   ? " lzma"
                : image->compression == vxr::Compression::Jpeg ? " jpeg"
                                                               : "") +
               (image->lateLoading ? " late" : "");
    if (const auto* animation = dynamic_cast<const vxr::AnimationResource*>(&resource)) {
        std::string text = std::to_string(animation->frameCount) + " frames, ms";
        for (std::int32_t duration : animation->durations)
            text += " " + std::to_string(duration);
        return text;
    }
    // A link that still stands in the tree as a node of its own is shown as unresolved; one that
    // put in a resource shows through the origin instead.
    if (const auto* link = dynamic_cast<const vxr::LinkNodeResource*>(&resource))
        return "unresolved, target " + vxr::GuidText(link->target);
    return "";
}

// The link's own GUID may be absent and then shows as "-"; the target is present in every origin.
std::string LinkText(const vxr::LinkOrigin& origin) {
    return "link " + (origin.link ? vxr::GuidText(*origin.link) : std::string("-")) +
           " to " + vxr::GuidText(origin.target);
}

// A non-null origin means a link put this resource here. Depth counts levels, two blanks each, so
// a grandchild of the root is indented by four.
void AppendText(std::string& out, const ResourceBase& resource, int depth,
                const vxr::LinkOrigin* origin) {
    out += std::string(depth * 2, ' ') + (origin ? "=> " : "") + KindName(resource.GetGID()) +
           " " + GuidOf(resource) + " " + std::to_string(resource.bodySize) + " bytes";
    if (!resource.name.empty())
        out += " \"" + resource.name + "\"";
    std::string contents = Contents(resource);
    if (!contents.empty())
        out += "  " + contents;
    if (origin)
        out += "  (" + LinkText(*origin) + ")";
    out += "\n";
    // If a link led back to one of its own ancestors, descending here would never end.
    if (origin)
        return;
    // Walks the list nodes rather than the items, because the origin is looked up by node and a
    // node's item can be null.
    for (auto* node = resource.children.FirstNode(); node; node = node->next) {
        const vxr::LinkOrigin* from = resource.OriginOf(node);
        if (node->item)
            AppendText(out, *node->item, depth + 1, from);
        else
            out += std::string((depth + 1) * 2, ' ') + "(missing: " +
                   (from ? LinkText(*from) : std::string("empty entry")) + ")\n";
    }
}

std::string JsonString(const std::string& text) {
    std::string out = "\"";
    // Read as unsigned: where char is signed, bytes from 0x80 up would be negative and pass for
    // control characters. This way UTF-8 text goes through unchanged.
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

std::string LinkJson(const vxr::LinkOrigin& origin) {
    return "{\"guid\":" + (origin.link ? JsonString(vxr::GuidText(*origin.link)) : "null") +
           ",\"target\":" + JsonString(vxr::GuidText(origin.target)) + "}";
}

// The hex code is written beside the kind name, so a reader can tell kinds apart without knowing
// the names. A missing GUID is null here, not "-".
void AppendJson(std::string& out, const ResourceBase& resource, const vxr::LinkOrigin* origin) {
    out += "{\"kind\":" + JsonString(KindName(resource.GetGID())) +
           ",\"code\":" + JsonString(Hex(resource.GetGID())) +
           ",\"name\":" + JsonString(resource.name) + ",\"guid\":" +
           (resource.guid ? JsonString(vxr::GuidText(*resource.guid)) : "null") +
           ",\"size\":" + std::to_string(resource.bodySize) +
           ",\"contents\":" + JsonString(Contents(resource));
    // An entry put in by a link has a "link" member and no "children"; other resources have
    // "children" even when the array is empty.
    if (origin) {
        out += ",\"link\":" + LinkJson(*origin) + "}";
        return;
    }
    out += ",\"children\":[";
    for (auto* node = resource.children.FirstNode(); node; node = node->next) {
        // The comma goes before each entry but the first, which keeps the array valid when the
        // last entry is a missing one.
        if (node != resource.children.FirstNode())
            out += ",";
        const vxr::LinkOrigin* from = resource.OriginOf(node);
        if (node->item)
            AppendJson(out, *node->item, from);
        else
            out += "{\"missing\":true" + (from ? ",\"link\":" + LinkJson(*from) : "") + "}";
    }
    out += "]}";
}

} // namespace

std::string KindName(std::uint32_t code) {
    for (const KindNameEntry& entry : KindNames)
        if (entry.code == code)
            return entry.name;
    return Hex(code);
}

std::string ListText(const ResourceBase& root) {
    std::string out;
    // No link put the root in, so its origin is null and its children are listed.
    AppendText(out, root, 0, nullptr);
    return out;
}

std::string ListJson(const ResourceBase& root) {
    std::string out;
    AppendJson(out, root, nullptr);
    return out + "\n";
}
