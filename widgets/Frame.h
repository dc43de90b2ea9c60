// A frame is a widget in its parent container and a container for its own widgets at once:
// it pads and clips its content, draws a border look, scrolls the content vertically through
// an attached scroller, and routes keys through its "Keypreview" and "Keyboard" chains.
#pragma once

#include "IFrameLook.h"
#include "IScroller.h"
#include "IWidgetContainer.h"
#include "IWidgetObject.h"
#include "KeyboardEventParams.h"

#include <memory>

namespace varnaxwidgets {

class Frame : public IWidgetObject, public IWidgetContainer {
public:
    enum class ScrollMode : int {
        Never = 0,
        // The scroller shows when the content is taller than the clip layer.
        WhenTaller = 1,
        Always = 2,
    };

    // The looks are not owned; given only a look, the frame uses it in both states.
    Frame(IWidgetContainer& parent, int x, int y, int width, int height, bool onTop = false,
          IFrameLook* look = nullptr, IFrameLook* activeLook = nullptr);
    // Deletes the scroller and the scroller host.
    ~Frame() override;

    // Where both sides have an operation, the container side is the widget side.
    void Enable() override;
    void Disable() override;
    bool IsEnabled() override;
    void Show() override;
    void Hide() override;
    bool IsVisible() override;
    void Resize(int width, int height) override;
    void Move(int x, int y) override;
    void Focus() override;
    int GetX() override;
    int GetY() override;
    // The clip layer's size.
    int GetWidth() override;
    int GetHeight() override;
    void Draw() override;
    void SetBlueprint(IWidgetBluePrint*) override {}
    bool KeyboardEvent(int kind, int key, int modifiers) override;
    bool MouseEvent(int event, int x, int y) override;
    void ReleasePointer() override;
    void FocusChanged(bool gained, IWidgetObject* other) override;
    // The base layer's size, border included.
    virtual int GetOuterWidth();
    virtual int GetOuterHeight();

    // Any later move or resize of the child relayouts the frame.
    void AddWidget(IWidgetObject* widget) override;
    void Focus(IWidgetObject* widget) override;
    void Activate() override;
    // Only clears active: the focused child stays focused.
    void Deactivate() override;
    bool IsActive() override;

    void SetScroller(std::unique_ptr<IScroller> scroller);
    // Scrolls the content so the widget lies inside the clip layer.
    void EnsureVisible(IWidgetObject* widget);
    void SetInsets(int left, int top, int right, int bottom);
    void SetScrollMode(ScrollMode mode);
    // Lays the clip layer, the content and the scroller out again (nothing while hidden).
    void Relayout();

    IScroller* GetScroller() const { return scroller.get(); }
    Frame* GetScrollerHost() const { return host; }
    int GetMaxScroll() const { return maxScroll; }
    vxn::WidgetLayer* GetClipLayer() const { return clipLayer.get(); }

    EventChain<keyboard_event_params, Frame> Keyboard;
    EventChain<keyboard_event_params, Frame> Keypreview;
    // The widget's own focus chains are linked to these.
    WidgetChain GotFocus;
    WidgetChain LostFocus;

private:
    static bool WheelCallback(int amount, int event, int x, int y, void* data);
    static void ChildRelocated(empty_event_params, IWidgetObject& child, Any data, std::string);
    void ScrollerChanged(empty_event_params, IScroller& source, Any, std::string);
    // Moves of scroller hosts and of the scroller's own widget leave the layout alone.
    bool IgnoresMovesOf(IWidgetObject& child);
    void LayOutClip();
    void LayOutScroller();
    bool FireKeyChain(EventChain<keyboard_event_params, Frame>& chain, int kind, int key,
                      int modifiers);

    IFrameLook* look;
    IFrameLook* activeLook;
    OwnedLayer<PassThroughLayer> clipLayer;
    int insetLeft = 5;
    int insetTop = 5;
    int insetRight = 5;
    int insetBottom = 5;
    std::unique_ptr<IScroller> scroller;
    // A frame in the parent container that carries the scroller's widget; whichever of the
    // two goes first unlinks the other.
    Frame* host = nullptr;
    // Set in a scroller host: the frame it carries the scroller for.
    Frame* hostFor = nullptr;
    ScrollMode scrollMode = ScrollMode::WhenTaller;
    int maxScroll = 0;
};

} // namespace varnaxwidgets
