// The ten preset curves. Fractions are taken of the whole side (2W/3 is 2 * W / 3), so a
// 512 by 256 area gives 170, 341 and 85, 170 for the thirds.
#include "CurvePresets.h"

namespace graphics {

// Both refusals come before the path is cleared, which is what leaves it unchanged on false.
bool ApplyCurvePreset(BezierPath& path, int digit, int W, int H) {
    if (digit < 0 || digit > 9 || !path.FirstPoint())
        return false;
    // The first point survives the clearing; start moves it, and add then appends segments one
    // after another.
    path.ClearToFirstPoint();
    BezierPoint& first = *path.FirstPoint();
    auto start = [&](int x, int y) {
        first.x = static_cast<float>(x);
        first.y = static_cast<float>(y);
    };
    auto add = [&](int c1x, int c1y, int c2x, int c2y, int ex, int ey) {
        path.AddSegment(static_cast<float>(c1x), static_cast<float>(c1y), static_cast<float>(c2x),
                        static_cast<float>(c2y), static_cast<float>(ex), static_cast<float>(ey));
    };
    switch (digit) {
    case 1:
        start(0, 0);
        add(W / 3, 0, 2 * W / 3, 0, W, 0);
        break;
    case 2:
        start(0, 0);
        // Control points at the thirds of the line keep it straight: in a 512 by 256 area they are
        // (170, 85) and (341, 170), on the way to (512, 256).
        add(W / 3, H / 3, 2 * W / 3, 2 * H / 3, W, H);
        break;
    case 3:
        start(0, H);
        add(W / 3, 2 * H / 3, 2 * W / 3, H / 3, W, 0);
        break;
    case 4:
        start(0, 0);
        add(W / 3, H / 3, 2 * W / 3, H / 3, W, 0);
        break;
    case 5:
        start(0, 0);
        // The controls stand above the two ends at half height, so with H = 256 the arch peaks at
        // 3/4 of 128, which is 96.
        add(0, H / 2, W, H / 2, W, 0);
        break;
    case 6:
        start(0, 0);
        add(W / 6, 0, 2 * W / 6, 0, 3 * W / 6, 0);
        // All x values are 3 * W / 6, which makes the step vertical. It ends 5 below the top: with
        // H = 256 the heights are 80, 165 and 251.
        add(3 * W / 6, H / 3 - 5, 3 * W / 6, 2 * H / 3 - 5, 3 * W / 6, H - 5);
        add(4 * W / 6, H - 5, 5 * W / 6, H - 5, W, H - 5);
        break;
    case 7:
        start(0, H - 5);
        add(W / 6, H - 5, 2 * W / 6, H - 5, 3 * W / 6, H - 5);
        add(3 * W / 6, 2 * H / 3 - 5, 3 * W / 6, H / 3 - 5, 3 * W / 6, 0);
        add(4 * W / 6, 0, 5 * W / 6, 0, W, 0);
        break;
    case 8:
        start(0, 0);
        // Ninths put the block's sides at 170 and 341 for W = 512.
        add(W / 9, 0, 2 * W / 9, 0, 3 * W / 9, 0);
        add(3 * W / 9, H / 3 - 5, 3 * W / 9, 2 * H / 3 - 5, 3 * W / 9, H - 5);
        add(4 * W / 9, H - 5, 5 * W / 9, H - 5, 6 * W / 9, H - 5);
        add(6 * W / 9, 2 * H / 3 - 5, 6 * W / 9, H / 3 - 5, 6 * W / 9, 0);
        add(7 * W / 9, 0, 8 * W / 9, 0, W, 0);
        break;
    default: // 0 and 9: the first point alone
        break;
    }
    return true;
}

} // namespace graphics
