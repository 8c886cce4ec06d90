#pragma once

#include <typeinfo>

#include "engine/base/Error.h"

namespace engine {

/// The base of a service `T` of which one exists at a time, and which any code can find while it does.
template <class T>
class Current {
public:
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

    static bool exists() { return instance != nullptr; }
    static T& current() {
        if (!instance) fail("there is no {}", demangle(typeid(T).name()));
        return static_cast<T&>(*instance);
    }

protected:
    Current() {
        if (instance) fail("a {} exists already", demangle(typeid(T).name()));
        instance = this;
    }
    ~Current() { instance = nullptr; }

private:
    static inline Current* instance = nullptr;
};

}  // namespace engine
