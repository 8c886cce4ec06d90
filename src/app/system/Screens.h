#pragma once

#include <concepts>
#include <functional>
#include <string_view>
#include <typeinfo>

#include "app/Prelude.h"
#include "engine/base/Strings.h"
#include "engine/scene/Node.h"

namespace korvane {

/// The arguments of one scene or pop-up. The struct names its screen and is declared beside the router, so that
/// a feature can open another's screen without including it:
///
///     struct RenameArgs {
///         static constexpr auto kScreen = "RenameBox";
///         std::function<void(const std::string&)> on_renamed;
///     };
template <class Args>
concept ScreenArgs = std::convertible_to<decltype(Args::kScreen), std::string_view>;

/// The registry of screens: from a screen's name to its factory.
class Screens {
public:
    /// A screen that needs none of its arguments may leave them out of its constructor.
    template <class Screen, ScreenArgs Args>
    void add() {
        add(Args::kScreen, {&typeid(Args), [](void* given) -> Ref<Node> {
                                if constexpr (!std::constructible_from<Screen, Args>) {
                                    return make<Screen>();
                                } else {
                                    return make<Screen>(given ? std::move(*static_cast<Args*>(given)) : Args{});
                                }
                            }});
    }

    bool has(std::string_view name) const { return entries.contains(name); }

    /// Builds the screen, without a parent. One that nobody has registered is logged, the player is told that it
    /// is not open, and the handle is empty.
    template <ScreenArgs Args>
    Ref<Node> create(Args args) const {
        return create(Args::kScreen, &typeid(Args), &args);
    }
    /// The same with default arguments, for a name that arrives at run time.
    Ref<Node> create(std::string_view name) const { return create(name, nullptr, nullptr); }

    /// Raised with the name of a screen that was asked for in vain.
    Signal<std::string_view> missed;

private:
    struct Entry {
        const std::type_info* args_type;
        /// Takes an `args_type`, or null for the defaults.
        Ref<Node> (*factory)(void* args);
    };

    void add(std::string_view name, Entry entry);
    Ref<Node> create(std::string_view name, const std::type_info* args_type, void* args) const;

    StringMap<Entry> entries;
};

}  // namespace korvane
