// Lets code that calls out to handlers learn whether the object it works on survived: a
// handler may destroy the layer, target or animator whose walk called it.
#pragma once

namespace vxn {

class Watcher;

// A member of the watched object. Its destruction tells every watcher still running.
class Watchable {
public:
    Watchable() = default;
    ~Watchable();
    Watchable(const Watchable&) = delete;
    Watchable& operator=(const Watchable&) = delete;

    // True while a watcher runs: removals from the object's lists wait for its end.
    bool Watched() const { return innermost != nullptr; }

private:
    friend class Watcher;
    Watcher* innermost = nullptr;
};

// Lives on the stack around a walk or a call into handlers; watchers nest.
class Watcher {
public:
// GCC cannot see that the object forgets this watcher before it ends, or ends first.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdangling-pointer"
#endif
    explicit Watcher(Watchable& watched) : watched(&watched), outer(watched.innermost) {
        watched.innermost = this;
    }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
    ~Watcher() {
        if (watched)
            watched->innermost = outer;
    }
    Watcher(const Watcher&) = delete;
    Watcher& operator=(const Watcher&) = delete;

    // The object was destroyed meanwhile: touch nothing of it any more.
    bool Gone() const { return watched == nullptr; }
    // No other watcher of the same object runs around this one.
    bool Outermost() const { return outer == nullptr; }

private:
    friend class Watchable;
    Watchable* watched;
    Watcher* outer;
};

inline Watchable::~Watchable() {
    for (Watcher* watcher = innermost; watcher; watcher = watcher->outer)
        watcher->watched = nullptr;
}

} // namespace vxn
