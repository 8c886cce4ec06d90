#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>

namespace engine {

class Object;

/// Watches an object without keeping it alive. Timers, listeners and web callbacks take one and end with it.
/// Two owners are equal when they watch the same object, even after its address has been reused.
class Owner {
public:
    Owner() = default;
    Owner(const Object* object);
    Owner(const Owner& other) : life(other.life) { hold(); }
    Owner(Owner&& other) noexcept : life(std::exchange(other.life, nullptr)) {}
    Owner& operator=(Owner other) noexcept {
        std::swap(life, other.life);
        return *this;
    }
    ~Owner() {
        if (life && --life->watchers == 0) release();
    }

    /// An owner that never lived; `epitaph` says why, for the error that its use raises.
    static Owner absent(std::string epitaph);

    bool alive() const { return life && life->alive; }
    /// Alive, and not set aside: what timers and listeners ask before they call back.
    bool serving() const { return alive() && !life->resting; }
    [[noreturn]] void failDead() const;
    bool operator==(const Owner&) const = default;

private:
    friend class Object;
    struct Life {
        int watchers = 1;
        bool alive = true;
        bool resting = false;
        std::string epitaph;
    };

    void hold() {
        if (life) ++life->watchers;
    }
    void release();

    Life* life = nullptr;
};

/// The base of everything that can own a callback or be watched by a `Ref`. A plain `Object` member
/// serves as a scope: replace it and whatever it owned ends. Main thread only.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

protected:
    /// What the error says when someone uses this object after its death.
    void epitaph(std::string text) { self.life->epitaph = std::move(text); }
    /// While it rests, the object's timers and listeners keep still, though its handles still work. A node rests
    /// when it is removed, so that what it owns ends with it without a word in its exit handler.
    void rest(bool on) { self.life->resting = on; }

private:
    friend class Owner;
    Owner self;
};

inline Owner::Owner(const Object* object) : life(object ? object->self.life : nullptr) {
    hold();
}

/// A weak handle: false once its object is gone, and using an empty or dead one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object(object), watch(object) {}
    Ref(T& object) : Ref(&object) {}
    template <class U>
    Ref(const Ref<U>& other) requires std::convertible_to<U*, T*> : object(other.get()), watch(other.watch) {}

    /// An empty handle whose use raises an error with the given text.
    static Ref absent(std::string why) { return absent(Owner::absent(std::move(why))); }
    /// An empty handle that fails as the dead `other` does.
    static Ref absent(const Owner& other) {
        Ref ref;
        if (!other.alive()) ref.watch = other;
        return ref;
    }

    explicit operator bool() const { return watch.alive(); }
    operator const Owner&() const { return watch; }
    T* get() const { return watch.alive() ? object : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!watch.alive()) watch.failDead();
        return object;
    }

    /// The same object as a `U`; empty when it is none.
    template <class U>
    Ref<U> as() const {
        return dynamic_cast<U*>(get());
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const Object*>(get()) == static_cast<const Object*>(other.get());
    }

private:
    template <class>
    friend class Ref;

    T* object = nullptr;
    Owner watch;
};

template <class Function>
class Owned;
template <class Function>
Owned<Function> owned(Owner owner, Function function);

/// A callback that calls its function while its owner lives and does nothing afterwards. Only `owned` and `handler`
/// make one, so a type that takes only these, such as `Answer`, takes no callback that could outlive its owner.
template <class Function>
class Owned {
public:
    template <class... Args>
    requires std::invocable<Function&, Args...>
    void operator()(Args&&... args) {
        if (owner.alive()) function(std::forward<Args>(args)...);
    }
    template <class... Args>
    requires std::invocable<const Function&, Args...>
    void operator()(Args&&... args) const {
        if (owner.alive()) function(std::forward<Args>(args)...);
    }

private:
    template <class F>
    friend Owned<F> owned(Owner owner, F function);
    Owned(Owner owner, Function function) : owner(std::move(owner)), function(std::move(function)) {}

    Owner owner;
    Function function;
};

/// A callback that calls `function` while `owner` lives: the safe way to hand out a lambda that captures `this`.
template <class Function>
Owned<Function> owned(Owner owner, Function function) {
    return {std::move(owner), std::move(function)};
}

/// A callback that calls `method` while `object` lives and does nothing afterwards.
template <class T, class Base, class... Args>
auto handler(T* object, void (Base::*method)(Args...)) {
    return owned(Owner(object), [object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); });
}

/// What a pop-up or a screen answers the one that opened it: made only from `owned(this, ...)` or
/// `handler(this, ...)`, so that it ends with its owner and a raw `[this]` lambda does not compile, or from a free
/// function. Calling an empty one does nothing.
template <class Signature>
class Answer;

template <class... Args>
class Answer<void(Args...)> {
public:
    Answer() = default;
    Answer(std::nullptr_t) {}
    template <class Function>
    requires std::invocable < Owned<Function>
    &, Args... > Answer(Owned<Function> function) : call(std::move(function)) {}
    /// A function of no object, which has nothing to outlive.
    Answer(void (*function)(Args...)) : call(function) {}

    explicit operator bool() const { return static_cast<bool>(call); }
    void operator()(Args... args) const {
        if (call) call(std::forward<Args>(args)...);
    }

private:
    std::function<void(Args...)> call;
};

}  // namespace engine
