// Look graphics and label text drawn through a real OpenGL context and read back with
// glReadPixels: where rectangles, lines and glyphs land. Skipped without a display.
#include "BitmapFontResource.h"
#include "ButtonBP.h"
#include "ButtonElement.h"
#include "CheckboxBP.h"
#include "CheckboxStyleGroup.h"
#include "CheckboxElement.h"
#include "ElementCopy.h"
#include "IWidgetObject.h"
#include "LabelText.h"
#include "Line.h"
#include "LookBuilder.h"
#include "ResizableRect.h"
#include "TextboxBP.h"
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

using namespace varnaxwidgets;

constexpr int ScreenWidth = 320;
constexpr int ScreenHeight = 240;

using screentest::Rgb;
constexpr Rgb Black{0, 0, 0};

class LookDrawing : public screentest::ScreenTest {
protected:
    static void SetUpTestSuite() {
        if (HasDisplay())
            StartScreen("Frondel look drawing test", ScreenWidth, ScreenHeight,
                        {nullptr, new varnaxwidgets::WidgetLibrary});
    }
    void SetUp() override {
        ScreenTest::SetUp();
        if (!IsSkipped())
            main->Add(&layer, 10);
    }

    vxn::Basic2DLayer layer{0, 0, ScreenWidth, ScreenHeight};
};

constexpr std::uint32_t Red = 0xFFFF0000u, Green = 0xFF00FF00u, Blue = 0xFF0000FFu;
constexpr std::uint32_t Yellow = 0xFFFFFF00u, Cyan = 0xFF00FFFFu, Magenta = 0xFFFF00FFu;
constexpr std::uint32_t White = 0xFFFFFFFFu, Grey = 0xFF808080u, Orange = 0xFFFF8000u;

TEST_F(LookDrawing, PlainRectangleFillsTheWholeAreaEvenBelowItsImageSize) {
    RectangleResource rect;
    rect.AddPart(looktest::Animation(0, 0));
    rect.AddPart(looktest::Animation(0, 0));
    rect.AddPart(looktest::Animation(0, 0));
    rect.AddPart(looktest::Animation(32, 32, Red)); // the centre
    ASSERT_TRUE(rect.plain);
    rect.Prepare(*main);
    ResizableRect graphic(rect);
    graphic.Draw(layer, 10, 20, 20, 10, LookAlign::Centered);
    DrawFrame();
    EXPECT_EQ(Count(Red), 200);
    ExpectAt(10, 20, Red);
    ExpectAt(29, 29, Red);
    ExpectAt(30, 20, Black);
    ExpectAt(10, 30, Black);
}

TEST_F(LookDrawing, NinePartsSitAtTheCornersAlongTheEdgesAndInside) {
    RectangleResource rect;
    // File order: top, top-left, top-right, centre, left, right, bottom, bottom-left,
    // bottom-right. The top-left corner is smaller than its row and column.
    struct {
        int w, h;
        std::uint32_t colour;
    } parts[] = {{1, 4, Green}, {2, 2, Red},     {4, 4, Blue},   {1, 1, White}, {4, 1, Yellow},
                 {4, 1, Cyan},  {1, 4, Magenta}, {4, 4, Orange}, {4, 4, Grey}};
    for (const auto& p : parts)
        rect.AddPart(looktest::Animation(p.w, p.h, p.colour));
    rect.Prepare(*main);
    ResizableRect graphic(rect);
    graphic.Draw(layer, 50, 50, 40, 30, 0);
    DrawFrame();
    // The small corner sits against the inner edges, leaving the outer corner empty.
    ExpectAt(50, 50, Black);
    ExpectAt(52, 52, Red);
    ExpectAt(53, 53, Red);
    EXPECT_EQ(Count(Red), 4);
    EXPECT_EQ(Count(Green), 32 * 4);   // top edge between the columns
    EXPECT_EQ(Count(Magenta), 32 * 4); // bottom edge
    EXPECT_EQ(Count(Yellow), 4 * 22);  // left edge between the rows
    EXPECT_EQ(Count(Cyan), 4 * 22);
    EXPECT_EQ(Count(White), 32 * 22);
    for (std::uint32_t corner : {Blue, Orange, Grey})
        EXPECT_EQ(Count(corner), 16);
    ExpectAt(54, 50, Green);
    ExpectAt(86, 50, Blue);
    ExpectAt(50, 54, Yellow);
    ExpectAt(54, 54, White);
    ExpectAt(89, 75, Cyan);
    ExpectAt(50, 76, Orange);
    ExpectAt(85, 79, Magenta);
    ExpectAt(89, 79, Grey);
    ExpectAt(90, 79, Black);
}

TEST_F(LookDrawing, TiledEdgesRepeatAndStretchedEdgesDoNot) {
    // A top edge of two red and two green columns.
    auto stripes = [] {
        auto animation = std::make_unique<vxr::AnimationResource>();
        auto image = looktest::Solid(4, 4, Red);
        for (int y = 0; y < 4; ++y)
            for (int x = 2; x < 4; ++x) {
                unsigned char* p = image->Pixels() + (y * 4 + x) * 4;
                p[0] = 0, p[1] = 255, p[2] = 0, p[3] = 255;
            }
        animation->AddChild(std::move(image));
        return animation;
    };
    for (bool tiled : {true, false}) {
        SCOPED_TRACE(tiled);
        RectangleResource rect;
        rect.tileTop = tiled;
        rect.AddPart(stripes());
        rect.Prepare(*main);
        ResizableRect graphic(rect);
        layer.Clear();
        graphic.Draw(layer, 0, 0, 40, 10, 0);
        DrawFrame();
        // Sampled at texel centres, away from where linear filtering blends neighbours.
        ExpectAt(5, 1, Red);
        ExpectAt(6, 1, tiled ? Green : Red);
        ExpectAt(34, 1, Green);
    }
}

TEST_F(LookDrawing, LinesPutTheirCapsAtTheEndsAndTheMiddleBetween) {
    LineResource horizontal;
    horizontal.AddPart(looktest::Animation(4, 8, Red));
    horizontal.AddPart(looktest::Animation(1, 4, Green));
    horizontal.AddPart(looktest::Animation(4, 8, Blue));
    horizontal.Prepare(*main);
    Line across(horizontal);
    EXPECT_EQ(across.GetWidth(50), 50);
    EXPECT_EQ(across.GetHeight(20), 8);
    // Vertically centred in 20: the caps start at 100 + 6.
    across.Draw(layer, 10, 100, 50, 20, LookAlign::Middle);

    LineResource vertical;
    vertical.vertical = true;
    vertical.AddPart(looktest::Animation(8, 4, Red));
    vertical.AddPart(looktest::Animation(4, 1, Green));
    vertical.AddPart(looktest::Animation(8, 4, Blue));
    vertical.Prepare(*main);
    Line down(vertical);
    EXPECT_EQ(down.GetWidth(20), 8);
    EXPECT_EQ(down.GetHeight(40), 40);
    // Horizontally centred in 20: x 200 + 6.
    down.Draw(layer, 200, 20, 20, 40, LookAlign::Center);
    DrawFrame();

    EXPECT_EQ(Count(Red), 2 * 32);
    EXPECT_EQ(Count(Blue), 2 * 32);
    EXPECT_EQ(Count(Green), 42 * 4 + 4 * 32);
    ExpectAt(10, 106, Red);
    ExpectAt(13, 113, Red);
    ExpectAt(14, 106, Green);
    ExpectAt(14, 110, Black); // the middle keeps its own height
    ExpectAt(55, 109, Green);
    ExpectAt(56, 106, Blue);
    ExpectAt(59, 113, Blue);
    ExpectAt(206, 20, Red);
    ExpectAt(206, 24, Green);
    ExpectAt(210, 24, Black);
    ExpectAt(209, 55, Green);
    ExpectAt(213, 59, Blue);

    // No height: the caps only.
    layer.Clear();
    across.Draw(layer, 10, 100, 50, 0, 0);
    DrawFrame();
    EXPECT_EQ(Count(Green), 0);
    EXPECT_EQ(Count(Red), 32);
}

// White glyphs: a 5 wide, b 6 wide, T 10 high.
std::unique_ptr<vxr::BitmapFontResource> WhiteFont() {
    auto font = std::make_unique<vxr::BitmapFontResource>();
    struct {
        unsigned char c;
        int w, h;
    } glyphs[] = {{'a', 5, 8}, {'b', 6, 8}, {'T', 7, 10}, {' ', 3, 8}};
    for (const auto& g : glyphs)
        font->MapCharacter(g.c, font->AddGlyph(looktest::Solid(g.w, g.h, White)));
    return font;
}

TEST_F(LookDrawing, LabelTextPrintsAtItsLayersOriginWithTheShadowBeneath) {
    auto font = WhiteFont();
    font->Prepare(*main);
    vxr::TextShadow shadow{vxr::ShadowKind::Drop, 1, 2, Blue};
    LabelText label(font.get(), vxr::TextAlign::Left, Red, shadow);
    label.layer.x = 20;
    label.layer.y = 30;
    main->Add(&label.layer, 5);
    label.Draw("ab", 0);
    DrawFrame();
    EXPECT_EQ(Count(Red), 5 * 8 + 6 * 8);
    ExpectAt(20, 30, Red);
    ExpectAt(24, 37, Red);
    ExpectAt(25, 30, Black); // the spacing between the glyphs
    ExpectAt(25, 32, Blue);  // the shadow of a, one right and two down
    ExpectAt(26, 30, Red);
    ExpectAt(21, 39, Blue);
    ExpectAt(20, 38, Black);

    // Wrapped at a width of 8: the second a overflows and starts a line one capital-T
    // height lower (the b overflows too, but as the last character it stays).
    label.shadow.kind = vxr::ShadowKind::None;
    label.Draw("aab", 8);
    DrawFrame();
    ExpectAt(20, 30, Red);
    ExpectAt(26, 30, Black);
    ExpectAt(20, 40, Red);
    ExpectAt(26, 47, Red);
    EXPECT_EQ(label.LineHeight(), 10);
}

TEST_F(LookDrawing, ElementsPlaceGraphicCaptionAndIconByTheirValues) {
    auto font = WhiteFont();
    font->Prepare(*main);
    CheckboxElement element;
    auto rect = std::make_unique<RectangleResource>();
    for (int i = 0; i < 4; ++i)
        rect->AddPart(looktest::Animation(i == 3 ? 1 : 0, 1, Grey));
    element.AddChild(std::move(rect));
    element.Prepare(*main);
    element.font = font.get();
    ElementValues& v = element.values;
    v.textColour = Red;
    v.shadowColour = 0; // fully transparent
    v.textAlignment = LookAlign::Middle | LookAlign::Center;
    v.iconAlignment = LookAlign::Bottom | LookAlign::Right;
    v.marginLeft = 4, v.marginRight = 6, v.marginTop = 2, v.marginBottom = 2;
    ElementCopy copy(element);
    copy.contentOffsetX = 10, copy.contentOffsetY = 20;

    vxr::AnimationResource iconFrames;
    iconFrames.AddChild(looktest::Solid(4, 4, Blue));
    iconFrames.Prepare(*main);
    vxr::ImageResource* icon = iconFrames.Frame(0);
    vxn::Colorizable2DLayer iconLayer, textLayer;
    main->Add(&iconLayer, 5);
    main->Add(&textLayer, 4);
    std::string caption = "ab";
    copy.Draw({layer, iconLayer, textLayer, caption, icon, 60, 30});
    DrawFrame();
    // The graphic at the content offset in the control's size.
    ExpectAt(10, 20, Grey);
    ExpectAt(10, 49, Grey);
    ExpectAt(70, 20, Black);
    // The caption centred in the text area (14, 22) to (64, 48): 13 wide, a line of 10.
    EXPECT_EQ(textLayer.x, 14);
    EXPECT_EQ(textLayer.width, 50);
    EXPECT_EQ(textLayer.height, 26);
    EXPECT_EQ(Count(Red), 5 * 8 + 6 * 8);
    ExpectAt(32, 30, Red);
    ExpectAt(31, 30, Grey);
    ExpectAt(43, 37, Red);
    // The icon against the graphic's bottom-right corner.
    EXPECT_EQ(Count(Blue), 16);
    ExpectAt(66, 46, Blue);
    ExpectAt(69, 49 - 4, Grey);

    copy.textAlignment = LookAlign::Top | LookAlign::Left;
    layer.Clear();
    copy.Draw({layer, iconLayer, textLayer, caption, nullptr, 60, 30});
    DrawFrame();
    ExpectAt(14, 22, Red);
    EXPECT_EQ(Count(Blue), 0);
}

TEST_F(LookDrawing, ButtonsMadeByALoadedBlueprintDrawItsLook) {
    using looktest::Add;
    using looktest::Id;
    vxr::FolderResource root;
    auto* font = Add(root, WhiteFont());
    font->guid = Id(3);
    auto* blueprint = Add<ButtonBP>(root, 1);
    blueprint->pointerType = 2;
    auto group = std::make_unique<ButtonStyleGroup>();
    group->states.Id(LookSlot::Normal) = Id(2);
    auto* normal = Add<ButtonElement>(*group, 2);
    normal->values.fontGuid = Id(3);
    normal->values.textColour = Red;
    auto rect = std::make_unique<RectangleResource>();
    for (int i = 0; i < 4; ++i)
        rect->AddPart(looktest::Animation(i == 3 ? 1 : 0, 1, Grey));
    normal->AddChild(std::move(rect));
    blueprint->AddStyleGroup(std::move(group));
    looktest::LoadedLooks looks(looktest::Write(root));
    looks.Root().Prepare(*main);

    VirtualFrame frame(ScreenWidth, ScreenHeight);
    IWidgetObject* button = looks.Find<ButtonBP>(1)->CreateWidget(frame, 10, 20, 60, 30);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->pointerType, 2);
    EXPECT_EQ(button->GetX(), 10);
    EXPECT_EQ(button->GetWidth(), 60);
    button->SetText("ab");
    frame.Draw();
    DrawFrame();
    ExpectAt(10, 20, Grey);
    ExpectAt(69, 49, Grey);
    ExpectAt(70, 49, Black);
    // The caption centred both ways: 13 wide, a line of 10, shadow of alpha 0.
    EXPECT_EQ(Count(Red), 5 * 8 + 6 * 8);
    ExpectAt(33, 30, Red);
    ExpectAt(32, 30, Grey);
    ExpectAt(44, 37, Red);
    delete button;
}

// A box draws its graphic at the graphic's own size and its caption beside it inside the
// element's margins. Given no height (or width) it takes its face's, so the pointer finds it.
TEST_F(LookDrawing, CheckboxesMadeByALoadedBlueprintDrawTheirBoxAndCaption) {
    using looktest::Add;
    using looktest::Id;
    vxr::FolderResource root;
    auto* font = Add(root, WhiteFont());
    font->guid = Id(3);
    auto* blueprint = Add<CheckboxBP>(root, 1);
    auto group = std::make_unique<CheckboxStyleGroup>();
    group->unchecked.Id(LookSlot::Normal) = Id(2);
    auto* normal = Add<CheckboxElement>(*group, 2);
    normal->values.fontGuid = Id(3);
    normal->values.textColour = Red;
    normal->values.textAlignment = LookAlign::Top | LookAlign::Left;
    normal->values.marginLeft = 12;
    normal->AddChild(looktest::Animation(10, 10, Grey));
    blueprint->AddStyleGroup(std::move(group));
    looktest::LoadedLooks looks(looktest::Write(root));
    looks.Root().Prepare(*main);

    VirtualFrame frame(ScreenWidth, ScreenHeight);
    IWidgetObject* box = looks.Find<CheckboxBP>(1)->CreateWidget(frame, 10, 20, 60, 0);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetWidth(), 60);
    EXPECT_EQ(box->GetHeight(), 10);
    EXPECT_EQ(box->GetLayer()->height, 10);
    box->SetText("ab");
    frame.Draw();
    DrawFrame();
    EXPECT_EQ(Count(Grey), 10 * 10);
    ExpectAt(10, 20, Grey);
    ExpectAt(19, 29, Grey);
    EXPECT_EQ(Count(Red), 5 * 8 + 6 * 8);
    ExpectAt(22, 20, Red);
    delete box;
    IWidgetObject* bare = looks.Find<CheckboxBP>(1)->CreateWidget(frame, 0, 0, 0, 0);
    EXPECT_EQ(bare->GetWidth(), 10);
    EXPECT_EQ(bare->GetHeight(), 10);
    bare->Resize(30, 0);
    EXPECT_EQ(bare->GetWidth(), 30);
    EXPECT_EQ(bare->GetHeight(), 10);
    delete bare;
}

TEST_F(LookDrawing, TextboxBlueprintKeepsOnlyACaretWithFrames) {
    for (bool frames : {true, false}) {
        TextboxBP blueprint;
        blueprint.AddChild(looktest::Animation(frames ? 2 : 0, 12));
        blueprint.Prepare(*main);
        EXPECT_EQ(blueprint.caret, frames ? blueprint.Child(0) : nullptr);
    }
}

} // namespace
