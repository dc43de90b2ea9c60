// Leaf files: encoding guess, parse and error text.
#include "LeafXml.h"

#include "Encoding.h"

namespace xml {

std::string LeafXmlErrorText(const std::string& path, const ParseResult& result) {
    std::string text = "XML Parsing error inside file '";
    text += path;
    text += "'.\n";
    text += ErrorText(result.error);
    text += "\nAt line ";
    text += std::to_string(result.line);
    text += ", column ";
    text += std::to_string(result.column);
    text += ".\n";
    if (result.error == ErrorFirstTagNotFound)
        text += "First Tag should be 'leaf'.\n";
    return text;
}

LeafXmlResult OpenLeafXml(const std::string& path) {
    LeafXmlResult out;
    std::string bytes;
    if (ReadFileBytes(path, bytes)) {
        Encoding guess = GuessEncoding(bytes);
        if (guess >= EncodingUtf8 && guess <= EncodingGbk)
            SetCurrentEncoding(guess);
        static_cast<ParseResult&>(out) = ParseData(bytes);
    } else {
        out.error = ErrorFileNotFound;
    }
    if (out.error != ErrorNone)
        out.message = LeafXmlErrorText(path, out);
    return out;
}

} // namespace xml
