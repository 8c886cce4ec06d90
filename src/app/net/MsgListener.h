#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "app/Prelude.h"
#include "app/net/Reply.h"

namespace korvane {

/// A function that hears packets for as long as its owner lives.
struct Listener {
    using Function = std::function<void(const Reply&)>;
    /// The bytes of a pointer to a method, by which a second registration of it is recognised.
    using Identity = std::array<char, sizeof(void (Object::*)())>;

    Listener(Owner obj, Function func) : obj(std::move(obj)), func(std::move(func)) {}

    template <class T, class Base>
    Listener(T* object, void (Base::*method)(const Reply&)) : obj(object), identity(Identity{}) {
        static_assert(sizeof method == sizeof(Identity));
        std::memcpy(identity->data(), &method, sizeof method);
        if (method) func = [object, method](const Reply& reply) { (object->*method)(reply); };
    }

    Owner obj;
    Function func;
    /// A lambda has none: each counts as a new function.
    std::optional<Identity> identity;
};

/// Decides who hears each packet. Removal only marks an entry, so that a delivery never sees its list shift;
/// a timer deletes the marked ones.
class MsgListener : public Object {
public:
    MsgListener();

    void addListen(int cmd, Listener listener);
    void removeListen(int cmd, const Owner& obj);
    void removeListenByObj(const Owner& obj);
    void clearRemovedListens();
    /// The one listener that hears every packet, before all others.
    void setGlobalListen(std::optional<Listener> listener);
    /// Forgets every listener. Safe during a delivery.
    void reset();

    void trigger(const Reply& reply);

private:
    struct Entry {
        bool live() const { return !removed && listener.obj.alive(); }
        bool hears() const { return !removed && listener.obj.serving(); }

        Listener listener;
        bool removed = false;
    };

    // Entries are on the heap because a running listener may add others to its own list.
    std::unordered_map<int, std::vector<std::unique_ptr<Entry>>> cmd_map;
    std::shared_ptr<const Listener> global_listen;
    int deliveries = 0;
};

}  // namespace korvane
