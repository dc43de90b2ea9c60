// The curve's two pictures on the screen, drawn through a real OpenGL context and read back
// with glReadPixels: the editor's drawing area and the curve button's face both show heights
// upward. Skipped without a display.
#include "BezierControl.h"
#include "ThemeRegistry.h"
#include "VirtualFrame.h"
#include "WidgetLibrary.h"

#include "Basic2DLayer.h"
#include "ScreenTest.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>

// The session bus connection SDL opens for the screen saver is never closed.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus\n";
}

namespace {

class CurvePictures : public screentest::ScreenTest {
protected:
    static void SetUpTestSuite() {
        if (HasDisplay())
            StartScreen("Frondel curve picture test", 0, 0,
                        {nullptr, new varnaxwidgets::WidgetLibrary});
    }

    // Client coordinates, y downward; a dark pixel is the curve's black stroke.
    bool Dark(int x, int y) const { return At(x, y).r < 128; }
    // The rows of the column between top and bottom that are dark.
    std::vector<int> DarkRows(int x, int top, int bottom) const {
        std::vector<int> rows;
        for (int y = top; y < bottom; ++y)
            if (Dark(x, y))
                rows.push_back(y - top);
        return rows;
    }
};

TEST_F(CurvePictures, TheEditorAndTheButtonBothShowHeightsUpward) {
    Theme() = ThemeRegistry{};
    varnaxwidgets::VirtualFrame root(main->width, main->height);
    graphics::BezierControl control(root, nullptr);
    control.Move(20, 20);
    control.Resize(140, 80);
    // A level curve at height 200 of 256: near the top of the parameter box.
    graphics::BezierPath path(0.0f, 200.0f);
    path.AddSegment(170.0f, 200.0f, 341.0f, 200.0f, 512.0f, 200.0f);
    path.strokeWidth = 3.0f;
    control.Editor().SetPath(&path);
    control.RedrawPreview();
    control.Editor().Open();
    // The face drawn as a button draws its icon.
    vxn::Basic2DLayer face(600, 20, 124, 64);
    main->Add(&face, 5);
    control.Preview().Draw(face, 0, 0);
    DrawFrame();

    // The area's top edge is at y 222; height 200 is 56 rows below it.
    std::vector<int> area = DarkRows(244 + 256, 222, 222 + 256);
    ASSERT_FALSE(area.empty());
    EXPECT_GE(area.front(), 53);
    EXPECT_LE(area.back(), 58);
    // The picture is 64 rows high; 200 of 314 is 40.8 rows up from its bottom edge.
    std::vector<int> picture = DarkRows(600 + 59, 20, 20 + 64);
    ASSERT_FALSE(picture.empty());
    EXPECT_GE(picture.front(), 20);
    EXPECT_LE(picture.back(), 25);
}

} // namespace
