// A top-level container without a look of its own: covers a rectangle of the main window,
// roots a widget tree and receives keys through a keyboard target that is enabled only while
// the frame is active.
#pragma once

#include "IWidgetContainer.h"
#include "KeyboardEventObject.h"

namespace varnaxwidgets {

class VirtualFrame : public IWidgetContainer {
public:
    // Key of a virtual frame's base layer among the main object's layers.
    static constexpr int LayerKey = -1;

    // At (0, 0) of the main window, hung into the running main object.
    VirtualFrame(int width, int height);
    ~VirtualFrame() override;

    // Every child whose IsVisible is true, in list order, while the frame is visible.
    void Draw() override;
    void Activate() override;
    void Deactivate() override;

    int KeyboardToken() const { return keyboardToken; }

private:
    static bool KeyCallback(int kind, int key, int modifiers, void* data);

    // Registered for the frame's life; the registry holds it, not a copy.
    vxn::KeyboardEventObject keyboardTarget;
    int keyboardToken = 0;
};

// Every virtual frame alive, each entered with key 0.
LinkedList<VirtualFrame>& VirtualFrames();

} // namespace varnaxwidgets
