// Messages for the XML reader's result codes.
#include "ErrorText.h"

#include <array>

namespace xml {

namespace {

// Turns a result code into a fixed message by using the code itself as the table index, so the
// strings must stand in the order of the ErrorCode numbers.
constexpr std::array<std::string_view, 21> kMessages = {
    "No error",
    "Warning: Unmatched end tag",
    "Warning: No XML tag found",
    "Error: No XML data",
    "Error: Missing start tag name",
    "Error: Missing end tag name",
    "Error: Unmatched end tag",
    "Error: Unmatched clear tag end",
    "Error: Unexpected token found",
    "Error: No elements found",
    "Error: File not found",
    "Error: First Tag not found",
    "Error: Unknown character entity",
    "Error: Character code above 255 is forbidden in MultiByte char mode.",
    "Error: unable to convert between WideChar and MultiByte chars",
    "Error: unable to open file for writing",
    "Error: cannot write into file",
    "Warning: Base64-string length is not a multiple of 4",
    "Error: Base64-string contains an illegal character",
    "Warning: Base64-string is truncated",
    "Error: Base64 decode output buffer is too small",
};

} // namespace

// The view refers to a string literal, so it stays valid for the whole run.
std::string_view ErrorText(ErrorCode code) {
    // Both bounds matter because the enum's underlying type is int: 20 is the last index, while -1
    // and 21 give "Unknown".
    if (code < 0 || code >= static_cast<int>(kMessages.size())) // a number cast to the type
        return "Unknown";
    return kMessages[static_cast<std::size_t>(code)];
}

} // namespace xml
