// The 16-byte identifiers of resources, compared byte for byte.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace vxr {

using Guid = std::array<std::uint8_t, 16>;

inline bool IsZero(const Guid& guid) {
    for (std::uint8_t byte : guid)
        if (byte != 0)
            return false;
    return true;
}

// 32 lower-case hex digits, the bytes in file order.
std::string GuidText(const Guid& guid);
// Reads 32 hex digits (dashes and braces ignored); nothing for anything else.
std::optional<Guid> ParseGuid(const std::string& text);

} // namespace vxr
