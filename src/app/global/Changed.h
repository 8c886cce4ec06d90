#pragma once

#include <functional>
#include <initializer_list>
#include <type_traits>
#include <utility>

#include "app/Prelude.h"
#include "engine/base/Signal.h"

namespace korvane {

/// Raised by a manager once a reply or a push has been merged into its kind of records, in place. What shows those
/// records follows it and reads them again: a screen repaints because its records changed, never because it heard a
/// command.
using Changed = Signal<>;

/// The changes of the kinds of records that one view derives its rows from, such as a hero's skills and the items
/// that pay for them: `{state::hero().changed, state::item().changed}`.
using Changes = std::initializer_list<std::reference_wrapper<Changed>>;

/// Calls `redraw` after each change of the records, until `owner` ends.
inline void follow(Changed& records, Owner owner, std::function<void()> redraw) {
    records.connect(std::move(owner), std::move(redraw));
}

/// The same after a change of any of them: a write through either manager is a change of what the view shows.
inline void follow(Changes records, const Owner& owner, const std::function<void()>& redraw) {
    for (Changed& each : records) follow(each, owner, redraw);
}

/// With one of the owner's methods.
template <class T, class Method>
void follow(Changed& records, T* owner, Method method) requires std::is_member_function_pointer_v<Method> {
    follow(records, Owner(owner), [owner, method] { (owner->*method)(); });
}

}  // namespace korvane
