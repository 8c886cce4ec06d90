// Pop-ups that `Router::openPopup` takes and refuses, a case to each value of CASE: 0 builds, every other must not.

#include <functional>
#include <string>

#include "app/face/Request.h"
#include "app/face/Router.h"

namespace korvane {

struct Opener : Node {
    void onPick(int) {}
};

/// Data, the opener's answer and the request it sends through.
struct Picker : Node {
    Picker(std::string, Answer<void(int)>, SendThrough<>) {}
};

/// A callback of its own, which outlives the opener.
struct KeepsFunction : Node {
    KeepsFunction(std::string, std::function<void(int)>) {}
};

/// A way back into the opener.
struct KeepsOpener : Node {
    explicit KeepsOpener(Opener&) {}
};

struct KeepsHandle : Node {
    explicit KeepsHandle(Ref<Opener>) {}
};

struct KeepsPointer : Node {
    explicit KeepsPointer(Opener*) {}
};

void open(Opener& opener) {
#if CASE == 0
    static_assert(PopupContract<Picker, std::string, Answer<void(int)>, SendThrough<>>);
    static_assert(!PopupContract<KeepsFunction, std::string, Answer<void(int)>>);
    Router::openPopup<Picker>(std::string("title"), handler(&opener, &Opener::onPick), SendThrough<>{});
#elif CASE == 1
    // An answer made rightly, kept in a std::function all the same.
    Router::openPopup<KeepsFunction>(std::string("title"), handler(&opener, &Opener::onPick));
#elif CASE == 2
    Router::openPopup<KeepsFunction>(std::string("title"), [&opener](int id) { opener.onPick(id); });
#elif CASE == 3
    Router::openPopup<KeepsOpener>(opener);
#elif CASE == 4
    Router::openPopup<KeepsHandle>(Ref<Opener>(&opener));
#elif CASE == 5
    Router::openPopup<KeepsPointer>(&opener);
#elif CASE == 6
    // A raw lambda where the answer goes.
    Router::openPopup<Picker>(
        std::string("title"), [&opener](int id) { opener.onPick(id); }, SendThrough<>{});
#endif
}

}  // namespace korvane
