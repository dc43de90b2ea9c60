// Opening a leaf file: the encoding guess, the parse, and the error text the editor shows in its
// "XML Parsing error" box (the command-line renderer prints it and exits with 255).
#pragma once

#include "Xml.h"

#include <string>

namespace xml {

struct LeafXmlResult : ParseResult {
    std::string message; // the error text; empty when the code is 0
    bool Ok() const { return error == ErrorNone; }
};

// Guesses the encoding from the file's first 200 bytes, makes a guess of 1 to 6 current, and
// parses the file. Warnings count as failures too: any non-zero code fills message.
LeafXmlResult OpenLeafXml(const std::string& path);
// The same for file bytes already read; path only names the file in the message.
LeafXmlResult ParseLeafXml(const std::string& path, std::string_view bytes);

// "XML Parsing error inside file '<path>'." with the message, position and, for code 11, the
// expected first tag, one per line.
std::string LeafXmlErrorText(const std::string& path, const ParseResult& result);

} // namespace xml
