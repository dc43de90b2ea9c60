// SDL events in, window messages out: virtual keys and key data, translated characters,
// system keys, double clicks, wheels and window state. Synthetic events, no display.
#include "SdlEventTranslator.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using platform::Message;
using platform::MessageType;
using platform::MouseButton;

// Builds a key press or release. The scan code and the symbol are set separately so that a case
// can make them disagree, as layout_symbol_on_digit does. The modifiers come only from mod: a case
// that holds Control or Alt has to pass the mask with each key it wants affected, since an earlier
// press of the modifier key does not fill it in here.
SDL_Event Key(bool down, SDL_Scancode code, SDL_Keycode sym, Uint16 mod = 0, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.scancode = code;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    return e;
}

// Text arrives from SDL as UTF-8, and one event may hold several characters, as text_after_alt
// uses.
SDL_Event Text(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The event starts zeroed and the copy stops one byte short of the array, so the text stays
    // terminated even when utf8 is longer than the field.
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    return e;
}

// The time is SDL's timestamp in milliseconds. The double click test spaces its presses with it,
// so no real waiting is needed.
SDL_Event Button(bool down, Uint8 button, int x, int y, Uint32 time) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.timestamp = time;
    return e;
}

// A flipped wheel keeps the same x and y and only reports the other direction, which leaves the
// sign change to the translator.
SDL_Event Wheel(int x, int y, bool flipped = false) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.x = x;
    e.wheel.y = y;
    e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    // A fixed pointer position that differs in x and y, so the wheel test notices swapped or
    // missing coordinates.
    e.wheel.mouseX = 30;
    e.wheel.mouseY = 40;
    return e;
}

// Only the kind of window event is filled in. The other fields stay zero, so a size change made
// here carries no size.
SDL_Event Window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

// Feeds all events to one translator in order, because a message can depend on what came before: a
// press becomes a double click only after an earlier press. The result is one flat list, since an
// event may add no message, one, or several. Tests therefore check the list's size before they
// index it, or compare it whole.
std::vector<Message> TranslateAll(platform::SdlEventTranslator& translator,
                                  const std::vector<SDL_Event>& events) {
    std::vector<Message> out;
    for (const SDL_Event& e : events)
        translator.Translate(e, out);
    return out;
}

// Compact form of the key and character messages: "down 65 001E0001", "char 3".
std::string Describe(const Message& m) {
    char buffer[64];
    // Key messages keep their key data, while character messages show only the code. Anything else
    // becomes "other", so an unexpected kind of message fails the comparison instead of
    // disappearing from it.
    switch (m.type) {
    case MessageType::KeyDown:
    case MessageType::KeyUp:
    case MessageType::SysKeyDown:
    case MessageType::SysKeyUp: {
        const char* kind = m.type == MessageType::KeyDown      ? "down"
                           : m.type == MessageType::KeyUp      ? "up"
                           : m.type == MessageType::SysKeyDown ? "sysdown"
                                                               : "sysup";
        // Eight hexadecimal digits with leading zeros keep each flag at a fixed place in the text,
        // which makes the expected strings comparable by eye.
        std::snprintf(buffer, sizeof buffer, "%s %u %08X", kind, m.key, m.keyData);
        return buffer;
    }
    case MessageType::Char:
    case MessageType::SysChar:
        std::snprintf(buffer, sizeof buffer, "%s %u",
                      m.type == MessageType::Char ? "char" : "syschar", m.key);
        return buffer;
    default:
        return "other";
    }
}

// One row of the key table: the events go in together and the expected strings list every message
// they give, in order. The name becomes part of the test's name, so it must be unique and use only
// letters, digits and underscores.
struct KeyCase {
    const char* name;
    std::vector<SDL_Event> events;
    std::vector<std::string> expected;
};

class KeyTranslationTest : public ::testing::TestWithParam<KeyCase> {};

// Each row gets a fresh translator, so a modifier or press from one row cannot affect the next.
// Comparing the whole list also catches surplus messages, such as a character that is sent twice.
TEST_P(KeyTranslationTest, GivesWindowsMessages) {
    platform::SdlEventTranslator translator;
    std::vector<std::string> got;
    for (const Message& m : TranslateAll(translator, GetParam().events))
        got.push_back(Describe(m));
    EXPECT_EQ(got, GetParam().expected);
}

// The key data follows the Windows layout: repeat count in the low 16 bits, scan code in bits 16
// to 23, extended key in bit 24, Alt held in bit 29, key already down before in bit 30, release in
// bit 31. So C01E0001 is the release of scan code 1E, 01490001 an extended key with scan code 49,
// and E0210001 a release of 21 with Alt held. Backspace, tab, enter and escape get their character
// from the press itself, whereas a letter or blank waits for the text event.
const KeyCase KeyCases[] = {
    {"letter", {Key(true, SDL_SCANCODE_A, SDLK_a), Text("a")}, {"down 65 001E0001", "char 97"}},
    {"letter_up", {Key(false, SDL_SCANCODE_A, SDLK_a)}, {"up 65 C01E0001"}},
    {"digit", {Key(true, SDL_SCANCODE_5, SDLK_5)}, {"down 53 00060001"}},
    {"backspace",
     {Key(true, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE)},
     {"down 8 000E0001", "char 8"}},
    {"tab", {Key(true, SDL_SCANCODE_TAB, SDLK_TAB)}, {"down 9 000F0001", "char 9"}},
    {"enter", {Key(true, SDL_SCANCODE_RETURN, SDLK_RETURN)}, {"down 13 001C0001", "char 13"}},
    {"escape", {Key(true, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE)}, {"down 27 00010001", "char 27"}},
    {"space",
     {Key(true, SDL_SCANCODE_SPACE, SDLK_SPACE), Text(" ")},
     {"down 32 00390001", "char 32"}},
    {"left_shift",
     {Key(true, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT)},
     {"down 16 002A0001"}},
    {"right_shift_first_press",
     {Key(true, SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, KMOD_RSHIFT)},
     {"down 16 00360001"}},
    {"right_shift_repeat",
     {Key(true, SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, KMOD_RSHIFT, true)},
     {"down 16 40360001"}},
    {"control", {Key(true, SDL_SCANCODE_LCTRL, SDLK_LCTRL, KMOD_LCTRL)}, {"down 17 001D0001"}},
    {"alt_alone", {Key(true, SDL_SCANCODE_LALT, SDLK_LALT, KMOD_LALT)}, {"sysdown 18 20380001"}},
    {"alt_release", {Key(false, SDL_SCANCODE_LALT, SDLK_LALT)}, {"sysup 18 C0380001"}},
    {"page_and_arrows",
     {Key(true, SDL_SCANCODE_PAGEUP, SDLK_PAGEUP), Key(true, SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN),
      Key(true, SDL_SCANCODE_END, SDLK_END), Key(true, SDL_SCANCODE_HOME, SDLK_HOME),
      Key(true, SDL_SCANCODE_LEFT, SDLK_LEFT), Key(true, SDL_SCANCODE_UP, SDLK_UP),
      Key(true, SDL_SCANCODE_RIGHT, SDLK_RIGHT), Key(true, SDL_SCANCODE_DOWN, SDLK_DOWN)},
     {"down 33 01490001", "down 34 01510001", "down 35 014F0001", "down 36 01470001",
      "down 37 014B0001", "down 38 01480001", "down 39 014D0001", "down 40 01500001"}},
    {"delete", {Key(true, SDL_SCANCODE_DELETE, SDLK_DELETE)}, {"down 46 01530001"}},
    {"windows_keys",
     {Key(true, SDL_SCANCODE_LGUI, SDLK_LGUI, KMOD_LGUI),
      Key(true, SDL_SCANCODE_RGUI, SDLK_RGUI, KMOD_RGUI)},
     {"down 91 015B0001", "down 92 015C0001"}},
    // Control+letter translates to 1..26, and the text event SDL may add is not repeated.
    {"control_c",
     {Key(true, SDL_SCANCODE_C, SDLK_c, KMOD_LCTRL), Text("c")},
     {"down 67 002E0001", "char 3"}},
    {"control_z", {Key(true, SDL_SCANCODE_Z, SDLK_z, KMOD_RCTRL)}, {"down 90 002C0001", "char 26"}},
    {"alt_letter",
     {Key(true, SDL_SCANCODE_F, SDLK_f, KMOD_LALT), Text("f"),
      Key(false, SDL_SCANCODE_F, SDLK_f, KMOD_LALT)},
     {"sysdown 70 20210001", "syschar 102", "sysup 70 E0210001"}},
    {"alt_shift_letter",
     {Key(true, SDL_SCANCODE_F, SDLK_f, KMOD_LALT | KMOD_LSHIFT)},
     {"sysdown 70 20210001", "syschar 70"}},
    // Control+Alt is not a system combination (it is how Windows sees AltGr).
    {"control_alt",
     {Key(true, SDL_SCANCODE_F, SDLK_f, KMOD_LALT | KMOD_LCTRL)},
     {"down 70 00210001", "char 6"}},
    // Typed text after the modifiers were released comes through again.
    {"text_after_alt",
     {Key(true, SDL_SCANCODE_LALT, SDLK_LALT, KMOD_LALT), Key(false, SDL_SCANCODE_LALT, SDLK_LALT),
      Text("\xC3\xA9\xE2\x82\xAC\xE6\x97\xA5")},
     {"sysdown 18 20380001", "sysup 18 C0380001", "char 233", "char 128"}},
    // Layouts that put another symbol on a letter key keep the key's own letter.
    {"layout_symbol_on_digit", {Key(true, SDL_SCANCODE_1, SDLK_AMPERSAND)}, {"down 49 00020001"}},
    {"unknown_key", {Key(true, SDL_SCANCODE_AUDIOPLAY, SDLK_AUDIOPLAY)}, {}},
};

// Names each instance after its row, so a failure shows "letter_up" instead of an index.
INSTANTIATE_TEST_SUITE_P(Keys, KeyTranslationTest, ::testing::ValuesIn(KeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The second press comes 300 ms after the first and 2 pixels away on each axis, which still
// counts. The limits show in the later presses: a gap of exactly 500 ms (1400 to 1900) is too
// long, and a move of 3 pixels (12 to 15) is too far even after 50 ms. The last press is near in
// time and place but uses another button.
TEST(SdlEventTranslatorTest, SecondClickWithinTimeAndDistanceIsDoubleClick) {
    platform::SdlEventTranslator translator;
    auto out = TranslateAll(
        translator,
        {Button(true, SDL_BUTTON_LEFT, 10, 20, 1000), Button(false, SDL_BUTTON_LEFT, 10, 20, 1050),
         Button(true, SDL_BUTTON_LEFT, 12, 18, 1300), Button(false, SDL_BUTTON_LEFT, 12, 18, 1350),
         // A third press starts a new pair.
         Button(true, SDL_BUTTON_LEFT, 12, 18, 1400),
         // Too late, too far, another button: plain presses.
         Button(true, SDL_BUTTON_LEFT, 12, 18, 1900), Button(true, SDL_BUTTON_LEFT, 15, 18, 1950),
         Button(true, SDL_BUTTON_RIGHT, 15, 18, 2000)});
    // Eight events give eight messages, so the types line up with the events one to one and the
    // indices below can be read off the list above.
    std::vector<MessageType> types;
    for (const Message& m : out)
        types.push_back(m.type);
    EXPECT_EQ(types, (std::vector<MessageType>{MessageType::ButtonDown, MessageType::ButtonUp,
                                               MessageType::DoubleClick, MessageType::ButtonUp,
                                               MessageType::ButtonDown, MessageType::ButtonDown,
                                               MessageType::ButtonDown, MessageType::ButtonDown}));
    // The double click reports where the second press happened, not the first one at 10, 20.
    EXPECT_EQ(out[2].x, 12);
    EXPECT_EQ(out[2].y, 18);
    EXPECT_EQ(out[7].button, MouseButton::Right);
}

// SDL numbers the buttons from 1, with the two side buttons at 4 and 5. From there on the extra
// number is the SDL number minus 3, so button 6 gives 3, and the ordinary buttons give 0.
TEST(SdlEventTranslatorTest, ButtonsMapToWindowsButtons) {
    struct Case {
        Uint8 sdl;
        MouseButton button;
        int extra;
    };
    const Case cases[] = {{SDL_BUTTON_LEFT, MouseButton::Left, 0},
                          {SDL_BUTTON_MIDDLE, MouseButton::Middle, 0},
                          {SDL_BUTTON_RIGHT, MouseButton::Right, 0},
                          {SDL_BUTTON_X1, MouseButton::Extra, 1},
                          {SDL_BUTTON_X2, MouseButton::Extra, 2},
                          // Further buttons get numbers the pointer code ignores.
                          {6, MouseButton::Extra, 3}};
    for (const Case& c : cases) {
        // A new translator per button keeps the cases independent. Releases are used because they
        // never turn into double clicks in these tests.
        platform::SdlEventTranslator translator;
        auto out = TranslateAll(translator, {Button(false, c.sdl, 5, 6, 0)});
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].type, MessageType::ButtonUp);
        // The cast makes a failure print the button's number, as a Uint8 would be streamed as a
        // character.
        EXPECT_EQ(out[0].button, c.button) << int(c.sdl);
        EXPECT_EQ(out[0].extraButton, c.extra) << int(c.sdl);
        EXPECT_EQ(out[0].x, 5);
        EXPECT_EQ(out[0].y, 6);
    }
}

// One wheel step is 120, the Windows unit, so two steps down give -240 and a flipped step up gives
// -120.
TEST(SdlEventTranslatorTest, WheelsGiveWindowsDeltas) {
    platform::SdlEventTranslator translator;
    auto out = TranslateAll(
        translator, {Wheel(0, 1), Wheel(0, -2), Wheel(0, 1, true), Wheel(1, 0), Wheel(-1, 1)});
    // Five events give six messages: the last one moves on both axes and is split, vertical first.
    // An axis that did not move adds nothing. The assertion also guards the loop, which indexes
    // expected by the size of out.
    ASSERT_EQ(out.size(), 6u);
    const std::pair<MessageType, int> expected[] = {
        {MessageType::VerticalWheel, 120},  {MessageType::VerticalWheel, -240},
        {MessageType::VerticalWheel, -120}, {MessageType::HorizontalWheel, 120},
        {MessageType::VerticalWheel, 120},  {MessageType::HorizontalWheel, -120}};
    for (std::size_t i = 0; i < out.size(); ++i) {
        EXPECT_EQ(out[i].type, expected[i].first) << i;
        EXPECT_EQ(out[i].wheelDelta, expected[i].second) << i;
        EXPECT_EQ(out[i].x, 30);
        EXPECT_EQ(out[i].y, 40);
    }
}

// Six events give four messages. The move has no message of its own, and the close event followed
// by quit yields a single Destroy, so a window closed by the user is not torn down twice.
TEST(SdlEventTranslatorTest, WindowEventsAndOneDestroyForCloseAndQuit) {
    platform::SdlEventTranslator translator;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    auto out = TranslateAll(translator,
                            {Window(SDL_WINDOWEVENT_FOCUS_GAINED),
                             Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_EXPOSED),
                             Window(SDL_WINDOWEVENT_MOVED), Window(SDL_WINDOWEVENT_CLOSE), quit});
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0].type, MessageType::Activate);
    EXPECT_TRUE(out[0].active);
    EXPECT_EQ(out[1].type, MessageType::Activate);
    EXPECT_FALSE(out[1].active);
    EXPECT_EQ(out[2].type, MessageType::EraseBackground);
    EXPECT_EQ(out[3].type, MessageType::Destroy);
}

// Showing, restoring and resizing each ask for erasing, without being merged into one request.
// Minimizing adds nothing, which is why four events give three messages.
TEST(SdlEventTranslatorTest, WindowThatMayHaveLostItsPictureAsksForErasing) {
    platform::SdlEventTranslator translator;
    auto out = TranslateAll(translator, {Window(SDL_WINDOWEVENT_SHOWN),
                                         Window(SDL_WINDOWEVENT_RESTORED),
                                         Window(SDL_WINDOWEVENT_SIZE_CHANGED),
                                         Window(SDL_WINDOWEVENT_MINIMIZED)});
    ASSERT_EQ(out.size(), 3u);
    for (const platform::Message& message : out)
        EXPECT_EQ(message.type, MessageType::EraseBackground);
}

} // namespace
