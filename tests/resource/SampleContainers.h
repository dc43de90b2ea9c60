// Small container files made by the writer, one for each kind of content the reader knows:
// the fuzz corpus seeds, and the files the tool tests run on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace resource_test {

struct SampleContainer {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

// images (raw, LZMA, JPEG, palette, late loading), animation, links, nested folders, and
// media (data items of every kind, a text, raw and LZMA-packed sounds).
std::vector<SampleContainer> SampleContainers();

} // namespace resource_test
