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

Ref<Node> alert(const std::string& text, AlertButton ok) {
    return Router::openPopup<Alert>(text, std::move(ok), std::nullopt);
}

// Passing `{}` as the third argument picks this overload and hands over a default button, which is
// not the same as leaving it out: the overload above passes no cancel at all.
Ref<Node> alert(const std::string& text, AlertButton ok, BoxButton<> cancel) {
    return Router::openPopup<Alert>(text, std::move(ok), std::move(cancel));
}

Ref<Node> input(const std::string& text, InputButton ok, InputButton cancel, std::string_view default_text) {
    return Router::openPopup<InputBox>(text, std::move(ok), std::move(cancel), default_text);
}

Ref<Node> itemBuy(int item_id, ItemBuyOptions options) {
    return Router::openPopup<ItemBuyBox>(item_id, std::move(options));
}

// Asks for agreement once per key. If the key is already agreed to, `on_ok` runs at once and
// nothing opens. Cancelling leaves the key unset, so the next call asks again.
void pointWarning(PointWarning key, const std::string& text, Answer<void()> on_ok) {
    if (state::comm().getPointWarning(key)) return on_ok();
    // The agreement is kept whoever asked; `on_ok` ends with its own screen.
    alert(text,
          {owned(runningScene(),
                 [key, on_ok = std::move(on_ok)] {
                     // Set before `on_ok` runs, so a nested warning with the same key goes
                     // straight through.
                     state::comm().setPointWarning(key);
                     on_ok();
                 })},
          {});
}

// Unlike pointWarning, this looks nothing up first: the key goes on to the box together with both
// answers.
Ref<Node> once(const std::string& title, const std::string& text, OnceKey key, Answer<void()> on_ok,
               Answer<void()> on_cancel) {
    return Router::openPopup<EquipOnce>(title, text, key, std::move(on_ok), std::move(on_cancel));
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

// Returns null when no box opens, so callers must expect that. A flag of 0 stops even
// `ShareOffer::Always`; with the flag set, `Always` opens the box for a type already shared, while
// other offers do not.
Ref<Node> share(ShareType type, ShareOffer offer) {
    const auto& player = state::player();
    if (player.flag_is_share_open() == 0 || (offer != ShareOffer::Always && player.isShared(type))) return nullptr;
    return Router::openPopup<ShareBox>(type);
}

// The popup's type is not named here, so the type of `args` alone has to tell the router what to
// open.
Ref<Node> singleRankLayer(const SingleRankArgs& args) {
    return Router::openPopup(args);
}

}  // namespace korvane::helper::pop
