// The widget kinds in look files: property chunks laid out byte by byte as the file format
// has them, longer and shorter bodies, every kind written and read back, GUID resolution
// with its fallbacks, and the parts of lines and rectangles. No display needed.
#include "ButtonBP.h"
#include "ButtonElement.h"
#include "CheckboxBP.h"
#include "CheckboxElement.h"
#include "LineResource.h"
#include "LookBuilder.h"
#include "RectangleResource.h"
#include "ResizableRect.h"
#include "SliderBP.h"
#include "SliderElement.h"
#include "TextboxBP.h"
#include "TextboxElement.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using namespace varnaxwidgets;
using looktest::Id;

// A property chunk body written field by field.
struct Body {
    std::vector<std::uint8_t> bytes;
    // Appends the value low byte first: 0x11223344 becomes 44 33 22 11. The cast to unsigned keeps
    // the shifts free of sign bits, so -1 gives four FF bytes. Returning the body lets the calls
    // be chained.
    Body& I32(std::int32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
        return *this;
    }
    // Appends consecutive GUIDs of 16 bytes each, so Ids(2, 2) adds Id(2) and then Id(3).
    Body& Ids(int first, int count) {
        for (int n = first; n < first + count; ++n) {
            vxr::Guid id = Id(n);
            bytes.insert(bytes.end(), id.begin(), id.end());
        }
        return *this;
    }
    // One byte per flag, not a whole integer, so whatever follows can start at an offset that is
    // no multiple of four.
    Body& Flags(std::initializer_list<int> flags) {
        for (int f : flags)
            bytes.push_back(static_cast<std::uint8_t>(f));
        return *this;
    }
};

// A look file whose root holds one node of the kind: its GUID 1, the property chunk, then
// whatever chunks follow.
std::vector<std::uint8_t> OneNode(std::uint32_t kind, const Body& properties,
                                  std::uint32_t propertyCode = 0) {
    vxr::ResourceWriter writer;
    writer.Begin(vxr::Kind::Folder);
    writer.Begin(kind);
    // A propertyCode of 0 stands for the kind's own property chunk. The GUID chunk comes after it,
    // so a lookup by GUID 1 works only if the loader got past the property body to the chunk
    // behind it.
    writer.Chunk(propertyCode ? propertyCode : PropertyChunk(kind), properties.bytes);
    writer.GuidChunk(Id(1));
    // The first End closes the node and the second the folder. Both must come before the buffer is
    // taken.
    writer.End();
    writer.End();
    return writer.Buffer();
}

// Gives null when no T with GUID 1 was read. It uses EXPECT because ASSERT needs a function
// returning void, so callers check the pointer themselves before using it. They also keep the
// looks in scope while they use it.
template <class T> T* LoadOne(looktest::LoadedLooks& looks) {
    T* read = looks.Find<T>(1);
    EXPECT_NE(read, nullptr) << "the GUID after the property chunk was not read";
    return read;
}

// Shortens each GUID to its first byte, which for Id(n) is n in the numbers used here. A slot the
// file did not fill shows as 0, so a whole state set compares as one short list.
std::vector<int> FirstBytes(const StateSet& set) {
    std::vector<int> bytes;
    for (const vxr::Guid& id : set.ids)
        bytes.push_back(id[0]);
    return bytes;
}

TEST(PropertyChunks, StyleGroupsReadTheirFieldsInFileOrder) {
    Body button;
    button.I32(7).I32(80).I32(20).Ids(1, 9).Flags({1, 0, 1}).Ids(10, 1);
    // 3 integers, 9 GUIDs, 3 flags and 1 GUID: 12 + 144 + 3 + 16 = 175. Checking the size of the
    // body first tells a mistake in the test's layout from one in the loader.
    ASSERT_EQ(button.bytes.size(), 175u);
    // Both kinds share one body layout and are read through their common base, so the same bytes
    // serve for each.
    for (std::uint32_t kind : {WidgetKind::ButtonStyleGroup, WidgetKind::TextboxStyleGroup}) {
        looktest::LoadedLooks looks(OneNode(kind, button));
        auto* group = LoadOne<StateStyleGroup>(looks);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->GetGID(), kind);
        EXPECT_EQ(group->firstInteger, 7);
        EXPECT_EQ(group->preferredWidth, 80);
        EXPECT_EQ(group->preferredHeight, 20);
        // Normal .. pressed to hover, no toggle, then disabled.
        EXPECT_EQ(FirstBytes(group->states), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 10}));
        // The flag bytes lie between the ninth and the tenth GUID. Taking them at another offset
        // would also spoil the disabled slot checked above.
        EXPECT_EQ(group->states.flags, (std::array<bool, 3>{true, false, true}));
    }

    Body checkbox;
    checkbox.I32(1).I32(0).I32(0);
    // Here the toggle slot is in the file, so ten GUIDs come before the flags and no slot stays 0.
    checkbox.Ids(1, 10).Flags({1, 1, 0}).Ids(11, 1);
    // The checked half has one more flag byte than the unchecked half, just before its last GUID.
    // The total is 12 + 179 + 180 = 371.
    checkbox.Ids(21, 10).Flags({0, 1, 1}).Flags({1}).Ids(31, 1);
    ASSERT_EQ(checkbox.bytes.size(), 371u);
    looktest::LoadedLooks checkboxLooks(OneNode(WidgetKind::CheckboxStyleGroup, checkbox));
    auto* boxGroup = LoadOne<CheckboxStyleGroup>(checkboxLooks);
    ASSERT_NE(boxGroup, nullptr);
    // The kind follows from the first integer, which is 1 in this body while the other two are 0.
    EXPECT_EQ(boxGroup->Kind(), ICheckboxBluePrint::RadioButtonKind);
    EXPECT_EQ(FirstBytes(boxGroup->unchecked),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(FirstBytes(boxGroup->checked),
              (std::vector<int>{21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31}));
    EXPECT_EQ(boxGroup->unchecked.flags, (std::array<bool, 3>{true, true, false}));
    EXPECT_EQ(boxGroup->checked.flags, (std::array<bool, 3>{false, true, true}));
    EXPECT_TRUE(boxGroup->checkedFlag);

    Body slider;
    // The single flag byte puts the six integers after it at offset 13, so they have to be read
    // from an unaligned position.
    slider.I32(3).I32(120).I32(16).Flags({1});
    slider.I32(11).I32(12).I32(13).I32(14).I32(15).I32(16);
    // As in a button group, the toggle slot has no GUID in the file and reads as 0 between the
    // ninth and tenth.
    slider.Ids(1, 9).Flags({0, 0, 1}).Ids(10, 1);
    ASSERT_EQ(slider.bytes.size(), 200u);
    looktest::LoadedLooks sliderLooks(OneNode(WidgetKind::SliderStyleGroup, slider));
    auto* sliderGroup = LoadOne<SliderStyleGroup>(sliderLooks);
    ASSERT_NE(sliderGroup, nullptr);
    EXPECT_EQ(sliderGroup->Orientation(), 3);
    EXPECT_EQ(sliderGroup->preferredWidth, 120);
    EXPECT_TRUE(sliderGroup->flag);
    EXPECT_EQ(sliderGroup->arrowOffsetVertical, 11);
    EXPECT_EQ(sliderGroup->arrowOffsetHorizontal, 12);
    EXPECT_EQ(sliderGroup->increaseWidth, 13);
    EXPECT_EQ(sliderGroup->decreaseHeight, 16);
    EXPECT_EQ(FirstBytes(sliderGroup->states),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 10}));
}

TEST(PropertyChunks, ElementsReadTheirFieldsInFileOrder) {
    Body button;
    // 2 GUIDs and 12 integers: 32 + 48 = 80. The colour has four different bytes, so a swapped
    // byte order would show.
    button.Ids(2, 2).I32(0x11223344).I32(250).I32(40);
    button.I32(1).I32(2).I32(3).I32(4).I32(5).I32(6).I32(7).I32(8).I32(0x60FFFFFF);
    ASSERT_EQ(button.bytes.size(), 80u);
    looktest::LoadedLooks buttonLooks(OneNode(WidgetKind::ButtonElement, button));
    auto* b = LoadOne<ButtonElement>(buttonLooks);
    ASSERT_NE(b, nullptr);
    const ElementValues& v = b->values;
    EXPECT_EQ(v.fontGuid, Id(2));
    EXPECT_EQ(v.soundGuid, Id(3));
    EXPECT_EQ(v.textColour, 0x11223344u);
    EXPECT_EQ(v.duration, 250);
    EXPECT_EQ(v.textAlignment, 40);
    EXPECT_EQ(
        (std::vector<int>{v.marginLeft, v.marginRight, v.marginTop, v.marginBottom,
                          v.contentOffsetX, v.contentOffsetY, v.shadowOffsetX, v.shadowOffsetY}),
        (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(v.shadowColour, 0x60FFFFFFu);
    // The body has no icon alignment, so the value the element starts with must survive loading.
    EXPECT_EQ(v.iconAlignment, LookAlign::Centered);

    Body checkbox;
    checkbox.Ids(2, 2).I32(0x01020304).I32(300).I32(9).I32(18).I32(1).I32(2).I32(3);
    checkbox.I32(11).I32(12).I32(13).I32(14).I32(15).I32(0x50000000);
    ASSERT_EQ(checkbox.bytes.size(), 84u);
    looktest::LoadedLooks checkboxLooks(OneNode(WidgetKind::CheckboxElement, checkbox));
    auto* c = LoadOne<CheckboxElement>(checkboxLooks);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->values.duration, 300);
    EXPECT_EQ(c->values.textAlignment, 9);
    EXPECT_EQ(c->values.iconAlignment, 18);
    // Three margins are followed directly by the five layout values: the third margin, 3, is the
    // top one and the next integer, 11, is already layout[0].
    EXPECT_EQ(c->values.marginTop, 3);
    EXPECT_EQ(c->values.layout[0], 11);
    EXPECT_EQ(c->values.layout[4], 15);
    EXPECT_EQ(c->values.shadowColour, 0x50000000u);

    Body textbox;
    textbox.Ids(2, 2).I32(1).I32(120).I32(36).I32(1).I32(2).I32(3).I32(4);
    textbox.I32(5).I32(6).I32(7).I32(8).I32(0x40).I32(0xFF00FF00).I32(77).I32(0x20);
    ASSERT_EQ(textbox.bytes.size(), 92u);
    looktest::LoadedLooks shortLooks(OneNode(WidgetKind::TextboxElement, textbox));
    auto* t = LoadOne<TextboxElement>(shortLooks);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->values.selectedColour, 0xFF00FF00u);
    EXPECT_EQ(t->values.textboxValue, 77);
    EXPECT_EQ(t->values.selectedShadowColour, 0x20u);
    // The 92-byte body ends before the highlight edges, so they must stay 0 instead of being read
    // from the bytes of the next chunk.
    EXPECT_EQ(t->values.highlightLeft, 0);
    // Added to the same body, so the long form is the short one plus four integers, 108 bytes in
    // all.
    textbox.I32(21).I32(22).I32(23).I32(24);
    looktest::LoadedLooks longLooks(OneNode(WidgetKind::TextboxElement, textbox));
    t = LoadOne<TextboxElement>(longLooks);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ((std::vector<int>{t->values.highlightLeft, t->values.highlightTop,
                                t->values.highlightRight, t->values.highlightBottom}),
              (std::vector<int>{21, 22, 23, 24}));

    Body slider;
    slider.Ids(2, 2);
    // Each integer tells its own index: integer i holds 100 + i, so a value read from the wrong
    // place names the place it came from.
    for (int i = 0; i < 20; ++i)
        slider.I32(100 + i);
    ASSERT_EQ(slider.bytes.size(), 112u);
    looktest::LoadedLooks sliderLooks(OneNode(WidgetKind::SliderElement, slider));
    auto* s = LoadOne<SliderElement>(sliderLooks);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->values.layout[19], 119);
    // The twenty integers fill entries 0 to 19. Entry 20 is not in this shorter body and stays 0.
    EXPECT_EQ(s->values.layout[20], 0);
    // The duration is the second integer, index 1, hence 101. The slider keeps its integers in the
    // layout array and CopiedValues gives them out under the common names.
    EXPECT_EQ(s->CopiedValues().duration, 101);
}

TEST(PropertyChunks, BlueprintsLinesAndRectanglesReadTheirFields) {
    // The temporary Body lives until the end of the whole declaration, so the reference returned
    // by I32 is still good while OneNode reads it.
    looktest::LoadedLooks button(OneNode(WidgetKind::ButtonBP, Body().I32(3)));
    ASSERT_NE(LoadOne<ButtonBP>(button), nullptr);
    EXPECT_EQ(LoadOne<ButtonBP>(button)->pointerType, 3);
    looktest::LoadedLooks checkbox(OneNode(WidgetKind::CheckboxBP, Body().I32(4)));
    ASSERT_NE(LoadOne<CheckboxBP>(checkbox), nullptr);
    EXPECT_EQ(LoadOne<CheckboxBP>(checkbox)->pointerType, 4);
    looktest::LoadedLooks textbox(OneNode(WidgetKind::TextboxBP, Body().Ids(5, 1).I32(6)));
    auto* t = LoadOne<TextboxBP>(textbox);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->furtherGuid, Id(5));
    EXPECT_EQ(t->pointerType, 6);
    // The integer comes before the GUID here, the other way round from the text box blueprint
    // above.
    looktest::LoadedLooks slider(OneNode(WidgetKind::SliderBP, Body().I32(7).Ids(8, 1)));
    auto* s = LoadOne<SliderBP>(slider);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->pointerType, 7);
    EXPECT_EQ(s->furtherGuid, Id(8));

    // A line body of 4 bytes holds only the tiling switch.
    looktest::LoadedLooks shortLine(OneNode(WidgetKind::Line, Body().I32(1)));
    ASSERT_NE(LoadOne<LineResource>(shortLine), nullptr);
    EXPECT_TRUE(LoadOne<LineResource>(shortLine)->tileMiddle);
    // The second integer is absent, so the line keeps its default direction.
    EXPECT_FALSE(LoadOne<LineResource>(shortLine)->vertical);
    // The direction is written as 2, which must read as true just as 1 would.
    looktest::LoadedLooks line(OneNode(WidgetKind::Line, Body().I32(0).I32(2)));
    ASSERT_NE(LoadOne<LineResource>(line), nullptr);
    EXPECT_FALSE(LoadOne<LineResource>(line)->tileMiddle);
    EXPECT_TRUE(LoadOne<LineResource>(line)->vertical);

    // Six whole integers, one per switch: centre across, centre down, top, bottom, left, right.
    // The mixed pattern shows up most swaps of neighbours.
    looktest::LoadedLooks rect(
        OneNode(WidgetKind::Rectangle, Body().I32(1).I32(0).I32(0).I32(1).I32(1).I32(0)));
    auto* r = LoadOne<RectangleResource>(rect);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ((std::vector<bool>{r->tileCentreHorizontally, r->tileCentreVertically, r->tileTop,
                                 r->tileBottom, r->tileLeft, r->tileRight}),
              (std::vector<bool>{true, false, false, true, true, false}));
}

TEST(PropertyChunks, LongerBodiesFromANewerWriterStillLoad) {
    Body button;
    button.Ids(2, 2).I32(0x11223344).I32(250).I32(40);
    button.I32(1).I32(2).I32(3).I32(4).I32(5).I32(6).I32(7).I32(8).I32(0x60FFFFFF);
    // Eleven more bytes, no multiple of four. The GUID chunk is found only if the loader goes on
    // from the end of the chunk and not from the last field it knows.
    button.I32(-1).I32(-1).Flags({9, 9, 9});
    looktest::LoadedLooks looks(OneNode(WidgetKind::ButtonElement, button));
    auto* b = LoadOne<ButtonElement>(looks);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->values.shadowColour, 0x60FFFFFFu);
    EXPECT_EQ(b->values.duration, 250);

    Body rect;
    // The sixth integer is the last known switch, tileRight. The two after it must be passed over.
    rect.I32(0).I32(0).I32(0).I32(0).I32(0).I32(1).I32(1).I32(1);
    looktest::LoadedLooks rectLooks(OneNode(WidgetKind::Rectangle, rect));
    ASSERT_NE(LoadOne<RectangleResource>(rectLooks), nullptr);
    EXPECT_TRUE(LoadOne<RectangleResource>(rectLooks)->tileRight);
}

// One resource of every kind, with children where the kinds have them.
std::unique_ptr<vxr::FolderResource> EveryKind() {
    using looktest::Add;
    // The root owns everything added to it. Add hands back a plain pointer for setting fields.
    // GUIDs are chosen by hand, and the tests below look resources up by these numbers.
    auto root = std::make_unique<vxr::FolderResource>();
    auto* line = Add<LineResource>(*root, 1);
    line->tileMiddle = line->vertical = true;
    for (int i = 0; i < 3; ++i)
        line->AddPart(looktest::Animation(2 + i, 3, 0xFF102030u));
    auto* rect = Add<RectangleResource>(*root, 2);
    rect->tileLeft = rect->tileCentreVertically = true;
    rect->AddPart(looktest::Animation(4, 4));

    auto* button = Add<ButtonBP>(*root, 3);
    button->pointerType = 2;
    auto buttonGroup = std::make_unique<ButtonStyleGroup>();
    buttonGroup->preferredWidth = 90;
    // States name their element by GUID, so the slot can be set before element 4 exists.
    buttonGroup->states.Id(LookSlot::Normal) = Id(4);
    buttonGroup->states.flags = {true, false, true};
    auto* element = Add<ButtonElement>(*buttonGroup, 4);
    element->values.textColour = 0xFF00FF00u;
    // Font 30 is the last thing added to the root, so this reference comes before its target in
    // the tree.
    element->values.fontGuid = Id(30);
    element->AddChild(looktest::Animation(3, 3));
    // The group is filled before the move because buttonGroup is null afterwards. The element
    // pointer would remain valid, as the group object itself stays where it is.
    button->AddStyleGroup(std::move(buttonGroup));

    auto* textbox = Add<TextboxBP>(*root, 5);
    textbox->furtherGuid = Id(1);
    textbox->AddChild(looktest::Animation(1, 12));
    auto textboxGroup = std::make_unique<TextboxStyleGroup>();
    auto* textElement = Add<TextboxElement>(*textboxGroup, 6);
    textElement->values.highlightBottom = 3;
    textboxGroup->states.Id(LookSlot::Pressed) = Id(6);
    textbox->AddStyleGroup(std::move(textboxGroup));

    auto* checkbox = Add<CheckboxBP>(*root, 7);
    auto checkboxGroup = std::make_unique<CheckboxStyleGroup>();
    checkboxGroup->checkedFlag = true;
    checkboxGroup->checked.Id(LookSlot::Toggle) = Id(8);
    auto* boxElement = Add<CheckboxElement>(*checkboxGroup, 8);
    // The last of the five layout values, so a writer that stopped early would lose it.
    boxElement->values.layout[4] = 44;
    checkbox->AddStyleGroup(std::move(checkboxGroup));

    auto* slider = Add<SliderBP>(*root, 9);
    slider->furtherGuid = Id(3);
    auto sliderGroup = std::make_unique<SliderStyleGroup>();
    // A slider's group is chosen by this integer: the read-back test asks for the same orientation
    // to find this group again.
    sliderGroup->firstInteger = SliderOrientation::VerticalCentred;
    sliderGroup->decreaseHeight = 17;
    Add<ButtonBP>(*sliderGroup, 10);
    auto* sliderElement = Add<SliderElement>(*sliderGroup, 11);
    // Entry 20 lies one past the twenty integers of the hand-written slider body, so it returns
    // only if the writer puts out the longer form.
    sliderElement->values.layout[20] = 20;
    slider->AddStyleGroup(std::move(sliderGroup));

    auto* font = Add<vxr::BitmapFontResource>(*root, 30);
    // AddGlyph gives the glyph's index, which MapCharacter ties to the character, so the glyph
    // must be added first.
    font->MapCharacter('T', font->AddGlyph(looktest::Solid(3, 5, 0xFFFFFFFFu)));
    font->MapCharacter('a', font->AddGlyph(looktest::Solid(2, 5, 0xFFFFFFFFu)));
    return root;
}

TEST(LookFile, EveryKindIsWrittenAndReadBack) {
    // The temporary tree lives until the end of this statement, long enough for Write to walk it.
    std::vector<std::uint8_t> bytes = looktest::Write(*EveryKind());
    looktest::LoadedLooks looks(bytes);
    EXPECT_TRUE(looks.boxes.empty());
    // Line, rectangle, four blueprints and font. Style groups and elements are children further
    // down and do not count here.
    ASSERT_EQ(looks.Root().ChildCount(), 7);

    auto* line = looks.Find<LineResource>(1);
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->vertical);
    // The three parts are 2, 3 and 4 wide and all 3 high, so the unit is a width even though this
    // line is vertical.
    EXPECT_EQ(line->lengthUnit, 4);
    auto* button = looks.Find<ButtonBP>(3);
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(button->styleGroups.size(), 1u);
    EXPECT_EQ(button->styleGroups[0]->preferredWidth, 90);
    auto* element = looks.Find<ButtonElement>(4);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->values.textColour, 0xFF00FF00u);
    // The cast gives null both for no source and for one of another type, so one check covers
    // both.
    EXPECT_NE(dynamic_cast<vxr::AnimationResource*>(element->GraphicSource(0)), nullptr);
    auto* slider = looks.Find<SliderBP>(9);
    ASSERT_NE(slider, nullptr);
    auto* sliderGroup = slider->ChooseStyleGroup(SliderOrientation::VerticalCentred, 0, 0);
    ASSERT_NE(sliderGroup, nullptr);
    EXPECT_EQ(sliderGroup->decreaseHeight, 17);
    EXPECT_EQ(looks.Find<SliderElement>(11)->values.layout[20], 20);
    EXPECT_EQ(looks.Find<CheckboxElement>(8)->values.layout[4], 44);

    // Every field and child made it: writing what was read gives the same bytes.
    vxr::ResourceWriter again;
    // The widget kinds need their writers registered before Write is called.
    RegisterWidgetWriters(again);
    ASSERT_TRUE(again.Write(looks.Root()));
    // Both buffers come from the same writers, so the field checks above are still needed for a
    // value that is never written at all.
    EXPECT_EQ(again.Buffer(), bytes);
}

TEST(LookFile, FuzzSeedIsTheFileOfEveryKind) {
    // With FRONDEL_UPDATE_CORPUS set the seed is written anew.
    const char* source = std::getenv("FRONDEL_SOURCE_DIR");
    // Without the source directory in the environment the path is taken from the current
    // directory.
    std::filesystem::path seed = std::filesystem::path(source ? source : ".") / "fuzz" / "corpus" /
                                 "widget_looks" / "every-kind.raz";
    std::vector<std::uint8_t> bytes = looktest::Write(*EveryKind());
    if (std::getenv("FRONDEL_UPDATE_CORPUS")) {
        vxr::ResourceWriter writer;
        // The finished bytes are put straight into a writer's buffer, just to use its Save.
        writer.Buffer() = bytes;
        std::filesystem::create_directories(seed.parent_path());
        ASSERT_TRUE(writer.Save(seed.string()));
    }
    // This also runs after an update, so the file just saved is read back and compared. A missing
    // seed gives an empty vector and fails the comparison.
    std::ifstream in(seed, std::ios::binary);
    std::vector<std::uint8_t> stored{std::istreambuf_iterator<char>(in),
                                     std::istreambuf_iterator<char>()};
    EXPECT_EQ(stored, bytes) << seed;
}

TEST(LookFile, DamagedBytesLoadWithoutReadingPastTheirBodies) {
    // Every byte after the header in turn, set to values that make sizes and counts absurd;
    // the address sanitizer catches any read beyond a body.
    const std::vector<std::uint8_t> bytes = looktest::Write(*EveryKind());
    // Three loads per byte, and no expectation on the result: refusing the file and loading part
    // of it are both fine, as long as nothing crashes.
    for (std::size_t at = 14; at < bytes.size(); ++at)
        for (std::uint8_t value : {0x00, 0x7F, 0xFF}) {
            // A fresh copy each time, so exactly one position is changed per load and damage does
            // not add up.
            std::vector<std::uint8_t> damaged = bytes;
            damaged[at] = value;
            // The callback drops its messages, since damaged input may raise a great many.
            vxr::ResourceFile file([](const std::string&, const std::string&) {});
            RegisterWidgetLoaders(file);
            file.LoadBytes(damaged);
        }
}

TEST(LookFile, StyleGroupsOfTheBlueprintsKindJoinItsList) {
    using looktest::Add;
    vxr::FolderResource root;
    auto* button = Add<ButtonBP>(root, 1);
    // Added as plain children, not through AddStyleGroup, so the list checked below is built by
    // the loader.
    button->AddChild(std::make_unique<ButtonStyleGroup>());
    button->AddChild(std::make_unique<TextboxStyleGroup>());
    button->AddChild(std::make_unique<ButtonStyleGroup>());
    looktest::LoadedLooks looks(looktest::Write(root));
    auto* read = looks.Find<ButtonBP>(1);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->ChildCount(), 3);
    // The text box group stays a child but is left out of the list. The list points to the
    // children themselves, so its second entry is child 2.
    ASSERT_EQ(read->styleGroups.size(), 2u);
    EXPECT_EQ(read->styleGroups[0], read->Child(0));
    EXPECT_EQ(read->styleGroups[1], read->Child(2));
}

TEST(LookFile, RectangleTakesTheFirstNinePartsInFileOrder) {
    vxr::FolderResource root;
    auto* rect = looktest::Add<RectangleResource>(root, 1);
    // AddChild leaves the choice of part to the loader. There are ten animations for nine parts,
    // so one is left over.
    for (int n = 1; n <= 10; ++n)
        rect->AddChild(looktest::Animation(0, 0, 0, 20 + n)); // written as animation chunks
    rect->AddChild(looktest::Solid(2, 2, 0));                 // an image chunk: skipped
    looktest::LoadedLooks looks(looktest::Write(root));
    auto* read = looks.Find<RectangleResource>(1);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->ChildCount(), 10);
    using P = RectPart;
    P order[] = {P::Top,   P::TopLeft, P::TopRight,   P::Centre,     P::Left,
                 P::Right, P::Bottom,  P::BottomLeft, P::BottomRight};
    // Part i in file order must be child i, the same object and not a copy.
    for (int i = 0; i < RectPartCount; ++i)
        EXPECT_EQ(read->Part(order[i]), read->Child(i)) << i;
    // The tenth animation is kept as a child but fills no part.
    for (auto* part : read->parts)
        EXPECT_NE(part, read->Child(9));
    // Every part measures 0 by 0, so there is no border to draw.
    EXPECT_TRUE(read->plain);
}

TEST(LookFile, RectangleAndLineSizesComeFromTheFirstFrames) {
    RectangleResource rect;
    // File order: top, top-left, top-right, centre, left, right, bottom, bottom-left,
    // bottom-right.
    int sizes[][2] = {{2, 6}, {4, 4}, {3, 5}, {1, 1}, {7, 2}, {5, 3}, {2, 2}, {6, 6}, {3, 7}};
    for (auto& size : sizes)
        rect.AddPart(looktest::Animation(size[0], size[1]));
    // Rows take their highest part: max(6, 4, 5) = 6 above and max(2, 6, 7) = 7 below. Columns
    // take their widest: max(4, 7, 6) = 7 on the left and max(3, 5, 3) = 5 on the right.
    EXPECT_EQ(rect.topRowHeight, 6);
    EXPECT_EQ(rect.bottomRowHeight, 7);
    EXPECT_EQ(rect.leftColumnWidth, 7);
    EXPECT_EQ(rect.rightColumnWidth, 5);
    // Corners smaller than their row or column are moved inwards by the difference: 7 - 4 = 3
    // across and 6 - 4 = 2 down, and for the top right 6 - 5 = 1 down.
    EXPECT_EQ(rect.topLeftOffsetX, 3);
    EXPECT_EQ(rect.topLeftOffsetY, 2);
    EXPECT_EQ(rect.topRightOffsetY, 1);
    EXPECT_FALSE(rect.plain);
    // As a frame's border look.
    ResizableRect look(rect);
    EXPECT_EQ((std::vector<int>{look.LeftEdgeWidth(), look.TopEdgeHeight(), look.RightEdgeWidth(),
                                look.BottomEdgeHeight()}),
              (std::vector<int>{7, 6, 5, 7}));

    RectangleResource centreOnly;
    // Index 3 is the centre. The three parts before it are 0 wide but 8 high, and the other five
    // are never added. The rectangle still counts as plain.
    for (int i = 0; i < 4; ++i)
        centreOnly.AddPart(looktest::Animation(i == 3 ? 8 : 0, 8));
    EXPECT_TRUE(centreOnly.plain);

    LineResource line;
    int lineSizes[][2] = {{4, 6}, {2, 3}, {5, 4}, {9, 9}};
    for (auto& size : lineSizes)
        line.AddPart(looktest::Animation(size[0], size[1]));
    // The thickness is the greatest height, 6, and the length unit is 5, the width of the third
    // part. The fourth part is 9 by 9 and must change neither.
    EXPECT_EQ(line.thickness, 6);
    EXPECT_EQ(line.lengthUnit, 5);
    EXPECT_EQ(line.ChildCount(), 4);
    // The fourth animation is kept as a child, but the end stays the third one.
    EXPECT_EQ(line.end, line.Child(2));
}

} // namespace
