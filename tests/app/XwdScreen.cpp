// The dump's header is 25 big-endian words (then the window name and the colour map); the
// pixels follow in the byte order the header names, decoded through its colour masks.
#include "XwdScreen.h"

#include <bit>
#include <fstream>
#include <iterator>

namespace {

// Indexes into the header words in file order, so the position of an entry is its meaning:
// BytesPerLine is word 12, ColourCount word 19. FieldCount is set by hand because words 20 to 24
// are counted but have no entry.
enum Field {
    HeaderSize,
    FileVersion,
    PixmapFormat,
    PixmapDepth,
    PixmapWidth,
    PixmapHeight,
    XOffset,
    ByteOrder,
    BitmapUnit,
    BitmapBitOrder,
    BitmapPad,
    BitsPerPixel,
    BytesPerLine,
    VisualClass,
    RedMask,
    GreenMask,
    BlueMask,
    BitsPerRgb,
    ColormapEntries,
    ColourCount,
    FieldCount = 25,
};

constexpr int ZPixmap = 2;
constexpr int ColourEntryBytes = 12;

// Needs four bytes from at onwards; the caller checks the size first. The cast to unsigned char
// keeps bytes from 0x80 up from being sign-extended over the higher bits.
std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Shifts the masked bits down to bit 0 and scales them so that a full channel gives 255: with mask
// 0xF800 the top is 31, and a value of 16 becomes 16 * 255 / 31 = 131. An empty mask must leave
// early, as it would shift by 32 and divide by zero.
int Channel(std::uint32_t pixel, std::uint32_t mask) {
    if (mask == 0)
        return 0;
    std::uint32_t value = (pixel & mask) >> std::countr_zero(mask);
    std::uint32_t top = mask >> std::countr_zero(mask);
    return static_cast<int>(value * 255 / top);
}

} // namespace

std::optional<XwdScreen> XwdScreen::Read(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty string here, which the size check below then
    // refuses.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto fail = [&](const std::string& why) {
        if (error)
            *error = path + ": " + why;
        return std::nullopt;
    };
    if (bytes.size() < FieldCount * 4)
        return fail("too short for a window dump");
    std::uint32_t h[FieldCount];
    for (int i = 0; i < FieldCount; ++i)
        h[i] = BigEndian(bytes, i * 4u);
    if (h[FileVersion] != 7 || h[PixmapFormat] != ZPixmap ||
        (h[BitsPerPixel] != 32 && h[BitsPerPixel] != 24))
        return fail("not a true-colour ZPixmap dump");
    // The colour map lies between header and pixels: a 160-byte header with 256 colours puts the
    // first pixel at 160 + 256 * 12 = 3232.
    std::size_t start = h[HeaderSize] + std::size_t{h[ColourCount]} * ColourEntryBytes;
    std::size_t step = h[BitsPerPixel] / 8;
    // Rows may be padded, so they are stepped by BytesPerLine, not by width times step: five
    // 24-bit pixels use 15 bytes of a 16-byte row.
    if (start + std::size_t{h[BytesPerLine]} * h[PixmapHeight] > bytes.size() ||
        h[PixmapWidth] * step > h[BytesPerLine])
        return fail("pixels cut short");
    XwdScreen screen;
    screen.width = static_cast<int>(h[PixmapWidth]);
    screen.height = static_cast<int>(h[PixmapHeight]);
    screen.pixels.resize(std::size_t{h[PixmapWidth]} * h[PixmapHeight]);
    for (int y = 0; y < screen.height; ++y)
        for (int x = 0; x < screen.width; ++x) {
            const char* p = bytes.data() + start + std::size_t(y) * h[BytesPerLine] + x * step;
            std::uint32_t pixel = 0;
            for (std::size_t i = 0; i < step; ++i) {
                std::uint32_t byte = static_cast<unsigned char>(p[i]);
                // Order 0 puts the first byte lowest: bytes 10 20 30 00 (hex) make 0x00302010, in
                // the other order 0x10203000.
                pixel |= h[ByteOrder] == 0 ? byte << (8 * i) : byte << (8 * (step - 1 - i));
            }
            screen.pixels[std::size_t(y) * screen.width + x] = {Channel(pixel, h[RedMask]),
                                                                Channel(pixel, h[GreenMask]),
                                                                Channel(pixel, h[BlueMask])};
        }
    return screen;
}
