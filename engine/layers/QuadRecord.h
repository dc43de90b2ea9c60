// The records drawing layers queue: a textured quad, with colour, or with raw pixels.
#pragma once

#include "FrameSignature.h"
#include "GLTexture.h"

namespace vxn {

struct Vertex {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

struct TexturedQuad {
    // Top-left, top-right, bottom-right, bottom-left of the area drawn.
    Vertex vertices[4];
    // Either the texture's own corners or `computed` (then ownsCoords is set).
    const TexCoord* coords = nullptr;
    bool ownsCoords = false;
    TexCoord computed[4];
    const GLTexture* texture = nullptr;

    void SetCorners(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void UseTextureCorners(const GLTexture& texture);
    void UseCoords(const TexCoord (&coords)[4]);
    // One OpenGL quad of (texture coordinate, vertex) pairs in corner order.
    void Emit() const;
    // What Emit draws, with the texture it is bound to.
    void Describe(FrameSignature& signature) const;
};

struct ColoredQuad : TexturedQuad {
    float red = 1.0f;
    float green = 1.0f;
    float blue = 1.0f;
    float alpha = 1.0f;

    void Describe(FrameSignature& signature) const;
};

struct RawQuad : TexturedQuad {
    const void* pixels = nullptr;
    // The owner's count of changes to the pixels, if it keeps one.
    const std::uint64_t* generation = nullptr;
    std::int32_t mode = BGRA;
    int width = 0;
    int height = 0;
    // Counted pixels keep a texture of their own, uploaded again only when they changed:
    // its name and what it holds (kept while the record is reused).
    std::uint32_t cachedTexture = 0;
    const void* cachedPixels = nullptr;
    std::uint64_t cachedGeneration = 0;
    int cachedWidth = 0;
    int cachedHeight = 0;
    std::int32_t cachedMode = BGRA;

    // The quad and the pixels its upload reads: which pixels and their generation when
    // their owner counts changes, else the bytes themselves.
    void Describe(FrameSignature& signature) const;
    // Binds the texture the pixels are drawn from, uploading them when it does not hold
    // them yet; needs a current OpenGL context.
    void BindPixels();
    // Deletes its own texture, if any.
    void ReleaseCache();
};

} // namespace vxn
