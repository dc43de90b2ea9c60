// Event handler calling a free function.
#pragma once

#include "EventHandler.h"

template <class P, class O> class EventHandlerFunction : public EventHandler<P, O> {
public:
    using Function = void (*)(P, O&, Any, std::string);

    EventHandlerFunction(Function function, Any data)
        : EventHandler<P, O>(std::move(data)), function(function) {}

    // Each call gets a fresh copy of the data, so a change inside one call is not kept.
    void Fire(P params, O& source, std::string name) override {
        function(params, source, Any(this->data), std::move(name));
    }

    Function function;
};
