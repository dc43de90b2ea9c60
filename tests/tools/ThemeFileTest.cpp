// The built theme file as the editor reads it: it loads, its nine root positions hold what
// the theme registry takes from them, every slot gets a look, every blueprint has a style
// group for each size the editor asks for, and every font covers the 256 codes.
#include "ButtonBP.h"
#include "ButtonElement.h"
#include "CheckboxBP.h"
#include "DataResource.h"
#include "FolderResource.h"
#include "AnimationResource.h"
#include "IData.h"
#include "RectangleResource.h"
#include "ResourceFile.h"
#include "SliderBP.h"
#include "TextboxBP.h"
#include "WidgetKinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace varnaxwidgets;

class ThemeFile : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        file = new vxr::ResourceFile(
            [](const std::string& text, const std::string&) { boxes.push_back(text); });
        RegisterWidgetLoaders(*file);
        loaded = file->LoadFile(FRONDEL_THEME_FILE);
    }
    void SetUp() override {
        ASSERT_TRUE(loaded) << file->errorMessage;
        ASSERT_TRUE(boxes.empty()) << boxes.front();
    }
    static vxr::ResourceBase* Position(int k) { return file->root->Child(k); }
    // The child of a position folder that fills a slot, with the registry's fallbacks.
    static vxr::ResourceBase* Slot(int position, int child, int fallback) {
        vxr::ResourceBase* folder = Position(position);
        return folder->ChildCount() > child ? folder->Child(child) : folder->Child(fallback);
    }

    static vxr::ResourceFile* file;
    static std::vector<std::string> boxes;
    static bool loaded;
};

vxr::ResourceFile* ThemeFile::file = nullptr;
std::vector<std::string> ThemeFile::boxes;
bool ThemeFile::loaded = false;

TEST_F(ThemeFile, NinePositionsHoldColoursPointersFontsAndLooks) {
    ASSERT_EQ(file->root->ChildCount(), 9);
    auto* colours = dynamic_cast<vxr::DataResource*>(Position(0));
    ASSERT_NE(colours, nullptr);
    ASSERT_GE(colours->ItemCount(), 3);
    for (int i = 0; i < 3; ++i) {
        auto* colour = colours->ItemAs<vxr::IntegerData>(i);
        ASSERT_NE(colour, nullptr);
        EXPECT_EQ(static_cast<std::uint32_t>(colour->value) >> 24, 0xFFu) << "opaque colour " << i;
    }
    for (int k = 1; k < 9; ++k)
        EXPECT_NE(dynamic_cast<vxr::FolderResource*>(Position(k)), nullptr) << "position " << k;
}

TEST_F(ThemeFile, PointerFolderGivesTypesAndHotspotsForEachImage) {
    vxr::ResourceBase* folder = Position(1);
    auto* table = dynamic_cast<vxr::DataResource*>(folder->Child(0));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->ItemCount(), 2 * folder->ChildCount());
    std::vector<int> types;
    for (int k = 1; k < folder->ChildCount(); ++k) {
        auto* image = dynamic_cast<vxr::ImageResource*>(folder->Child(k));
        ASSERT_NE(image, nullptr);
        auto* type = table->ItemAs<vxr::IntegerData>(2 * k);
        auto* hotspot = table->ItemAs<vxr::PointData>(2 * k + 1);
        ASSERT_TRUE(type && hotspot);
        types.push_back(type->value);
        EXPECT_TRUE(hotspot->x >= 0 && hotspot->x < image->Width() && hotspot->y >= 0 &&
                    hotspot->y < image->Height())
            << "hotspot of type " << type->value;
    }
    // The arrow first: it becomes the default pointer.
    ASSERT_FALSE(types.empty());
    EXPECT_EQ(types.front(), 1);
    for (int wanted : {1, 5, 6})
        EXPECT_NE(std::find(types.begin(), types.end(), wanted), types.end()) << wanted;
}

TEST_F(ThemeFile, EverySlotHasALook) {
    const struct {
        int position;
        int child;
        int fallback;
        std::uint32_t kind;
    } slots[] = {
        {2, 0, 0, vxr::Kind::BitmapFont}, {2, 2, 0, vxr::Kind::BitmapFont},
        {2, 4, 0, vxr::Kind::BitmapFont}, {2, 5, 4, vxr::Kind::BitmapFont},
        {2, 6, 5, vxr::Kind::BitmapFont}, {3, 0, 0, WidgetKind::Rectangle},
        {3, 1, 1, WidgetKind::Rectangle}, {3, 2, 1, WidgetKind::Rectangle},
        {3, 3, 1, WidgetKind::Rectangle}, {3, 4, 1, WidgetKind::Rectangle},
        {3, 5, 2, WidgetKind::Rectangle}, {3, 6, 4, WidgetKind::Rectangle},
        {3, 7, 3, WidgetKind::Rectangle}, {4, 0, 0, WidgetKind::Line},
        {4, 1, 1, WidgetKind::Line},      {5, 0, 0, WidgetKind::ButtonBP},
        {5, 1, 0, WidgetKind::ButtonBP},  {6, 0, 0, WidgetKind::TextboxBP},
        {6, 1, 0, WidgetKind::TextboxBP}, {7, 0, 0, WidgetKind::CheckboxBP},
        {7, 1, 0, WidgetKind::CheckboxBP}, {8, 0, 0, WidgetKind::SliderBP},
        {8, 1, 1, WidgetKind::SliderBP},
    };
    for (const auto& slot : slots) {
        vxr::ResourceBase* look = Slot(slot.position, slot.child, slot.fallback);
        ASSERT_NE(look, nullptr) << "position " << slot.position << " child " << slot.child;
        EXPECT_EQ(look->GetGID(), slot.kind) << "position " << slot.position << " child "
                                             << slot.child;
    }
    // The background is one JPEG picture over the whole window.
    auto* background = dynamic_cast<RectangleResource*>(Position(3)->Child(0));
    ASSERT_TRUE(background && background->plain);
    vxr::ImageResource* picture = background->Part(RectPart::Centre)->Frame(0);
    EXPECT_EQ(picture->compression, vxr::Compression::Jpeg);
    EXPECT_EQ(picture->Width(), 1000);
    EXPECT_EQ(picture->Height(), 700);
}

TEST_F(ThemeFile, EveryFontCoversThe256Codes) {
    vxr::ResourceBase* fonts = Position(2);
    ASSERT_EQ(fonts->ChildCount(), 7);
    for (int f = 0; f < fonts->ChildCount(); ++f) {
        auto* font = dynamic_cast<vxr::BitmapFontResource*>(fonts->Child(f));
        ASSERT_NE(font, nullptr);
        for (int code = 0; code < vxr::FontCharacterCount; ++code)
            ASSERT_NE(font->Glyph(static_cast<unsigned char>(code)), nullptr)
                << "font " << f << " code " << code;
        // Printable codes have ink-wide glyphs of the line's height.
        for (int code : {0x54, 0x67, 0xAB, 0xB0, 0xB1, 0xBB, 0x80}) // T, g, «, °, ±, », €
            EXPECT_GT(font->GlyphWidth(static_cast<unsigned char>(code)), 0) << "font " << f << " code " << code;
        EXPECT_EQ(font->Glyph('g')->Height(), font->LineHeight());
        EXPECT_EQ(font->GlyphWidth('\n'), 0);
    }
}

// The sizes the editor asks for and the preferred size of the group that must answer.
TEST_F(ThemeFile, BlueprintsHaveAStyleGroupForEverySizeTheEditorAsksFor) {
    auto* buttons = dynamic_cast<ButtonBP*>(Slot(5, 0, 0));
    ASSERT_NE(buttons, nullptr);
    for (int width : {60, 70, 80, 85}) {
        ButtonStyleGroup* group = buttons->ChooseStyleGroup(width, 28);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->preferredHeight, 28) << width;
    }
    ButtonStyleGroup* curve = buttons->ChooseStyleGroup(140, 80);
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->preferredWidth, 140);
    EXPECT_EQ(curve->preferredHeight, 80);

    for (int slot : {0, 1}) {
        auto* textboxes = dynamic_cast<TextboxBP*>(Slot(6, slot, 0));
        ASSERT_NE(textboxes, nullptr);
        // The caret is the first animation child (taken in Prepare): a line high, blinking.
        vxr::AnimationResource* caret = nullptr;
        for (int i = 0; i < textboxes->ChildCount() && !caret; ++i)
            caret = dynamic_cast<vxr::AnimationResource*>(textboxes->Child(i));
        ASSERT_NE(caret, nullptr);
        EXPECT_EQ(caret->frameCount, 2);
        EXPECT_EQ(caret->Frame(0)->Height(),
                  dynamic_cast<vxr::BitmapFontResource*>(Slot(2, 0, 0))->LineHeight());
        for (int width : {45, 55, 60, 65, 170}) {
            TextboxStyleGroup* group = textboxes->ChooseStyleGroup(width, 0);
            ASSERT_NE(group, nullptr);
            EXPECT_EQ(group->preferredHeight, 22);
        }
    }

    // Checkboxes and radio buttons of 120, and the page tabs: "Shape" 67 wide, the others
    // of the size they are made with.
    auto* boxes = dynamic_cast<CheckboxBP*>(Slot(7, 0, 0));
    ASSERT_NE(boxes, nullptr);
    for (int kind : {ICheckboxBluePrint::CheckboxKind, ICheckboxBluePrint::RadioButtonKind}) {
        for (int width : {0, 120}) {
            CheckboxStyleGroup* group = boxes->ChooseStyleGroup(kind, width, 0);
            ASSERT_NE(group, nullptr);
            EXPECT_EQ(group->Kind(), kind);
        }
    }
    auto* tabs = dynamic_cast<CheckboxBP*>(Slot(7, 1, 0));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->ChooseStyleGroup(ICheckboxBluePrint::RadioButtonKind, 67, 0)->preferredWidth,
              67);
    CheckboxStyleGroup* other = tabs->ChooseStyleGroup(ICheckboxBluePrint::RadioButtonKind, 0, 0);
    EXPECT_EQ(other->preferredWidth, 0);
    EXPECT_EQ(other->Kind(), ICheckboxBluePrint::RadioButtonKind);

    // Sliders choose when they are made, at no size yet: the horizontal look for the
    // slider and the selectbar, the vertical one for spinners and scroll bars.
    auto* slider = dynamic_cast<SliderBP*>(Slot(8, 0, 0));
    auto* scroller = dynamic_cast<SliderBP*>(Slot(8, 1, 1));
    ASSERT_TRUE(slider && scroller);
    SliderStyleGroup* horizontal =
        slider->ChooseStyleGroup(SliderOrientation::TopAligned, 0, 0);
    ASSERT_NE(horizontal, nullptr);
    EXPECT_EQ(horizontal->Orientation(), SliderOrientation::TopAligned);
    SliderStyleGroup* vertical =
        scroller->ChooseStyleGroup(SliderOrientation::VerticalCentred, 0, 0);
    ASSERT_NE(vertical, nullptr);
    EXPECT_GT(vertical->increaseHeight, 0);
    EXPECT_EQ(vertical->increaseHeight + vertical->decreaseHeight, 22) << "a text box's height";
}

TEST_F(ThemeFile, EveryStateOfEveryGroupNamesAnElementAndPressingAButtonClicks) {
    // Before Prepare the GUIDs are only read; every steady state has its own element.
    auto* buttons = dynamic_cast<ButtonBP*>(Slot(5, 0, 0));
    for (StyleGroupBase* base : buttons->styleGroups) {
        auto* group = dynamic_cast<ButtonStyleGroup*>(base);
        for (LookSlot slot : {LookSlot::Normal, LookSlot::Hover, LookSlot::Pressed,
                              LookSlot::Disabled, LookSlot::NormalToHover,
                              LookSlot::PressedToHover})
            EXPECT_FALSE(vxr::IsZero(group->states.Id(slot))) << static_cast<int>(slot);
        // Pressing jumps at once, which is when a button plays its pressed state's sound.
        EXPECT_TRUE(vxr::IsZero(group->states.Id(LookSlot::HoverToPressed)));
        auto* pressed =
            dynamic_cast<ButtonElement*>(file->FindObject(group->states.Id(LookSlot::Pressed)));
        ASSERT_NE(pressed, nullptr);
        EXPECT_EQ(file->FindObject(pressed->values.soundGuid)->GetGID(), vxr::Kind::Sound);
    }
    auto* boxes = dynamic_cast<CheckboxBP*>(Slot(7, 0, 0));
    for (StyleGroupBase* base : boxes->styleGroups) {
        auto* group = dynamic_cast<CheckboxStyleGroup*>(base);
        for (const StateSet* set : {&group->unchecked, &group->checked})
            for (LookSlot slot : {LookSlot::Normal, LookSlot::Hover, LookSlot::Pressed,
                                  LookSlot::Disabled, LookSlot::Toggle})
                EXPECT_NE(file->FindObject(set->Id(slot)), nullptr) << static_cast<int>(slot);
    }
}

} // namespace
