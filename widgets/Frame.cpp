// Frames: the layer tree with its clip layer, layout with insets, look edges and scroller,
// scrolling a widget into view, and the frame's focus and keyboard rules.
#include "Frame.h"

#include "LayerTree.h"
#include "PointerEvents.h"
#include "ResizableObject.h"

#include <algorithm>

namespace varnaxwidgets {

namespace {

// Frames placed on top hang in the parent's top layer, the others among its ordinary widgets.
vxn::LayerBase* ParentLayer(IWidgetContainer& parent, bool onTop) {
    return onTop ? parent.GetTopLayer() : parent.GetWidgetLayer();
}

// The width the frame gives a new scroller's widget before the first layout.
constexpr int ScrollerStartWidth = 40;

} // namespace

// The widget base is built before the container base, so its outer layer already exists when its
// key is read. A missing active look is replaced by the normal one, so activeLook is never null
// here when look is set.
Frame::Frame(IWidgetContainer& parent, int x, int y, int width, int height, bool onTop,
             IFrameLook* look, IFrameLook* activeLook)
    : IWidgetObject(parent),
      // The base layer takes the key the widget's own layer got from AddWidget.
      IWidgetContainer(ParentLayer(parent, onTop), x, y, width, height,
                       static_cast<int>(LayerKey(*GetOuterLayer()))),
      Keyboard("Keyboard", this), Keypreview("Keypreview", this), GotFocus("GotFocus", this),
      LostFocus("LostFocus", this), look(look), activeLook(activeLook ? activeLook : look),
      clipLayer(MakeLayer<PassThroughLayer>(0, 0, width, height)) {
    IWidgetObject::GotFocus = GotFocus;
    IWidgetObject::LostFocus = LostFocus;
    // The layers nest as base, clip, widget: look edges are drawn on the base and stay put, while
    // the widget layer slides behind the clip. The widget layer is unhooked first so that it does
    // not hang under two parents.
    clipLayer->clipping = true;
    baseLayer->Add(clipLayer.get(), 0);
    Unhook(*widgetLayer);
    clipLayer->Add(widgetLayer.get(), 0);
    AdoptLayer(*widgetLayer, *baseLayer);
    Region()->verticalWheel = WheelCallback;
    // The fields are set directly instead of through Move and Resize, which would fire Relocate
    // during construction.
    IWidgetObject::x = x;
    IWidgetObject::y = y;
    IWidgetObject::width = width;
    IWidgetObject::height = height;
    Relayout();
}

Frame::~Frame() {
    // This branch is for a frame that serves as another frame's scroller host.
    if (hostFor) {
        // The scroller's widget lives in this host: it goes first, with its scroller.
        hostFor->scroller.reset();
        // The owner must forget this host, or its own destructor would delete it a second time.
        hostFor->host = nullptr;
    }
    // The scroller goes before the host because its widget lives in there.
    scroller.reset();
    if (host) {
        // With the back link cleared, the host's destructor does not reach into this
        // half-destroyed frame.
        host->hostFor = nullptr;
        delete host;
    }
}

void Frame::Enable() {
    IWidgetObject::Enable();
}

void Frame::Disable() {
    IWidgetObject::Disable();
}

bool Frame::IsEnabled() {
    return IWidgetObject::IsEnabled();
}

void Frame::Show() {
    // The layer is made visible first, since Draw stops after clearing when it is hidden.
    widgetLayer->visible = true;
    Draw();
    Relayout();
}

void Frame::Hide() {
    Lifetime::Watch self = Observe();
    IWidgetContainer::Hide();
    // The host is a sibling in the parent container, not a child, so hiding this frame would leave
    // the scroller on screen. The watch is needed because the frame may be gone after the first
    // Hide.
    if (self.Alive() && host)
        host->Hide();
}

bool Frame::IsVisible() {
    return widgetLayer->visible && container->IsVisible();
}

void Frame::Resize(int newWidth, int newHeight) {
    baseLayer->width = newWidth;
    baseLayer->height = newHeight;
    IWidgetObject::width = newWidth;
    IWidgetObject::height = newHeight;
    // The layout is redone before Relocate fires, so handlers already see the new inner size.
    Relayout();
    FireChain(Relocate);
}

void Frame::Move(int newX, int newY) {
    baseLayer->x = newX;
    baseLayer->y = newY;
    IWidgetObject::x = newX;
    IWidgetObject::y = newY;
    FireChain(Relocate);
}

void Frame::Focus() {
    active = true;
    container->Focus(this);
}

int Frame::GetX() {
    return IWidgetObject::x;
}

int Frame::GetY() {
    return IWidgetObject::y;
}

// Width and height here are those of the clipped inner area, after insets, look edges and a shown
// scroller; the outer pair gives the whole frame.
int Frame::GetWidth() {
    return clipLayer->width;
}

int Frame::GetHeight() {
    return clipLayer->height;
}

int Frame::GetOuterWidth() {
    return baseLayer->width;
}

int Frame::GetOuterHeight() {
    return baseLayer->height;
}

void Frame::Draw() {
    // Both layers are cleared before the visibility check, so a hidden frame leaves no old picture
    // behind.
    baseLayer->Clear();
    widgetLayer->Clear();
    if (!widgetLayer->visible)
        return;
    IFrameLook* shown = IsFocused() && activeLook ? activeLook : look;
    if (shown)
        shown->Draw(*baseLayer, 0, 0, baseLayer->width, baseLayer->height,
                    vxn::Alignment::Middle | vxn::Alignment::Center);
    DrawChildren();
}

bool Frame::FireKeyChain(EventChain<keyboard_event_params, Frame>& chain, int kind, int key,
                         int modifiers) {
    // The flag is a local that handlers set through the pointer, so it can be read even if one of
    // them destroyed the frame. The pointer is good only while the chain fires.
    bool handled = false;
    chain.Fire(keyboard_event_params{kind, modifiers, key, &handled});
    return handled;
}

// A key passes through three stages until one takes it: Keypreview, the child widgets, then
// Keyboard. Handlers in the first two may destroy the frame, so the watch is asked before each
// next step.
bool Frame::KeyboardEvent(int kind, int key, int modifiers) {
    Lifetime::Watch self = Observe();
    if (FireKeyChain(Keypreview, kind, key, modifiers))
        return true;
    if (!self.Alive())
        return false;
    if (IWidgetContainer::KeyboardEvent(kind, key, modifiers)) {
        // The key may have closed this frame.
        if (self.Alive() && focused)
            EnsureVisible(focused);
        return true;
    }
    if (!self.Alive())
        return false;
    return FireKeyChain(Keyboard, kind, key, modifiers);
}

bool Frame::MouseEvent(int event, int, int) {
    // The bit is tested alone, so releasing whichever button gives the frame focus, not just the
    // left.
    if (event & vxn::PointerEvent::Up)
        container->Focus(this);
    return true;
}

bool Frame::WheelCallback(int amount, int, int, int, void* data) {
    // The pointer goes back through the widget base first. With two base classes the address of
    // that part can differ from the frame's, and a direct cast would not adjust it.
    auto* frame = static_cast<Frame*>(static_cast<IWidgetObject*>(data));
    // Without a scroller the wheel is reported as unhandled. Otherwise an amount of 2 becomes
    // ScrollDown(-6).
    if (!frame->scroller)
        return false;
    // A positive amount (the wheel turned away from the user) scrolls towards the top.
    frame->scroller->ScrollDown(-3 * amount);
    return true;
}

void Frame::ReleasePointer() {
    IWidgetObject::ReleasePointer();
    auto it = widgets.First();
    while (IWidgetObject* widget = it.Next())
        widget->ReleasePointer();
}

void Frame::FocusChanged(bool gained, IWidgetObject*) {
    active = gained;
}

void Frame::AddWidget(IWidgetObject* widget) {
    if (!widget)
        return;
    IWidgetContainer::AddWidget(widget);
    // The frame is named by its container side: a child that moves on stops counting.
    widget->Relocate.Register(ChildRelocated, Any::Of(static_cast<IWidgetContainer*>(this)));
    Relayout();
}

void Frame::ChildRelocated(empty_event_params, IWidgetObject& child, Any data, std::string) {
    auto* registeredBy = data.As<IWidgetContainer*>();
    // The registration stays on a child that moves to another container. The stored pointer is
    // only compared until it matches, as the old frame may no longer exist.
    if (child.GetContainer() != registeredBy)
        return;
    auto* frame = dynamic_cast<Frame*>(registeredBy);
    if (frame && !frame->IgnoresMovesOf(child))
        frame->Relayout();
}

// Scroller layout itself moves the host and the bar. Those moves are not changes of content, so
// they must not start another layout: the first test finds another frame's host among the
// children, the second finds the bar inside this host.
bool Frame::IgnoresMovesOf(IWidgetObject& child) {
    if (auto* childFrame = dynamic_cast<Frame*>(&child); childFrame && childFrame->hostFor)
        return true;
    return hostFor && hostFor->scroller && hostFor->scroller->GetWidget() == &child;
}

void Frame::Focus(IWidgetObject* widget) {
    Lifetime::Watch self = Observe();
    if (widget)
        EnsureVisible(widget);
    // Focus handlers may destroy this frame, so its container is reached only after the check.
    IWidgetContainer::Focus(widget);
    if (self.Alive())
        container->Activate();
}

void Frame::Activate() {
    active = true;
    // When the container is a frame too, its Focus calls Activate on its own container, so
    // activation climbs through the nested frames.
    container->Focus(this);
}

void Frame::Deactivate() {
    active = false;
}

bool Frame::IsActive() {
    // A frame counts as active only while its container does as well.
    return active && container->IsActive();
}

void Frame::SetInsets(int left, int top, int right, int bottom) {
    insetLeft = left;
    insetTop = top;
    insetRight = right;
    insetBottom = bottom;
    Relayout();
}

void Frame::SetScrollMode(ScrollMode mode) {
    scrollMode = mode;
    Relayout();
}

void Frame::SetScroller(std::unique_ptr<IScroller> next) {
    // The old scroller is destroyed before the new bar enters the host they share.
    scroller.reset();
    scroller = std::move(next);
    if (!host) {
        // The host is made once, in the parent container, so it is neither clipped nor scrolled
        // with the content. It is kept when the scroller is removed, and the layout then hides it.
        host = new Frame(*container, 0, 0, 0, 0);
        host->hostFor = this;
        host->SetInsets(0, 0, 0, 0);
    }
    if (scroller) {
        IWidgetObject* bar = scroller->GetWidget();
        bar->Move(0, 0);
        bar->Resize(ScrollerStartWidth, IWidgetObject::height);
        bar->SetContainer(*host);
        host->Relayout();
        scroller->change.Register(this, &Frame::ScrollerChanged);
    }
    Relayout();
}

void Frame::ScrollerChanged(empty_event_params, IScroller& source, Any, std::string) {
    // A value of 30 puts the layer at -30, moving the content up by 30.
    widgetLayer->y = -source.GetValue();
}

void Frame::EnsureVisible(IWidgetObject* widget) {
    if (!widget)
        return;
    int scroll = widgetLayer->y;
    int clipHeight = clipLayer->height;
    // With a clip height of 100 and the layer at -50, a widget at 20 lies at -30, so the scroll
    // value becomes 20. One whose bottom is 180 ends at 130, so the value becomes 80 and its
    // bottom meets the clip's edge.
    if (widget->GetY() + scroll < 0) {
        // A scroller is set instead of the layer so that the two agree; ScrollerChanged then moves
        // the layer.
        if (scroller)
            scroller->SetValue(widget->GetY());
        else
            widgetLayer->y = -widget->GetY();
    } else if (clipHeight < widget->Bottom() + scroll) {
        if (scroller)
            scroller->SetValue(widget->Bottom() - clipHeight);
        else
            widgetLayer->y = clipHeight - widget->Bottom();
    }
}

void Frame::Relayout() {
    if (!visible)
        return;
    // The clip comes first: it is computed afresh from the base size, so the width taken off for
    // the scroller does not add up over repeated layouts.
    LayOutClip();
    LayOutScroller();
}

void Frame::LayOutClip() {
    int baseWidth = baseLayer->width;
    int baseHeight = baseLayer->height;
    vxn::LayerBase& clip = *clipLayer;
    if (!look) {
        clip.x = insetLeft;
        clip.y = insetTop;
        clip.width = baseWidth - insetRight - insetLeft;
        clip.height = baseHeight - insetBottom - insetTop;
    } else {
        // For a base width of 200, insets of 5 and edges of 2, the clip starts at 7 and is 200 - 5
        // - 5 - 2 - 2 = 186 wide.
        clip.x = activeLook->LeftEdgeWidth() + insetLeft;
        clip.y = activeLook->TopEdgeHeight() + insetTop;
        clip.width = baseWidth - insetRight - insetLeft - look->LeftEdgeWidth() -
                     look->RightEdgeWidth();
        clip.height = baseHeight - insetBottom - insetTop - look->TopEdgeHeight() -
                      look->BottomEdgeHeight();
    }
    widgetLayer->width = clip.width;
    widgetLayer->height = clip.height;
}

void Frame::LayOutScroller() {
    if (!scroller || !host) {
        if (host)
            host->Hide();
        return;
    }
    // The count starts from the clip height just stored, so the content is never shorter than the
    // view and the scroll range never negative.
    int content = widgetLayer->height;
    auto it = widgets.First();
    while (IWidgetObject* child = it.Next())
        content = std::max(content, child->Bottom());
    widgetLayer->height = content;
    vxn::LayerBase& clip = *clipLayer;
    // Content exactly as tall as the clip needs no bar in the WhenTaller mode.
    bool show = scrollMode == ScrollMode::Always ||
                (scrollMode == ScrollMode::WhenTaller && clip.height < widgetLayer->height);
    if (!show) {
        host->Hide();
        return;
    }
    IWidgetObject* bar = scroller->GetWidget();
    int barWidth = bar->GetWidth();
    // The right inset is taken off again as the gap between content and bar: a clip of 186 with a
    // bar of 20 and an inset of 5 leaves 161.
    clip.width -= barWidth + insetRight;
    widgetLayer->width = clip.width;
    host->Resize(barWidth, clip.height);
    // The host lives in the parent, so the frame's own position is added. With the frame at 10 and
    // the clip at 7, the bar starts at 7 + 161 + 10 + 5 = 183.
    host->Move(clip.x + clip.width + IWidgetObject::x + insetRight, clip.y + IWidgetObject::y);
    bar->Move(0, 0);
    bar->Resize(barWidth, clip.height);
    host->Show();
    // Content of 300 in a clip of 100 scrolls to 200 at most, where its last line touches the
    // bottom edge.
    maxScroll = content - clip.height;
    scroller->SetMax(maxScroll);
    // A large step is two thirds of the view, so part of the old view stays in sight. Multiplying
    // first matters, since 2 / 3 is 0 in whole numbers; a height of 100 gives 66.
    scroller->SetLargeChange(clip.height * 2 / 3);
}

} // namespace varnaxwidgets
