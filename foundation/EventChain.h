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
          shares(new Shares()) {
        std::fputs("Event Chain Created \n", stdout);
    }
    EventChain(const EventChain&) = delete;
    ~EventChain() { ReleaseShare(); }

    Handler* Register(typename EventHandlerFunction<P, O>::Function function, Any data = Any()) {
        return Keep(new EventHandlerFunction<P, O>(function, std::move(data)));
    }

    // The receiver alone names R. The member function's type is spelled out rather than
    // taken from EventHandlerClass, so a plain function with data fails deduction here
    // instead of instantiating a handler class for it (which clang rejects).
    template <class R>
    Handler* Register(R* receiver,
                      std::type_identity_t<void (R::*)(P, O&, Any, std::string)> function,
                      Any data = Any()) {
        return Keep(new EventHandlerClass<R, P, O>(receiver, function, std::move(data)));
    }

    // Calls every handler, most recent first, over the list's shared cursor. A handler may
    // destroy the chain with its source: the walk keeps the list alive, and once no chain
    // holds the list any more it calls no further handler.
    void Fire(P params) {
        HandlerList* list = handlers;
        Shares* held = shares;
        O& source = Source();
        std::string fired = name;
        ++held->walks;
        list->BeginBackward();
        for (Handler* handler; held->chains > 0 && (handler = list->NextBackward());)
            handler->Fire(params, source, fired);
        --held->walks;
        Release(list, held);
    }

    // Links this chain to another: our handlers join its list and we share it from then on.
    // Linked chains have one source type; a derived source registers with the base type.
    EventChain& operator=(EventChain& other) { return Link(other); }

    const std::string& Name() const { return name; }
    O* Object() const { return object; }
    int HandlerCount() const { return handlers->Count(); }

protected:
    // Adds a handler of a kind a derived chain defines; the list owns it from then on.
    Handler* Keep(Handler* handler) {
        handlers->Add(handler);
        ++handler->holders;
        return handler;
    }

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
        ++shares->chains;
        return *this;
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

    // Chains linked to one handler list, and firings walking it right now.
    struct Shares {
        int chains = 1;
        int walks = 0;
    };

    void ReleaseShare() {
        --shares->chains;
        Release(handlers, shares);
    }

    // The list goes once no chain holds it and no firing walks it.
    static void Release(HandlerList* list, Shares* held) {
        if (held->chains > 0 || held->walks > 0)
            return;
        for (int i = 0; i < list->End(); ++i)
            if (Handler* handler = list->Slot(i); handler && --handler->holders == 0)
                delete handler;
        delete list;
        delete held;
        std::fputs("Event Chain Destroyed\n", stdout);
    }

    std::string name;
    O* object;
    HandlerList* handlers;
    Shares* shares;
};
