// The frame around drawing one layer: matrix and offset moved to the layer, clip narrowed
// to it when it clips; everything is restored when the scope ends.
#pragma once

#include "LayerBase.h"

namespace vxn {

class LayerDrawScope {
public:
    LayerDrawScope(const LayerBase& layer, bool clipping);
    ~LayerDrawScope();
    LayerDrawScope(const LayerDrawScope&) = delete;
    LayerDrawScope& operator=(const LayerDrawScope&) = delete;

    // The clip in force after narrowing: the intersection, or the old clip when it is empty.
    static void Narrow(int& clipX, int& clipY, int& clipWidth, int& clipHeight, long long left,
                       long long top, long long width, long long height);

private:
    void Clip();

    const LayerBase& layer;
    bool clipping;
    int savedX = 0;
    int savedY = 0;
    int savedWidth = 0;
    int savedHeight = 0;
};

} // namespace vxn
