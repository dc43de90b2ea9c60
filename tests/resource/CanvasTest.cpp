// The canvas without a display: its buffer is the drawing surface, shared with its image
// part, and every way to paint it is drawn once by a frame that shows it on a raw layer,
// while reading it draws nothing.
#include "Canvas.h"
#include "Basic2DRawGraphicsLayer.h"
#include "Raster.h"
#include "ScriptedWindowSystem.h"
#include "VXNMain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

namespace {

TEST(Canvas, HoldsFourBytesAPixelSharedWithItsImagePart) {
    graphics::Canvas canvas(680, 500);
    const graphics::DrawingSurface& surface = canvas.View();
    EXPECT_EQ(surface.pixels.size(), 1360000u);
    EXPECT_EQ(canvas.Width(), 680);
    EXPECT_EQ(canvas.Height(), 500);
    EXPECT_EQ(canvas.Mode(), vxn::BGRA);
    EXPECT_EQ(canvas.DataSize(), 1360000u);
    EXPECT_EQ(std::as_const(canvas).Pixels(), surface.pixels.data());
    canvas.Clear(255);
    EXPECT_TRUE(std::all_of(surface.pixels.begin(), surface.pixels.end(),
                            [](std::uint8_t b) { return b == 255; }));
    // The top-left pixel is stored in the last row of the bottom-up buffer.
    EXPECT_EQ(canvas.At(0, 0), surface.pixels.data() + std::size_t(499) * 680 * 4);
}

// A canvas shown at half size on a raw layer, as the editor shows its pictures, with the
// frames rendered on the scripted window system.
struct Shown {
    Shown() {
        auto scripted = std::make_unique<platform::ScriptedWindowSystem>();
        system = scripted.get();
        main = std::make_unique<vxn::VXNMain>(std::move(scripted));
        main->Add(&raw, 0);
        canvas.Clear(0xFF);
        canvas.DrawFlipped(raw, 0, 0, 20, 15);
    }

    // Renders a frame; true when it was drawn, false when it showed nothing new.
    bool Drawn() {
        int swaps = system->Swaps();
        main->Render();
        return system->Swaps() != swaps;
    }

    platform::ScriptedWindowSystem* system = nullptr;
    std::unique_ptr<vxn::VXNMain> main;
    vxn::Basic2DRawGraphicsLayer raw{64, 64};
    graphics::Canvas canvas{40, 30};
};

struct Painting {
    const char* how;
    std::function<void(graphics::Canvas&)> paint;
};

TEST(Canvas, EveryWayToPaintItIsDrawnOnce) {
    const Painting paintings[] = {
        {"cleared", [](graphics::Canvas& c) { c.Clear(0x00); }},
        {"cleared to what it holds", [](graphics::Canvas& c) { c.Clear(0xFF); }},
        {"a rectangle filled",
         [](graphics::Canvas& c) { graphics::FillRect(c.Surface(), 2, 2, 5, 5, 0xFF102030u); }},
        {"a line stroked",
         [](graphics::Canvas& c) {
             graphics::StrokePolyline(c.Surface(), {{1.0f, 1.0f}, {30.0f, 20.0f}}, 0xFF000000u,
                                      1.5f);
         }},
        {"a surface pixel written", [](graphics::Canvas& c) { c.Surface().At(3, 4)[1] = 7; }},
        {"its image pixels written", [](graphics::Canvas& c) { c.Pixels()[5] = 9; }},
        {"its image pixels written as a raw image",
         [](graphics::Canvas& c) { static_cast<vxn::Raw2DGraphic&>(c).Pixels()[5] = 9; }},
    };
    for (const Painting& painting : paintings) {
        SCOPED_TRACE(painting.how);
        Shown shown;
        ASSERT_TRUE(shown.Drawn());
        ASSERT_FALSE(shown.Drawn());
        painting.paint(shown.canvas);
        EXPECT_TRUE(shown.Drawn());
        EXPECT_FALSE(shown.Drawn());
    }
}

TEST(Canvas, ReadingItDrawsNothing) {
    Shown shown;
    ASSERT_TRUE(shown.Drawn());
    const graphics::Canvas& canvas = shown.canvas;
    std::uint8_t sum = canvas.At(1, 1)[0] + canvas.View().pixels[0] + canvas.Pixels()[0];
    EXPECT_EQ(sum, std::uint8_t(0xFF * 3));
    EXPECT_EQ(shown.canvas.Generation(), canvas.Generation());
    EXPECT_FALSE(shown.Drawn());
    // Queued again as it was, it is still the same picture.
    shown.raw.Clear();
    shown.canvas.DrawFlipped(shown.raw, 0, 0, 20, 15);
    EXPECT_FALSE(shown.Drawn());
}

TEST(Canvas, ANewCanvasWhereAnotherWasIsDrawn) {
    // Same place, size and bytes: only the generation tells them apart.
    Shown shown;
    ASSERT_TRUE(shown.Drawn());
    std::destroy_at(&shown.canvas);
    std::construct_at(&shown.canvas, 40, 30);
    shown.canvas.Clear(0xFF);
    shown.raw.Clear();
    shown.canvas.DrawFlipped(shown.raw, 0, 0, 20, 15);
    EXPECT_TRUE(shown.Drawn());
    EXPECT_FALSE(shown.Drawn());
}

} // namespace
