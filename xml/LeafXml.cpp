// Leaf files: encoding guess, parse and error text.
#include "LeafXml.h"

#include "Encoding.h"

namespace xml {

// Turns leaf file bytes into a parse result with a readable message: OpenLeafXml reads the file,
// ParseLeafXml guesses the encoding and parses, and LeafXmlErrorText words any non-zero code.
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

LeafXmlResult ParseLeafXml(const std::string& path, std::string_view bytes) {
    LeafXmlResult out;
    Encoding guess = GuessEncoding(bytes);
    // An undecided guess leaves the encoding set earlier in force. The setting must precede
    // ParseData, which takes no encoding argument.
    if (guess >= EncodingUtf8 && guess <= EncodingGbk)
        SetCurrentEncoding(guess);
    // Only the base part is assigned; message stays empty on success.
    static_cast<ParseResult&>(out) = ParseData(bytes);
    if (out.error != ErrorNone)
        out.message = LeafXmlErrorText(path, out);
    return out;
}

LeafXmlResult OpenLeafXml(const std::string& path) {
    std::string bytes;
    if (ReadFileBytes(path, bytes))
        return ParseLeafXml(path, bytes);
    LeafXmlResult out;
    out.error = ErrorFileNotFound;
    out.message = LeafXmlErrorText(path, out);
    return out;
}

} // namespace xml
