// The text box through real input on the scripted window system: the editing rules and the
// Change they fire, Shift selections on key release, pointer drags, scrolling a long text with
// the 14 and 16 pixel rules, the selection's colours and highlight, the focused look and
// caret, and a Change handler that destroys the box.
#include "FamilyLooks.h"
#include "Textbox.h"
#include "WidgetFixture.h"

#include <functional>

namespace {

using namespace widgettest;
using namespace varnaxwidgets;

// Windows virtual keys.
constexpr std::uint32_t VkBack = 0x08, VkEnd = 0x23, VkHome = 0x24, VkLeft = 0x25,
                        VkRight = 0x27, VkDelete = 0x2E;

// The box lies at (100, 100), 100 x 20; its text starts 2 pixels in.
constexpr int BoxX = 100;
constexpr int BoxY = 100;
constexpr int TextX = BoxX + familytest::TextMargin;

class TextboxTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        looks = std::make_unique<familytest::FamilyLooks>(*main);
        box = std::make_unique<Textbox>(looks->textbox, *root);
        box->Move(BoxX, BoxY);
        box->Change.Register(this, &TextboxTest::Logged);
        // Focused by a click, as the user does.
        ClickAt(BoxX + 50, BoxY + 10);
    }

    void TearDown() override {
        box.reset();
        WidgetFixture::TearDown();
    }

    void TypeText(const std::string& text) {
        for (unsigned char c : text)
            Char(c);
    }

    // A key pressed and released with Shift held.
    void ShiftKey(std::uint32_t vk) {
        KeyDown(Vk::Shift);
        KeyDown(vk);
        KeyUp(vk);
        KeyUp(Vk::Shift);
    }

    void Key(std::uint32_t vk) {
        KeyDown(vk);
        KeyUp(vk);
    }

    // The pointer x over the gap before the character at the index.
    int XBefore(int index) const { return TextX + index * familytest::Advance; }

    std::string Selection() const {
        const TextEditModel& e = box->Editor();
        return std::to_string(e.SelectionStart()) + ".." + std::to_string(e.SelectionEnd()) +
               " caret " + std::to_string(e.Caret());
    }

public:
    void Logged(text_change_event_params p, Textbox&, Any, std::string) {
        changes.push_back(p.before + ">" + p.after);
    }
    void Destroy(text_change_event_params, Textbox&, Any, std::string) { box.reset(); }

protected:
    std::unique_ptr<familytest::FamilyLooks> looks;
    std::unique_ptr<Textbox> box;
    Log changes;
};

struct EditCase {
    const char* name;
    std::function<void()> act;
    std::string text;
    Log changes;
};

TEST_F(TextboxTest, EditsFireChangeWithTheTextsBeforeAndAfter) {
    const EditCase cases[] = {
        {"typing", [this] { TypeText("ab"); }, "ab", {">a", "a>ab"}},
        {"Backspace at 0 changes nothing",
         [this] {
             TypeText("ab");
             Key(VkHome);
             Char(VkBack);
         },
         "ab",
         {">a", "a>ab"}},
        {"Backspace erases before the caret",
         [this] {
             TypeText("abc");
             Key(VkLeft);
             Char(VkBack);
         },
         "ac",
         {">a", "a>ab", "ab>abc", "abc>ac"}},
        {"typing over a selection is one change",
         [this] {
             TypeText("hello");
             ShiftKey(VkHome);
             Char('x');
         },
         "x",
         {">h", "h>he", "he>hel", "hel>hell", "hell>hello", "hello>x"}},
        {"Delete at the end still reports",
         [this] {
             TypeText("a");
             Key(VkDelete);
         },
         "a",
         {">a", "a>a"}},
        {"Delete erases after the caret",
         [this] {
             TypeText("ab");
             Key(VkHome);
             Key(VkDelete);
         },
         "b",
         {">a", "a>ab", "ab>b"}},
        {"Backspace erases a selection",
         [this] {
             TypeText("abcd");
             ShiftKey(VkLeft);
             ShiftKey(VkLeft);
             Char(VkBack);
         },
         "ab",
         {">a", "a>ab", "ab>abc", "abc>abcd", "abcd>ab"}},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        box->SetText("");
        changes.clear();
        c.act();
        EXPECT_EQ(box->GetText(), c.text);
        EXPECT_EQ(changes, c.changes);
    }
}

TEST_F(TextboxTest, ShiftSelectsOnKeyReleaseFromWhereTheCaretIs) {
    TypeText("abcdef");
    ShiftKey(VkLeft);
    ShiftKey(VkLeft);
    EXPECT_EQ(Selection(), "4..6 caret 4");
    ShiftKey(VkRight);
    EXPECT_EQ(Selection(), "5..6 caret 5");
    ShiftKey(VkHome);
    EXPECT_EQ(Selection(), "0..6 caret 0");
    ShiftKey(VkEnd);
    EXPECT_EQ(Selection(), "6..6 caret 6");
    // Shift held on the way down does not move the caret; without Shift the keys do.
    KeyDown(Vk::Shift);
    KeyDown(VkLeft);
    KeyUp(Vk::Shift);
    EXPECT_EQ(box->Editor().Caret(), 6);
    Key(VkHome);
    Key(VkRight);
    EXPECT_EQ(Selection(), "1..1 caret 1");
}

TEST_F(TextboxTest, SetTextPullsTheCaretToTheNewEnd) {
    TypeText("hello");
    ShiftKey(VkLeft);
    box->SetText("hi");
    EXPECT_EQ(box->Editor().Caret(), 2);
    EXPECT_LE(box->Editor().SelectionEnd(), 2);
    Char('!');
    EXPECT_EQ(box->GetText(), "hi!");
}

TEST_F(TextboxTest, DragsSelectBetweenThePressAndThePointer) {
    TypeText("abcdefgh");
    // Right to left: from before 'g' to before 'c'.
    LeftDown(XBefore(6), BoxY + 10);
    MoveTo(XBefore(4), BoxY + 10);
    LeftUp(XBefore(2), BoxY + 10);
    EXPECT_EQ(Selection(), "2..6 caret 2");
    // Back and forth across the press point: the press stays one end.
    LeftDown(XBefore(4), BoxY + 10);
    MoveTo(XBefore(1), BoxY + 10);
    EXPECT_EQ(Selection(), "1..4 caret 1");
    MoveTo(XBefore(7), BoxY + 10);
    LeftUp(XBefore(7), BoxY + 10);
    EXPECT_EQ(Selection(), "4..7 caret 7");
    Char('Z');
    EXPECT_EQ(box->GetText(), "abcdZh");
}

struct ScrollCase {
    const char* name;
    std::function<void()> act;
    int offset;
};

TEST_F(TextboxTest, ALongTextScrollsToKeepTheCaretInside) {
    // The text area is 96 wide; 30 characters are 180.
    TypeText(std::string(30, 'a'));
    const ScrollCase cases[] = {
        {"at the end: as far as the text goes", [] {}, 180 - 96},
        {"back 13: the caret is still 18 inside",
         [this] {
             for (int i = 0; i < 13; ++i)
                 Key(VkLeft);
         },
         84},
        {"one more: 16 inside the left edge",
         [this] { Key(VkLeft); },
         16 * familytest::Advance - 16},
        {"Home: never below 0", [this] { Key(VkHome); }, 0},
        {"14 to the right: 14 inside the right edge",
         [this] {
             for (int i = 0; i < 14; ++i)
                 Key(VkRight);
         },
         14 * familytest::Advance + 14 - 96},
    };
    for (const ScrollCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.act();
        EXPECT_EQ(box->ScrollOffset(), c.offset);
    }
}

TEST_F(TextboxTest, TheSelectionIsHighlightedAndPrintedInItsOwnColour) {
    TypeText("abcd");
    ShiftKey(VkLeft);
    ShiftKey(VkLeft);
    NextFrame();
    const auto& queue = box->TextLayer().Queue();
    // The highlight, then the glyphs' shadows and glyphs (each glyph after its shadow).
    ASSERT_EQ(queue.Count(), 1 + 2 * 4);
    auto& highlight = const_cast<vxn::QuadQueue<vxn::ColoredQuad>&>(queue)[0];
    EXPECT_EQ(highlight.texture->id, 0u);
    EXPECT_EQ(highlight.vertices[0].x, static_cast<float>(2 * familytest::Advance));
    EXPECT_EQ(highlight.vertices[1].x, static_cast<float>(4 * familytest::Advance));
    auto glyphRed = [&](int character) {
        return const_cast<vxn::QuadQueue<vxn::ColoredQuad>&>(queue)[2 + 2 * character].red;
    };
    EXPECT_EQ(glyphRed(1), 0.0f); // the text colour, black
    EXPECT_EQ(glyphRed(2), 1.0f); // the selected colour, white
    EXPECT_EQ(glyphRed(3), 1.0f);
}

TEST_F(TextboxTest, FocusShowsThePressedLookAndLeavingShowsNormal) {
    EXPECT_EQ(box->Machine().To(), ButtonState::Pressed);
    Textbox other(looks->textbox, *root);
    other.Move(100, 200);
    ClickAt(150, 210);
    EXPECT_EQ(box->Machine().To(), ButtonState::Normal);
    EXPECT_EQ(other.Machine().To(), ButtonState::Pressed);
}

TEST_F(TextboxTest, OnlyTheFocusedBoxBlinksItsCaretShownAtFirst) {
    // A caret on and off for 530 ms each; unseen, it stands still and leaves an idle window
    // waiting.
    std::unique_ptr<vxr::AnimationResource> blink = looktest::Animation(1, 10);
    blink->AddChild(looktest::Solid(1, 10, 0));
    blink->durations = {530, 530};
    blink->frameCount = 2;
    looks->textbox->caret = blink.get();
    Textbox first(looks->textbox, *root);
    first.Move(100, 200);
    Textbox second(looks->textbox, *root);
    second.Move(100, 300);
    looks->textbox->caret = nullptr;
    ClickAt(150, 210);
    EXPECT_FALSE(first.CaretAnimation()->paused);
    EXPECT_TRUE(second.CaretAnimation()->paused);
    Wait(600);
    EXPECT_EQ(first.CaretAnimation()->currentFrame, 1);
    ClickAt(150, 310);
    EXPECT_TRUE(first.CaretAnimation()->paused);
    EXPECT_FALSE(second.CaretAnimation()->paused);
    EXPECT_EQ(second.CaretAnimation()->currentFrame, 0);
}

TEST_F(TextboxTest, AChangeHandlerMayDestroyTheBox) {
    box->Change.Register(this, &TextboxTest::Destroy);
    Char('a');
    EXPECT_EQ(box, nullptr);
    Char('b');
    EXPECT_EQ(unhandled.back(), "key 0 98 m0");
}

} // namespace
