// Abstract event handler: owns a copy of its registration data.
#pragma once

#include "Any.h"

#include <string>
#include <utility>

template <class P, class O> class EventHandler {
public:
    explicit EventHandler(Any data) : data(std::move(data)) {}
    virtual ~EventHandler() = default;
    EventHandler(const EventHandler&) = delete;
    EventHandler& operator=(const EventHandler&) = delete;

    virtual void Fire(P params, O& source, std::string name) = 0;

    Any data;
    // Handler lists holding this handler (linked chains share handlers); freed at zero.
    int holders = 0;
};
