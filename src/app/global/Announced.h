#pragma once

#include <utility>

#include "app/global/Changed.h"

namespace korvane {

/// A record of a manager, or a list of them, whose every write raises its manager's change signal: it offers its
/// value only as const, and writes only through `take` and `edit`, so that a write cannot forget to say so.
template <class T>
class Announced {
public:
    explicit Announced(Changed& changed) : changed(changed) {}
    Announced(const Announced&) = delete;
    Announced& operator=(const Announced&) = delete;

    const T& operator*() const { return value; }
    const T* operator->() const { return &value; }

    /// Replaces the value, and says so.
    void take(T given) {
        value = std::move(given);
        changed.emit();
    }
    /// Changes the value in place, and says so.
    template <class Edit>
    void edit(Edit&& change) {
        std::forward<Edit>(change)(value);
        changed.emit();
    }

private:
    Changed& changed;
    T value{};
};

}  // namespace korvane
