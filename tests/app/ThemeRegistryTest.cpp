// The theme registry on small theme files written and read back: slots by position, the
// fallbacks of folders with fewer children, the pointer folder, and the themes it refuses.
#include "ThemeRegistry.h"

#include "CheckboxBP.h"
#include "DataResource.h"
#include "Pointer.h"
#include "ThemeBuilder.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using namespace varnaxwidgets;
using namespace themetest;
using looktest::Add;
using vxr::FolderResource;

class ThemeRegistryTest : public ::testing::Test {
protected:
    // Fill registers the theme's pointers outside the registry, so they must go before the loaded
    // tree in looks is destroyed and before the next test expects none.
    void TearDown() override { vxn::ReleasePointers(); }

    // The theme written, read back with the widget loaders, and filled into the registry.
    ThemeResult Load(const Counts& counts) {
        // The loaded tree is kept in a member because the slots point to resources in it. Each
        // call replaces the tree, so slots filled by an earlier call must not be used after a
        // later one.
        looks = std::make_unique<looktest::LoadedLooks>(looktest::Write(*ThemeTree(counts)));
        return registry.Fill(looks->Root());
    }
    // The resource the file holds as child k of position p.
    vxr::ResourceBase* Child(int position, int k) {
        // Looks the resource up by its GUID and not through the registry, which gives the tests an
        // independent answer. Child 2 of position 5 has the id 5 * 16 + 2 + 1 = 83. The ids stay
        // distinct as long as a position has at most 16 children.
        return looks->file.FindObject(looktest::Id(IdOf(position, k)));
    }

    std::unique_ptr<looktest::LoadedLooks> looks;
    ThemeRegistry registry;
};

TEST_F(ThemeRegistryTest, AFullThemeFillsEverySlotFromItsOwnPosition) {
    ASSERT_TRUE(Load(FullTheme));
    EXPECT_EQ(registry.colours,
              (std::array<std::uint32_t, 3>{0xFF102030u, 0xFF102031u, 0xFF102032u}));
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(registry.fonts[k], Child(ThemeRegistry::Fonts, k)) << "font " << k;
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(registry.rectangles[k], Child(ThemeRegistry::Rectangles, k)) << "rect " << k;
    EXPECT_EQ(registry.Background(), Child(ThemeRegistry::Rectangles, 0));
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(registry.lines[k], Child(ThemeRegistry::Lines, k));
        EXPECT_EQ(registry.buttonLooks[k], Child(ThemeRegistry::ButtonLooks, k));
        EXPECT_EQ(registry.textboxLooks[k], Child(ThemeRegistry::TextboxLooks, k));
        EXPECT_EQ(registry.checkboxLooks[k], Child(ThemeRegistry::CheckboxLooks, k));
        EXPECT_EQ(registry.sliderLooks[k], Child(ThemeRegistry::SliderLooks, k));
    }
    // The comparisons above would also hold if the slot and the lookup were both null, so this
    // makes sure that the fonts are really there.
    for (vxr::ResourceBase* slot : registry.fonts)
        EXPECT_NE(slot, nullptr);
}

TEST_F(ThemeRegistryTest, APointerFolderRegistersItsPointers) {
    ASSERT_TRUE(Load(FullTheme));
    ASSERT_NE(vxn::DefaultPointer(), nullptr);
    // The 5 is the third integer that Pointers() writes into the folder's data.
    EXPECT_EQ(vxn::DefaultPointer()->type, 5);
}

// Which child each slot holds when a folder has fewer children: -1 is null.
struct FallbackCase {
    const char* name;
    int position;
    int count;
    // Indexed by slot, with one entry for each slot of the position's array, however few children
    // the folder has.
    std::vector<int> children;
};

TEST_F(ThemeRegistryTest, SlotsBeyondAFolderFallBackToTheirStandIns) {
    const FallbackCase cases[] = {
        {"one font fills every font slot", ThemeRegistry::Fonts, 1, {0, 0, 0, 0, 0, 0, 0}},
        {"five fonts: 5 and 6 take font 4", ThemeRegistry::Fonts, 5, {0, 1, 2, 3, 4, 4, 4}},
        {"six fonts: 6 takes font 5", ThemeRegistry::Fonts, 6, {0, 1, 2, 3, 4, 5, 5}},
        {"no font at all", ThemeRegistry::Fonts, 0, {-1, -1, -1, -1, -1, -1, -1}},
        {"background and four rectangles", ThemeRegistry::Rectangles, 5, {0, 1, 2, 3, 4, 2, 4, 3}},
        {"background and one rectangle", ThemeRegistry::Rectangles, 2, {0, 1, 1, 1, 1, 1, 1, 1}},
        {"the background alone", ThemeRegistry::Rectangles, 1, {0, -1, -1, -1, -1, -1, -1, -1}},
        {"one line", ThemeRegistry::Lines, 1, {0, -1}},
        {"one button look", ThemeRegistry::ButtonLooks, 1, {0, 0}},
        {"one textbox look", ThemeRegistry::TextboxLooks, 1, {0, 0}},
        {"one checkbox look: the page tabs look like checkboxes",
         ThemeRegistry::CheckboxLooks,
         1,
         {0, 0}},
        {"one slider look: no fallback", ThemeRegistry::SliderLooks, 1, {0, -1}},
    };
    for (const FallbackCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the full theme, so just one folder is short and no other can cause
        // a failure.
        Counts counts = FullTheme;
        counts[c.position] = c.count;
        ASSERT_TRUE(Load(counts));
        std::vector<vxr::ResourceBase*> slots;
        // The registry's arrays differ in length and element type, so the one under test is copied
        // into a common list of base pointers. Slider looks are the default branch; a case for a
        // further position needs a label of its own.
        switch (c.position) {
        case ThemeRegistry::Fonts:
            slots.assign(registry.fonts.begin(), registry.fonts.end());
            break;
        case ThemeRegistry::Rectangles:
            slots.assign(registry.rectangles.begin(), registry.rectangles.end());
            break;
        case ThemeRegistry::Lines:
            slots.assign(registry.lines.begin(), registry.lines.end());
            break;
        case ThemeRegistry::ButtonLooks:
            slots.assign(registry.buttonLooks.begin(), registry.buttonLooks.end());
            break;
        case ThemeRegistry::TextboxLooks:
            slots.assign(registry.textboxLooks.begin(), registry.textboxLooks.end());
            break;
        case ThemeRegistry::CheckboxLooks:
            slots.assign(registry.checkboxLooks.begin(), registry.checkboxLooks.end());
            break;
        default:
            slots.assign(registry.sliderLooks.begin(), registry.sliderLooks.end());
        }
        // Must stop the test on a mismatch, because the loop below indexes children by slot.
        ASSERT_EQ(slots.size(), c.children.size());
        for (std::size_t k = 0; k < slots.size(); ++k)
            EXPECT_EQ(slots[k], c.children[k] < 0 ? nullptr : Child(c.position, c.children[k]))
                << "slot " << k;
        // The next case replaces the loaded tree, so the pointers registered from this one are
        // released first.
        vxn::ReleasePointers();
    }
}

TEST_F(ThemeRegistryTest, AChildOfAnotherKindLeavesItsSlotEmpty) {
    Counts counts = FullTheme;
    // Zero still creates the folder, only empty, so the position exists and the wrong child
    // becomes its child 0.
    counts[ThemeRegistry::ButtonLooks] = 0;
    auto root = ThemeTree(counts);
    auto* buttons = dynamic_cast<FolderResource*>(root->Child(ThemeRegistry::ButtonLooks));
    ASSERT_NE(buttons, nullptr);
    // The id 99 would be child 2 of position 6, which has only children 0 and 1 here, so it
    // clashes with no other GUID.
    Add<CheckboxBP>(*buttons, 99);
    looks = std::make_unique<looktest::LoadedLooks>(looktest::Write(*root));
    // A wrong kind does not refuse the theme. Slot 0 stays null, and slot 1, which falls back to
    // slot 0, is null with it.
    ASSERT_TRUE(registry.Fill(looks->Root()));
    EXPECT_EQ(registry.buttonLooks[0], nullptr);
    EXPECT_EQ(registry.buttonLooks[1], nullptr);
}

struct RefusedCase {
    const char* name;
    Counts counts;
    ThemeStatus status;
    const char* problem;
};

TEST_F(ThemeRegistryTest, ThemesWithoutAPositionOrTheColoursAreRefusedBeforeAnythingIsFilled) {
    // ThemeTree stops at the first negative count from position 1 on, so the zeros after a -1 are
    // never used. The case without slider looks has good colours and pointers, which shows that
    // the positions are checked before any of them is filled in.
    const RefusedCase cases[] = {
        {"no slider looks",
         {3, 1, 7, 8, 2, 2, 2, 2, -1},
         ThemeStatus::MissingPosition,
         "the root folder has no child at position 8 (the slider looks)"},
        {"only the colours",
         {3, -1, 0, 0, 0, 0, 0, 0, 0},
         ThemeStatus::MissingPosition,
         "the root folder has no child at position 1 (the pointer folder)"},
        {"an empty root",
         {-1, -1, 0, 0, 0, 0, 0, 0, 0},
         ThemeStatus::MissingPosition,
         "the root folder has no child at position 0 (the colours)"},
        {"two colours",
         {2, 1, 7, 8, 2, 2, 2, 2, 2},
         ThemeStatus::BadColours,
         "position 0 is not a data resource of three integer colours"},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from empty slots, so that the null and zero checks below speak for this
        // Fill alone.
        registry = ThemeRegistry{};
        ThemeResult result = Load(c.counts);
        EXPECT_FALSE(result);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.problem, c.problem);
        EXPECT_EQ(vxn::DefaultPointer(), nullptr);
        EXPECT_EQ(registry.fonts[0], nullptr);
        EXPECT_EQ(registry.colours[0], 0u);
    }
}

TEST_F(ThemeRegistryTest, ColoursMustBeIntegers) {
    Counts counts = FullTheme;
    // Gives an empty data resource at position 0, to be filled by hand.
    counts[ThemeRegistry::Colours] = 0;
    auto root = ThemeTree(counts);
    auto* colours = dynamic_cast<vxr::DataResource*>(root->Child(ThemeRegistry::Colours));
    ASSERT_NE(colours, nullptr);
    colours->AddItem(std::make_unique<vxr::IntegerData>());
    // There are three items, the right number, so only the kind of the middle one can be the
    // reason for the refusal.
    colours->AddItem(std::make_unique<vxr::FloatData>());
    colours->AddItem(std::make_unique<vxr::IntegerData>());
    looks = std::make_unique<looktest::LoadedLooks>(looktest::Write(*root));
    EXPECT_EQ(registry.Fill(looks->Root()).status, ThemeStatus::BadColours);
}

} // namespace
