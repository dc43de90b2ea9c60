// Lead-byte tables and the encoding guess.
#include "Encoding.h"

#include "AsciiText.h"

#include "WideText.h"

#include <algorithm>
#include <atomic>
#include <optional>

namespace xml {

namespace {

// Maps each encoding to a table of character lengths, holds the process-wide current encoding, and
// guesses an encoding from the first bytes of some data. The tables are built at compile time and
// handed out by reference. A guess weighs two things: whether the bytes pass the UTF-8 test, and
// which name an encoding declaration gives. The guess is only returned; making it current takes a
// separate call to SetCurrentEncoding.
struct LeadRange {
    int first;
    int last;
    std::uint8_t length;
};

constexpr CharLengths MakeTable(std::initializer_list<LeadRange> ranges) {
    CharLengths table{};
    // A byte outside the ranges counts as one character, so no entry is 0 and a walk that adds
    // entries cannot stall.
    for (auto& entry : table)
        entry = 1;
    for (const LeadRange& r : ranges)
        for (int b = r.first; b <= r.last; ++b)
            table[static_cast<std::size_t>(b)] = r.length;
    return table;
}

constexpr CharLengths kUtf8 = MakeTable({{0xC2, 0xDF, 2}, {0xE0, 0xEF, 3}, {0xF0, 0xF4, 4}});
constexpr CharLengths kLegacy = MakeTable({});
constexpr CharLengths kShiftJis = MakeTable({{0x81, 0x9F, 2}, {0xE0, 0xEF, 2}});
constexpr CharLengths kGb2312 = MakeTable({{0xA1, 0xF7, 2}});
constexpr CharLengths kBig5 = MakeTable({{0x81, 0xFE, 2}}); // GBK uses the same lead bytes

// Relaxed loads and stores suffice because the value stands alone: no other data is published
// through it.
std::atomic<Encoding> currentEncoding{EncodingUtf8};

constexpr std::size_t kGuessWindow = 200;
constexpr std::size_t kGuessMinimum = 25;

// Lead bytes must be followed by continuation bytes; continuations past the window are not
// looked at, and byte 0 ends the test.
bool LooksLikeUtf8(std::string_view b) {
    std::size_t i = 0;
    while (i < b.size()) {
        auto lead = static_cast<unsigned char>(b[i]);
        if (lead == 0)
            return true;
        std::size_t length = kUtf8[lead];
        // A character cut by the end of the window still passes, as only the bytes present are
        // tested. With 200 bytes, a three-byte lead at index 199 is accepted.
        for (std::size_t k = 1; k < length && i + k < b.size(); ++k)
            if ((static_cast<unsigned char>(b[i + k]) & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

// The text after `encoding = "`, or nothing when the attribute is not well formed.
std::optional<std::string_view> DeclaredName(std::string_view window) {
    window = window.substr(0, window.find('\0'));
    std::size_t at = window.find("encoding");
    if (at == std::string_view::npos)
        return std::nullopt;
    std::size_t i = at + 8;
    auto skipSpace = [&] {
        while (i < window.size() && IsXmlSpace(window[i]))
            ++i;
    };
    skipSpace();
    if (i >= window.size() || window[i] != '=')
        return std::nullopt;
    ++i;
    skipSpace();
    if (i >= window.size() || (window[i] != '"' && window[i] != '\''))
        return std::nullopt;
    ++i;
    skipSpace();
    // The view runs to the end of the window, closing quote included, which is why
    // EncodingFromName compares prefixes.
    return window.substr(i);
}

Encoding EncodingFromName(std::string_view name, bool validUtf8) {
    if (StartsWithNoCase(name, "utf-8") || StartsWithNoCase(name, "utf8"))
        return validUtf8 ? EncodingUtf8 : EncodingUnknown;
    if (StartsWithNoCase(name, "shiftjis") || StartsWithNoCase(name, "shift-jis") ||
        StartsWithNoCase(name, "sjis"))
        return EncodingShiftJis;
    if (StartsWithNoCase(name, "GB2312"))
        return EncodingGb2312;
    if (StartsWithNoCase(name, "Big5"))
        return EncodingBig5;
    if (StartsWithNoCase(name, "GBK"))
        return EncodingGbk;
    // Names not listed above end here even when the bytes passed the UTF-8 test, so "ISO-8859-1"
    // gives EncodingLegacy.
    return EncodingLegacy;
}

} // namespace

const CharLengths& CharLengthTable(Encoding encoding) {
    switch (encoding) {
    case EncodingLegacy:
        return kLegacy;
    case EncodingShiftJis:
        return kShiftJis;
    case EncodingGb2312:
        return kGb2312;
    case EncodingBig5:
    case EncodingGbk:
        return kBig5;
    default:
        // EncodingUnknown lands here too, so an undecided value is read as UTF-8.
        return kUtf8;
    }
}

Encoding CurrentEncoding() {
    return currentEncoding.load(std::memory_order_relaxed);
}

void SetCurrentEncoding(Encoding encoding) {
    if (encoding >= EncodingUtf8 && encoding <= EncodingGbk)
        currentEncoding.store(encoding, std::memory_order_relaxed);
}

Encoding GuessEncoding(std::string_view data) {
    std::string_view window = data.substr(0, std::min(data.size(), kGuessWindow));
    // The size test comes first, so a 24-byte text gives EncodingUnknown even with a UTF-8 byte
    // order mark.
    if (window.size() < kGuessMinimum || LooksLikeUtf16(window))
        return EncodingUnknown;
    if (window.starts_with("\xEF\xBB\xBF"))
        return EncodingUtf8;
    bool valid = LooksLikeUtf8(window);
    Encoding guess = valid ? EncodingUtf8 : EncodingLegacy;
    std::optional<std::string_view> name = DeclaredName(window);
    if (!name)
        return guess;
    return EncodingFromName(*name, valid);
}

} // namespace xml
