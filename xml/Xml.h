// Entry points of the XML reader: parse a text, a file, or file bytes held in memory.
// Every parse expects the first tag "leaf" and uses the current encoding (Encoding.h).
#pragma once

#include "Element.h"
#include "ErrorText.h"

#include <string>
#include <string_view>

namespace xml {

struct ParseResult {
    Element element; // the empty handle unless the code is 0 or 1
    ErrorCode error = ErrorNone;
    int line = 0; // 1-based position of the error; both 0 when it has none
    int column = 0;
};

// A null text gives ErrorNoElements. The text ends at its first zero byte; texts of 2 GiB and
// more are refused with ErrorNoXmlData, files of more than 1 GiB with ErrorFileNotFound.
ParseResult ParseString(const char* text);
ParseResult ParseString(std::string_view text);

// The bytes of a file: UTF-16 is converted, a UTF-8 byte-order mark skipped.
ParseResult ParseData(std::string_view bytes);

ParseResult ParseFile(const std::string& path);

// Reads a whole file; false when it cannot be opened or read.
bool ReadFileBytes(const std::string& path, std::string& bytes);

} // namespace xml
