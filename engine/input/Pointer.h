// The engine-drawn mouse pointer: pointer images by type, a stack of the pointers asked
// for, and the layer the top one is drawn into every frame.
#pragma once

#include "Basic2DLayer.h"
#include "Buffered2DGraphic.h"
#include "LinkedList.h"

#include <memory>

namespace vxn {

class VXNMain;

class Pointer {
public:
    // Drawn at its own size; not owned (none draws nothing).
    Buffered2DGraphic* image = nullptr;
    // An image made for this pointer alone (a running animation), released with it.
    std::unique_ptr<Buffered2DGraphic> ownedImage;
    int hotspotX = 0;
    int hotspotY = 0;
    int type = 0;
};

// A pushed stack entry; hand it to RemovePointer to take that entry off again.
using PointerToken = LinkedListNode<Pointer>*;

// Adds a pointer to the registry, which owns it; the first one is the default pointer.
Pointer* RegisterPointer(std::unique_ptr<Pointer> pointer);
Pointer* DefaultPointer();
// Releases every registered pointer, empties the stack and returns to the start state:
// engine pointer not shown, pointer outside the client area.
void ReleasePointers();

// Pushes the first registered pointer of the type, or the default one for 0 or an
// unknown type.
PointerToken ChangePointer(int type);
PointerToken ChangePointer(Pointer* pointer);
// Takes that entry off the stack wherever it is; unknown tokens are ignored.
void RemovePointer(PointerToken token);
// The stack's top pointer, or the default one when the stack is empty or the top has none.
Pointer* CurrentPointer();

// From now on the engine draws the pointer and the system cursor stays hidden over the
// client area.
void ShowPointer();
// Start-up: the pointer layer under the main object, window and frame handlers.
void InitializePointer(VXNMain& main);
// Start-up: the system cursor is visible when the program starts.
void MarkSystemCursorShown();

Basic2DLayer* PointerLayer();
bool SystemCursorShown();
bool EnginePointerShown();
bool PointerOutsideClientArea();

} // namespace vxn
