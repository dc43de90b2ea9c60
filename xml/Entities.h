// Character entities in texts and attribute values.
#pragma once

#include "Encoding.h"
#include "ErrorText.h"

#include <string>
#include <string_view>

namespace xml {

// Appends raw text to out with the five named entities (in any case) and the decimal and
// hexadecimal character references replaced. Returns 0, or the code of the first bad entity:
// ErrorUnknownCharacterEntity, or ErrorCharacterCodeAbove255 for a reference to 256 or more.
// Multi-byte characters are copied whole, never read as an ampersand. On an error, badEntity
// is the offset of the bad entity's "&" in raw.
ErrorCode DecodeEntities(std::string_view raw, const CharLengths& lengths, std::string& out,
                         std::size_t& badEntity);

} // namespace xml
