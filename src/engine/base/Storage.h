#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/Files.h"

namespace engine {

/// Key-value storage in one file that only its owner can read. Every change is written through.
/// A damaged file is set aside and the storage starts empty.
class Storage {
public:
    using Value = std::variant<bool, std::int64_t, double, std::string>;

    explicit Storage(Path file);

    /// Absent when the key is not stored or holds another type than `T`, one of the types of `Value`.
    template <class T>
    std::optional<T> get(std::string_view key) const {
        const auto entry = values.find(key);
        if (entry == values.end() || !std::holds_alternative<T>(entry->second)) return std::nullopt;
        return std::get<T>(entry->second);
    }

    /// Throws when the file cannot be written; the value then lasts for this run only. A synced value outlasts a lost
    /// machine too, at the cost of waiting for the disk.
    void set(std::string_view key, Value value, Durability durability = Durability::Cached);
    void erase(std::string_view key);

private:
    void load();
    void save(Durability durability = Durability::Cached) const;

    Path file;
    std::map<std::string, Value, std::less<>> values;
};

}  // namespace engine
