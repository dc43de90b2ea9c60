// Pointer targets: routing an event code to the region operations, and hover tracking.
#include "BasicPointerTarget.h"

#include "PointerEvents.h"
#include "PointerState.h"

namespace vxn {

// Keeps regions alive while callbacks run; removals made meanwhile are applied when the
// outermost walk ends. A walk whose target a callback destroyed touches nothing more.
class RegionWalk {
public:
    // Binding the watcher to the target's life makes UnregisterMouseEvent defer its deletes for as
    // long as this walk is on the stack.
    explicit RegionWalk(BasicPointerTarget& target) : target(target), watcher(target.life) {}
    ~RegionWalk() {
        // Gone is tested first because the target reference dangles once a callback has destroyed
        // the target. An inner walk leaves the marked regions alone, since an outer one may still
        // be standing on them.
        if (!watcher.Gone() && watcher.Outermost())
            target.ReleaseRemoved();
    }
    RegionWalk(const RegionWalk&) = delete;
    RegionWalk& operator=(const RegionWalk&) = delete;
    bool Gone() const { return watcher.Gone(); }

private:
    BasicPointerTarget& target;
    Watcher watcher;
};

BasicPointerTarget::BasicPointerTarget() {
    // Touched first so the shared state outlives every target, static ones included.
    PointerState::Instance();
}

// The loop asks for the first item again each time because Release takes that item out of the
// list. The member life ends after this body, and that is when walks still running learn that the
// target is gone.
BasicPointerTarget::~BasicPointerTarget() {
    UnregisterRootTarget(this);
    while (MouseEventObject* region = regions.OrderedFirstItem())
        Release(region);
}

// The shared state must drop the region before the delete, or its pressed or hovered pointer would
// dangle.
void BasicPointerTarget::Release(MouseEventObject* region) {
    PointerState::Instance().Forget(region);
    regions.Remove(region);
    delete region;
}

// Releases the item the iterator has just returned, so the list's iterator has to tolerate the
// removal of its latest item.
void BasicPointerTarget::ReleaseRemoved() {
    auto it = regions.OrderedFirst();
    while (MouseEventObject* region = it.Next())
        if (region->removed)
            Release(region);
}

// Move is matched by equality and the button events by bit. The tests run in order, so a code
// carrying both the Up and Down bits counts as an up, and whatever matches none of them is
// delivered as a click.
bool BasicPointerTarget::PropagateMouseEvent(int event, int px, int py) {
    if (event == PointerEvent::Move)
        return FireMove(event, px, py);
    if (event & PointerEvent::Up)
        return FireUp(event, px, py);
    if (event & PointerEvent::Down)
        return FireDown(event, px, py);
    if (event & PointerEvent::DoubleClick)
        return FireDoubleClick(event, px, py);
    return FireClick(event, px, py);
}

bool BasicPointerTarget::PropagateScrollEvent(int amount, int event, int px, int py) {
    if (event == PointerEvent::VerticalWheel)
        return FireVScroll(amount, event, px, py);
    if (event == PointerEvent::HorizontalWheel)
        return FireHScroll(amount, event, px, py);
    return false;
}

// A region that declines does not end the search. If two regions overlap at the point and the
// newer has no such callback, its offer returns false and the older one is asked next.
template <class Offer>
MouseEventObject* BasicPointerTarget::FirstAccepting(int px, int py, Offer offer) {
    RegionWalk walk(*this);
    auto it = regions.OrderedFirst();
    while (MouseEventObject* region = it.Next()) {
        if (!region->enabled || !region->Contains(px, py))
            continue;
        bool accepted = offer(*region);
        // The target's destructor deleted its regions too, so even an accepting region must not be
        // returned.
        if (walk.Gone())
            return nullptr;
        // A region removed during its own callback still exists here but is deleted when the
        // outermost walk ends, so callers that keep the result, as FireDown does, must not receive
        // it.
        if (accepted)
            return region->removed ? nullptr : region;
    }
    return nullptr;
}

namespace {
// Offers of the event to one callback of a region: read before the call, nothing after it.
auto Offering(PointerCallback MouseEventObject::*callback, int event, int px, int py) {
    // Captures by value, because the returned offer is called after this function's parameters
    // have ended.
    return [=](MouseEventObject& region) {
        PointerCallback call = region.*callback;
        // An unset callback counts as declining.
        return call && call(event, px, py, region.data);
    };
}

auto WheelOffering(WheelCallback MouseEventObject::*callback, int amount, int event, int px,
                   int py) {
    return [=](MouseEventObject& region) {
        WheelCallback call = region.*callback;
        return call && call(amount, event, px, py, region.data);
    };
}
} // namespace

// Unlike the operations built on FirstAccepting, a click goes on to further regions after one has
// handled it, and the result tells whether at least one did.
bool BasicPointerTarget::FireClick(int event, int px, int py) {
    RegionWalk walk(*this);
    // Read once, so a callback that changes the press does not change which regions this click may
    // reach.
    const MouseEventObject* pressed = PointerState::Instance().pressed;
    bool handled = false;
    auto it = regions.OrderedFirst();
    while (MouseEventObject* region = it.Next()) {
        if (!region->enabled || !region->click || !region->Contains(px, py))
            continue;
        // While a press is recorded, only the pressed region can be clicked, and only if the point
        // is still inside it: press on A, release over B, and neither hears a click. Without a
        // recorded press, each region under the point qualifies.
        if (pressed && pressed != region)
            continue;
        if (region->click(event, px, py, region->data))
            handled = true;
        if (walk.Gone())
            break;
    }
    return handled;
}
bool BasicPointerTarget::FireDown(int event, int px, int py) {
    auto offer = Offering(&MouseEventObject::down, event, px, py);
    // When no region accepts, the recorded press stays as it was.
    if (MouseEventObject* accepted = FirstAccepting(px, py, offer))
        PointerState::Instance().pressed = accepted;
    return true;
}

bool BasicPointerTarget::FireUp(int event, int px, int py) {
    // Only the owner delivers it, so the region gets the point in its own target's terms.
    MouseEventObject* pressed = PointerState::Instance().pressed;
    // Neither the bounds nor the enabled flag is checked, so a release far outside the region
    // still reaches it. False tells the caller that this target did not deliver the event.
    if (!pressed || pressed->owner != this || !pressed->up)
        return false;
    // Keeps the region alive if its up callback unregisters it.
    RegionWalk walk(*this);
    return pressed->up(event, px, py, pressed->data);
}

// Reports true whether or not a region accepted, as FireDown, FireOut and the two scroll
// operations do.
bool BasicPointerTarget::FireDoubleClick(int event, int px, int py) {
    FirstAccepting(px, py, Offering(&MouseEventObject::doubleClick, event, px, py));
    return true;
}

bool BasicPointerTarget::FireOver(int event, int px, int py) {
    RegionWalk walk(*this);
    auto it = regions.OrderedFirst();
    while (MouseEventObject* region = it.Next()) {
        if (!region->enabled || !region->Contains(px, py))
            continue;
        // The first enabled region under the point decides alone: without an over callback it
        // counts as handled, and if it declines, the regions below are not asked. The shared hover
        // state is not touched.
        return !region->over || region->over(event, px, py, region->data);
    }
    return false;
}

bool BasicPointerTarget::FireOut(int event, int px, int py) {
    FirstAccepting(px, py, Offering(&MouseEventObject::out, event, px, py));
    return true;
}

bool BasicPointerTarget::FireMove(int event, int px, int py) {
    RegionWalk walk(*this);
    auto it = regions.OrderedFirst();
    while (MouseEventObject* region = it.Next()) {
        // The result is a local copy, so it can be returned even when the callback destroyed this
        // target.
        bool handled = MoveOver(walk, *region, event, px, py);
        if (handled || walk.Gone())
            return handled;
    }
    return false;
}

bool BasicPointerTarget::MoveOver(const RegionWalk& walk, MouseEventObject& region, int event,
                                  int px, int py) {
    PointerState& state = PointerState::Instance();
    bool inside = region.Contains(px, py);
    // The claim lives in the shared PointerState, so once one region has it, regions walked later,
    // in other targets too, cannot take the hover until it is reset.
    if (inside && region.enabled && !state.hoverClaimed) {
        // Still the hovered region: the claim is renewed without a second over call, and the
        // region goes on to hear the move below.
        if (&region == state.hovered) {
            state.hoverClaimed = true;
        } else if (region.over) {
            MouseEventObject* previous = state.hovered;
            if (previous && previous->out) {
                previous->out(PointerEvent::Out, px, py, previous->data);
                // The out may have closed this target or taken this region away.
                if (walk.Gone() || !region.over)
                    return false;
            }
            bool taken = region.over(PointerEvent::Over, px, py, region.data);
            if (walk.Gone())
                return taken;
            // Accepting the over ends the walk, so this region gets its first move callback with a
            // later event. After a refusal it may still hear this move, and a region below may
            // claim the hover.
            if (taken) {
                // A region that removed itself inside its over callback awaits deletion and must
                // not be stored as hovered.
                state.hovered = region.removed ? nullptr : &region;
                state.hoverClaimed = true;
                return true;
            }
        }
    }
    // While a button is held only the pressed region hears moves, wherever they are.
    bool hears = state.pressed ? state.pressed == &region : inside;
    // A missing or declining move callback lets the walk carry on to the next region.
    return region.move && hears && region.move(event, px, py, region.data);
}

bool BasicPointerTarget::FireVScroll(int amount, int event, int px, int py) {
    FirstAccepting(px, py, WheelOffering(&MouseEventObject::verticalWheel, amount, event, px, py));
    return true;
}

bool BasicPointerTarget::FireHScroll(int amount, int event, int px, int py) {
    FirstAccepting(px, py,
                   WheelOffering(&MouseEventObject::horizontalWheel, amount, event, px, py));
    return true;
}

MouseEventObject* RegisterMouseEvent(BasicPointerTarget* target, void* data, PointerCallback click,
                                     PointerCallback over, PointerCallback out,
                                     PointerCallback move, PointerCallback down, PointerCallback up,
                                     PointerCallback doubleClick, int left, int top, int right,
                                     int bottom) {
    if (!target)
        return nullptr;
    auto* region = new MouseEventObject();
    region->left = left;
    region->top = top;
    region->right = right;
    region->bottom = bottom;
    region->click = click;
    region->over = over;
    region->out = out;
    region->move = move;
    region->down = down;
    region->up = up;
    region->doubleClick = doubleClick;
    // FireUp and UnregisterMouseEvent find the target through this pointer.
    region->owner = target;
    region->data = data;
    // From here the target owns the region; callers must not delete it themselves.
    target->regions.Add(region, 0.0f);
    return region;
}

// A repeated call during a walk stops at the removed flag. Once the region has been released the
// pointer is dead and must not be passed again.
void UnregisterMouseEvent(MouseEventObject* region) {
    if (!region || !region->owner || region->removed)
        return;
    BasicPointerTarget& owner = *region->owner;
    // Done at once even when the release has to wait, so no press or hover refers to an inert
    // region.
    PointerState::Instance().Forget(region);
    if (!owner.life.Watched()) {
        owner.Release(region);
        return;
    }
    // A walk over these regions is running: make the region inert and release it later.
    *region = MouseEventObject{.owner = &owner, .enabled = false, .removed = true};
}

} // namespace vxn
