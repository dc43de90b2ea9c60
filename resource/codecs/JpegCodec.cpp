// JPEG through libjpeg: a source manager that pulls from the bounded reader, errors turned
// into a jump back instead of an exit, and warnings (damaged data) counted, not printed.
#include "JpegCodec.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>
#include <jerror.h>

namespace vxr {
namespace {

// Decodes and encodes JPEG data through libjpeg's C interface. The outer functions check arguments
// and own the C++ side, while the inner ones run libjpeg behind a setjmp point that a fatal error
// jumps back to. Decoding pulls input through a fixed buffer and copies rows into an image of the
// caller's size, cropping or zero-filling as needed. Damaged data can still yield pixels along
// with a false result.
constexpr std::size_t InputBufferSize = 4096;
// Work a file can make the decoder do: samples decoded, memory for multi-scan images.
constexpr std::uint64_t MaxDecodedSamples = std::uint64_t{64} << 20;
constexpr long MaxDecoderMemory = 128L << 20;

// The libjpeg part must stay the first member: JumpOnError gets a pointer to it and casts that
// back to the whole struct.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

// libjpeg requires that error_exit does not return; the jump lands in the setjmp branch of the
// running decode or encode.
[[noreturn]] void JumpOnError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

// Only the printing is dropped. The standard manager still counts warnings, and DecodeFrom reads
// that count.
void IgnoreMessage(j_common_ptr) {}

void UseErrorManager(jpeg_common_struct& info, ErrorManager& errors) {
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = JumpOnError;
    errors.base.output_message = IgnoreMessage;
}

// As with ErrorManager, base comes first so that info->src can be cast back.
struct ReaderSource {
    jpeg_source_mgr base;
    ChunkReader* reader;
    JOCTET buffer[InputBufferSize];
};

void InitSource(j_decompress_ptr) {}
void TermSource(j_decompress_ptr) {}

boolean FillInput(j_decompress_ptr info) {
    auto* source = reinterpret_cast<ReaderSource*>(info->src);
    std::size_t got = source->reader->ReadSome(source->buffer, InputBufferSize);
    if (got == 0) {
        // The chunk has ended: an end marker lets the decoder stop (it warns).
        WARNMS(info, JWRN_JPEG_EOF);
        // These two bytes form an end-of-image marker. The warning above has already been counted,
        // so a truncated picture makes the decode return false.
        source->buffer[0] = 0xFF;
        source->buffer[1] = JPEG_EOI;
        got = 2;
    }
    source->base.next_input_byte = source->buffer;
    source->base.bytes_in_buffer = got;
    return TRUE;
}

void SkipInput(j_decompress_ptr info, long count) {
    jpeg_source_mgr* source = info->src;
    // A skip may span several buffers: with 100 bytes left and 5000 to skip, 4900 remain after the
    // first pass and 804 after a full refill of 4096. A zero or negative count does nothing.
    while (count > static_cast<long>(source->bytes_in_buffer)) {
        count -= static_cast<long>(source->bytes_in_buffer);
        FillInput(info);
    }
    if (count > 0) {
        source->next_input_byte += count;
        source->bytes_in_buffer -= static_cast<std::size_t>(count);
    }
}

struct DecodeTarget {
    std::vector<std::uint8_t>* out;
    int width;
    int height;
    int components;
};

// Only C data lives in this frame, so the jump back skips no destructor.
bool DecodeFrom(ReaderSource& source, DecodeTarget& target) {
    jpeg_decompress_struct info;
    ErrorManager errors;
    // The error manager goes in before the decoder is created, because creation can itself raise
    // an error.
    UseErrorManager(*reinterpret_cast<jpeg_common_struct*>(&info), errors);
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = MaxDecoderMemory;
    info.src = &source.base;
    jpeg_read_header(&info, TRUE);
    // The output colours must be set after the header is read, which fills in defaults, and before
    // decompression starts. Four components keep libjpeg's default of CMYK, giving four bytes per
    // pixel.
    if (info.num_components == 3)
        info.out_color_space = JCS_RGB;
    else if (info.num_components != 4)
        info.out_color_space = JCS_GRAYSCALE;
    // Only rows that fit the target are decoded, so only they count: 4000 wide, 1000 rows and 3
    // components make 12 million samples, under the limit of 67,108,864, however tall the image
    // is.
    std::uint64_t rows = std::min<std::uint64_t>(info.image_height, target.height);
    if (std::uint64_t{info.image_width} * rows * info.num_components > MaxDecodedSamples) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_start_decompress(&info);
    int components = info.output_components;
    target.components = components;
    // Zero filling comes first, so an image smaller than the target leaves zeros to the right and
    // below.
    target.out->assign(std::size_t(target.width) * target.height * components, 0);
    // The row holds the full image width even if the target is narrower, since libjpeg writes
    // whole rows. It belongs to the decoder's image pool and goes with the destroy call.
    JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                               info.output_width * components, 1);
    // For an image 6 wide, a target 4 wide and 3 components, 12 of a row's 18 bytes are copied.
    std::size_t copy = std::size_t(std::min<JDIMENSION>(info.output_width, target.width)) *
                       components;
    while (info.output_scanline < info.output_height &&
           info.output_scanline < static_cast<JDIMENSION>(target.height)) {
        std::size_t y = info.output_scanline;
        if (jpeg_read_scanlines(&info, row, 1) != 1)
            break;
        std::memcpy(target.out->data() + y * target.width * components, row[0], copy);
    }
    bool clean = info.err->num_warnings == 0;
    // Destroying is enough even when rows are left unread; jpeg_finish_decompress would raise an
    // error then.
    jpeg_destroy_decompress(&info);
    return clean;
}

struct EncodeSource {
    const std::uint8_t* pixels;
    int width;
    int height;
    int components;
    int quality;
};

bool EncodeTo(const EncodeSource& source, unsigned char** bytes, unsigned long* size) {
    jpeg_compress_struct info;
    ErrorManager errors;
    UseErrorManager(*reinterpret_cast<jpeg_common_struct*>(&info), errors);
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, bytes, size);
    info.image_width = source.width;
    info.image_height = source.height;
    info.input_components = source.components;
    // The input colours must be known before jpeg_set_defaults, which derives the file's colour
    // space from them. Quality follows, since the defaults set the quantization tables too.
    info.in_color_space = source.components == 1   ? JCS_GRAYSCALE
                          : source.components == 3 ? JCS_RGB
                                                   : JCS_CMYK;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, source.quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::size_t stride = std::size_t(source.width) * source.components;
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(source.pixels + info.next_scanline * stride);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

} // namespace

bool DecodeJpeg(ChunkReader& in, int width, int height, std::vector<std::uint8_t>& out,
                int& components) {
    out.clear();
    components = 1;
    if (width <= 0 || height <= 0)
        return false;
    // Zeroed fields mean no bytes are buffered, so the decoder's first read calls FillInput and
    // InitSource has nothing to do.
    ReaderSource source{};
    source.reader = &in;
    source.base.init_source = InitSource;
    source.base.fill_input_buffer = FillInput;
    source.base.skip_input_data = SkipInput;
    source.base.resync_to_restart = jpeg_resync_to_restart;
    source.base.term_source = TermSource;
    DecodeTarget target{&out, width, height, 1};
    bool clean = DecodeFrom(source, target);
    // This is copied on failure too: it stays 1 if decoding stopped before the output format was
    // known.
    components = target.components;
    return clean;
}

bool EncodeJpeg(std::span<const std::uint8_t> pixels, int width, int height, int components,
                int quality, std::vector<std::uint8_t>& out) {
    out.clear();
    // EncodeTo reads rows without a bounds check, so the span must cover the image: 10 by 10 with
    // 3 components needs 300 bytes.
    if (width <= 0 || height <= 0 || (components != 1 && components != 3 && components != 4) ||
        pixels.size() < std::size_t(width) * height * components)
        return false;
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    bool done = EncodeTo({pixels.data(), width, height, components, quality}, &bytes, &size);
    if (done && bytes)
        out.assign(bytes, bytes + size);
    // jpeg_mem_dest allocates its output with malloc, hence free and not delete.
    std::free(bytes);
    return done;
}

} // namespace vxr
