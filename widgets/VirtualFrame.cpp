// Virtual frames: the root containers and their keyboard targets.
#include "VirtualFrame.h"

#include "VXNMain.h"

namespace varnaxwidgets {

LinkedList<VirtualFrame>& VirtualFrames() {
    // Created on first use, so it exists before the first frame enters itself.
    static LinkedList<VirtualFrame> frames;
    return frames;
}

VirtualFrame::VirtualFrame(int width, int height)
    : IWidgetContainer(vxn::VXNMain::Instance(), 0, 0, width, height, LayerKey) {
    // One callback serves all three events and tells them apart by kind; data carries the frame
    // back to it.
    keyboardTarget.character = keyboardTarget.keyDown = keyboardTarget.keyUp = KeyCallback;
    keyboardTarget.data = this;
    keyboardTarget.acceptsModifiedKeys = true;
    keyboardToken = vxn::RegisterKeyboardEvent(&keyboardTarget);
    // The frame starts inactive.
    vxn::DisableKeyboardEvent(keyboardToken);
    VirtualFrames().Add(this, 0.0f);
}

VirtualFrame::~VirtualFrame() {
    // Both registrations end while the members still exist, because the keyboard registry points
    // at keyboardTarget.
    VirtualFrames().Remove(this);
    vxn::UnregisterKeyboardEvent(keyboardToken);
}

bool VirtualFrame::KeyCallback(int kind, int key, int modifiers, void* data) {
    // The data pointer must be the VirtualFrame stored by the constructor.
    return static_cast<VirtualFrame*>(data)->KeyboardEvent(kind, key, modifiers);
}

void VirtualFrame::Draw() {
    if (IsVisible())
        DrawChildren();
}

void VirtualFrame::Activate() {
    // The flag and the keyboard target change together here and in Deactivate.
    active = true;
    vxn::EnableKeyboardEvent(keyboardToken);
}

void VirtualFrame::Deactivate() {
    active = false;
    vxn::DisableKeyboardEvent(keyboardToken);
}

} // namespace varnaxwidgets
