// Root of everything that receives pointer events: a list of regions and the operations
// that hand an event to the right one.
#pragma once

#include "LinkedList.h"
#include "MouseEventObject.h"

namespace vxn {

class BasicPointerTarget {
public:
    BasicPointerTarget();
    // Releases the regions and any hover or press they hold.
    virtual ~BasicPointerTarget();
    BasicPointerTarget(const BasicPointerTarget&) = delete;
    BasicPointerTarget& operator=(const BasicPointerTarget&) = delete;

    // Hands the event to the Fire operation its code names; point in this target's terms.
    virtual bool PropagateMouseEvent(int event, int px, int py);
    virtual bool PropagateScrollEvent(int amount, int event, int px, int py);
    virtual bool FireClick(int event, int px, int py);
    virtual bool FireDown(int event, int px, int py);
    virtual bool FireUp(int event, int px, int py);
    virtual bool FireDoubleClick(int event, int px, int py);
    virtual bool FireMove(int event, int px, int py);
    virtual bool FireOver(int event, int px, int py);
    virtual bool FireOut(int event, int px, int py);
    virtual bool FireVScroll(int amount, int event, int px, int py);
    virtual bool FireHScroll(int amount, int event, int px, int py);

    // Regions are owned; walked in ascending key order, all added with key 0 (newest first).
    LinkedList<MouseEventObject> regions;

private:
    friend void UnregisterMouseEvent(MouseEventObject* region);
    friend class RegionWalk;

    void Release(MouseEventObject* region);
    void ReleaseRemoved();

    // The first enabled region holding the point whose chosen callback returns true.
    template <class Pick> MouseEventObject* FirstAccepting(int event, int px, int py, Pick pick);
    // One region's part of the move walk; true ends the walk.
    bool MoveOver(MouseEventObject& region, int event, int px, int py);

    // Walks in progress over the regions; removals wait until they end.
    int walks = 0;
};

// Registers an enabled region with the given callbacks (any may be null) and no wheel
// callbacks; the target owns it.
MouseEventObject* RegisterMouseEvent(BasicPointerTarget* target, void* data, PointerCallback click,
                                     PointerCallback over, PointerCallback out,
                                     PointerCallback move, PointerCallback down, PointerCallback up,
                                     PointerCallback doubleClick, int left, int top, int right,
                                     int bottom);
// Removes a region from its target and releases it; a pressed or hovered region is forgotten.
void UnregisterMouseEvent(MouseEventObject* region);

} // namespace vxn
