// Entity decoding for the XML reader.
#include "Entities.h"

#include "AsciiText.h"

#include "ErrorText.h"

#include <algorithm>
#include <array>

namespace xml {

namespace {

// Copies text while replacing entities. DecodeEntities alternates between copying a plain run and
// handing the text from the next "&" to DecodeEntity, which passes "&#" forms to DecodeReference
// and looks other names up in a table. The helpers append the decoded byte and report how many
// input bytes to skip. The first bad entity ends the work, and what was appended before it stays
// in out.
struct NamedEntity {
    std::string_view text;
    char value;
};

constexpr std::array<NamedEntity, 5> kNamed = {{
    {"&amp;", '&'},
    {"&lt;", '<'},
    {"&gt;", '>'},
    {"&quot;", '"'},
    {"&apos;", '\''},
}};

int DigitValue(char c, int base) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (base == 16 && c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A reference "&#...;" at the start of text: its length through the semicolon, or a code.
ErrorCode DecodeReference(std::string_view text, std::size_t& length, std::string& out) {
    std::size_t i = 2;
    int base = 10;
    if (i < text.size() && (text[i] == 'x' || text[i] == 'X')) {
        base = 16;
        ++i;
    }
    // Lets "&#;" and "&#x;" be refused later: i still equals firstDigit when the loop ends.
    std::size_t firstDigit = i;
    unsigned value = 0;
    for (; i < text.size() && text[i] != ';'; ++i) {
        int digit = DigitValue(text[i], base);
        if (digit < 0)
            return ErrorUnknownCharacterEntity;
        // From 255 one more digit gives at most 255 * 16 + 15 = 4095, so value cannot overflow
        // however long the number is.
        if (value <= 255) // past 255 only the digits' validity matters
            value = value * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
    }
    if (i >= text.size() || i == firstDigit)
        return ErrorUnknownCharacterEntity;
    if (value > 255)
        return ErrorCharacterCodeAbove255;
    out += static_cast<char>(value);
    length = i + 1;
    return ErrorNone;
}

ErrorCode DecodeEntity(std::string_view text, std::size_t& length, std::string& out) {
    if (text.size() > 1 && text[1] == '#')
        return DecodeReference(text, length, out);
    for (const NamedEntity& entity : kNamed) {
        // The table texts include the semicolon, so "&lt" without one matches nothing.
        if (StartsWithNoCase(text, entity.text)) {
            out += entity.value;
            length = entity.text.size();
            return ErrorNone;
        }
    }
    return ErrorUnknownCharacterEntity;
}

} // namespace

ErrorCode DecodeEntities(std::string_view raw, const CharLengths& lengths, std::string& out,
                         std::size_t& badEntity) {
    std::size_t i = 0;
    while (i < raw.size()) {
        std::size_t amp = i;
        while (amp < raw.size() && raw[amp] != '&')
            amp += lengths[static_cast<unsigned char>(raw[amp])];
        amp = std::min(amp, raw.size()); // a character cut by the end of the run
        out.append(raw.substr(i, amp - i));
        if (amp == raw.size())
            break;
        std::size_t length = 0;
        ErrorCode code = DecodeEntity(raw.substr(amp), length, out);
        if (code != ErrorNone) {
            badEntity = amp;
            return code;
        }
        // Scanning resumes behind the entity, so decoded output is not decoded again: "&amp;lt;"
        // becomes "&lt;".
        i = amp + length;
    }
    return ErrorNone;
}

} // namespace xml
