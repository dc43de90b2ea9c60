// An uploaded OpenGL texture: the image size, its power-of-two texture size and the
// texture coordinates of the image's corners.
#pragma once

#include "ColorMode.h"

#include <cstddef>
#include <cstdint>

namespace vxn {

struct TexCoord {
    float s = 0.0f;
    float t = 0.0f;
};

class GLTexture {
public:
    GLTexture() : GLTexture(0, 0) {}
    GLTexture(int width, int height);

    // Smallest power of two not below size; 1 for sizes of 1 or less.
    static int PowerOfTwo(int size);
    static bool IsPowerOfTwo(int size) { return size > 0 && (size & (size - 1)) == 0; }

    // Uploads w by h pixels into the top-left of the bound texture, allocated at
    // power-of-two size; needs a current OpenGL context.
    static void Upload(const void* pixels, int width, int height, std::int32_t mode);
    // Bytes an upload of w by h pixels in the mode reads.
    static std::size_t UploadBytes(int width, int height, std::int32_t mode);
    // Counts every change to any texture's pixels (uploads, releases, replaced records), so
    // that a frame can tell whether the textures it draws still hold what they held.
    static std::uint64_t ContentGeneration();
    // For changes to texture records made without an upload or release.
    static void CountContentChange();

    // Deletes the OpenGL texture name, if any (the object does not do so on destruction).
    void Release();

    std::uint32_t id = 0;
    int width = 0;
    int height = 0;
    int textureWidth = 1;
    int textureHeight = 1;
    float s = 0.0f;
    float t = 0.0f;
    // Top-left, top-right, bottom-right, bottom-left.
    TexCoord corners[4];
};

} // namespace vxn
