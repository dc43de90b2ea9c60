// A plain widget for container and frame tests: logs the pointer, keyboard and focus calls
// it receives, with a chosen answer to keys.
#pragma once

#include "IWidgetContainer.h"
#include "IWidgetObject.h"

#include <string>
#include <vector>

namespace widgettest {

// Entries start with the probe's name, so several probes can share one log and the order of calls
// between them can be checked.
class ProbeWidget : public varnaxwidgets::IWidgetObject {
public:
    ProbeWidget(varnaxwidgets::IWidgetContainer& container, std::string name,
                std::vector<std::string>* log, int x = 0, int y = 0, int width = 0,
                int height = 0)
        : IWidgetObject(container), name(std::move(name)), log(log) {
        Move(x, y);
        Resize(width, height);
    }

    void SkipFocus(bool skip) { skipFocus = skip; }

    void Draw() override { ++draws; }
    void SetBlueprint(varnaxwidgets::IWidgetBluePrint*) override {}
    // Logged before answering, so refused keys appear too: kind 1, key 65, modifiers 2 on probe
    // "a" gives "a key 1 65 m2".
    bool KeyboardEvent(int kind, int key, int modifiers) override {
        Write("key " + std::to_string(kind) + " " + std::to_string(key) + " m" +
              std::to_string(modifiers));
        return takesKeys;
    }
    bool MouseEvent(int event, int x, int y) override {
        // Event 39 is answered like the others but kept out of the log.
        if (event != 39)
            Write("pointer " + std::to_string(event) + " @" + std::to_string(x) + "," +
                  std::to_string(y));
        return true;
    }
    void FocusChanged(bool gained, varnaxwidgets::IWidgetObject* other) override {
        // The cast gives null for no widget and for one that is no probe, so both are logged as
        // "none".
        auto* probe = dynamic_cast<ProbeWidget*>(other);
        Write(std::string(gained ? "gained from " : "lost to ") + (probe ? probe->name : "none"));
    }

    std::string name;
    bool takesKeys = false;
    int draws = 0;

private:
    void Write(const std::string& entry) {
        if (log)
            log->push_back(name + " " + entry);
    }
    // Not owned: it must outlive the probe. Null turns logging off.
    std::vector<std::string>* log;
};

} // namespace widgettest
