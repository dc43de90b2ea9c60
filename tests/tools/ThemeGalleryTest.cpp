// A screenshot of the theme: one of each control in each state, drawn from the built theme
// file through a real OpenGL context and compared with a stored picture. The controls'
// state elements are drawn directly, as a control draws the element its state shows.
//   FRONDEL_THEME_GALLERY=path.png writes the picture (to look at it, or to replace the
//   stored one on purpose). Skipped without a display.
#include "Basic2DLayer.h"
#include "ButtonBP.h"
#include "CheckboxBP.h"
#include "Colorizable2DLayer.h"
#include "DataResource.h"
#include "ElementCopy.h"
#include "IData.h"
#include "PngImage.h"
#include "RectangleResource.h"
#include "ResizableRect.h"
#include "ResourceFile.h"
#include "RgbaImage.h"
#include "SliderBP.h"
#include "TextboxBP.h"
#include "VXNMain.h"
#include "WidgetKinds.h"
#include "WindowSystem.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <list>
#include <memory>

// The session bus connection SDL opens for the screen saver is never closed.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus\n";
}

namespace {

using namespace varnaxwidgets;

constexpr int Width = 440;
constexpr int Height = 330;

// One control on the screen: its layer at its place, the caption layer inside, and the
// element it shows.
struct Shown {
    Shown(int x, int y, int w, int h) : layer(x, y, w, h) {
        layer.Add(&icon, 1);
        layer.Add(&text, 2);
    }
    vxn::Basic2DLayer layer;
    vxn::Colorizable2DLayer icon, text;
    std::unique_ptr<IResizableGraphic> graphic;
    std::unique_ptr<ElementCopy> copy;
};

class ThemeGallery : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!std::getenv("DISPLAY"))
            return;
        main = new vxn::VXNMain(platform::CreateSdlWindowSystem());
        main->width = Width;
        main->height = Height;
        main->Initialize("Frondel theme gallery", nullptr);
        if (!main->deviceContext)
            return;
        file = new vxr::ResourceFile([](const std::string&, const std::string&) {});
        RegisterWidgetLoaders(*file);
        if (file->LoadFile(FRONDEL_THEME_FILE))
            file->root->Prepare(*main);
    }
    void SetUp() override {
        if (!main || !main->deviceContext)
            GTEST_SKIP() << "no display for an OpenGL context";
        ASSERT_TRUE(file->loaded) << file->errorMessage;
    }

    static vxr::ResourceBase* Look(int position, int child) {
        return file->root->Child(position)->Child(child);
    }
    Shown& Place(int x, int y, int w, int h) {
        Shown& shown = shownList.emplace_back(x, y, w, h);
        main->Add(&shown.layer, 10 - static_cast<int>(shownList.size()));
        return shown;
    }
    // The element drawn as its control would: graphic, caption and icon.
    void Element(ElementResource* element, int x, int y, int w, int h, const std::string& caption) {
        ASSERT_NE(element, nullptr);
        Shown& shown = Place(x, y, w, h);
        shown.copy = std::make_unique<ElementCopy>(*element);
        shown.copy->Draw({shown.layer, shown.icon, shown.text, caption, nullptr, w, h});
    }
    void Graphic(vxr::ResourceBase* source, int x, int y, int w, int h, int alignment = 0) {
        Shown& shown = Place(x, y, w, h);
        shown.graphic = MakeGraphic(source);
        ASSERT_NE(shown.graphic, nullptr);
        shown.graphic->Draw(shown.layer, 0, 0, shown.graphic->GetWidth(w),
                            shown.graphic->GetHeight(h), alignment);
    }
    void Text(int font, int colour, int x, int y, const std::string& text) {
        auto* print = dynamic_cast<vxr::BitmapFontResource*>(Look(2, font));
        auto* colours = dynamic_cast<vxr::DataResource*>(file->root->Child(0));
        Shown& shown = Place(0, 0, Width, Height);
        print->Print(shown.text, x, y, 0, text,
                     static_cast<std::uint32_t>(colours->ItemAs<vxr::IntegerData>(colour)->value),
                     vxr::TextAlign::Left);
    }

    void DrawGallery();
    std::vector<unsigned char> Screenshot() const {
        main->ResetDrawingState();
        main->vxn::LayerBase::Render();
        glFinish();
        std::vector<unsigned char> pixels(Width * Height * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glReadPixels(0, 0, Width, Height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    static vxn::VXNMain* main;
    static vxr::ResourceFile* file;
    std::list<Shown> shownList;
};

vxn::VXNMain* ThemeGallery::main = nullptr;
vxr::ResourceFile* ThemeGallery::file = nullptr;

ElementResource* In(const StateSet& set, LookSlot slot) {
    return set.Element(slot);
}

constexpr LookSlot States[] = {LookSlot::Normal, LookSlot::Hover, LookSlot::Pressed,
                               LookSlot::Disabled};

void ThemeGallery::DrawGallery() {
    Graphic(Look(3, 0), 0, 0, Width, Height);    // the background
    Graphic(Look(3, 2), 8, 8, 424, 314);         // a panel
    auto* buttons = dynamic_cast<ButtonBP*>(Look(5, 0));
    const char* captions[] = {"New", "Save", "Load", "Quit"};
    for (int i = 0; i < 4; ++i)
        Element(In(buttons->ChooseStyleGroup(62, 28)->states, States[i]), 18 + 68 * i, 18, 62, 28,
                captions[i]);
    for (int i = 0; i < 2; ++i)
        Element(In(buttons->ChooseStyleGroup(140, 80)->states, States[i]), 294 + 62 * i, 14, 56,
                36, "");

    auto* names = dynamic_cast<TextboxBP*>(Look(6, 0));
    const char* texts[] = {"leaf", "Renamed", "level 2", "off"};
    for (int i = 0; i < 4; ++i)
        Element(In(names->ChooseStyleGroup(96, 22)->states, States[i]), 18 + 102 * i, 56, 96, 22,
                texts[i]);
    Graphic(names->caret, 18 + 204 + 6 + 39, 56 + 3, 1, 16); // the caret after "level 2"

    auto* boxes = dynamic_cast<CheckboxBP*>(Look(7, 0));
    const char* boxCaptions[] = {"Blade", "Vein", "Margin", "Has tip"};
    for (int kind : {ICheckboxBluePrint::CheckboxKind, ICheckboxBluePrint::RadioButtonKind}) {
        CheckboxStyleGroup* group = boxes->ChooseStyleGroup(kind, 120, 0);
        for (int value = 0; value < 2; ++value)
            for (int i = 0; i < 4; ++i)
                Element(In(value ? group->checked : group->unchecked, States[i]), 18 + 102 * i,
                        88 + 44 * kind + 21 * value, 100, 20, boxCaptions[i]);
    }

    // The page tabs over a page: the first checked, the second under the pointer.
    Graphic(Look(3, 2), 18, 196 + 21, 330, 34);
    auto* tabs = dynamic_cast<CheckboxBP*>(Look(7, 1));
    CheckboxStyleGroup* first = tabs->ChooseStyleGroup(ICheckboxBluePrint::RadioButtonKind, 67, 0);
    CheckboxStyleGroup* other = tabs->ChooseStyleGroup(ICheckboxBluePrint::RadioButtonKind, 0, 0);
    Element(In(first->checked, LookSlot::Normal), 23, 196, 67, 22, "Shape");
    Element(In(other->unchecked, LookSlot::Hover), 88, 196, 85, 22, "Placement");
    Element(In(other->unchecked, LookSlot::Normal), 173, 196, 85, 22, "Randomize");
    Element(In(other->unchecked, LookSlot::Disabled), 258, 196, 85, 22, "Color/Tex");

    // A slider: the rule, eleven ticks and the thumb; then the thumb's other states.
    auto* sliders = dynamic_cast<SliderBP*>(Look(8, 0));
    SliderStyleGroup* horizontal = sliders->ChooseStyleGroup(SliderOrientation::TopAligned, 0, 0);
    ElementResource* normal = In(horizontal->states, LookSlot::Normal);
    Graphic(normal->Child(0), 18 + 8, 262 + 6, 150, 4);
    Graphic(normal->Child(2), 18 + 8, 262 + 6, 60, 4);
    for (int i = 0; i <= 10; ++i)
        Graphic(normal->Child(3), 18 + 8 + 15 * i, 262 + 18, 1, 5);
    Graphic(normal->Child(1), 18 + 60, 262, 16, 16);
    for (int i = 1; i < 4; ++i)
        Graphic(In(horizontal->states, States[i])->Child(1), 190 + 22 * (i - 1), 262, 16, 16);

    // A scroll bar beside the panel's edge and a spinner's stepper beside its text box.
    auto* scrollers = dynamic_cast<SliderBP*>(Look(8, 1));
    SliderStyleGroup* vertical = scrollers->ChooseStyleGroup(SliderOrientation::VerticalCentred,
                                                             0, 0);
    auto* increase = dynamic_cast<ButtonBP*>(vertical->Child(0));
    auto* decrease = dynamic_cast<ButtonBP*>(vertical->Child(1));
    ASSERT_TRUE(increase && decrease);
    ElementResource* rule = In(vertical->states, LookSlot::Normal);
    Element(In(increase->ChooseStyleGroup(16, 11)->states, LookSlot::Normal), 392, 196, 16, 11, "");
    Graphic(rule->Child(0), 392 + 5, 196 + 11, 6, 92);
    Graphic(In(vertical->states, LookSlot::Hover)->Child(1), 392 + 4, 196 + 30, 8, 30);
    Element(In(decrease->ChooseStyleGroup(16, 11)->states, LookSlot::Pressed), 392, 196 + 103, 16,
            11, "");
    auto* numbers = dynamic_cast<TextboxBP*>(Look(6, 1));
    Element(In(numbers->ChooseStyleGroup(60, 22)->states, LookSlot::Normal), 268, 258, 60, 22,
            "12.50");
    Element(In(increase->ChooseStyleGroup(16, 11)->states, LookSlot::Hover), 329, 258, 16, 11, "");
    Element(In(decrease->ChooseStyleGroup(16, 11)->states, LookSlot::Normal), 329, 269, 16, 11, "");

    // The label styles, the dialog frame and the picture frame, and the pointers.
    Text(4, 1, 18, 292, "Curvature");
    Text(0, 0, 110, 294, "max % \xB1 5\xB0");
    Text(2, 1, 200, 294, "Relative size");
    Text(5, 1, 300, 292, "Rename");
    vxr::ResourceBase* pointers = file->root->Child(1);
    Shown& shown = Place(0, 0, Width, Height);
    for (int k = 1; k < pointers->ChildCount(); ++k)
        dynamic_cast<vxr::ImageResource*>(pointers->Child(k))
            ->Draw(shown.text, 360 + 18 * (k - 1), 262, 0xFFFFFFFFu);
}

TEST_F(ThemeGallery, MatchesTheStoredPicture) {
    DrawGallery();
    std::vector<unsigned char> pixels = Screenshot();
    PngImage picture(Width, Height);
    for (int y = 0; y < Height; ++y) // OpenGL's rows start at the bottom
        std::copy_n(&pixels[std::size_t(Height - 1 - y) * Width * 4], Width * 4, picture.Row(y));
    for (int i = 3; i < Width * Height * 4; i += 4)
        picture.rgba[i] = 255;
    if (const char* out = std::getenv("FRONDEL_THEME_GALLERY"))
        std::ofstream(out, std::ios::binary) << EncodePng(picture);

    std::string error;
    std::optional<RgbaImage> stored = RgbaImage::Read(FRONDEL_THEME_GALLERY_PNG, &error);
    ASSERT_TRUE(stored) << error;
    ASSERT_EQ(stored->Width(), Width);
    ASSERT_EQ(stored->Height(), Height);
    // Drivers may round a blend differently by a step or two; a changed look moves many
    // pixels by far more.
    int changed = 0;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            for (int c = 0; c < 3; ++c)
                if (std::abs(stored->Pixel(x, y)[c] - picture.Row(y)[x * 4 + c]) > 12) {
                    ++changed;
                    break;
                }
    EXPECT_LE(changed, Width * Height / 500)
        << changed << " pixels differ from " << FRONDEL_THEME_GALLERY_PNG
        << "; set FRONDEL_THEME_GALLERY=file.png to see the new picture";
}

} // namespace
