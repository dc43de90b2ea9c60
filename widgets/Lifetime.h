// Lets code that runs event handlers tell afterwards whether its object survived them: a
// handler may destroy the widget (or the whole frame) that fired it.
#pragma once

#include <memory>

namespace varnaxwidgets {

class Lifetime {
public:
    class Watch {
    public:
        // Watches nothing: never alive.
        Watch() = default;
        bool Alive() const { return !flag.expired(); }

    private:
        friend class Lifetime;
        explicit Watch(std::weak_ptr<const bool> flag) : flag(std::move(flag)) {}
        std::weak_ptr<const bool> flag;
    };

    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    Watch Observe() const { return Watch(flag); }

private:
    std::shared_ptr<const bool> flag = std::make_shared<const bool>(true);
};

} // namespace varnaxwidgets
