#pragma once

#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace korvane {

[[noreturn]] void failMissingRecord(const std::type_info& type);

/// A handle to a record of a manager. It is safe to keep: pushes and re-logins update the record in place, and one that
/// its manager has dropped lives on with its last values. It tests false when the lookup found nothing; using it then
/// throws.
template <class T>
class Record {
public:
    Record() = default;
    explicit Record(T value) : shared(std::make_shared<T>(std::move(value))) {}

    explicit operator bool() const { return shared != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!shared) failMissingRecord(typeid(T));
        return shared.get();
    }

    /// Whether both are the same record.
    bool operator==(const Record&) const = default;

private:
    std::shared_ptr<T> shared;
};

template <class T>
using Records = std::vector<Record<T>>;

}  // namespace korvane
