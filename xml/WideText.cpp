// UTF-16 test and conversion to UTF-8 or a legacy code page.
#include "WideText.h"

#include "Encoding.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <iconv.h>

namespace xml {

namespace {

// Turns UTF-16 bytes into the multibyte text the parser reads. LooksLikeUtf16 decides from a
// byte-order mark or a sample of the data, and WideToMultiByte does the conversion. UTF-8 is
// always the middle step: surrogate pairs are joined and re-encoded first, and only a legacy code
// page needs the second pass through iconv. An empty optional means failure at either step, while
// an empty string is a valid result.
constexpr std::size_t kSampleBytes = 512;

// Plain char may be signed, so without the cast 0xFF would compare as -1 and shifts would smear
// the sign bit.
std::uint8_t Byte(std::string_view data, std::size_t i) {
    return static_cast<std::uint8_t>(data[i]);
}

bool HasMark(std::string_view data, std::uint8_t first, std::uint8_t second) {
    return data.size() >= 2 && Byte(data, 0) == first && Byte(data, 1) == second;
}

// The lead byte carries the top bits and each following byte six more: 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::optional<std::string> Utf16ToUtf8(std::string_view data, bool bigEndian) {
    std::string out;
    out.reserve(data.size());
    auto unit = [&](std::size_t i) -> std::uint32_t {
        std::uint32_t a = Byte(data, i), b = Byte(data, i + 1);
        return bigEndian ? (a << 8 | b) : (b << 8 | a);
    };
    // The bound needs a whole pair, so an odd last byte is dropped.
    for (std::size_t i = 0; i + 1 < data.size(); i += 2) {
        std::uint32_t code = unit(i);
        if (code == 0)
            break;
        // A low surrogate here has no high one before it, since a valid pair is consumed together
        // below.
        if (code >= 0xDC00 && code <= 0xDFFF)
            return std::nullopt;
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (i + 3 >= data.size())
                return std::nullopt;
            std::uint32_t low = unit(i + 2);
            if (low < 0xDC00 || low > 0xDFFF)
                return std::nullopt;
            // Each half gives ten bits: D83D DE00 yields 0x10000 + 0xF400 + 0x200 = 0x1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            i += 2;
        }
        AppendUtf8(out, code);
    }
    return out;
}

// UTF-8 and unknown never get here, as WideToMultiByte returns before the second pass; other
// encodings without a case use CP1252.
const char* CodePageName(Encoding encoding) {
    switch (encoding) {
    case EncodingShiftJis:
        return "SHIFT_JIS";
    case EncodingGb2312:
        return "GB2312";
    case EncodingBig5:
        return "BIG5";
    case EncodingGbk:
        return "GBK";
    default:
        return "CP1252";
    }
}

std::size_t Utf8Length(std::uint8_t lead) {
    return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

// Characters the code page lacks become '?', as the platform's converter does by default.
std::optional<std::string> Utf8ToCodePage(const std::string& utf8, Encoding encoding) {
    iconv_t cd = iconv_open(CodePageName(encoding), "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    std::string out;
    char buffer[4096];
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    // Each round converts at most one buffer's worth; iconv advances in and inLeft itself, so a
    // full buffer (E2BIG) just means going round again.
    while (inLeft > 0) {
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        std::size_t r = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
        if (r != static_cast<std::size_t>(-1) || errno == E2BIG)
            continue;
        if (errno != EILSEQ)
            break;
        // On EILSEQ iconv leaves in at the character it could not convert. Stepping over its full
        // UTF-8 length gives one '?' per character rather than one per byte.
        std::size_t skip = std::min(inLeft, Utf8Length(static_cast<std::uint8_t>(*in)));
        in += skip;
        inLeft -= skip;
        out += '?';
    }
    iconv_close(cd);
    return out;
}

} // namespace

bool LooksLikeUtf16(std::string_view data) {
    if (HasMark(data, 0xFF, 0xFE) || HasMark(data, 0xFE, 0xFF))
        return true;
    std::size_t pairs = std::min(data.size(), kSampleBytes) / 2;
    if (pairs == 0)
        return false;
    std::size_t asciiLike = 0; // low byte set, high byte zero
    std::size_t swapped = 0;   // the other way round: big-endian or binary data
    for (std::size_t p = 0; p < pairs; ++p) {
        std::uint8_t low = Byte(data, 2 * p), high = Byte(data, 2 * p + 1);
        if (low != 0 && high == 0)
            ++asciiLike;
        else if (low == 0 && high != 0)
            ++swapped;
    }
    // At least half the pairs must look like ASCII, with swapped pairs under a quarter of those:
    // of 256 pairs, 128 ASCII-like ones tolerate at most 31 swapped.
    return asciiLike * 2 >= pairs && swapped * 4 < asciiLike;
}

std::optional<std::string> WideToMultiByte(std::string_view data, Encoding encoding) {
    bool bigEndian = false;
    if (HasMark(data, 0xFF, 0xFE) || HasMark(data, 0xEF, 0xFF)) {
        data.remove_prefix(2);
    } else if (HasMark(data, 0xFE, 0xFF)) {
        data.remove_prefix(2);
        bigEndian = true;
    }
    std::optional<std::string> utf8 = Utf16ToUtf8(data, bigEndian);
    // A failed conversion leaves here too, so the dereference below always has a value.
    if (!utf8 || encoding == EncodingUtf8 || encoding == EncodingUnknown)
        return utf8;
    return Utf8ToCodePage(*utf8, encoding);
}

} // namespace xml
