#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "app/Prelude.h"

namespace korvane {

template <class Body, class Context>
class SendThrough;

namespace popup_contract {

/// An answer, or what makes one: `owned(this, ...)` and `handler(this, ...)`.
template <class T>
inline constexpr bool kIsAnswer = false;
template <class Signature>
inline constexpr bool kIsAnswer<Answer<Signature>> = true;
template <class Function>
inline constexpr bool kIsAnswer<Owned<Function>> = true;

template <class T>
inline constexpr bool kIsSendThrough = false;
template <class Body, class Context>
inline constexpr bool kIsSendThrough<SendThrough<Body, Context>> = true;

template <class T>
inline constexpr bool kIsCallback = false;
template <class Signature>
inline constexpr bool kIsCallback<std::function<Signature>> = true;

template <class T>
inline constexpr bool kIsHandle = false;
template <class T>
inline constexpr bool kIsHandle<Ref<T>> = true;
template <>
inline constexpr bool kIsHandle<Owner> = true;

/// A lambda or another object with a call operator of its own.
template <class T>
concept Closure = std::is_class_v<T> && requires {
    &T::operator();
};

/// What a pop-up may be given besides its answer and its request: values, never its opener or a callback.
template <class Param>
concept Data = requires {
    requires !std::is_pointer_v<std::remove_cvref_t<Param>>;
    requires !std::is_member_pointer_v<std::remove_cvref_t<Param>>;
    requires !std::derived_from<std::remove_cvref_t<Param>, Object>;
    requires !kIsHandle<std::remove_cvref_t<Param>>;
    requires !kIsCallback<std::remove_cvref_t<Param>>;
    requires !Closure<std::remove_cvref_t<Param>>;
};

template <class Param>
concept Allowed = kIsAnswer<std::remove_cvref_t<Param>> || kIsSendThrough<std::remove_cvref_t<Param>> || Data<Param>;

/// Any callable at all, which no `Answer` takes.
struct RawCallback {
    template <class... Args>
    void operator()(Args&&...) const {}
};

/// Whether the pop-up is made just as well with a raw callback in the place of answer `place`: then what it keeps
/// there is a `std::function` or the like, which would outlive the opener.
template <class Popup, std::size_t place, class... Params>
constexpr bool takesRawCallbackAt() {
    if constexpr (!kIsAnswer<std::remove_cvref_t<std::tuple_element_t<place, std::tuple<Params...>>>>) {
        return false;
    } else {
        return []<std::size_t... at>(std::index_sequence<at...>) {
            return std::constructible_from<Popup, std::conditional_t<at == place, RawCallback, Params>...>;
        }
        (std::index_sequence_for<Params...>{});
    }
}

template <class Popup, class... Params>
constexpr bool takesRawCallback() {
    return []<std::size_t... place>(std::index_sequence<place...>) {
        return (false || ... || takesRawCallbackAt<Popup, place, Params...>());
    }
    (std::index_sequence_for<Params...>{});
}

}  // namespace popup_contract

/// What a pop-up opened by its class is made from: data, the `Answer` that it gives its opener and the `SendThrough`
/// that it sends by, nothing else. So it holds no pointer back to its opener, and no callback that could outlive him.
template <class Popup, class... Params>
concept PopupContract = std::derived_from<Popup, Object> && std::constructible_from<Popup, Params...> &&
                        (popup_contract::Allowed<Params>&&...) &&
                        !popup_contract::takesRawCallback<Popup, Params...>();

}  // namespace korvane
