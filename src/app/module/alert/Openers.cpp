// The openers that "app/helper/ui/PopHelper.h" declares.

#include "app/MyApp.h"
#include "app/module/alert/Alert.h"
#include "app/module/alert/EquipOnce.h"
#include "app/module/alert/InputBox.h"
#include "app/module/alert/ItemBuyBox.h"

namespace korvane::helper::pop {

Ref<Node> alert(const std::string& text, AlertButton ok) {
    return app().showPopup(make<Alert>(text, std::move(ok), std::nullopt));
}

Ref<Node> alert(const std::string& text, AlertButton ok, BoxButton<> cancel) {
    return app().showPopup(make<Alert>(text, std::move(ok), std::move(cancel)));
}

Ref<Node> input(const std::string& text, InputButton ok, InputButton cancel, std::string_view default_text) {
    return app().showPopup(make<InputBox>(text, std::move(ok), std::move(cancel), default_text));
}

Ref<Node> itemBuy(int item_id, ItemBuyOptions options) {
    return app().showPopup(make<ItemBuyBox>(item_id, std::move(options)));
}

Ref<Node> once(const std::string& title, const std::string& text, OnceKey key, std::function<void()> on_ok,
               std::function<void()> on_cancel) {
    return app().showPopup(make<EquipOnce>(title, text, key, std::move(on_ok), std::move(on_cancel)));
}

}  // namespace korvane::helper::pop
