// The openers that "app/helper/ui/PopHelper.h" declares.

#include "app/face/Router.h"
#include "app/global/CommManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/SocialArgs.h"
#include "app/module/alert/Alert.h"
#include "app/module/alert/EquipOnce.h"
#include "app/module/alert/EquipPop.h"
#include "app/module/alert/InputBox.h"
#include "app/module/alert/ItemBuyBox.h"
#include "app/module/alert/ItemPop.h"
#include "app/module/alert/ShareBox.h"

namespace korvane::helper::pop {
namespace {

/// `handler`, called only while `owner` lives; empty stays empty, so the box still only closes.
template <class... Args>
std::function<void(Args...)> whileAlive(const Owner& owner, std::function<void(Args...)> handler) {
    if (!handler) return {};
    return [owner, handler = std::move(handler)](Args... args) {
        if (owner.alive()) handler(std::forward<Args>(args)...);
    };
}

template <class... Args>
BoxButton<Args...> whileAlive(const Owner& owner, BoxButton<Args...> button) {
    button.handler = whileAlive(owner, std::move(button.handler));
    return button;
}

AlertButton whileAlive(const Owner& owner, AlertButton button) {
    button.handler = whileAlive(owner, std::move(button.handler));
    return button;
}

/// The pop-up's answer, called only while `owner` lives; empty stays empty, so the box still only closes.
Answer<void()> answer(const Owner& owner, std::function<void()> handler) {
    if (!handler) return {};
    return owned(owner, std::move(handler));
}

}  // namespace

Ref<Node> alert(const std::string& text, AlertButton ok) {
    return Router::openPopup<Alert>(text, std::move(ok), std::nullopt);
}

Ref<Node> alert(const std::string& text, AlertButton ok, BoxButton<> cancel) {
    return Router::openPopup<Alert>(text, std::move(ok), std::move(cancel));
}

Ref<Node> input(const std::string& text, InputButton ok, InputButton cancel, std::string_view default_text) {
    return Router::openPopup<InputBox>(text, std::move(ok), std::move(cancel), default_text);
}

Ref<Node> itemBuy(int item_id, ItemBuyOptions options) {
    return Router::openPopup<ItemBuyBox>(item_id, std::move(options));
}

void pointWarning(PointWarning key, const std::string& text, std::function<void()> on_ok) {
    if (state::comm().getPointWarning(key)) return on_ok();
    const auto agree = [key, on_ok = std::move(on_ok)] {
        state::comm().setPointWarning(key);
        on_ok();
    };
    alert(text, {agree}, {});
}

Ref<Node> alert(Owner owner, const std::string& text, AlertButton ok) {
    return alert(text, whileAlive(owner, std::move(ok)));
}

Ref<Node> alert(Owner owner, const std::string& text, AlertButton ok, BoxButton<> cancel) {
    return alert(text, whileAlive(owner, std::move(ok)), whileAlive(owner, std::move(cancel)));
}

Ref<Node> input(Owner owner, const std::string& text, InputButton ok, InputButton cancel,
                std::string_view default_text) {
    return input(text, whileAlive(owner, std::move(ok)), whileAlive(owner, std::move(cancel)), default_text);
}

Ref<Node> once(const std::string& title, const std::string& text, OnceKey key, Answer<void()> on_ok,
               Answer<void()> on_cancel) {
    return Router::openPopup<EquipOnce>(title, text, key, std::move(on_ok), std::move(on_cancel));
}

Ref<Node> once(Owner owner, const std::string& title, const std::string& text, OnceKey key, std::function<void()> on_ok,
               std::function<void()> on_cancel) {
    return Router::openPopup<EquipOnce>(title, text, key, answer(owner, std::move(on_ok)),
                                        answer(owner, std::move(on_cancel)));
}

void pointWarning(Owner owner, PointWarning key, const std::string& text, std::function<void()> on_ok) {
    pointWarning(key, text, whileAlive(owner, std::move(on_ok)));
}

Ref<Node> item(const ConfigMsg_pb::MissionRewardList& rewards, ItemPopOptions options) {
    return Router::openPopup<ItemPop>(rewards, std::move(options));
}

Ref<Node> equip_jin(const LogicMsg_pb::ItemInfo& before) {
    return Router::openPopup<EquipPop>(before);
}

Ref<Node> equip_jin(const LogicMsg_pb::ItemInfo& before, const LogicMsg_pb::ItemInfo& after,
                    const EquipPosUpRow& slot_level) {
    return Router::openPopup<EquipPop>(before, after, slot_level);
}

Ref<Node> share(ShareType type, ShareOffer offer) {
    const auto& player = state::player();
    if (player.flag_is_share_open() == 0 || (offer != ShareOffer::Always && player.isShared(type))) return nullptr;
    return Router::openPopup<ShareBox>(type);
}

Ref<Node> singleRankLayer(const SingleRankArgs& args) {
    return Router::openPopup(args);
}

}  // namespace korvane::helper::pop
