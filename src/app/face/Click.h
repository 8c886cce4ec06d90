#pragma once

#include <concepts>
#include <functional>
#include <string>

#include "app/Prelude.h"
#include "engine/widget/Widget.h"

namespace korvane {

struct ClickOptions {
    /// Seconds after a click in which the widget takes no other; 0 switches the guard off.
    double protect = 0.3;
    /// Played in place of the common click sound.
    std::string click_sound;
};

/// What a click calls: a function of nothing, or of the widget that was clicked.
struct ClickFunction : std::function<void(Ref<Widget>)> {
    ClickFunction(std::invocable<Ref<Widget>> auto function) : std::function<void(Ref<Widget>)>(std::move(function)) {}
    ClickFunction(std::invocable auto function) : ClickFunction([function](Ref<Widget>) mutable { function(); }) {}
};

/// The click services of the application object: press effects, the click sound and the double-tap guard.
class ClickServices {
public:
    using Effect = void (*)(const TouchEvent&);

    /// Shrinks the widget under the finger and lets it bounce back.
    static void commClickEffect(const TouchEvent& event);
    /// Darkens the widget under the finger.
    static void tintClickEffect(const TouchEvent& event);

    /// A touch handler that calls `function` on a click, while `owner` lives.
    static TouchHandler commClickHandler(Owner owner, ClickFunction function, ClickOptions options = {}) {
        return clickHandler(commClickEffect, std::move(owner), std::move(function), std::move(options));
    }
    static TouchHandler tintClickHandler(Owner owner, ClickFunction function, ClickOptions options = {}) {
        return clickHandler(tintClickEffect, std::move(owner), std::move(function), std::move(options));
    }
    template <class T, class Base, class... Sender>
    static TouchHandler commClickHandler(T* owner, void (Base::*method)(Sender...), ClickOptions options = {}) {
        return commClickHandler(owner, handler(owner, method), std::move(options));
    }
    template <class T, class Base, class... Sender>
    static TouchHandler tintClickHandler(T* owner, void (Base::*method)(Sender...), ClickOptions options = {}) {
        return tintClickHandler(owner, handler(owner, method), std::move(options));
    }

    /// A click handler that removes `node`.
    static TouchHandler commCloseHandler(Ref<Node> node);
    /// Makes the widget untouchable for a while.
    static void clickProtect(Ref<Widget> widget, double seconds);

private:
    static TouchHandler clickHandler(Effect effect, Owner owner, ClickFunction function, ClickOptions options);
};

}  // namespace korvane
