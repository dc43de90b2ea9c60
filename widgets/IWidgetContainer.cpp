// The container base: its layer tree, adding and removing widgets, focus and the keyboard
// rules. Handlers run by a focus change may destroy widgets or the container itself, so each
// step checks that what it touches next is still there.
#include "IWidgetContainer.h"

#include "IWidgetObject.h"
#include "LayerTree.h"
#include "PointerEvents.h"
#include "WidgetLibrary.h"

namespace varnaxwidgets {

// Lower keys lie in front, so widgets (key 0) cover the background (key 1). The extender and top
// layers have screen size and hang in the global layer instead of under the base layer, so moving
// or resizing the base layer does not affect them.
IWidgetContainer::IWidgetContainer(vxn::LayerBase* parentLayer, int x, int y, int width,
                                   int height, int key)
    : BackgroudRedraw("BackgroudRedraw", this),
      baseLayer(MakeLayer<PassThroughLayer>(x, y, width, height)),
      backgroundLayer(MakeLayer<vxn::Basic2DLayer>(0, 0, width, height)),
      extenderLayer(MakeLayer<vxn::Basic2DLayer>(0, 0, ScreenWidth(), ScreenHeight())),
      topLayer(MakeLayer<PassThroughLayer>(0, 0, ScreenWidth(), ScreenHeight())),
      widgetLayer(MakeLayer<PassThroughLayer>(0, 0, width, height)) {
    if (parentLayer)
        parentLayer->Add(baseLayer.get(), key);
    baseLayer->Add(backgroundLayer.get(), 1);
    baseLayer->Add(widgetLayer.get(), 0);
    // Equal keys: the top layer, added later, lies over the extender layer.
    if (vxn::WidgetLayer* global = GlobalWidgetLayer()) {
        global->Add(extenderLayer.get(), key);
        global->Add(topLayer.get(), key);
    }
}

IWidgetContainer::~IWidgetContainer() {
    // The head is read afresh each round because deleting one widget may take others out of the
    // list. With container cleared, the widget's destructor skips Forget, its node being gone
    // already; a destructor run from here must not use container unchecked.
    while (LinkedListNode<IWidgetObject>* node = widgets.FirstNode()) {
        IWidgetObject* widget = node->item;
        widgets.Remove(node);
        widget->container = nullptr;
        delete widget;
    }
}

// In an empty list the first widget gets order 1 and layer key -1; after a last order of 4 the
// next gets 5 and -5. Top widgets enter the same list, so focus steps and the destructor reach
// them too; only the layer they hang in differs.
void IWidgetContainer::Append(IWidgetObject* widget, vxn::LayerBase& into) {
    LinkedListNode<IWidgetObject>* last = widgets.LastNode();
    float order = (last ? last->order : 0.0f) + 1.0f;
    widget->container = this;
    widgets.Add(widget, order);
    into.Add(widget->outerLayer, -static_cast<int>(order));
}

// Fires no LostFocus, since the call also comes from the widget's base destructor, when its
// derived part is already gone. Clearing the three pointers keeps later key and focus handling off
// a dead widget.
void IWidgetContainer::Forget(IWidgetObject* widget) {
    widgets.Remove(widget);
    if (focused == widget)
        focused = nullptr;
    if (defaultWidget == widget)
        defaultWidget = nullptr;
    if (cancelWidget == widget)
        cancelWidget = nullptr;
}

// Nothing is deleted, so the container's destructor no longer frees the widget. Unhooking goes by
// outerLayer, which lets the same code serve widgets in the widget layer and in the top layer.
void IWidgetContainer::Detach(IWidgetObject* widget) {
    if (!widget)
        return;
    Unhook(*widget->outerLayer);
    Forget(widget);
}

void IWidgetContainer::AddWidget(IWidgetObject* widget) {
    if (widget)
        Append(widget, *widgetLayer);
}

void IWidgetContainer::RemoveWidget(IWidgetObject* widget) {
    Detach(widget);
}

void IWidgetContainer::AddTopWidget(IWidgetObject* widget) {
    if (widget)
        Append(widget, *topLayer);
}

void IWidgetContainer::RemoveTopWidget(IWidgetObject* widget) {
    Detach(widget);
}

void IWidgetContainer::Show() {
    // Set before Draw, because a widget's own visibility check asks the container and DrawChildren
    // would otherwise skip it.
    widgetLayer->visible = true;
    Draw();
}

void IWidgetContainer::Hide() {
    Lifetime::Watch self = lifetime.Observe();
    // Handlers set off by Deactivate already see the container as hidden, and one of them may
    // destroy it.
    widgetLayer->visible = false;
    Deactivate();
    if (!self.Alive())
        return;
    Draw();
    // OnPointer ignores events while the container is hidden, so a later Out would not give a
    // changed pointer back; it is released here instead.
    auto it = widgets.First();
    while (IWidgetObject* widget = it.Next())
        widget->ReleasePointer();
}

void IWidgetContainer::Enable() {
    enabled = true;
}

void IWidgetContainer::Disable() {
    enabled = false;
}

bool IWidgetContainer::IsEnabled() {
    return enabled;
}

bool IWidgetContainer::IsVisible() {
    return widgetLayer->visible;
}

int IWidgetContainer::GetX() {
    return baseLayer->x;
}

int IWidgetContainer::GetY() {
    return baseLayer->y;
}

int IWidgetContainer::GetWidth() {
    return widgetLayer->width;
}

int IWidgetContainer::GetHeight() {
    return widgetLayer->height;
}

void IWidgetContainer::Focus(IWidgetObject* widget) {
    Lifetime::Watch self = lifetime.Observe();
    if (widget && !IsActive()) {
        Activate();
        if (!self.Alive())
            return;
    }
    // Read only after Activate, whose handlers or overrides may move the focus. The new value is
    // stored before LostFocus fires, so a handler calling GetFocused gets the new widget.
    IWidgetObject* previous = focused;
    focused = widget;
    // Both watches are taken before the first handler runs, since it may destroy either widget; a
    // dead one is passed on as null and gets no call itself.
    Lifetime::Watch was = previous ? previous->Observe() : Lifetime::Watch();
    Lifetime::Watch next = widget ? widget->Observe() : Lifetime::Watch();
    if (previous) {
        previous->LostFocus.Fire(empty_event_params{});
        if (was.Alive())
            previous->FocusChanged(false, next.Alive() ? widget : nullptr);
        if (!self.Alive())
            return;
    }
    if (widget && next.Alive()) {
        // From here on only the widgets and the local watches are touched, so the container needs
        // no further check.
        widget->GotFocus.Fire(empty_event_params{});
        if (next.Alive())
            widget->FocusChanged(true, was.Alive() ? previous : nullptr);
    }
}

void IWidgetContainer::Activate() {
    active = true;
}

void IWidgetContainer::Deactivate() {
    Lifetime::Watch self = lifetime.Observe();
    // LostFocus handlers run while the container still counts as active; a null focus request
    // never activates it.
    if (focused)
        Focus(nullptr);
    if (self.Alive())
        active = false;
}

IWidgetObject* IWidgetContainer::GetFocused() {
    return focused;
}

bool IWidgetContainer::FocusFirstTaking(LinkedListNode<IWidgetObject>* start, bool forward) {
    for (LinkedListNode<IWidgetObject>* node = start; node; node = forward ? node->next : node->prev)
        if (!node->item->SkipsFocus()) {
            // Handlers may have destroyed the node or the container, so the method returns without
            // reading either again.
            Focus(node->item);
            return true;
        }
    return false;
}

// With A, B and C listed and C focused, a forward step finds nothing beyond C and searches again
// from A. That second search spans the whole list, so a focused widget that is the only one taking
// focus is focused anew. With nothing focused, the end widget is taken without asking SkipsFocus.
void IWidgetContainer::FocusStep(bool forward) {
    LinkedListNode<IWidgetObject>* end = forward ? widgets.FirstNode() : widgets.LastNode();
    if (!focused) {
        if (end)
            Focus(end->item);
        return;
    }
    LinkedListNode<IWidgetObject>* at = widgets.FindNode(focused);
    LinkedListNode<IWidgetObject>* beyond = at ? (forward ? at->next : at->prev) : nullptr;
    if (!FocusFirstTaking(beyond, forward))
        FocusFirstTaking(end, forward);
}

void IWidgetContainer::FocusNext() {
    FocusStep(true);
}

void IWidgetContainer::FocusPrevious() {
    FocusStep(false);
}

void IWidgetContainer::Move(int x, int y) {
    baseLayer->x = x;
    baseLayer->y = y;
}

void IWidgetContainer::Resize(int width, int height) {
    baseLayer->width = width;
    baseLayer->height = height;
    widgetLayer->width = width;
    widgetLayer->height = height;
}

void IWidgetContainer::SetDefault(IWidgetObject* widget) {
    // Borrowed; null clears it. Forget resets it only when the widget leaves this container, so it
    // has to be one of this container's own.
    defaultWidget = widget;
}

void IWidgetContainer::SetCancel(IWidgetObject* widget) {
    cancelWidget = widget;
}

bool IWidgetContainer::IsActive() {
    return active;
}

vxn::Basic2DLayer* IWidgetContainer::GetBackgroundLayer() {
    return backgroundLayer.get();
}

vxn::Basic2DLayer* IWidgetContainer::GetExtenderLayer() {
    return extenderLayer.get();
}

void IWidgetContainer::RedrawBackground() {
    // Cleared before the chain fires, so that handlers paint on empty layers.
    extenderLayer->Clear();
    backgroundLayer->Clear();
    BackgroudRedraw.Fire(empty_event_params{});
}

bool IWidgetContainer::KeyboardEvent(int kind, int key, int modifiers) {
    // A focused widget that returns false must leave this container alive, because its members are
    // read next.
    if (focused && focused->IsEnabled() && focused->IsVisible() &&
        focused->KeyboardEvent(kind, key, modifiers))
        return true;
    // Other modifiers, such as Ctrl, match neither branch, and the character then ends as
    // unhandled below.
    if (tabSwitching && kind == KeyKind::Character && key == Key::Tab) {
        if (modifiers == 0) {
            FocusNext();
            return true;
        }
        if (modifiers == vxn::ModifierKey::Shift) {
            FocusPrevious();
            return true;
        }
    }
    if (!defaultKeys || kind != KeyKind::KeyDown || modifiers != 0)
        return false;
    if (key == Key::Enter && defaultWidget)
        return defaultWidget->KeyboardEvent(KeyKind::KeyDown, Key::Enter, 0);
    if (key == Key::Escape) {
        // The cancel widget acts exactly as if Enter had been pressed on it.
        if (cancelWidget)
            return cancelWidget->KeyboardEvent(KeyKind::KeyDown, Key::Enter, 0);
        // The result stays false, so the caller can still act on Escape. Handlers may have
        // destroyed the container by now, and nothing of it is read afterwards.
        Deactivate();
    }
    return false;
}

void IWidgetContainer::DrawChildren() {
    auto it = widgets.First();
    while (IWidgetObject* widget = it.Next())
        if (widget->IsVisible())
            widget->Draw();
}

} // namespace varnaxwidgets
