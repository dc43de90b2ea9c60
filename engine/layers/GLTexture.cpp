// Texture sizes and the upload of image pixels in every colour mode.
#include "GLTexture.h"

#include <GL/gl.h>

#include <vector>

namespace vxn {
namespace {

struct UploadFormat {
    GLenum format;
    int bytes;    // bytes per pixel as OpenGL reads them
    int internal; // component count of the texture
};

UploadFormat FormatOf(std::int32_t mode) {
    switch (mode) {
    case BGR:
        return {GL_BGR, 3, 3};
    case GrayscaleAlpha:
        return {GL_LUMINANCE_ALPHA, 2, 2};
    case RGB:
        return {GL_RGB, 3, 4};
    case RGBA:
        return {GL_RGBA, 4, 4};
    // One- and two-byte modes are read as what they hold, never as four-byte pixels;
    // palette indices show as gray levels.
    case Grayscale:
    case Palette:
        return {GL_LUMINANCE, 1, 1};
    case PaletteAlpha:
        return {GL_LUMINANCE_ALPHA, 2, 2};
    default:
        return {GL_BGRA, 4, 4};
    }
}

// Rows are tightly packed: the alignment must divide the row length in bytes.
int RowAlignment(int rowBytes) {
    if (rowBytes % 4 == 0)
        return 4;
    return rowBytes % 2 == 0 ? 2 : 1;
}

void Allocate(int internal, int width, int height, GLenum format, int alignment,
              const void* pixels) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
    glTexImage2D(GL_TEXTURE_2D, 0, internal, GLTexture::PowerOfTwo(width),
                 GLTexture::PowerOfTwo(height), 0, format, GL_UNSIGNED_BYTE, nullptr);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, format, GL_UNSIGNED_BYTE, pixels);
}

std::uint64_t contentGeneration = 0;

} // namespace

GLTexture::GLTexture(int width, int height)
    : width(width), height(height), textureWidth(PowerOfTwo(width)),
      textureHeight(PowerOfTwo(height)) {
    s = static_cast<float>(width) / static_cast<float>(textureWidth);
    t = static_cast<float>(height) / static_cast<float>(textureHeight);
    corners[0] = {0.0f, 0.0f};
    corners[1] = {s, 0.0f};
    corners[2] = {s, t};
    corners[3] = {0.0f, t};
}

int GLTexture::PowerOfTwo(int size) {
    int power = 1;
    while (power < size && power < (1 << 30))
        power <<= 1;
    return power;
}

void GLTexture::Upload(const void* pixels, int width, int height, std::int32_t mode) {
    ++contentGeneration;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    if (!pixels || width <= 0 || height <= 0)
        return;
    if (mode == Alpha) {
        // White with the image's alpha; two components so the alpha survives.
        const auto* alpha = static_cast<const unsigned char*>(pixels);
        std::vector<unsigned char> pairs(static_cast<std::size_t>(width) * height * 2);
        for (std::size_t i = 0; i < pairs.size() / 2; ++i) {
            pairs[2 * i] = 255;
            pairs[2 * i + 1] = alpha[i];
        }
        glPixelStorei(GL_PACK_ALIGNMENT, 2);
        Allocate(2, width, height, GL_LUMINANCE_ALPHA, 2, pairs.data());
        return;
    }
    UploadFormat f = FormatOf(mode);
    Allocate(f.internal, width, height, f.format, RowAlignment(width * f.bytes), pixels);
}

std::size_t GLTexture::UploadBytes(int width, int height, std::int32_t mode) {
    if (width <= 0 || height <= 0)
        return 0;
    // Alpha-only pixels are widened after they are read.
    int bytes = mode == Alpha ? 1 : FormatOf(mode).bytes;
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * bytes;
}

std::uint64_t GLTexture::ContentGeneration() {
    return contentGeneration;
}

void GLTexture::CountContentChange() {
    ++contentGeneration;
}

void GLTexture::Release() {
    if (id != 0) {
        GLuint name = id;
        glDeleteTextures(1, &name);
        id = 0;
        ++contentGeneration;
    }
}

} // namespace vxn
