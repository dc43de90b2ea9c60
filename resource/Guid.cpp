// GUID text forms for tools and messages.
#include "Guid.h"

namespace vxr {

std::string GuidText(const Guid& guid) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (std::uint8_t byte : guid) {
        // The high half goes first, so byte 0x4f becomes "4f" and the text has no dashes.
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

std::optional<Guid> ParseGuid(const std::string& text) {
    Guid guid{};
    std::size_t digits = 0;
    for (char c : text) {
        if (c == '-' || c == '{' || c == '}')
            continue;
        int value = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
        // The digit limit also keeps the index below inside the 16 bytes.
        if (value < 0 || digits >= 32)
            return std::nullopt;
        // Each digit pushes the one before it up four bits: "4f" makes the byte 0x04, then 0x4f.
        guid[digits / 2] = static_cast<std::uint8_t>(guid[digits / 2] << 4 | value);
        ++digits;
    }
    if (digits != 32)
        return std::nullopt;
    return guid;
}

} // namespace vxr
