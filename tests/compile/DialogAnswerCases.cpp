// What the shared boxes, the top bar, the kit's widgets and a feature's own rows take as their answers, a case to
// each value of CASE: 0 builds, every other must not.

#include <functional>
#include <string>

#include "app/component/PageArrow.h"
#include "app/component/TopBar.h"
#include "app/helper/ui/PopHelper.h"
#include "app/module/chat/ChatLinks.h"
#include "app/module/citadel/MarchItem.h"

namespace korvane::helper::pop {

struct Opener : Node {
    void onOk() {}
    void onName(const std::string&) {}
    void onArrow(bool) {}
};

void plain() {}

void ask(Opener& opener) {
#if CASE == 0
    alert("?", {handler(&opener, &Opener::onOk), "OK"}, {owned(&opener, [&opener] { opener.onOk(); })});
    alert("?", {plain});
    input("?", {handler(&opener, &Opener::onName)});
    itemBuy(1, {.ok = {owned(&opener, [](const Base_pb::Int32IDValueArray&) {})}, .cancel = {plain}});
    once("?", "?", OnceKey::DIAMOND_ONCE, handler(&opener, &Opener::onOk), plain);
    pointWarning(PointWarning::WIPE_OUT, "?", owned(&opener, [&opener] { opener.onOk(); }));
    opener.add<TopBar>(handler(&opener, &Opener::onOk));
    opener.add<TopBar>(owned(&opener, [] {}), TopBar::Fields{TopBar::Field::Diamond});
    opener.add<TopBar>(plain);
    opener.add<TopBar>();
    opener.add<PageArrow>(100, handler(&opener, &Opener::onArrow));
    opener.add<PageArrow>(100, nullptr);
    const MarchItem::Callbacks row{.march = owned(&opener, [](int, int, int, int) {}), .ended = plain};
    const ChatLinks links{.onLeagueMeet = handler(&opener, &Opener::onOk)};
#elif CASE == 1
    const AlertButton ok{[&opener] { opener.onOk(); }};
#elif CASE == 2
    const BoxButton<> cancel{[&opener] { opener.onOk(); }};
#elif CASE == 3
    const InputButton ok{[&opener](const std::string& name) { opener.onName(name); }};
#elif CASE == 4
    const ItemBuyOptions options{.ok = {[&opener](const Base_pb::Int32IDValueArray&) { opener.onOk(); }}};
#elif CASE == 5
    once("?", "?", OnceKey::DIAMOND_ONCE, [&opener] { opener.onOk(); });
#elif CASE == 6
    pointWarning(PointWarning::WIPE_OUT, "?", [&opener] { opener.onOk(); });
#elif CASE == 7
    // An answer made rightly, passed through a std::function all the same.
    const AlertButton ok{std::function<void()>(handler(&opener, &Opener::onOk))};
#elif CASE == 8
    // The bar's back, as a screen adds it.
    opener.add<TopBar>([&opener] { opener.onOk(); });
#elif CASE == 9
    opener.add<TopBar>([] {}, TopBar::Fields{});
#elif CASE == 10
    opener.add<TopBar>(std::function<void()>(handler(&opener, &Opener::onOk)));
#elif CASE == 11
    // A widget that a screen makes, as the arrows of a page view.
    opener.add<PageArrow>(100, [&opener](bool is_left) { opener.onArrow(is_left); });
#elif CASE == 12
    // What a feature's own rows and lines answer the screen that makes them: a citadel team's, a chat line's links.
    const MarchItem::Callbacks row{.ended = [&opener] { opener.onOk(); }};
#elif CASE == 13
    const ChatLinks links{.onLeagueMeet = [&opener] { opener.onOk(); }};
#endif
}

}  // namespace korvane::helper::pop
