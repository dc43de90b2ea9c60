// Windows-1252, the single-byte text of level names, fonts and text boxes, and UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The Windows-1252 byte of a Unicode code point; -1 when it has none.
int Windows1252FromCodePoint(std::uint32_t codePoint);
// The Unicode code point of a Windows-1252 byte (the five unused bytes keep their C1 value).
std::uint32_t Windows1252CodePoint(unsigned char byte);

// Converts UTF-8 text. Characters without a Windows-1252 form and malformed bytes are dropped,
// or become `replacement` when it is not 0.
std::string Utf8ToWindows1252(std::string_view utf8, char replacement = 0);

// Converts Windows-1252 text to UTF-8 (the five unused bytes keep their C1 code points).
std::string Windows1252ToUtf8(std::string_view text);

// True when the bytes are well-formed UTF-8.
bool IsValidUtf8(std::string_view text);
