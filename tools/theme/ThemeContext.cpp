// Settings read with their errors, and the GUIDs of names.
#include "ThemeContext.h"

#include <cstdlib>

namespace {

// FNV-1a over the text, from one of two starting values.
std::uint64_t Hash(const std::string& text, std::uint64_t basis) {
    std::uint64_t hash = basis;
    // Reading the bytes as unsigned keeps values above 127 from being sign-extended, so the hash
    // does not depend on whether char is signed.
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001B3ull;
    }
    return hash;
}

// Accepts decimal text only when it is used up to the end, so "12px" fails. On failure value is
// left untouched, which IntOf relies on to keep its fallback.
bool ParseInt(const std::string& text, int& value) {
    char* end = nullptr;
    long parsed = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != 0)
        return false;
    value = static_cast<int>(parsed);
    return true;
}

} // namespace

vxr::Guid NameGuid(const std::string& name) {
    // Two 64-bit hashes of the same name fill the 16 bytes. The "| 1" makes the second half odd,
    // so the GUID cannot be all zero.
    std::uint64_t halves[2] = {Hash(name, 0xCBF29CE484222325ull),
                               Hash(name, 0x84222325CBF29CE4ull) | 1};
    vxr::Guid guid{};
    for (int i = 0; i < 16; ++i)
        guid[i] = static_cast<std::uint8_t>(halves[i / 8] >> (8 * (i % 8)));
    return guid;
}

// Only records the message; callers carry on with a fallback or skip the item, so one run can
// report several errors.
void ThemeContext::Fail(const ManifestNode& node, const std::string& message) {
    errors.push_back("line " + std::to_string(node.line) + ": " + message);
}

// A wrong colour also yields the fallback, after the error. Setting has marked the key as used by
// then, so it is not reported a second time as unused.
Colour ThemeContext::ColourOf(const ManifestNode& node, const std::string& key,
                              const Colour& fallback) {
    std::optional<std::string> text = node.Setting(key);
    if (!text)
        return fallback;
    std::optional<Colour> colour = ParseColour(*text, palette);
    if (!colour)
        Fail(node, "no colour " + *text);
    return colour.value_or(fallback);
}

int ThemeContext::IntOf(const ManifestNode& node, const std::string& key, int fallback) {
    std::optional<std::string> text = node.Setting(key);
    int value = fallback;
    if (text && !ParseInt(*text, value))
        Fail(node, key + " is no number: " + *text);
    return value;
}

std::pair<int, int> ThemeContext::SizeOf(const ManifestNode& node, const std::string& key,
                                         std::pair<int, int> fallback) {
    std::optional<std::string> text = node.Setting(key);
    if (!text)
        return fallback;
    std::size_t x = text->find('x');
    std::pair<int, int> size;
    // The check for a missing "x" has to come first, since the two substr calls depend on a real
    // position. "1000x700" splits at index 4 into 1000 and 700; zero or negative sides are
    // refused.
    if (x == std::string::npos || !ParseInt(text->substr(0, x), size.first) ||
        !ParseInt(text->substr(x + 1), size.second) || size.first <= 0 || size.second <= 0) {
        Fail(node, key + " is no size WIDTHxHEIGHT: " + *text);
        return fallback;
    }
    return size;
}

std::vector<int> ThemeContext::IntsOf(const ManifestNode& node, const std::string& key,
                                      std::vector<int> fallback) {
    std::optional<std::string> text = node.Setting(key);
    if (!text)
        return fallback;
    std::vector<int> values;
    std::size_t start = 0;
    // The "<=" lets a last empty part be seen: in "4," the second part starts at the end of the
    // text, is empty and fails the parse. An empty setting fails in the same way.
    while (start <= text->size()) {
        std::size_t comma = text->find(',', start);
        std::string part = text->substr(start, comma == std::string::npos ? std::string::npos
                                                                           : comma - start);
        int value = 0;
        if (!ParseInt(part, value)) {
            Fail(node, key + " is no list of numbers: " + *text);
            // One bad part discards the numbers already read, so the caller gets either the full
            // list or the fallback.
            return fallback;
        }
        values.push_back(value);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return values;
}

// An absent setting gives none silently, while an unknown slot is also an error. Only fonts that
// have already been made are found.
std::optional<ThemeFont> ThemeContext::FontOf(const ManifestNode& node, const std::string& key) {
    std::optional<std::string> name = node.Setting(key);
    if (!name)
        return std::nullopt;
    auto found = fonts.find(*name);
    if (found == fonts.end()) {
        Fail(node, "no font " + *name);
        return std::nullopt;
    }
    return found->second;
}

std::optional<vxr::Guid> ThemeContext::SoundGuid(const ManifestNode& node,
                                                 const std::string& name) {
    auto found = soundGuids.find(name);
    if (found == soundGuids.end()) {
        Fail(node, "no sound " + name);
        return std::nullopt;
    }
    return found->second;
}

std::unique_ptr<vxr::ResourceBase> ThemeContext::TakeSound(const std::string& name) {
    auto found = sounds.find(name);
    if (found == sounds.end())
        return nullptr;
    // The entry stays in the map with a null pointer. AssembleTheme tells taken sounds from unused
    // ones by that.
    return std::move(found->second);
}
