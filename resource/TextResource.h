// One text: the whole body of its node, up to the first zero byte.
#pragma once

#include "ChunkReader.h"
#include "ResourceBase.h"
#include "ResourceKinds.h"

#include <string>

namespace vxr {

class TextResource : public ResourceBase {
public:
    std::uint32_t GetGID() const override { return Kind::Text; }

    std::string text;
};

// The rest of the body as text, ending at its first zero byte if there is one.
std::string ReadText(ChunkReader& body);

} // namespace vxr
