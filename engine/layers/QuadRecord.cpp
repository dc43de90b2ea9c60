// Filling and drawing queued quad records.
#include "QuadRecord.h"

#include <GL/gl.h>

#include <algorithm>

namespace vxn {

// Fills reusable quad records, emits them in immediate mode and writes what they show into a frame
// signature. Raw quads also bring their pixels into a texture: counted pixels keep a cached one
// that is uploaded again only after a change, the others are uploaded at every bind. Emit draws
// with whatever texture is bound, so binding has to come first.
void TexturedQuad::SetCorners(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    vertices[0] = {static_cast<float>(x1), static_cast<float>(y1), 0.0f};
    vertices[1] = {static_cast<float>(x2), static_cast<float>(y2), 0.0f};
    vertices[2] = {static_cast<float>(x3), static_cast<float>(y3), 0.0f};
    vertices[3] = {static_cast<float>(x4), static_cast<float>(y4), 0.0f};
}

void TexturedQuad::UseTextureCorners(const GLTexture& source) {
    texture = &source;
    // Points into the source instead of copying, so the texture must stay alive and in place while
    // this record is in use.
    coords = source.corners;
    ownsCoords = false;
}

void TexturedQuad::UseCoords(const TexCoord (&source)[4]) {
    // Copied so that the caller's array may go away after the call.
    std::copy(source, source + 4, computed);
    coords = computed;
    ownsCoords = true;
}

void TexturedQuad::Emit() const {
    glBegin(GL_QUADS);
    for (int k = 0; k < 4; ++k) {
        glTexCoord2f(coords[k].s, coords[k].t);
        glVertex3f(vertices[k].x, vertices[k].y, vertices[k].z);
    }
    glEnd();
}

void TexturedQuad::Describe(FrameSignature& signature) const {
    signature.Add(texture ? texture->id : 0u);
    for (int k = 0; k < 4; ++k)
        signature.Add(coords[k]);
    signature.Add(vertices);
}

void ColoredQuad::Describe(FrameSignature& signature) const {
    TexturedQuad::Describe(signature);
    const float colour[4] = {red, green, blue, alpha};
    signature.Add(colour);
}

void RawQuad::Describe(FrameSignature& signature) const {
    TexturedQuad::Describe(signature);
    signature.Add(mode);
    signature.Add(width);
    signature.Add(height);
    // Tells the two forms apart: counted pixels are described by address and generation without
    // being read, the others by their full contents.
    signature.Add(generation != nullptr);
    if (generation) {
        signature.Add(pixels);
        signature.Add(*generation);
        return;
    }
    std::size_t bytes = pixels ? GLTexture::UploadBytes(width, height, mode) : 0;
    signature.Add(bytes);
    signature.AddBytes(pixels, bytes);
}

void RawQuad::BindPixels() {
    if (!generation) {
        // Name 0 is OpenGL's default texture and is overwritten by each such upload, so the quad
        // must be emitted before the next one is bound.
        glBindTexture(GL_TEXTURE_2D, 0);
        GLTexture::Upload(pixels, width, height, mode);
        return;
    }
    if (cachedTexture == 0) {
        GLuint name = 0;
        glGenTextures(1, &name);
        cachedTexture = name;
        // The new texture has no image yet; forgetting the old address makes the test below fail
        // for any non-null pixels.
        cachedPixels = nullptr;
    }
    glBindTexture(GL_TEXTURE_2D, cachedTexture);
    // If no name could be generated, the default texture is bound, which other quads overwrite, so
    // it never counts as held.
    bool held = cachedTexture != 0 && cachedPixels == pixels &&
                cachedGeneration == *generation && cachedWidth == width &&
                cachedHeight == height && cachedMode == mode;
    if (held)
        return;
    GLTexture::Upload(pixels, width, height, mode);
    cachedPixels = pixels;
    cachedGeneration = *generation;
    cachedWidth = width;
    cachedHeight = height;
    cachedMode = mode;
}

void RawQuad::ReleaseCache() {
    if (cachedTexture != 0) {
        GLuint name = cachedTexture;
        glDeleteTextures(1, &name);
        // Zero makes the next BindPixels generate a new texture, and a second release does
        // nothing.
        cachedTexture = 0;
    }
}

} // namespace vxn
