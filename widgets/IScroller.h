// How a frame drives the scroller that scrolls its content (the scrollbar is one). Values
// count from the top of the content.
#pragma once

#include "EventChain.h"
#include "EventParams.h"

namespace varnaxwidgets {

class IWidgetObject;

class IScroller {
public:
    IScroller() : change("change", this) {}
    virtual ~IScroller() = default;
    IScroller(const IScroller&) = delete;
    IScroller& operator=(const IScroller&) = delete;

    virtual void SetMax(int max) = 0;
    virtual void SetValue(int value) = 0;
    virtual int GetValue() = 0;
    // 0 or less: a click on the rule jumps to the pointer instead of paging.
    virtual void SetLargeChange(int largeChange) = 0;
    // The scroller as a widget (the frame moves it into its scroller host).
    virtual IWidgetObject* GetWidget() = 0;
    // The value grows by count small changes.
    virtual void ScrollDown(int count) = 0;
    // The value shrinks by count small changes.
    virtual void ScrollUp(int count) = 0;

    // Named "change"; fired when the value changes.
    EventChain<empty_event_params, IScroller> change;
};

} // namespace varnaxwidgets
