#pragma once

#include "app/global/Changed.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "app/system/Net.h"

/// The handlers of the global listener, a file to each subject.
namespace korvane::pushes {

/// Registers handlers of parsed bodies for one owner.
struct Table {
    /// A packet with an error code is dropped without a word.
    template <class Body>
    void quiet(int cmd, void (*apply)(const Body&)) const {
        add(cmd, apply, OnError::Ignore);
    }
    /// A packet with an error code shows its text.
    template <class Body>
    void reporting(int cmd, void (*apply)(const Body&)) const {
        add(cmd, apply, OnError::Show);
    }
    /// For a handler that needs the packet as it came.
    void raw(int cmd, Listener::Function handle) const { net().addListen(cmd, owner, std::move(handle)); }

    template <class Body>
    void add(int cmd, void (*apply)(const Body&), OnError on_error) const {
        raw(cmd, [apply, on_error, records = records](const Reply& reply) {
            const auto body = RESP<Body>(reply, on_error);
            if (!body) return;
            apply(*body);
            if (records) records().emit();
        });
    }

    /// The same table, whose handlers raise the change signal of the records that they merge into.
    Table raising(Changed& (*changed)()) const { return {owner, changed}; }

    Owner owner;
    /// Finds the signal when a handler has run, as each login has managers of its own.
    Changed& (*records)() = nullptr;
};

/// The player's record, flags and currencies, and what a new level brings.
void player(const Table& table);
/// Heroes, guns, carriers, items, stages, missions and events.
void belongings(const Table& table);
/// Announcements, chat, friends and the guild.
void news(const Table& table);
/// The battles that the server begins.
void battles(const Table& table);

/// For an error that tells of a shortage, opens the ways to get what is missing.
void offerWaysToGet(const Reply& reply);

}  // namespace korvane::pushes
