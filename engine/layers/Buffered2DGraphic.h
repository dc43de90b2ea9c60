// An image held as an OpenGL texture; it puts itself onto graphics targets.
#pragma once

#include "GLTexture.h"
#include "I2DGraphicsTarget.h"

#include <memory>

namespace vxn {

class Buffered2DGraphic {
public:
    virtual ~Buffered2DGraphic() = default;

    // Each forwards to the target with this image's texture; nothing without a texture.
    virtual void Draw(I2DGraphicsTarget& target, int x1, int y1, int x2, int y2, int x3, int y3,
                      int x4, int y4);
    virtual void Draw(I2DGraphicsTarget& target, int x, int y, int w, int h);
    virtual void Draw(I2DGraphicsTarget& target, int x, int y);
    virtual void DrawTiled(I2DGraphicsTarget& target, int x, int y, int w, int h);
    virtual void DrawHTiled(I2DGraphicsTarget& target, int x, int y, int w, int h);
    virtual void DrawVTiled(I2DGraphicsTarget& target, int x, int y, int w, int h);

    // Queued quads point at the texture: replace it only after clearing those targets.
    // A new record: counted as a change of texture contents.
    void SetTexture(std::unique_ptr<GLTexture> replacement) {
        texture = std::move(replacement);
        GLTexture::CountContentChange();
    }
    GLTexture* Texture() const { return texture.get(); }

protected:
    std::unique_ptr<GLTexture> texture;
};

} // namespace vxn
