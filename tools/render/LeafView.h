// Framing of the exported leaf: which part of the picture the SVG and the export picture show,
// turned and scaled how. Works on the picture as exported (y written as height - y).
#pragma once

#include "GeneratedLeaf.h"
#include "RenderOptions.h"
#include "SvgExport.h"

struct PictureBounds {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool empty = true;
};

// The tight bounds of every blade and vein, each point mapped through `view` first.
PictureBounds LeafBounds(const GeneratedLeaf& leaf, int targetHeight, const SvgView& view = {});

// The view the frame options ask for. Without any it is the whole target, untransformed.
SvgView FrameView(const GeneratedLeaf& leaf, const FrameOptions& frame, int targetWidth,
                  int targetHeight);
