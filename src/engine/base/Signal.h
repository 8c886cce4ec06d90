#pragma once

#include <functional>
#include <vector>

#include "engine/base/Error.h"
#include "engine/base/Object.h"

namespace engine {

/// An event with any number of listeners, each run under the error guard and only while its owner lives.
template <class... Args>
class Signal {
public:
    void connect(Owner owner, std::function<void(Args...)> listener) {
        std::erase_if(slots, [](const Slot& slot) { return !slot.owner.alive(); });
        slots.push_back({std::move(owner), std::move(listener)});
    }

    void disconnect(const Owner& owner) {
        std::erase_if(slots, [&](const Slot& slot) { return slot.owner == owner; });
    }

    /// Calls the listeners that are connected now; they may change the list or destroy the signal.
    void emit(Args... args) const {
        for (const auto& slot : std::vector(slots)) {
            if (slot.owner.alive()) guarded([&] { slot.listener(args...); });
        }
    }

private:
    struct Slot {
        Owner owner;
        std::function<void(Args...)> listener;
    };

    std::vector<Slot> slots;
};

}  // namespace engine
