// UTF-8 coding and the Windows-1252 table of the 0x80-0x9F range.
#include "Windows1252Text.h"

#include <array>

namespace {

// Code points of 0x80..0x9F; 0 marks the five unused positions.
constexpr std::array<std::uint16_t, 32> HighRange = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Decodes one code point at text[i], advancing i; returns -1 for a malformed sequence.
long DecodeOne(std::string_view text, std::size_t& i) {
    // The caller must pass i < text.size(). The lead byte is consumed before any check, so even a
    // malformed sequence advances i and the callers' loops end.
    unsigned char lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80)
        return lead;
    // Stray continuation bytes and the leads 0xC0 and 0xC1 give -1; leads above 0xF4 fall into the
    // 0xE0 case, so the next test rejects them separately.
    int extra = lead >= 0xF0 && lead <= 0xF4 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : -1;
    if (extra < 0 || lead > 0xF4)
        return -1;
    // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for one, two or three extra
    // bytes.
    long value = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The offending byte is not consumed, so it is decoded next as a lead: after C3 41 fails,
        // the 41 still yields "A".
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            return -1;
        value = (value << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    constexpr long minimum[] = {0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms (E0 80 80 gives 0, below 0x800), surrogates, and values past the
    // Unicode range such as F4 90 80 80, which is 0x110000.
    if (value < minimum[extra] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return -1;
    return value;
}

} // namespace

int Windows1252FromCodePoint(std::uint32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<int>(codePoint);
    // The five unused bytes stand for the C1 controls of the same value.
    if (codePoint >= 0x80 && codePoint < 0xA0 && HighRange[codePoint - 0x80] == 0)
        return static_cast<int>(codePoint);
    // The index is the byte's offset from 0x80: 0x2122 sits at 25 and gives 0x99.
    for (std::size_t k = 0; k < HighRange.size(); ++k)
        if (HighRange[k] != 0 && HighRange[k] == codePoint)
            return static_cast<int>(0x80 + k);
    // Code points 0x80 to 0x9F whose byte has another meaning also end here, as 0x80 does because
    // that byte is the euro sign.
    return -1;
}

std::uint32_t Windows1252CodePoint(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0 && HighRange[byte - 0x80] != 0)
        return HighRange[byte - 0x80];
    return byte;
}

std::string Utf8ToWindows1252(std::string_view utf8, char replacement) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        long codePoint = DecodeOne(utf8, i);
        // The failure value must be caught before the cast, which would turn -1 into a huge code
        // point.
        int byte =
            codePoint < 0 ? -1 : Windows1252FromCodePoint(static_cast<std::uint32_t>(codePoint));
        // A zero byte counts as converted and is kept. A replacement stands for one failed decode,
        // not one byte, so E2 82 before "A" gives a single one.
        if (byte >= 0)
            out.push_back(static_cast<char>(byte));
        else if (replacement != 0)
            out.push_back(replacement);
    }
    return out;
}

std::string Windows1252ToUtf8(std::string_view text) {
    std::string out;
    for (char c : text) {
        std::uint32_t cp = Windows1252CodePoint(static_cast<unsigned char>(c));
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            // Three bytes are enough, as the table's highest value is 0x2122; 0x20AC becomes E2 82
            // AC.
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();)
        if (DecodeOne(text, i) < 0)
            return false;
    return true;
}
