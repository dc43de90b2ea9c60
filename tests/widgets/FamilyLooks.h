// Looks for the slider family and text box tests, written as a look file and read back: a
// slider blueprint with a horizontal and a vertical group (rule margins, arrow buttons of
// blueprints without looks of their own) and a text box blueprint whose element prints with a
// font of equal glyphs. Prepared without OpenGL: the glyphs get texture records without a name,
// and nothing else that would draw has a texture.
#pragma once

#include "BitmapFontResource.h"
#include "ButtonBP.h"
#include "LookBuilder.h"
#include "SliderBP.h"
#include "SliderElement.h"
#include "TextboxBP.h"
#include "TextboxElement.h"
#include "VXNMain.h"

namespace familytest {

using namespace varnaxwidgets;

// Every glyph is this wide and high; with the font's spacing of 1 a character advances 6.
inline constexpr int GlyphWidth = 5;
inline constexpr int GlyphHeight = 10;
inline constexpr int Advance = GlyphWidth + 1;

// The horizontal group: 200 x 40, arrows of 20 x 20 at both ends, the rule 20 in from the
// left and right and 20 up from the bottom, so it runs from x 20 to 180; a thumb, labels in
// the font.
inline constexpr int RuleMargin = 20;
inline constexpr int ArrowSize = 20;
// Its thumb, along the top of the slider.
inline constexpr int ThumbSize = 10;

// The text box group: 100 x 20, text 2 in from every edge, left aligned, vertically centred.
inline constexpr int TextMargin = 2;
inline constexpr std::uint32_t TextColour = 0xFF000000u;
inline constexpr std::uint32_t SelectedColour = 0xFFFFFFFFu;

class FamilyLooks {
public:
    explicit FamilyLooks(vxn::VXNMain& main) {
        vxr::FolderResource root;
        AddFont(root);
        AddSlider(root);
        AddTextbox(root);
        file = std::make_unique<looktest::LoadedLooks>(looktest::Write(root));
        auto* font = file->Find<vxr::BitmapFontResource>(FontId);
        GiveTextures(*font);
        // Elements are given their font rather than prepared: preparing would upload their
        // graphics' images, which takes OpenGL. Blueprints prepare their groups.
        for (int i = 0; i < file->Root().ChildCount(); ++i) {
            vxr::ResourceBase* child = file->Root().Child(i);
            if (auto* element = dynamic_cast<ElementResource*>(child))
                element->font = element->values.fontGuid == vxr::Guid{} ? nullptr : font;
            else if (child != font)
                child->Prepare(main);
        }
        slider = file->Find<SliderBP>(SliderId);
        textbox = file->Find<TextboxBP>(TextboxId);
    }

    SliderBP* slider = nullptr;
    TextboxBP* textbox = nullptr;

private:
    enum Ids {
        FontId = 1,
        SliderId,
        HorizontalElementId,
        VerticalElementId,
        TextboxId,
        TextElementId,
    };

    static void AddFont(vxr::FolderResource& root) {
        auto* font = looktest::Add<vxr::BitmapFontResource>(root, FontId);
        int glyph = font->AddGlyph(looktest::Solid(GlyphWidth, GlyphHeight, 0xFFFFFFFFu));
        for (int c = 32; c < 256; ++c)
            font->MapCharacter(static_cast<unsigned char>(c), glyph);
    }

    static void GiveTextures(vxr::BitmapFontResource& font) {
        for (int i = 0; i < font.ChildCount(); ++i)
            if (auto* image = dynamic_cast<vxr::ImageResource*>(font.Child(i)))
                image->SetTexture(std::make_unique<vxn::GLTexture>(image->Width(), image->Height()));
    }

    static void AddSliderGroup(SliderBP& slider, std::int32_t orientation, int width, int height,
                               int element) {
        auto* group = looktest::Add<SliderStyleGroup>(slider, 0);
        group->firstInteger = orientation;
        group->preferredWidth = width;
        group->preferredHeight = height;
        group->increaseWidth = group->decreaseWidth = ArrowSize;
        group->increaseHeight = group->decreaseHeight = ArrowSize;
        group->states.Id(LookSlot::Normal) = looktest::Id(element);
        looktest::Add<ButtonBP>(*group, 0);
        looktest::Add<ButtonBP>(*group, 0);
    }

    static void AddSlider(vxr::FolderResource& root) {
        auto* horizontal = looktest::Add<SliderElement>(root, HorizontalElementId);
        horizontal->values.layout[SliderLayout::RuleLeft] = RuleMargin;
        horizontal->values.layout[SliderLayout::RuleRight] = RuleMargin;
        horizontal->values.layout[SliderLayout::RuleBottom] = RuleMargin;
        horizontal->values.fontGuid = looktest::Id(FontId);
        // A rule (drawn only with OpenGL) and a thumb of ThumbSize.
        horizontal->AddChild(looktest::Animation(1, 1));
        horizontal->AddChild(looktest::Animation(ThumbSize, ThumbSize));
        // The vertical rule runs between the arrow buttons.
        auto* vertical = looktest::Add<SliderElement>(root, VerticalElementId);
        vertical->values.layout[SliderLayout::RuleTop] = ArrowSize;
        vertical->values.layout[SliderLayout::RuleBottom] = ArrowSize;
        auto* slider = looktest::Add<SliderBP>(root, SliderId);
        AddSliderGroup(*slider, SliderOrientation::TopAligned, 200, 40, HorizontalElementId);
        AddSliderGroup(*slider, SliderOrientation::VerticalCentred, 20, 100, VerticalElementId);
    }

    static void AddTextbox(vxr::FolderResource& root) {
        auto* element = looktest::Add<TextboxElement>(root, TextElementId);
        ElementValues& v = element->values;
        v.fontGuid = looktest::Id(FontId);
        v.textAlignment = LookAlign::Left | LookAlign::Middle;
        v.marginLeft = v.marginRight = v.marginTop = v.marginBottom = TextMargin;
        v.textColour = TextColour;
        v.selectedColour = SelectedColour;
        auto* textbox = looktest::Add<TextboxBP>(root, TextboxId);
        auto* group = looktest::Add<TextboxStyleGroup>(*textbox, 0);
        group->preferredWidth = 100;
        group->preferredHeight = 20;
        group->states.Id(LookSlot::Normal) = looktest::Id(TextElementId);
    }

    std::unique_ptr<looktest::LoadedLooks> file;
};

} // namespace familytest
