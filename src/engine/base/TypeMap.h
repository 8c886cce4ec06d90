#pragma once

#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

/// At most one value of each type, made on first use. Values end in the reverse order of their making.
class TypeMap {
public:
    TypeMap() = default;
    TypeMap(const TypeMap&) = delete;
    TypeMap& operator=(const TypeMap&) = delete;
    ~TypeMap() { clear(); }

    template <class T>
    T* find() const {
        for (const auto& [type, value] : values) {
            if (*type == typeid(T)) return static_cast<T*>(value.get());
        }
        return nullptr;
    }

    template <class T>
    T& get() {
        if (auto* value = find<T>()) return *value;
        const auto made = std::make_shared<T>();
        values.emplace_back(&typeid(T), made);
        return *made;
    }

    void clear() {
        while (!values.empty()) {
            const auto last = std::move(values.back());
            values.pop_back();
        }
    }

private:
    std::vector<std::pair<const std::type_info*, std::shared_ptr<void>>> values;
};

}  // namespace engine
