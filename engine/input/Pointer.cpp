// The engine-drawn pointer: registry, stack, show and hide, and the per-frame drawing that
// hands over to the system cursor outside the client area.
#include "Pointer.h"

#include "AnimatorBase.h"
#include "PointerCollection.h"
#include "PointerMessages.h"
#include "VXNMain.h"

#include <vector>

namespace vxn {

namespace {

struct PointerService {
    PointerCollection<Pointer> registry{50, 50};
    std::vector<std::unique_ptr<Pointer>> owned;
    // Ordered-last node is the top.
    LinkedList<Pointer> stack;
    std::unique_ptr<Basic2DLayer> layer;
    bool systemCursorShown = false;
    bool enginePointerShown = false;
    bool outside = true;
    bool windowHandlersRegistered = false;
};

PointerService& Service() {
    // Pointers may own animators, which leave the animator registry when released: that
    // registry is made first, so it is destroyed after this one.
    Animators();
    static PointerService service;
    return service;
}

// Past this, adding one to a float key no longer gives a larger key.
constexpr float LargestExactKey = 16777216.0f;

void RenumberStack(LinkedList<Pointer>& stack) {
    float key = 0.0f;
    LinkedListNode<Pointer>* node = stack.OrderedFirstNode();
    while (node) {
        LinkedListNode<Pointer>* next = node->orderedNext;
        stack.SetOrder(node, key);
        key += 1.0f;
        node = next;
    }
}

PointerToken Push(Pointer* pointer) {
    LinkedList<Pointer>& stack = Service().stack;
    // Equal keys would go in front, so each push takes a key above the top's.
    LinkedListNode<Pointer>* top = stack.OrderedLastNode();
    float key = top ? top->order + 1.0f : 0.0f;
    if (key >= LargestExactKey) {
        RenumberStack(stack);
        key = static_cast<float>(stack.GetCount());
    }
    return stack.Add(pointer, key);
}

void HideSystemCursor(platform::WindowSystem& window) {
    PointerService& service = Service();
    if (!service.systemCursorShown)
        return;
    window.ShowSystemCursor(false);
    service.systemCursorShown = false;
}

void OnActivate(empty_event_params, Empty&, Any, std::string) {
    ShowPointer();
}

void OnDeactivate(empty_event_params, Empty&, Any, std::string) {
    PointerService& service = Service();
    if (service.layer)
        service.layer->visible = false;
    service.enginePointerShown = false;
}

void DrawInside(PointerService& service, VXNMain& main, platform::Point at) {
    if (service.outside) {
        service.outside = false;
        HideSystemCursor(main.System());
    }
    Pointer* pointer = CurrentPointer();
    if (pointer && pointer->image)
        pointer->image->Draw(*service.layer, at.x - pointer->hotspotX, at.y - pointer->hotspotY);
}

void LeaveClientArea(PointerService& service, platform::WindowSystem& window) {
    if (!service.systemCursorShown) {
        window.SetArrowCursor();
        window.ShowSystemCursor(true);
        service.systemCursorShown = true;
    }
    service.outside = true;
}

void DrawPointer(empty_event_params, VXNMain& main, Any, std::string) {
    PointerService& service = Service();
    if (!DefaultPointer() || !service.enginePointerShown || !service.layer)
        return;
    platform::Point at = CursorClientPosition(main.System());
    service.layer->Clear();
    if (at.x >= 0 && at.x <= main.width && at.y >= 0 && at.y <= main.height)
        DrawInside(service, main, at);
    else
        LeaveClientArea(service, main.System());
}

} // namespace

Pointer* RegisterPointer(std::unique_ptr<Pointer> pointer) {
    if (!pointer)
        return nullptr;
    PointerService& service = Service();
    Pointer* added = pointer.get();
    service.owned.push_back(std::move(pointer));
    service.registry.Add(added);
    return added;
}

Pointer* DefaultPointer() {
    return Service().registry.Get(0);
}

void ReleasePointers() {
    PointerService& service = Service();
    service.stack.Clear();
    while (service.registry.Count() > 0)
        service.registry.Remove(service.registry.Get(0));
    service.owned.clear();
    service.enginePointerShown = false;
    service.outside = true;
}

PointerToken ChangePointer(int type) {
    Pointer* chosen = nullptr;
    PointerCollection<Pointer>& registry = Service().registry;
    for (int slot = 0; type != 0 && !chosen && slot < registry.End(); ++slot)
        if (Pointer* pointer = registry.Slot(slot); pointer && pointer->type == type)
            chosen = pointer;
    return Push(chosen ? chosen : DefaultPointer());
}

PointerToken ChangePointer(Pointer* pointer) {
    return Push(pointer);
}

void RemovePointer(PointerToken token) {
    // Only nodes still on the stack: a stale token must not free a node twice.
    LinkedList<Pointer>& stack = Service().stack;
    for (LinkedListNode<Pointer>* node = stack.FirstNode(); node && token; node = node->next)
        if (node == token) {
            stack.Remove(node);
            return;
        }
}

Pointer* CurrentPointer() {
    Pointer* top = Service().stack.OrderedLastItem();
    return top ? top : DefaultPointer();
}

void ShowPointer() {
    PointerService& service = Service();
    service.enginePointerShown = true;
    if (VXNMain* main = VXNMain::Instance())
        HideSystemCursor(main->System());
    if (service.layer)
        service.layer->visible = true;
}

void InitializePointer(VXNMain& main) {
    PointerService& service = Service();
    service.layer = std::make_unique<Basic2DLayer>(0, 0, main.width, main.height);
    main.Add(service.layer.get(), -100);
    if (!service.windowHandlersRegistered) {
        // The window chains live as long as the process: register on them only once.
        WindowActivate.Register(OnActivate);
        WindowDectivate.Register(OnDeactivate);
        service.windowHandlersRegistered = true;
    }
    main.BeforeRender.Register(DrawPointer);
    HideSystemCursor(main.System());
    service.layer->visible = false;
}

void MarkSystemCursorShown() {
    Service().systemCursorShown = true;
}

Basic2DLayer* PointerLayer() {
    return Service().layer.get();
}

bool SystemCursorShown() {
    return Service().systemCursorShown;
}

bool EnginePointerShown() {
    return Service().enginePointerShown;
}

bool PointerOutsideClientArea() {
    return Service().outside;
}

} // namespace vxn
