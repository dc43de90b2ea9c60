// The application-wide state the editor's commands share: the running flag, the leaf being
// edited, the last generated leaf and the two preview pictures. It exists before the editor
// is built and lives as long as the process.
#pragma once

#include "Canvas.h"
#include "GeneratedLeaf.h"
#include "LeafDocument.h"

#include <memory>

struct AppState {
    // The size of both pictures: the generation's drawing target.
    static constexpr int PictureWidth = 680;
    static constexpr int PictureHeight = 500;

    // The frame loop runs while it is set.
    bool running = true;
    // Null until New or Load.
    std::unique_ptr<LeafDocument> document;
    // Null until the first generation; replaced by every Refresh.
    std::unique_ptr<GeneratedLeaf> generated;
    // The filled blades and veins of the generated leaf.
    graphics::Canvas leafImage{PictureWidth, PictureHeight};
    // The generation's drawing target: the stroked outlines.
    graphics::Canvas outlineImage{PictureWidth, PictureHeight};
};
