// Key messages to keyboard targets: the modifier word, targets that refuse modified keys,
// Alt combinations and the registry's newest-first dispatch.
#include "EngineInputFixture.h"
#include "KeyboardEventObject.h"
#include "KeyboardMessages.h"
#include "PointerEvents.h"

#include <deque>

namespace {

using platform::Message;
using platform::MessageType;
using Log = std::vector<std::string>;

// Feeds key messages to the keyboard registry and compares the calls that reach the targets,
// logged as name, kind, key and modifier word. Kind 0 is a character, 1 a key going down and 2 a
// key going up. Most tests call the message handler or the dispatcher directly, and the last one
// goes through the window procedure and whole frames. The registry and the modifier word are
// global, and the registry keeps the address of each target object, so the fixture holds those
// objects and unregisters them at the end of a test.
constexpr std::uint32_t VkShift = 0x10, VkControl = 0x11, VkAlt = 0x12, VkLeftWin = 0x5B,
                        VkRightWin = 0x5C, VkA = 0x41;
// Both shift keys send the same key code, so they are told apart by the scan code in bits 16 to 23
// of the key data: 0x2A left, 0x36 right. Bit 30 is set when the key was already down, as in
// automatic repeat.
constexpr std::uint32_t LeftShiftData = 0x002A0001, RightShiftData = 0x00360001,
                        RightShiftRepeat = 0x40360001;

Message Key(MessageType type, std::uint32_t key, std::uint32_t data = 1) {
    Message message;
    message.type = type;
    message.key = key;
    message.keyData = data;
    return message;
}

// The value of consume is what the callback returns, and true ends the dispatch. The registry
// reaches a Target through a raw data pointer, so it must live as long as events are dispatched to
// it.
struct Target {
    std::string name;
    bool consume = false;
    Log* log = nullptr;
};

bool RecordKey(int kind, int key, int modifiers, void* data) {
    auto* target = static_cast<Target*>(data);
    target->log->push_back(target->name + " " + std::to_string(kind) + " " + std::to_string(key) +
                           " m" + std::to_string(modifiers));
    return target->consume;
}

class KeyboardInputTest : public inputtest::EngineFixture {
protected:
    // Entries left behind would point into the deque of a finished test. A token the test has
    // already unregistered is simply refused here.
    void TearDown() override {
        for (int token : tokens)
            vxn::UnregisterKeyboardEvent(token);
        EngineFixture::TearDown();
    }

    // A target with every callback, kept alive and registered until the test ends.
    int Register(Target& target, bool acceptsModified) {
        vxn::KeyboardEventObject& object = objects.emplace_back();
        object.character = object.keyDown = object.keyUp = RecordKey;
        object.data = &target;
        object.acceptsModifiedKeys = acceptsModified;
        return Register(object);
    }
    int Register(vxn::KeyboardEventObject& object) {
        int token = vxn::RegisterKeyboardEvent(&object);
        tokens.push_back(token);
        return token;
    }

    void Handle(std::initializer_list<Message> messages) {
        for (const Message& message : messages)
            vxn::HandleKeyboardMessage(message);
    }

    // A deque because emplace_back leaves existing elements where they are; a vector could move
    // them and leave the registry with stale addresses.
    std::deque<vxn::KeyboardEventObject> objects;
    std::vector<int> tokens;
    Log log;
};

struct ModifierCase {
    const char* name;
    std::vector<Message> keys;
    int word;
};

TEST_F(KeyboardInputTest, ModifierWordFollowsTheKeysHeld) {
    // The word adds up shift 1, control 2, alt 4 and windows 8, plus 32 for a right-hand key, so
    // right shift gives 33 and right windows 40. The 32 lasts only until the next key goes down,
    // and a repeat does not set it. Releasing right shift takes away the 1 and leaves 32, whereas
    // releasing right windows clears both bits.
    const ModifierCase cases[] = {
        {"left shift", {Key(MessageType::KeyDown, VkShift, LeftShiftData)}, 1},
        {"right shift", {Key(MessageType::KeyDown, VkShift, RightShiftData)}, 33},
        {"right shift held down (repeat)",
         {Key(MessageType::KeyDown, VkShift, RightShiftRepeat)},
         1},
        {"right shift then a letter",
         {Key(MessageType::KeyDown, VkShift, RightShiftData), Key(MessageType::KeyDown, VkA)},
         1},
        {"right shift released",
         {Key(MessageType::KeyDown, VkShift, RightShiftData), Key(MessageType::KeyUp, VkShift)},
         32},
        {"right shift pressed again after its release",
         {Key(MessageType::KeyDown, VkShift, RightShiftData), Key(MessageType::KeyUp, VkShift),
          Key(MessageType::KeyDown, VkShift, RightShiftData)},
         33},
        {"control", {Key(MessageType::KeyDown, VkControl)}, 2},
        {"alt", {Key(MessageType::KeyDown, VkAlt)}, 4},
        {"left windows", {Key(MessageType::KeyDown, VkLeftWin)}, 8},
        {"right windows", {Key(MessageType::KeyDown, VkRightWin)}, 40},
        {"right then left windows",
         {Key(MessageType::KeyDown, VkRightWin), Key(MessageType::KeyDown, VkLeftWin)},
         8},
        {"right windows released",
         {Key(MessageType::KeyDown, VkRightWin), Key(MessageType::KeyUp, VkRightWin)},
         0},
        {"control and shift, control released",
         {Key(MessageType::KeyDown, VkControl), Key(MessageType::KeyDown, VkShift),
          Key(MessageType::KeyUp, VkControl)},
         1},
        {"system key down", {Key(MessageType::SysKeyDown, VkAlt)}, 4},
        {"system key down and up",
         {Key(MessageType::SysKeyDown, VkAlt), Key(MessageType::SysKeyUp, VkAlt)},
         0},
    };
    for (const ModifierCase& c : cases) {
        // The word is global, so without this a case would start with the keys held in the one
        // before.
        vxn::ClearModifierKeys();
        for (const Message& message : c.keys)
            vxn::HandleKeyboardMessage(message);
        EXPECT_EQ(vxn::ModifierKeys, c.word) << c.name;
    }
}

TEST_F(KeyboardInputTest, KeyEventsCarryTheWordOfTheirMoment) {
    Target target{"t", false, &log};
    Register(target, true);
    Handle({Key(MessageType::KeyDown, VkShift, RightShiftData), Key(MessageType::Char, 'A'),
            Key(MessageType::KeyUp, VkShift)});
    // The up still carries shift: the word changes only after it was dispatched.
    EXPECT_EQ(log, (Log{"t 1 16 m33", "t 0 65 m33", "t 2 16 m33"}));
}

struct RefusalCase {
    const char* name;
    // Zero means that no modifier is pressed first.
    std::uint32_t modifier;
    bool plainTargetGetsIt;
};

TEST_F(KeyboardInputTest, TargetsRefusingModifiedKeysGetNothingWhileControlAltOrWindowsIsHeld) {
    const RefusalCase cases[] = {
        {"none", 0, true},
        {"shift", VkShift, true},
        {"control", VkControl, false},
        {"alt", VkAlt, false},
        {"left windows", VkLeftWin, false},
        {"right windows", VkRightWin, false},
    };
    Target accepting{"accepting", false, &log};
    Target plain{"plain", false, &log};
    // Registered first and therefore called last, so its entry is the last in the log in every
    // case. Neither target consumes, or the plain one would keep events from this one.
    Register(accepting, true);
    Register(plain, false);
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        vxn::ClearModifierKeys();
        if (c.modifier)
            vxn::HandleKeyboardMessage(Key(MessageType::KeyDown, c.modifier));
        // The modifier press was itself dispatched and logged; only the letter counts below.
        log.clear();
        vxn::HandleKeyboardMessage(Key(MessageType::KeyDown, VkA));
        ASSERT_FALSE(log.empty());
        // A prefix test: rfind with position 0 can match only at the start, so the modifier word
        // at the end is left open.
        EXPECT_EQ(log.back().rfind("accepting 1 65", 0), 0u);
        EXPECT_EQ(log.size(), c.plainTargetGetsIt ? 2u : 1u);
    }
}

TEST_F(KeyboardInputTest, AltLetterIsACharacterWithAltThatLeavesTheWordWithoutAlt) {
    Target target{"t", true, &log};
    Register(target, true);
    // Starting with shift held shows that alt is added for the dispatch alone: the target sees 1 +
    // 4 = 5, and the word is 1 again afterwards.
    vxn::ModifierKeys = 1;
    Handle({Key(MessageType::SysChar, 'f')});
    EXPECT_EQ(log, Log{"t 0 102 m5"});
    EXPECT_EQ(vxn::ModifierKeys, 1);
    // A plain target does not see it: alt makes it a modified key.
    log.clear();
    Target plain{"plain", true, &log};
    // Being newer and consuming, this target would hide the event from the other one if it were
    // offered it, so the entry from "t" proves it was passed over.
    Register(plain, false);
    Handle({Key(MessageType::SysChar, 'g')});
    EXPECT_EQ(log, Log{"t 0 103 m5"});
}

TEST_F(KeyboardInputTest, NewestTargetFirstUntilOneConsumes) {
    Target oldest{"oldest", true, &log};
    Target consumer{"consumer", true, &log};
    Target disabled{"disabled", true, &log};
    Target newest{"newest", false, &log};
    Register(oldest, false);
    Register(consumer, false);
    int disabledToken = Register(disabled, false);
    Register(newest, false);
    ASSERT_TRUE(vxn::DisableKeyboardEvent(disabledToken));

    EXPECT_TRUE(vxn::DispatchKeyboardEvent(1, 65, 0));
    // The disabled target lies between these two and is skipped. The consumer returns true, which
    // ends the walk before the oldest and becomes the result of the dispatch.
    EXPECT_EQ(log, (Log{"newest 1 65 m0", "consumer 1 65 m0"}));

    log.clear();
    ASSERT_TRUE(vxn::EnableKeyboardEvent(disabledToken));
    vxn::DispatchKeyboardEvent(0, 97, 0);
    // Enabling restores the target to its old place in the order, where it now consumes before the
    // consumer is reached.
    EXPECT_EQ(log, (Log{"newest 0 97 m0", "disabled 0 97 m0"}));
}

TEST_F(KeyboardInputTest, TargetsWithoutACallbackForTheKindAreSkipped) {
    Target back{"back", true, &log};
    Register(back, false);
    vxn::KeyboardEventObject& upOnly = objects.emplace_back();
    upOnly.keyUp = RecordKey;
    Target front{"front", true, &log};
    upOnly.data = &front;
    Register(upOnly);

    // The newer target would consume, but it has no callback for a key going down, so the event
    // passes on to the older one.
    vxn::DispatchKeyboardEvent(1, 65, 0);
    vxn::DispatchKeyboardEvent(2, 65, 0);
    EXPECT_EQ(log, (Log{"back 1 65 m0", "front 2 65 m0"}));
}

TEST_F(KeyboardInputTest, RegistryHoldsTheCallersTargetSoLaterChangesCount) {
    Target target{"t", true, &log};
    vxn::KeyboardEventObject& object = objects.emplace_back();
    object.keyDown = RecordKey;
    object.data = &target;
    int token = Register(object);
    EXPECT_EQ(object.token, token);

    // Set after registration and still used by the next dispatch, because the registry reads the
    // caller's object and not a copy. The same goes for the two flags below: key 65 is dropped
    // while disabled, and key 66 arrives despite control.
    object.character = RecordKey;
    vxn::DispatchKeyboardEvent(0, 97, 0);
    object.enabled = false;
    vxn::DispatchKeyboardEvent(1, 65, 0);
    object.enabled = true;
    object.acceptsModifiedKeys = true;
    vxn::DispatchKeyboardEvent(1, 66, vxn::ModifierKey::Control);
    EXPECT_EQ(log, (Log{"t 0 97 m0", "t 1 66 m2"}));
    // Zero stands for no registration; real tokens differ from it.
    EXPECT_EQ(vxn::RegisterKeyboardEvent(nullptr), 0);
}

TEST_F(KeyboardInputTest, UnregisteringFreesTheSlotAndTheTokenStaysDead) {
    Target first{"first", true, &log};
    Target second{"second", true, &log};
    int firstToken = Register(first, false);
    EXPECT_NE(firstToken, 0);
    EXPECT_EQ(vxn::FindKeyboardEvent(firstToken), &objects.front());

    EXPECT_TRUE(vxn::UnregisterKeyboardEvent(firstToken));
    int secondToken = Register(second, false);
    // If a token were just the slot number, the stale one would now remove or disable the second
    // target.
    EXPECT_NE(secondToken, firstToken);
    // The old token no longer reaches anything, even though its slot was reused.
    EXPECT_FALSE(vxn::UnregisterKeyboardEvent(firstToken));
    EXPECT_FALSE(vxn::DisableKeyboardEvent(firstToken));
    vxn::DispatchKeyboardEvent(1, 65, 0);
    EXPECT_EQ(log, Log{"second 1 65 m0"});
}

// Returns false so that the dispatch has to go on to the older target after the current entry has
// been removed.
bool UnregisterSelf(int, int, int, void* data) {
    vxn::UnregisterKeyboardEvent(*static_cast<int*>(data));
    return false;
}

TEST_F(KeyboardInputTest, ATargetMayUnregisterItselfWhileBeingCalled) {
    Target back{"back", true, &log};
    Register(back, false);
    int token = 0;
    vxn::KeyboardEventObject once;
    once.keyDown = UnregisterSelf;
    once.data = &token;
    // The callback reads the token through its data pointer when it is called, so filling it in
    // after registration is early enough. The fixture does not track this object, since it removes
    // itself during the first dispatch.
    token = vxn::RegisterKeyboardEvent(&once);

    vxn::DispatchKeyboardEvent(1, 65, 0);
    vxn::DispatchKeyboardEvent(1, 66, 0);
    // The older target gets 65 as well, so removing the running entry did not break the walk.
    EXPECT_EQ(log, (Log{"back 1 65 m0", "back 1 66 m0"}));
    EXPECT_EQ(vxn::FindKeyboardEvent(token), nullptr);
}

TEST_F(KeyboardInputTest, KeyMessagesTravelThroughTheWindowProcedure) {
    Target target{"t", true, &log};
    Register(target, false);
    // Each Send posts one message and runs one frame, which takes one message from the queue, so
    // the press is dispatched before its character is posted.
    Send(Key(MessageType::KeyDown, VkA));
    Send(Key(MessageType::Char, 'a'));
    EXPECT_EQ(log, (Log{"t 1 65 m0", "t 0 97 m0"}));
}

} // namespace
