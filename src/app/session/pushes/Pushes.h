#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "app/face/Net.h"
#include "app/global/Changed.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"

/// The handlers of the global listener, a file to each subject.
namespace korvane::pushes {

/// One command of a table: the body that it parses and what it merges, and whether a packet with an error code shows
/// its text or is dropped without a word.
struct Entry {
    template <class Body>
    Entry(int cmd, void (*apply)(const Body&), OnError on_error = OnError::Ignore)
        : cmd(cmd), merge([apply, on_error](const Reply& reply) {
              const auto body = RESP<Body>(reply, on_error);
              if (body) apply(*body);
              return body.has_value();
          }) {}

    int cmd;
    /// Parses and merges; false when the packet brought nothing to merge.
    std::function<bool(const Reply&)> merge;
};

/// The commands whose pushes merge into one kind of records, and the change signal that those records raise after.
struct Group {
    /// Records that no screen follows.
    Group(std::vector<Entry> entries) : entries(std::move(entries)) {}

    /// A manager whose writes raise the signal themselves says so (`kAnnouncesItself`), and the table raises it no
    /// second time.
    template <class Manager>
    Group(Manager& (*manager)(), Changed Manager::*signal, std::vector<Entry> entries)
        : records([manager, signal]() -> Changed& { return manager().*signal; }), entries(std::move(entries)) {
        if constexpr (requires { Manager::kAnnouncesItself; }) {
            if (Manager::kAnnouncesItself) records = nullptr;
        }
    }

    std::function<Changed&()> records;
    std::vector<Entry> entries;
};

/// Registers the handlers of one owner.
struct Table {
    /// Each group's commands, each merged and then followed by its records' change signal.
    void merge(std::initializer_list<Group> groups) const {
        for (const auto& group : groups) {
            for (const auto& entry : group.entries) {
                raw(entry.cmd, [merge = entry.merge, records = group.records](const Reply& reply) {
                    if (merge(reply) && records) records().emit();
                });
            }
        }
    }
    /// For a handler that needs the packet as it came.
    void raw(int cmd, Listener::Function handle) const { net().addListen(cmd, owner, std::move(handle)); }

    Owner owner;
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
