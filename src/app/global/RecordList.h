#pragma once

#include <algorithm>
#include <type_traits>
#include <utility>

#include "app/global/Record.h"

namespace korvane {

/// Records in the server's order, told apart by the field that `key` reads. A record stays the same object for as long
/// as its key is listed.
template <class T, auto key>
class RecordList {
public:
    using Key = std::remove_cvref_t<std::invoke_result_t<decltype(key), T>>;

    auto begin() const { return records.begin(); }
    auto end() const { return records.end(); }
    int size() const { return static_cast<int>(records.size()); }
    bool empty() const { return records.empty(); }

    Record<T> find(const Key& wanted) const { return findIf(hasKey(wanted)); }

    template <class Predicate>
    Record<T> findIf(Predicate matches) const {
        for (const auto& record : records) {
            if (matches(*record)) return record;
        }
        return {};
    }

    template <class Predicate>
    Records<T> filter(Predicate matches) const {
        Records<T> found;
        for (const auto& record : records) {
            if (matches(*record)) found.push_back(record);
        }
        return found;
    }

    /// Takes the entries of a list message in place of all that is held.
    template <class ListMessage>
    void replace(const ListMessage& message) {
        Records<T> fresh;
        for (const T& entry : message.list()) {
            const auto held = update(entry);
            erase((entry.*key)());
            fresh.push_back(held ? held : Record(entry));
        }
        records = std::move(fresh);
    }

    /// Overwrites the record with the entry's key. Without one nothing changes, and the result is empty.
    Record<T> update(const T& entry) {
        const auto held = find((entry.*key)());
        if (held) held.written() = entry;
        return held;
    }

    /// Changes the record with that key in place. Without one nothing changes, and the result is empty.
    template <class Edit>
    Record<T> edit(const Key& wanted, Edit&& change) {
        const auto held = find(wanted);
        if (held) std::forward<Edit>(change)(held.written());
        return held;
    }

    /// Changes each record that the predicate picks, in place; how many it changed.
    template <class Predicate, class Edit>
    int editIf(Predicate picks, Edit&& change) {
        int changed = 0;
        for (const auto& record : records) {
            if (!picks(*record)) continue;
            change(record.written());
            ++changed;
        }
        return changed;
    }

    /// Overwrites the record with the entry's key, or appends one.
    Record<T> put(const T& entry) {
        const auto held = update(entry);
        return held ? held : records.emplace_back(entry);
    }

    /// False when no record has that key.
    bool erase(const Key& wanted) {
        const auto place = std::ranges::find_if(records, hasKey(wanted), &Record<T>::operator*);
        if (place == records.end()) return false;
        records.erase(place);
        return true;
    }

private:
    static auto hasKey(const Key& wanted) {
        return [&wanted](const T& entry) { return (entry.*key)() == wanted; };
    }

    Records<T> records;
};

}  // namespace korvane
