// Export of resource contents by kind.
#include "ResourceExport.h"

#include "AtomicFile.h"
#include "ResourceKinds.h"
#include "ResourceListing.h"

namespace {

using ExportFunction = bool (*)(const vxr::ResourceBase&, const std::string&, std::string&);

// Writes a resource's content by looking up its kind code in a table of export functions; a
// further kind needs a function and a table row. An image's pixel buffer is turned into RGBA, four
// bytes a pixel, then encoded as PNG and written atomically. A kind without a row, an image
// without pixels or a failed write returns false, with the reason in the error string.
bool ExportImage(const vxr::ResourceBase& resource, const std::string& out, std::string& error) {
    const auto* image = dynamic_cast<const vxr::ImageResource*>(&resource);
    if (!image || image->PixelBytes().empty()) {
        error = "the image holds no pixels";
        return false;
    }
    return WriteFileAtomically(out, EncodePng(ImageToRgba(*image)), &error);
}

struct ExportEntry {
    std::uint32_t code;
    ExportFunction write;
};

constexpr ExportEntry Exports[] = {
    {vxr::Kind::Image, ExportImage},
};

} // namespace

PngImage ImageToRgba(const vxr::ImageResource& image) {
    PngImage png(image.Width(), image.Height());
    std::span<const std::uint8_t> bytes = image.PixelBytes();
    std::int32_t mode = image.Mode();
    std::size_t size = vxr::ImageResource::BufferBytesPerPixel(mode);
    // Stops at the shorter of picture and buffer. At 3 bytes a pixel, a 10-byte buffer fills three
    // pixels and its last byte is unused; later pixels keep what PngImage put there.
    for (std::size_t i = 0; i < png.rgba.size() / 4 && (i + 1) * size <= bytes.size(); ++i) {
        const std::uint8_t* p = bytes.data() + i * size;
        std::uint8_t* q = png.rgba.data() + i * 4;
        switch (mode) {
        // Modes that carry no alpha get 255, fully opaque.
        case vxn::BGR:
            q[0] = p[2], q[1] = p[1], q[2] = p[0], q[3] = 255;
            break;
        case vxn::RGB:
            q[0] = p[0], q[1] = p[1], q[2] = p[2], q[3] = 255;
            break;
        case vxn::RGBA:
            q[0] = p[0], q[1] = p[1], q[2] = p[2], q[3] = p[3];
            break;
        case vxn::Alpha:
            q[0] = q[1] = q[2] = 255, q[3] = p[0];
            break;
        case vxn::Grayscale:
        case vxn::Palette:
            q[0] = q[1] = q[2] = p[0], q[3] = 255;
            break;
        // Two bytes a pixel: the level or index first, then its alpha.
        case vxn::GrayscaleAlpha:
        case vxn::PaletteAlpha:
            q[0] = q[1] = q[2] = p[0], q[3] = p[1];
            break;
        default: // BGRA and every other mode, as the upload reads them
            q[0] = p[2], q[1] = p[1], q[2] = p[0], q[3] = p[3];
            break;
        }
    }
    return png;
}

bool ExportResource(const vxr::ResourceBase& resource, const std::string& out, std::string& error) {
    for (const ExportEntry& entry : Exports)
        if (entry.code == resource.GetGID())
            return entry.write(resource, out, error);
    error = "a " + KindName(resource.GetGID()) + " resource has no content to extract";
    return false;
}
