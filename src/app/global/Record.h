#pragma once

#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace korvane {

[[noreturn]] void failMissingRecord(const std::type_info& type);

/// A handle to a record of a manager. It is safe to keep: pushes and re-logins update the record in place, and one that
/// its manager has dropped lives on with its last values. It tests false when the lookup found nothing; using it then
/// throws. It offers its record only as const: the manager's list writes it, so that what a screen reads it cannot
/// change behind the manager's back.
template <class T>
class Record {
public:
    Record() = default;
    explicit Record(T value) : shared(std::make_shared<T>(std::move(value))) {}

    explicit operator bool() const { return shared != nullptr; }
    const T& operator*() const { return written(); }
    const T* operator->() const { return &written(); }

    /// Whether both are the same record.
    bool operator==(const Record&) const = default;

private:
    template <class, auto>
    friend class RecordList;
    template <class>
    friend class Written;

    T& written() const {
        if (!shared) failMissingRecord(typeid(T));
        return *shared;
    }

    std::shared_ptr<T> shared;
};

/// A record as its manager holds it, to write. Screens get its `view()`, which sees every write and writes nothing.
template <class T>
class Written {
public:
    Written() = default;
    explicit Written(T value) : kept(std::move(value)) {}

    explicit operator bool() const { return static_cast<bool>(kept); }
    T& operator*() const { return kept.written(); }
    T* operator->() const { return &kept.written(); }
    const Record<T>& view() const { return kept; }

private:
    Record<T> kept;
};

template <class T>
using Records = std::vector<Record<T>>;

}  // namespace korvane
