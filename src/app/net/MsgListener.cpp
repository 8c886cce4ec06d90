/*
 * Keeps the listeners of each command in the order of their registration and hands them each
 * packet. Removal marks an entry, and `clearRemovedListens` deletes it later, from the timer or
 * from `reset`, but not while `trigger` is running. Listeners may therefore add, remove or reset
 * from within their own call.
 */
#include "app/net/MsgListener.h"

#include "engine/base/Runtime.h"

namespace korvane {
namespace {

constexpr double kCleaningPeriod = 2;

}  // namespace

MsgListener::MsgListener() {
    runtime().scheduler.every(this, kCleaningPeriod, [this] { clearRemovedListens(); });
}

void MsgListener::addListen(int cmd, Listener listener) {
    if (!listener.obj.alive()) fail("listen object must exists!");
    if (!listener.func) fail("listen callback function must exists!");
    auto& entries = cmd_map[cmd];
    for (const auto& entry : entries) {
        // Registering the same method of the same object again revives a marked entry in its old
        // place and never makes it hear a packet twice. Without an identity the test fails, and
        // the listener is appended.
        if (listener.identity && entry->listener.identity == listener.identity && entry->listener.obj == listener.obj) {
            entry->removed = false;
            return;
        }
    }
    entries.push_back(std::make_unique<Entry>(Entry{std::move(listener)}));
}

void MsgListener::removeListen(int cmd, const Owner& obj) {
    const auto found = cmd_map.find(cmd);
    if (found == cmd_map.end()) return;
    for (const auto& entry : found->second) {
        if (entry->listener.obj == obj) entry->removed = true;
    }
}

void MsgListener::removeListenByObj(const Owner& obj) {
    // `removeListen` changes neither the map nor its lists, so it may be called while the map is
    // walked.
    for (const auto& [cmd, entries] : cmd_map) removeListen(cmd, obj);
}

void MsgListener::clearRemovedListens() {
    // `trigger` is holding a list by reference and walking it by index; the marked entries wait
    // for a later cleaning.
    if (deliveries > 0) return;
    // A listener's captures may call the registry as they die, so they die after the lists are whole again.
    std::vector<std::unique_ptr<Entry>> dead;
    for (auto& [cmd, entries] : cmd_map) {
        for (auto& entry : entries) {
            if (!entry->live()) dead.push_back(std::move(entry));
        }
        std::erase(entries, nullptr);
    }
    std::erase_if(cmd_map, [](const auto& list) { return list.second.empty(); });
    if (!dead.empty()) log::debug("--- do clear removed listeners ...");
}

void MsgListener::setGlobalListen(std::optional<Listener> listener) {
    // A listener without a function clears the slot. `trigger` holds its own share of the pointer,
    // so a global listener that replaces itself is not destroyed in the middle of its call.
    global_listen = listener && listener->func ? std::make_shared<const Listener>(std::move(*listener)) : nullptr;
}

void MsgListener::reset() {
    global_listen.reset();
    for (const auto& [cmd, entries] : cmd_map) {
        // Without an owner an entry hears nothing more, even when the cleaning below is put off by
        // a delivery. A later registration does not match it either, and gets an entry of its own.
        for (const auto& entry : entries) entry->listener.obj = {};
    }
    clearRemovedListens();
}

void MsgListener::trigger(const Reply& reply) {
    // A count and not a flag, because a listener may set off another delivery; cleaning stays
    // barred until the outermost one has ended.
    ++deliveries;
    if (const auto global = global_listen; global && global->obj.serving()) guarded([&] { global->func(reply); });
    // Looked up after the global listener has run, so an entry which that one adds for this
    // command already hears this packet.
    if (const auto found = cmd_map.find(reply.cmd); found != cmd_map.end()) {
        const auto& entries = found->second;
        // Entries that a listener adds lie beyond this count and wait for the next packet.
        for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
            if (const auto& entry = *entries[i]; entry.hears()) guarded([&] { entry.listener.func(reply); });
        }
    }
    --deliveries;
}

}  // namespace korvane
