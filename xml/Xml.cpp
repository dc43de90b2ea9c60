// Reading files and texts into trees.
#include "Xml.h"

#include "Encoding.h"
#include "Parser.h"
#include "WideText.h"

#include <cstdio>
#include <memory>

namespace xml {

namespace {

// Brings strings, memory blocks and files to one form, a zero-padded copy in the current encoding,
// and hands it to ParseBuffer. ParseFile loads the bytes and passes them to ParseData, which
// converts UTF-16 or steps over a UTF-8 mark; ParseString cuts at the first zero instead. Both
// routes meet in ParsePadded, and ToResult repacks the outcome.
constexpr std::size_t kPadding = 4; // the widest character never reads past these zeros
constexpr long kMaxFileBytes = 1L << 30;
constexpr std::size_t kMaxTextBytes = std::size_t{1} << 31; // the tree counts in 32 bits

ParseResult ToResult(ParseOutcome outcome) {
    ParseResult result;
    result.error = outcome.error;
    result.line = outcome.line;
    result.column = outcome.column;
    // Without a document the element stays the default empty handle; otherwise release gives up
    // ownership so that the tree is not deleted along with outcome.
    if (outcome.document)
        result.element = Element::Adopt(outcome.document.release(), outcome.result);
    return result;
}

ParseResult ParsePadded(std::string_view data, std::size_t offset) {
    if (data.size() >= kMaxTextBytes)
        return {Element(), ErrorNoXmlData, 0, 0};
    std::string text;
    text.reserve(data.size() + kPadding);
    text.append(data);
    text.append(kPadding, '\0');
    return ToResult(ParseBuffer(std::move(text), offset, CurrentEncoding()));
}

// unique_ptr skips its deleter for null, so a failed fopen never reaches fclose.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

} // namespace

ParseResult ParseString(const char* text) {
    // This must come before the string_view is built, which would read through the null pointer.
    if (!text)
        return {Element(), ErrorNoElements, 0, 0};
    return ParseString(std::string_view(text));
}

ParseResult ParseString(std::string_view text) {
    // With no zero byte, find returns npos and substr keeps the whole text.
    text = text.substr(0, text.find('\0'));
    return ParsePadded(text, 0);
}

ParseResult ParseData(std::string_view bytes) {
    if (bytes.empty())
        return {Element(), ErrorNoXmlData, 0, 0};
    if (LooksLikeUtf16(bytes)) {
        std::optional<std::string> text = WideToMultiByte(bytes, CurrentEncoding());
        if (!text)
            return {Element(), ErrorCharConversion, 0, 0};
        // The offset is 0 because the conversion has already dropped the mark.
        return ParsePadded(*text, 0);
    }
    std::size_t offset = bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    return ParsePadded(bytes, offset);
}

bool ReadFileBytes(const std::string& path, std::string& bytes) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file || std::fseek(file.get(), 0, SEEK_END) != 0)
        return false;
    long length = std::ftell(file.get());
    // Exactly 1 GiB still passes.
    if (length < 0 || length > kMaxFileBytes || std::fseek(file.get(), 0, SEEK_SET) != 0)
        return false;
    bytes.resize(static_cast<std::size_t>(length));
    // A short read counts as failure, though bytes has been resized by then; an empty file
    // succeeds with no bytes.
    return std::fread(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
}

ParseResult ParseFile(const std::string& path) {
    std::string bytes;
    if (!ReadFileBytes(path, bytes))
        return {Element(), ErrorFileNotFound, 0, 0};
    return ParseData(bytes);
}

} // namespace xml
