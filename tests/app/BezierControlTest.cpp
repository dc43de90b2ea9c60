// The curve button: its picture's size and contents read back, the picture as the button's
// icon, sizes the picture is made from, and the editor it opens.
#include "CurveEditorFixture.h"

namespace {

using namespace curvetest;

class CurveButton : public CurveEditorFixture {
protected:
    // The box around every painted pixel of the picture: {left, top, right, bottom}.
    std::array<int, 4> PaintedBox() {
        graphics::Canvas& preview = control->Preview();
        std::array<int, 4> box{preview.width, preview.height, -1, -1};
        for (int y = 0; y < preview.height; ++y)
            for (int x = 0; x < preview.width; ++x)
                if (!White(x, y))
                    box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x),
                           std::max(box[3], y)};
        return box;
    }
    bool White(int x, int y) {
        const std::uint8_t* p = control->Preview().At(x, y);
        return p[0] == 255 && p[1] == 255 && p[2] == 255;
    }
};

TEST_F(CurveButton, A140By80ButtonDrawsItsCurveIntoA124By64PictureScaledFromTheEditor) {
    graphics::Canvas& preview = control->Preview();
    EXPECT_EQ(preview.width, 124);
    EXPECT_EQ(preview.height, 64);
    // The curve's points (0, 0), (256, 128), (512, 0) at 124/536 and 64/314 of their place:
    // (0, 0), (59.2, 26.1), (118.4, 0).
    std::array<int, 4> box = PaintedBox();
    EXPECT_EQ(box[0], 0);
    EXPECT_EQ(box[1], 0);
    EXPECT_GE(box[2], 117);
    EXPECT_LE(box[2], 119);
    EXPECT_GE(box[3], 25);
    EXPECT_LE(box[3], 27);
    EXPECT_FALSE(White(59, 26) && White(59, 25) && White(59, 27));
    // Drawn without handles: no point square around the first point.
    EXPECT_TRUE(White(0, 2));
    // Afterwards the handles are on and the path's own scales are back.
    EXPECT_TRUE(path.showHandles);
    EXPECT_EQ(path.xScale, 1.0f);
    EXPECT_EQ(path.yScale, 1.0f);
    // The picture is the button's face.
    EXPECT_EQ(buttonLook.drawnIcon, &preview);
}

struct SizeCase {
    int width, height;
    int pictureWidth, pictureHeight;
};

TEST_F(CurveButton, ThePictureFollowsTheStoredSizeAndIsNeverEmpty) {
    const SizeCase cases[] = {
        {200, 100, 184, 84},
        {0, 50, 184, 34}, // a side of 0 keeps the stored one
        {10, 16, 1, 1},   // no picture below one pixel
    };
    for (const SizeCase& c : cases) {
        control->Resize(c.width, c.height);
        NextFrame();
        EXPECT_EQ(control->Preview().width, c.pictureWidth) << c.width << " x " << c.height;
        EXPECT_EQ(control->Preview().height, c.pictureHeight) << c.width << " x " << c.height;
        EXPECT_EQ(buttonLook.drawnIcon, &control->Preview());
    }
}

TEST_F(CurveButton, WithoutACurveTheButtonShowsNoPicture) {
    IconLook look;
    graphics::BezierControl bare(*root, &look);
    bare.Move(300, 20);
    bare.Resize(140, 80);
    NextFrame();
    EXPECT_EQ(look.drawnIcon, nullptr);
}

TEST_F(CurveButton, AClickOpensTheEditorInTheMiddleWithTheCurveDrawn) {
    ASSERT_FALSE(EditorShown());
    OpenEditor();
    varnaxwidgets::Frame& frame = Editor().GetFrame();
    EXPECT_EQ(frame.GetX(), AreaLeft);
    EXPECT_EQ(frame.GetY(), AreaTop);
    EXPECT_EQ(frame.GetOuterWidth(), 536);
    EXPECT_EQ(frame.GetOuterHeight(), 314);
    EXPECT_TRUE(frame.IsFocused());
    // The point (256, 128) is painted, and far from the curve is white.
    graphics::Canvas& canvas = Editor().GetCanvas();
    const std::uint8_t* on = canvas.At(256, 128);
    const std::uint8_t* off = canvas.At(256, 10);
    EXPECT_NE(on[0], 255);
    EXPECT_EQ(off[0], 255);
}

} // namespace
