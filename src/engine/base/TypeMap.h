#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

/// A value that belongs to what its holder is, as a property, rather than to the one holder: a copy of the holder
/// keeps a copy of it. Its type says so with `static constexpr bool kCopied = true`.
template <class T>
concept CopiedValue = std::copy_constructible<T> && requires {
    requires T::kCopied;
};

/// At most one value of each type, made on first use. Values end in the reverse order of their making.
class TypeMap {
public:
    TypeMap() = default;
    TypeMap(const TypeMap&) = delete;
    TypeMap& operator=(const TypeMap&) = delete;
    ~TypeMap() { clear(); }

    template <class T>
    T* find() const {
        for (const auto& entry : values) {
            if (*entry.type == typeid(T)) return static_cast<T*>(entry.value.get());
        }
        return nullptr;
    }

    template <class T>
    T& get() {
        if (auto* value = find<T>()) return *value;
        const auto made = std::make_shared<T>();
        Copy copy = nullptr;
        if constexpr (CopiedValue<T>) {
            copy = [](const void* value) -> std::shared_ptr<void> {
                return std::make_shared<T>(*static_cast<const T*>(value));
            };
        }
        values.push_back({&typeid(T), made, copy});
        return *made;
    }

    /// Adds a copy of each of the other's values that is a `CopiedValue`, and that this map has none of yet.
    void copyFrom(const TypeMap& other) {
        for (const auto& entry : other.values) {
            if (!entry.copy || has(*entry.type)) continue;
            values.push_back({entry.type, entry.copy(entry.value.get()), entry.copy});
        }
    }

    void clear() {
        while (!values.empty()) {
            const auto last = std::move(values.back());
            values.pop_back();
        }
    }

private:
    using Copy = std::shared_ptr<void> (*)(const void*);
    struct Entry {
        const std::type_info* type;
        std::shared_ptr<void> value;
        /// Absent for a value that is not copied.
        Copy copy;
    };

    bool has(const std::type_info& type) const {
        for (const auto& entry : values) {
            if (*entry.type == type) return true;
        }
        return false;
    }

    std::vector<Entry> values;
};

}  // namespace engine
