// A curve button in the root frame of a started widget library on the scripted window
// system, with an empty theme (no looks) and a two-segment curve attached the way the editor
// window attaches one; helpers that open the editor with a real click and reach the drawing
// area in the path's own coordinates.
#pragma once

#include "BezierControl.h"
#include "IButtonBluePrint.h"
#include "IStateElement.h"
#include "ThemeRegistry.h"
#include "WidgetFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace curvetest {

// Windows virtual-key codes beyond the widget tests' own.
namespace Vk {
inline constexpr std::uint32_t Alt = 0x12, Left = 0x25, Up = 0x26, Right = 0x27, Down = 0x28;
}

// Where the editor's frame lies with the 1000 by 700 window: ((1000 - 512) / 2, (700 - 256) / 2).
inline constexpr int AreaLeft = 244;
inline constexpr int AreaTop = 222;

// A button look of one element that remembers the icon it was last drawn with.
class IconLook : public varnaxwidgets::IButtonBluePrint {
public:
    varnaxwidgets::ElementSet CopyElements(int, int) override {
        varnaxwidgets::ElementSet set;
        set.Put(varnaxwidgets::ElementSlot::Normal, std::make_unique<Element>(*this));
        return set;
    }
    varnaxwidgets::IWidgetObject* CreateWidget(varnaxwidgets::IWidgetContainer&, int, int, int,
                                               int) override {
        return nullptr;
    }

    vxn::Buffered2DGraphic* drawnIcon = nullptr;

private:
    struct Element : varnaxwidgets::IStateElement {
        explicit Element(IconLook& look) : look(look) {}
        int Duration() const override { return 0; }
        void PlaySound() override {}
        void Restart(bool) override {}
        void Reverse() override {}
        void Draw(const varnaxwidgets::ElementDrawing& drawing) override {
            look.drawnIcon = drawing.icon;
        }
        IconLook& look;
    };
};

class CurveEditorFixture : public widgettest::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        Theme() = ThemeRegistry{};
        // (0, 0), a point at (256, 128), and (512, 0).
        path.AddSegment(85.0f, 40.0f, 170.0f, 100.0f, 256.0f, 128.0f);
        path.AddSegment(340.0f, 150.0f, 426.0f, 60.0f, 512.0f, 0.0f);
        MakeControl();
    }
    // The curve button at (20, 20), 140 by 80, with the path attached.
    void MakeControl() {
        control = std::make_unique<graphics::BezierControl>(*root, &buttonLook);
        control->Move(20, 20);
        control->Resize(140, 80);
        Editor().SetPath(&path);
        control->RedrawPreview();
        NextFrame();
    }
    void TearDown() override {
        control.reset();
        Theme() = ThemeRegistry{};
        WidgetFixture::TearDown();
    }

    graphics::BezierEditor& Editor() { return control->Editor(); }
    bool EditorShown() { return Editor().GetFrame().IsVisible(); }

    // A real click on the curve button.
    void OpenEditor() {
        ClickAt(90, 60);
        ASSERT_TRUE(EditorShown());
    }

    // Client position of a point of the drawing area given in the path's coordinates.
    static int ScreenX(float x) { return AreaLeft + static_cast<int>(x); }
    static int ScreenY(float y) { return AreaTop + 256 - static_cast<int>(y); }
    // One more frame: a region the pointer enters hears only the entering in that frame.
    void MoveToArea(float x, float y) {
        MoveTo(ScreenX(x), ScreenY(y));
        NextFrame();
    }
    void PressAt(float x, float y) {
        MoveToArea(x, y);
        LeftDown(ScreenX(x), ScreenY(y));
    }
    void ReleaseAt(float x, float y) { LeftUp(ScreenX(x), ScreenY(y)); }
    void ClickArea(float x, float y) {
        PressAt(x, y);
        ReleaseAt(x, y);
    }
    void OtherButton(platform::MessageType type, platform::MouseButton button, float x, float y) {
        platform::Message message;
        message.type = type;
        message.button = button;
        message.x = ScreenX(x);
        message.y = ScreenY(y);
        CursorAt(message.x, message.y);
        Send(message);
    }

    // The key as the window system reports it, with the given key data, then one frame.
    void KeyWithData(platform::MessageType type, std::uint32_t key, std::uint32_t data) {
        platform::Message message;
        message.type = type;
        message.key = key;
        message.keyData = data;
        Send(message);
    }
    // Alt comes as a system key.
    void AltDown() { KeyMessage(platform::MessageType::SysKeyDown, Vk::Alt); }
    void AltUp() { KeyMessage(platform::MessageType::SysKeyUp, Vk::Alt); }

    graphics::BezierPoint& Point(int index) { return *path.points.GetOrderedNode(index)->item; }
    graphics::BezierSegment& Segment(int index) {
        return *path.segments.GetOrderedNode(index)->item;
    }

    IconLook buttonLook;
    std::unique_ptr<graphics::BezierControl> control;
    graphics::BezierPath path;
};

} // namespace curvetest
