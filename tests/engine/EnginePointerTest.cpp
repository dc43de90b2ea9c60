// The engine-drawn pointer: drawn at the cursor minus its hotspot, handed over to the
// system arrow outside the client area, hidden while the window is inactive, and the stack.
#include "EngineInputFixture.h"

namespace {

using platform::Message;
using platform::MessageType;

// Runs frames with the cursor at chosen client positions and reads back the quad queued on the
// pointer layer, so placement is checked as numbers. SetUp starts the main object through the base
// fixture and then registers three pointers; the base TearDown drops the main object first and
// releases the pointers after it. A test places the cursor with CursorAt, runs Frame and only then
// looks at the result. The pointer stack and layer are reached through free functions of vxn, not
// through the fixture.
class EnginePointerTest : public inputtest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        arrowImage.SetTexture(std::make_unique<vxn::GLTexture>(16, 16));
        handImage.SetTexture(std::make_unique<vxn::GLTexture>(16, 16));
        // The hotspots differ so that the drawn position tells which pointer is in use: with the
        // cursor at 100,100 the three land at 99,98, at 95,93 and at 100,100. The arrow is
        // registered first and serves as the default; the two hands share a type to test which one
        // a lookup by type picks.
        arrow = Add(&arrowImage, 1, 1, 2);
        hand = Add(&handImage, 2, 5, 7);
        otherHand = Add(&handImage, 2, 0, 0);
    }

    // Ownership moves to the registry, and the returned raw pointer stays usable until
    // ReleasePointers. The image remains a fixture member, which outlives the release done in
    // TearDown.
    vxn::Pointer* Add(vxn::Buffered2DGraphic* image, int type, int hx, int hy) {
        auto pointer = std::make_unique<vxn::Pointer>();
        pointer->image = image;
        pointer->type = type;
        pointer->hotspotX = hx;
        pointer->hotspotY = hy;
        return vxn::RegisterPointer(std::move(pointer));
    }

    const vxn::QuadQueue<vxn::TexturedQuad>& Drawn() { return vxn::PointerLayer()->Queue(); }

    // Where the frame drew the pointer's top-left corner; (-9999, -9999) when nowhere.
    std::pair<int, int> DrawnAt() {
        // A count of two is treated like none, so a pointer queued twice also fails the position
        // checks.
        if (Drawn().Count() != 1)
            return {-9999, -9999};
        const vxn::Vertex& corner = Drawn()[0].vertices[0];
        return {static_cast<int>(corner.x), static_cast<int>(corner.y)};
    }

    void Activate(bool active) {
        Message message;
        message.type = MessageType::Activate;
        message.active = active;
        Send(message);
    }

    vxn::Buffered2DGraphic arrowImage;
    vxn::Buffered2DGraphic handImage;
    vxn::Pointer* arrow = nullptr;
    vxn::Pointer* hand = nullptr;
    vxn::Pointer* otherHand = nullptr;
};

TEST_F(EnginePointerTest, StartsHiddenAndDrawsAtTheCursorMinusTheHotspotOnceShown) {
    ASSERT_NE(vxn::PointerLayer(), nullptr);
    EXPECT_FALSE(vxn::PointerLayer()->visible);
    EXPECT_FALSE(system->SystemCursorShown());
    CursorAt(200, 150);
    Frame();
    EXPECT_EQ(Drawn().Count(), 0);

    vxn::ShowPointer();
    Frame();
    EXPECT_TRUE(vxn::PointerLayer()->visible);
    // The arrow's hotspot is 1,2, so the cursor at 200,150 gives 199,148.
    EXPECT_EQ(DrawnAt(), std::make_pair(199, 148));
    EXPECT_EQ(Drawn()[0].texture, arrowImage.Texture());
    // Drawn last, above the application's layers.
    vxn::LayerBase application(0, 0, 1000, 700);
    main->Add(&application, 10);
    EXPECT_EQ(main->layers.OrderedFirstItem(), vxn::PointerLayer());
}

struct PlaceCase {
    int x;
    int y;
    bool inside;
};

TEST_F(EnginePointerTest, OutsideTheClientAreaTheSystemArrowTakesOver) {
    // Both edges belong to the client area: 0,0 and 1000,700 are inside, one pixel further is
    // outside. The step from 500,701 to 500,-1 stays outside, which is the case where no second
    // arrow may be set.
    const PlaceCase cases[] = {
        {500, 300, true},  {-1, 300, false},  {0, 0, true},     {1001, 300, false},
        {1000, 700, true}, {500, 701, false}, {500, -1, false}, {500, 300, true},
    };
    vxn::ShowPointer();
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        int arrowsBefore = system->ArrowCursorSets();
        // Read before the cursor moves, because the frame below updates this state.
        bool wasOutside = vxn::PointerOutsideClientArea();
        CursorAt(c.x, c.y);
        Frame();
        EXPECT_EQ(system->SystemCursorShown(), !c.inside);
        EXPECT_EQ(vxn::PointerOutsideClientArea(), !c.inside);
        EXPECT_EQ(Drawn().Count(), c.inside ? 1 : 0);
        // The arrow is set once on the way out, not on every frame outside.
        EXPECT_EQ(system->ArrowCursorSets() - arrowsBefore, !c.inside && !wasOutside ? 1 : 0);
    }
}

TEST_F(EnginePointerTest, DeactivatingHidesTheEnginePointerAndActivatingShowsIt) {
    vxn::ShowPointer();
    CursorAt(200, 150);
    Frame();
    Activate(false);
    EXPECT_FALSE(vxn::PointerLayer()->visible);
    EXPECT_FALSE(vxn::EnginePointerShown());
    CursorAt(300, 150);
    Frame();
    // The cursor is now at 300,150, but the queue still holds the quad from the last active frame.
    EXPECT_EQ(DrawnAt(), std::make_pair(199, 148)) << "not redrawn while inactive";

    Activate(true);
    EXPECT_TRUE(vxn::PointerLayer()->visible);
    EXPECT_TRUE(vxn::EnginePointerShown());
    Frame();
    EXPECT_EQ(DrawnAt(), std::make_pair(299, 148));
}

TEST_F(EnginePointerTest, TheStackTopIsDrawnAndAnyEntryCanBeRemoved) {
    vxn::ShowPointer();
    CursorAt(100, 100);
    auto drawnAfter = [this] {
        Frame();
        return DrawnAt();
    };
    EXPECT_EQ(vxn::CurrentPointer(), arrow) << "empty stack: the default pointer";

    vxn::PointerToken handToken = vxn::ChangePointer(2);
    EXPECT_EQ(vxn::CurrentPointer(), hand) << "the first registered of the type";
    EXPECT_EQ(drawnAfter(), std::make_pair(95, 93));

    // A type nobody registered still pushes an entry, which resolves to the default pointer and
    // has its own token to remove.
    vxn::PointerToken unknown = vxn::ChangePointer(99);
    EXPECT_EQ(vxn::CurrentPointer(), arrow);
    vxn::PointerToken direct = vxn::ChangePointer(otherHand);
    EXPECT_EQ(drawnAfter(), std::make_pair(100, 100));

    vxn::RemovePointer(unknown); // from the middle: the top stays
    EXPECT_EQ(vxn::CurrentPointer(), otherHand);
    vxn::RemovePointer(direct);
    EXPECT_EQ(vxn::CurrentPointer(), hand);
    vxn::RemovePointer(direct); // stale: ignored
    vxn::RemovePointer(nullptr);
    EXPECT_EQ(vxn::CurrentPointer(), hand);

    vxn::PointerToken none = vxn::ChangePointer(nullptr);
    EXPECT_EQ(vxn::CurrentPointer(), arrow) << "a top holding none shows the default";
    vxn::RemovePointer(none);
    vxn::RemovePointer(handToken);
    EXPECT_EQ(vxn::CurrentPointer(), arrow);
    EXPECT_EQ(vxn::ChangePointer(0)->item, arrow);
}

TEST_F(EnginePointerTest, WithoutAnyPointerNothingIsDrawnAndTheCursorIsLeftAlone) {
    // The pointers registered in SetUp are gone from here on, so the fixture's arrow and hands
    // must not be used. TearDown releases a second time, on an empty registry.
    vxn::ReleasePointers();
    vxn::ShowPointer();
    CursorAt(-50, -50);
    Frame();
    EXPECT_EQ(system->ArrowCursorSets(), 0);
    EXPECT_FALSE(system->SystemCursorShown());
    CursorAt(50, 50);
    Frame();
    EXPECT_EQ(Drawn().Count(), 0);
    // The change still yields a token; there is just no default for its item to fall back to.
    EXPECT_EQ(vxn::ChangePointer(3)->item, nullptr);
}

} // namespace
