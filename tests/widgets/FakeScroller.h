// A scroller for frame tests: a widget that logs what the frame asks of it ("max 210",
// "large 60", "value 140", "down -3") and fires "change" when its value changes.
#pragma once

#include "IScroller.h"
#include "ProbeWidget.h"

namespace widgettest {

class FakeScroller : public ProbeWidget, public varnaxwidgets::IScroller {
public:
    FakeScroller(varnaxwidgets::IWidgetContainer& container, std::vector<std::string>* calls)
        : ProbeWidget(container, "scroller", nullptr), calls(calls) {}

    void SetMax(int max) override { calls->push_back("max " + std::to_string(max)); }
    void SetValue(int next) override {
        calls->push_back("value " + std::to_string(next));
        Change(next);
    }
    int GetValue() override { return value; }
    void SetLargeChange(int large) override {
        calls->push_back("large " + std::to_string(large));
    }
    varnaxwidgets::IWidgetObject* GetWidget() override { return this; }
    // One small change is one pixel.
    void ScrollDown(int count) override {
        calls->push_back("down " + std::to_string(count));
        Change(value + count);
    }
    void ScrollUp(int count) override {
        calls->push_back("up " + std::to_string(count));
        Change(value - count);
    }

    int value = 0;

private:
    void Change(int next) {
        if (next == value)
            return;
        value = next;
        change.Fire(empty_event_params{});
    }
    std::vector<std::string>* calls;
};

} // namespace widgettest
