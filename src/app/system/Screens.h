#pragma once

#include <concepts>
#include <functional>
#include <typeinfo>
#include <vector>

#include "app/Prelude.h"
#include "app/face/ScreenArgs.h"
#include "engine/base/Strings.h"
#include "engine/scene/Node.h"

namespace korvane {

/// A screen that is built from its arguments: its constructor takes them.
template <class Screen, class Args>
concept TakesArgs = ScreenArgs<Args> && std::derived_from<Screen, Node> && std::constructible_from<Screen, Args>;

/// A screen whose registration says that it needs none of its arguments. One whose constructor takes them is not.
template <class Screen, class Args>
concept IgnoresArgs = ScreenArgs<Args> && std::derived_from<Screen, Node> && std::default_initializable<Screen> &&
    !std::constructible_from<Screen, Args>;

/// The registry of screens: from a screen's name to its factory. A feature registers its own from its `install`
/// function:
///
///     screens.add<RenameBox, RenameArgs>();                // RenameBox(RenameArgs args)
///     screens.addWithoutArgs<NoticeLayer, NoticeArgs>();    // NoticeLayer()
///     screens.addChosen<DrawResultArgs, makeDrawResult>();  // one of several, as the arguments say
class Screens {
public:
    /// A screen whose constructor does not take `Args` fails to compile, so that what its opener sends is not lost.
    template <class Screen, ScreenArgs Args>
    void add() {
        static_assert(TakesArgs<Screen, Args>,
                      "the screen's constructor does not take its arguments: mend it, or register the screen with "
                      "addWithoutArgs if it needs none");
        add(Args::kScreen, {&typeid(Args), [](void* given) -> Ref<Node> {
                                return make<Screen>(given ? std::move(*static_cast<Args*>(given)) : Args{});
                            }});
    }

    /// For a screen that needs none of what its opener may send.
    template <class Screen, ScreenArgs Args>
    void addWithoutArgs() {
        static_assert(
            IgnoresArgs<Screen, Args>,
            "the screen's constructor takes its arguments, or it has none without them: register it with add");
        add(Args::kScreen, {&typeid(Args), [](void*) -> Ref<Node> { return make<Screen>(); }});
    }

    /// For arguments that choose among several screens: `Make` builds the one that they name.
    template <ScreenArgs Args, Ref<Node> (*Make)(Args)>
    void addChosen() {
        add(Args::kScreen, {&typeid(Args), [](void* given) -> Ref<Node> {
                                return Make(given ? std::move(*static_cast<Args*>(given)) : Args{});
                            }});
    }

    bool has(std::string_view name) const { return entries.contains(name); }
    /// The names of all registered screens, in alphabetical order.
    std::vector<std::string_view> names() const;

    /// Builds the screen, without a parent. One that nobody has registered is a fault of its opener: it goes to the
    /// error hook (unless `misses_expected`), the player is told that it is not open, and the handle is empty.
    template <ScreenArgs Args>
    Ref<Node> create(Args args) const {
        return create(Args::kScreen, &typeid(Args), &args);
    }
    /// The same with default arguments, for a name that arrives at run time.
    Ref<Node> create(std::string_view name) const { return create(name, nullptr, nullptr); }

    /// The same for a caller that has the arguments' type at hand, and a pointer to them or null for the defaults.
    Ref<Node> create(std::string_view name, const std::type_info* args_type, void* args) const;

    /// Raised with the name of a screen that was asked for in vain.
    Signal<std::string_view> missed;
    /// For a registry that leaves screens out on purpose, to note through `missed` which ones are asked for: a miss
    /// is then only logged.
    bool misses_expected = false;

private:
    struct Entry {
        const std::type_info* args_type;
        /// Takes an `args_type`, or null for the defaults.
        Ref<Node> (*factory)(void* args);
    };

    void add(std::string_view name, Entry entry);

    StringMap<Entry> entries;
};

/// The running application's registry, as `screens()`.
Screens& screens();

}  // namespace korvane
