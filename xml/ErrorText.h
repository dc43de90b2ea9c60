// Numbered parse results of the XML reader and the texts shown for them.
#pragma once

#include <string_view>

namespace xml {

// Result codes. 1 and 2 are warnings; 15 to 20 belong to writing and Base64 facilities that
// this reader never reports, but they keep their numbers and texts.
enum ErrorCode : int {
    ErrorNone = 0,
    ErrorMissingEndTag = 1,
    ErrorNoXmlTagFound = 2,
    ErrorNoXmlData = 3,
    ErrorMissingTagName = 4,
    ErrorMissingEndTagName = 5,
    ErrorUnmatchedEndTag = 6,
    ErrorUnmatchedEndClearTag = 7,
    ErrorUnexpectedToken = 8,
    ErrorNoElements = 9,
    ErrorFileNotFound = 10,
    ErrorFirstTagNotFound = 11,
    ErrorUnknownCharacterEntity = 12,
    ErrorCharacterCodeAbove255 = 13,
    ErrorCharConversion = 14,
    ErrorCannotOpenWriteFile = 15,
    ErrorCannotWriteFile = 16,
    ErrorBase64DataSizeIsNotMultipleOf4 = 17,
    ErrorBase64DecodeIllegalCharacter = 18,
    ErrorBase64DecodeTruncatedData = 19,
    ErrorBase64DecodeBufferTooSmall = 20,
};

// The message for a code; "Unknown" for any number outside the table.
std::string_view ErrorText(ErrorCode code);

} // namespace xml
