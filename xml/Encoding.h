// Character encodings the reader knows: how many bytes a character takes, the process-wide
// current encoding, and the guess made from the first bytes of a file.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace xml {

enum Encoding : int {
    EncodingUnknown = 0, // a guess that could not decide
    EncodingUtf8 = 1,
    EncodingLegacy = 2, // any single-byte code page
    EncodingShiftJis = 3,
    EncodingGb2312 = 4,
    EncodingBig5 = 5,
    EncodingGbk = 6,
};

using CharLengths = std::array<std::uint8_t, 256>;

// Bytes a character occupies, by its first byte. Byte 0 ends the data; its entry is 1 so that a
// walk over the bytes always advances, and scanners test for it themselves.
const CharLengths& CharLengthTable(Encoding encoding);

// The encoding every parse uses; UTF-8 until set otherwise.
Encoding CurrentEncoding();
// Values other than 1 to 6 are ignored.
void SetCurrentEncoding(Encoding encoding);

// Guess from the first 200 bytes: 0 when undecided (fewer than 25 bytes, UTF-16 data, or an
// "utf-8" declaration over bytes that are not UTF-8), else one of the codes above.
Encoding GuessEncoding(std::string_view data);

} // namespace xml
