// The "Finished" chain of a layer effect: its handlers may take the effect itself, and it
// shares one handler list with the animator's own "Finished" chain once that is linked to it.
#pragma once

#include "AnimatorBase.h"

#include <string>
#include <utility>

namespace vxeffects {

template <class Effect> class EffectChain : public vxn::AnimatorBase::Chain {
public:
    using Base = vxn::AnimatorBase::Chain;
    using EffectFunction = void (*)(empty_event_params, Effect&, Any, std::string);
    template <class R>
    using EffectMember = void (R::*)(empty_event_params, Effect&, Any, std::string);

    EffectChain(std::string name, Effect* effect) : Base(std::move(name), effect), effect(effect) {}
    // Linked to another chain it would take that chain's source; other chains link to it.
    Base& operator=(Base&) = delete;

    using Base::Register;
    // Handlers that receive the effect they were registered on.
    Handler* Register(EffectFunction function, Any data = Any()) {
        auto call = [function](empty_event_params p, Effect& e, Any d, std::string n) {
            function(p, e, std::move(d), std::move(n));
        };
        return Keep(new EffectHandler(effect, std::move(data), call));
    }
    template <class R> Handler* Register(R* receiver, EffectMember<R> function, Any data = Any()) {
        auto call = [receiver, function](empty_event_params p, Effect& e, Any d, std::string n) {
            (receiver->*function)(p, e, std::move(d), std::move(n));
        };
        return Keep(new EffectHandler(effect, std::move(data), call));
    }

private:
    template <class Call> class EffectHandler : public Handler {
    public:
        EffectHandler(Effect* effect, Any data, Call call)
            : Handler(std::move(data)), effect(effect), call(std::move(call)) {}
        // Like every handler: a fresh copy of the data for each call.
        void Fire(empty_event_params params, vxn::AnimatorBase&, std::string name) override {
            call(params, *effect, Any(this->data), std::move(name));
        }

    private:
        Effect* effect;
        Call call;
    };

    Effect* effect;
};

} // namespace vxeffects
