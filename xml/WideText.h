// UTF-16 leaf files: recognising them and turning them into the reader's multibyte text.
#pragma once

#include "Encoding.h"

#include <optional>
#include <string>
#include <string_view>

namespace xml {

// True for data that starts with a UTF-16 byte-order mark (FF FE or FE FF), or that reads as
// little-endian UTF-16 without one: most of its first characters have a zero high byte.
bool LooksLikeUtf16(std::string_view data);

// Converts UTF-16 data to multibyte text in an encoding (UTF-8, or the code page of the other
// encodings; characters a code page lacks become '?'). A leading FF FE or EF FF pair is skipped,
// FE FF switches to big-endian; the text ends at a zero character. Nothing when the data holds an
// unpaired surrogate or the code page is unavailable.
std::optional<std::string> WideToMultiByte(std::string_view data, Encoding encoding);

} // namespace xml
