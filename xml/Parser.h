// The reader proper: turns text into a tree of elements, texts, attributes and clear sections,
// without recursion, so any nesting depth only costs heap memory.
#pragma once

#include "Document.h"
#include "Encoding.h"
#include "ErrorText.h"

#include <cstdint>
#include <memory>
#include <string>

namespace xml {

struct ParseOutcome {
    std::unique_ptr<Document> document; // null when the result is the empty handle
    std::uint32_t result = kNoNode;
    ErrorCode error = ErrorNone;
    int line = 0;
    int column = 0;
};

// Parses text from offset on; text must end with four zero bytes after the data. Characters are
// measured with the encoding's lead-byte table; the expected first tag is "leaf".
ParseOutcome ParseBuffer(std::string text, std::size_t offset, Encoding encoding);

} // namespace xml
