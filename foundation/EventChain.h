// Named list of handlers fired newest first; chains can be linked so they share one list.
#pragma once

#include "EventHandlerClass.h"
#include "EventHandlerFunction.h"
#include "EventParams.h"
#include "PointerCollection.h"

#include <cstdio>
#include <string>
#include <type_traits>

template <class P, class O> class EventChain {
public:
    using Handler = EventHandler<P, O>;
    using HandlerList = PointerCollection<Handler>;

    EventChain(std::string name, O* object)
        : name(std::move(name)), object(object), handlers(new HandlerList(50, 50)),
          shares(new int(1)) {
        std::fputs("Event Chain Created \n", stdout);
    }
    EventChain(const EventChain&) = delete;
    ~EventChain() { ReleaseShare(); }

    Handler* Register(typename EventHandlerFunction<P, O>::Function function, Any data = Any()) {
        return Keep(new EventHandlerFunction<P, O>(function, std::move(data)));
    }

    template <class R>
    Handler* Register(R* receiver, typename EventHandlerClass<R, P, O>::Function function,
                      Any data = Any()) {
        return Keep(new EventHandlerClass<R, P, O>(receiver, function, std::move(data)));
    }

    // Calls every handler, most recent first, over the list's shared cursor.
    void Fire(P params) {
        HandlerList& list = *handlers;
        list.BeginBackward();
        while (Handler* handler = list.NextBackward())
            handler->Fire(params, Source(), name);
    }

    // Links this chain to another: our handlers join its list and we share it from then on.
    // Linked chains have one source type; a derived source registers with the base type.
    EventChain& operator=(EventChain& other) { return Link(other); }

    const std::string& Name() const { return name; }
    O* Object() const { return object; }
    int HandlerCount() const { return handlers->Count(); }

private:
    EventChain& Link(EventChain& other) {
        if (other.handlers == handlers)
            return *this;
        HandlerList& mine = *handlers;
        mine.BeginBackward();
        while (Handler* handler = mine.NextBackward()) {
            other.handlers->Add(handler);
            ++handler->holders;
        }
        ReleaseShare();
        name = other.name;
        object = other.object;
        handlers = other.handlers;
        shares = other.shares;
        ++*shares;
        return *this;
    }

    Handler* Keep(Handler* handler) {
        handlers->Add(handler);
        ++handler->holders;
        return handler;
    }

    // Chains without a source hand their handlers a shared placeholder object.
    O& Source() {
        if constexpr (std::is_default_constructible_v<O>) {
            static O placeholder;
            return object ? *object : placeholder;
        } else {
            return *object;
        }
    }

    void ReleaseShare() {
        if (--*shares > 0)
            return;
        for (int i = 0; i < handlers->End(); ++i)
            if (Handler* handler = handlers->Slot(i); handler && --handler->holders == 0)
                delete handler;
        delete handlers;
        delete shares;
        std::fputs("Event Chain Destroyed\n", stdout);
    }

    std::string name;
    O* object;
    HandlerList* handlers;
    int* shares;
};
