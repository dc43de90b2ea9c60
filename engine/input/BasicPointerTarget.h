// Root of everything that receives pointer events: a list of regions and the operations
// that hand an event to the right one.
#pragma once

#include "LinkedList.h"
#include "MouseEventObject.h"
#include "Watchable.h"

namespace vxn {

class RegionWalk;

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

    // The first enabled region holding the point that the offer (a call of one of its
    // callbacks) accepts; none when it was removed meanwhile or this target was destroyed.
    template <class Offer> MouseEventObject* FirstAccepting(int px, int py, Offer offer);
    // One region's part of the move walk; true ends the walk.
    bool MoveOver(const RegionWalk& walk, MouseEventObject& region, int event, int px, int py);

    // Watched while walks run over the regions: removals wait until they end, and a walk
    // learns when a callback destroyed this target.
    Watchable life;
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
