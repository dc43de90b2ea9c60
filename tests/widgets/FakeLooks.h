// Looks without GL or a theme file: elements that log what the state machine and the
// drawing do with them, and blueprints that hand out copies of them.
#pragma once

#include "Button.h"
#include "Checkbox.h"
#include "IButtonBluePrint.h"
#include "ICheckboxBluePrint.h"
#include "IStateElement.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace widgettest {

using varnaxwidgets::ElementSlot;

// Logs "<name> restart", "<name> restart reversed", "<name> reverse", "<name> sound";
// drawing is recorded as the last drawn name.
class FakeElement : public varnaxwidgets::IStateElement {
public:
    FakeElement(std::string name, int duration, std::vector<std::string>* log,
                std::string* drawn)
        : name(std::move(name)), duration(duration), log(log), drawn(drawn) {}

    int Duration() const override { return duration; }
    void PlaySound() override { log->push_back(name + " sound"); }
    void Restart(bool reverse) override {
        log->push_back(name + (reverse ? " restart reversed" : " restart"));
    }
    void Reverse() override { log->push_back(name + " reverse"); }
    void Draw(const varnaxwidgets::ElementDrawing& drawing) override {
        *drawn = name;
        caption = drawing.caption;
        icon = drawing.icon;
    }

    std::string name;
    int duration;
    std::string caption;
    vxn::Buffered2DGraphic* icon = nullptr;

private:
    std::vector<std::string>* log;
    std::string* drawn;
};

// One element named after its slot, per slot the look gives, with its duration.
struct ElementSpec {
    ElementSlot slot;
    std::string name;
    int duration = 0;
};

// Which slot shares the copy of which (the same resource named twice in a style group).
struct SharedSlot {
    ElementSlot slot;
    ElementSlot sameAs;
};

struct LookSpec {
    std::vector<ElementSpec> elements;
    std::vector<SharedSlot> shared;
};

// Builds the copies of a look into a set; element names get a prefix (a checkbox's value).
inline varnaxwidgets::ElementSet CopyLook(const LookSpec& spec, const std::string& prefix,
                                          std::vector<std::string>* log, std::string* drawn) {
    varnaxwidgets::ElementSet set;
    for (const ElementSpec& element : spec.elements)
        set.Put(element.slot, std::make_unique<FakeElement>(prefix + element.name,
                                                            element.duration, log, drawn));
    for (const SharedSlot& shared : spec.shared)
        set.Share(shared.slot, set.Get(shared.sameAs));
    return set;
}

class FakeButtonBluePrint : public varnaxwidgets::IButtonBluePrint {
public:
    explicit FakeButtonBluePrint(LookSpec spec) : spec(std::move(spec)) {}

    varnaxwidgets::ElementSet CopyElements(int width, int height) override {
        requests.push_back({width, height});
        return CopyLook(spec, "", &log, &drawn);
    }
    varnaxwidgets::IWidgetObject* CreateWidget(varnaxwidgets::IWidgetContainer& container,
                                               int x, int y, int width, int height) override {
        auto* button = new varnaxwidgets::Button(this, container);
        button->Resize(width, height);
        button->Move(x, y);
        return button;
    }

    LookSpec spec;
    std::vector<std::pair<int, int>> requests;
    // What the elements did, and the name of the element drawn last.
    std::vector<std::string> log;
    std::string drawn;
};

// Element names get "u " or "c " for the unchecked and the checked set.
class FakeCheckboxBluePrint : public varnaxwidgets::ICheckboxBluePrint {
public:
    FakeCheckboxBluePrint(LookSpec unchecked, LookSpec checked)
        : unchecked(std::move(unchecked)), checked(std::move(checked)) {}

    varnaxwidgets::CheckboxElements CopyElements(int, int, int kind) override {
        kinds.push_back(kind);
        return {CopyLook(unchecked, "u ", &log, &drawn), CopyLook(checked, "c ", &log, &drawn)};
    }
    varnaxwidgets::IWidgetObject* CreateWidget(varnaxwidgets::IWidgetContainer& container,
                                               int x, int y, int width, int height) override {
        auto* box = new varnaxwidgets::Checkbox(this, container);
        box->Resize(width, height);
        box->Move(x, y);
        return box;
    }

    LookSpec unchecked;
    LookSpec checked;
    std::vector<int> kinds;
    std::vector<std::string> log;
    std::string drawn;
};

} // namespace widgettest
