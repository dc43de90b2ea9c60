// LZMA1 through liblzma's raw coders.
#include "LzmaCodec.h"

#include <lzma.h>

#include <algorithm>
#include <cstdlib>

namespace vxr {

bool DecodeLzma(const LzmaProperties& properties, std::span<const std::uint8_t> in,
                std::span<std::uint8_t> out) {
    // The filter list ends with the LZMA_VLI_UNKNOWN entry; liblzma reads entries until it meets
    // that one.
    lzma_filter filters[2] = {{LZMA_FILTER_LZMA1, nullptr}, {LZMA_VLI_UNKNOWN, nullptr}};
    if (lzma_properties_decode(&filters[0], nullptr, properties.data(), properties.size()) !=
        LZMA_OK)
        return false;
    // No match reaches further back than the output is long: a larger dictionary named by
    // the file would only be an allocation the file can force.
    auto* options = static_cast<lzma_options_lzma*>(filters[0].options);
    // The floor is liblzma's smallest dictionary, 4096 bytes: for 1000 bytes of output a named 64
    // MiB becomes 4096, while a size at or below the bound stays as read.
    std::size_t needed = std::max<std::size_t>(out.size(), LZMA_DICT_SIZE_MIN);
    if (options->dict_size > needed)
        options->dict_size = static_cast<std::uint32_t>(needed);
    lzma_stream stream = LZMA_STREAM_INIT;
    lzma_ret result = lzma_raw_decoder(&stream, filters);
    // lzma_properties_decode allocated the options with malloc, as no allocator was given. The
    // decoder has taken what it needs by now, so they are freed before the result is looked at and
    // neither path leaks.
    std::free(filters[0].options);
    if (result != LZMA_OK)
        return false;
    stream.next_in = in.data();
    stream.avail_in = in.size();
    stream.next_out = out.data();
    stream.avail_out = out.size();
    // With an empty out the loop is skipped and valid properties alone give true. Input that runs
    // dry ends it too, since liblzma answers repeated calls without progress with LZMA_BUF_ERROR.
    while (stream.avail_out > 0) {
        result = lzma_code(&stream, LZMA_FINISH);
        if (result != LZMA_OK)
            break;
    }
    // A full buffer counts even without an end marker, but not when the last call reported damage.
    bool full = stream.avail_out == 0 && (result == LZMA_OK || result == LZMA_STREAM_END);
    lzma_end(&stream);
    return full;
}

bool EncodeLzma(std::span<const std::uint8_t> in, std::vector<std::uint8_t>& out,
                LzmaProperties& properties) {
    lzma_options_lzma options;
    if (lzma_lzma_preset(&options, 6))
        return false;
    // A dictionary larger than the input only costs the encoder memory.
    options.dict_size = static_cast<std::uint32_t>(std::clamp<std::size_t>(
        in.size(), LZMA_DICT_SIZE_MIN, options.dict_size));
    lzma_filter filters[2] = {{LZMA_FILTER_LZMA1, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
    std::uint32_t propertySize = 0;
    // The size is checked before encoding because lzma_properties_encode writes without knowing
    // the array's length.
    if (lzma_properties_size(&propertySize, &filters[0]) != LZMA_OK ||
        propertySize != properties.size() ||
        lzma_properties_encode(&filters[0], properties.data()) != LZMA_OK)
        return false;
    lzma_stream stream = LZMA_STREAM_INIT;
    if (lzma_raw_encoder(&stream, filters) != LZMA_OK)
        return false;
    // Room for one and a half times the input plus 1024, so 1000 bytes start with 2524; the
    // constant also keeps the doubling below from starting at zero.
    out.assign(in.size() + in.size() / 2 + 1024, 0);
    stream.next_in = in.data();
    stream.avail_in = in.size();
    stream.next_out = out.data();
    stream.avail_out = out.size();
    lzma_ret result = LZMA_OK;
    while (result == LZMA_OK) {
        if (stream.avail_out == 0) {
            std::size_t used = out.size();
            out.resize(used * 2);
            // The resize may have moved the buffer, so the write position is rebuilt from the
            // bytes already used.
            stream.next_out = out.data() + used;
            stream.avail_out = out.size() - used;
        }
        result = lzma_code(&stream, LZMA_FINISH);
    }
    out.resize(stream.total_out);
    lzma_end(&stream);
    return result == LZMA_STREAM_END;
}

} // namespace vxr
