// Event handler calling a member function on a receiver object.
#pragma once

#include "EventHandler.h"

// Calls through a bare receiver pointer that it never deletes, so the receiver must outlive every
// firing; each call gets a fresh copy of the data, so changes to it are lost.
template <class R, class P, class O> class EventHandlerClass : public EventHandler<P, O> {
public:
    using Function = void (R::*)(P, O&, Any, std::string);

    EventHandlerClass(R* object, Function function, Any data)
        : EventHandler<P, O>(std::move(data)), function(function), object(object) {}

    void Fire(P params, O& source, std::string name) override {
        (object->*function)(params, source, Any(this->data), std::move(name));
    }

    Function function;
    R* object;
};
