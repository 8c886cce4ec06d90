/*
 * Builds the player panel from its layout and fills it from the player record. The constructor
 * draws everything once: head, name and id, progress, then the row of entries. After onEnter, each
 * change signal of the record redraws the head and the name, so those two methods must be
 * repeatable. The clicks lead on to other pop-ups, links or the SDK, and nothing is written to the
 * player record here.
 */
#include "app/module/avator/Avator.h"

#include <algorithm>
#include <cmath>

#include "app/comm/PicturePaths.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/face/FeatureGates.h"
#include "app/face/Layouts.h"
#include "app/face/LoginAccount.h"
#include "app/face/Router.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/links/SettingArgs.h"
#include "app/helper/links/ShopArgs.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/module/avator/BugLayer.h"
#include "app/module/avator/ChangeAvator.h"
#include "app/module/avator/ChangeNameLayer.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "app/system/AccountBinding.h"
#include "app/system/sdk/SdkHelper.h"
#include "app/text/MyString.h"
#include "engine/widget/Bar.h"
#include "engine/widget/Button.h"

namespace korvane {
namespace {

using helper::layout::LinkMode;

constexpr double kNameFontSize = 28;
constexpr double kNameGap = 10;
constexpr double kEntryGap = 12;

// Turns a pop-up type into a plain function without arguments, so that its address can be handed
// to a click handler.
template <class Popup>
void open() {
    Router::openPopup<Popup>();
}

// Binding is offered only when the config switch is on and the login is a guest's; in every other
// case the tap switches the account.
void onBtnAccount() {
    if (config().game.SWITCH_ACCOUNT_TO_BIND_FACEBOOK && loginAccount().is_guest) {
        checkSDKAccountBind();
    } else {
        helper::sdk::switchAccount();
    }
}

void onBtnVip() {
    helper::links::toPayMent({.view = ChargeArgs::View::Vip});
}

}  // namespace

Avator::Avator() : PopupLayer({.closable = true}) {
    const auto root = Layouts::loadJson(*this, "Avator.csb");
    // Set before the show methods and setUpEntries run, since they all look their widgets up
    // beneath it.
    img_bg = root->child("img_bg");
    img_bg->child<Widget>("img_avator")->onTouch(ClickServices::tintClickHandler(this, &open<ChangeAvator>));
    img_bg->child<Widget>("btn_change_name")->onTouch(ClickServices::commClickHandler(this, &open<ChangeNameLayer>));
    img_bg->child<Widget>("btn_vip")->onTouch(ClickServices::commClickHandler(this, &onBtnVip));
    img_bg->child<Widget>("btn_close")->onTouch(ClickServices::commCloseHandler(this));
    showAvator();
    showName();
    showProgress();
    setUpEntries();
    helper::action::scalePop(root);
}

void Avator::onEnter() {
    // The renaming pop-up writes the accepted name into the record, which says so.
    follow(state::player().changed, Owner(this), [this] {
        showAvator();
        showName();
    });
}

void Avator::showAvator() const {
    img_bg->child<Image>("img_avator")->texture(helper::logic::getHeroPath(state::player().hero_id()));
}

void Avator::showName() const {
    const auto row = img_bg->child("panel_name");
    const auto txt_name = row->child<Text>("txt_name");
    const auto txt_uid = row->child<Text>("txt_uid");
    txt_uid->text(J("UID", ":", state::player().account_id()));
    // The size goes back to full before measuring. Without that, a short name following a long one
    // would keep the shrunken size.
    txt_name->text(state::player().name()).fontSize(kNameFontSize);

    // The id's text is already set here, so its width is the real one; the name gets what the id
    // and the gap leave of the row.
    const double room = row->size().width - txt_uid->size().width - kNameGap;
    // The size shrinks in proportion to the overflow and is rounded down to stay within the room:
    // a name 250 wide with room for 200 gets floor(28 * 200 / 250) = 22.
    if (const double width = txt_name->size().width; width > room) {
        txt_name->fontSize(std::floor(kNameFontSize * room / width));
    }
    std::vector<Ref<Node>> parts{txt_name, txt_uid};
    // The link lays the parts out in list order, so reversing the list swaps the name and the id.
    if (!ISLEFT()) std::ranges::reverse(parts);
    helper::layout::link(LinkMode::Left, 0, kNameGap, parts);
}

void Avator::showProgress() const {
    const auto& player = state::player();
    img_bg->child<Text>("txt_level_num")->text(fmt::format("Lv.{}", player.level()));
    img_bg->child<Text>("txt_combat_num")->text(fmt::format("{}", player.power()));
    img_bg->child<Text>("btn_vip/vip_level")->text(fmt::format("{}", player.vip()));
    helper::layout::link(LinkMode::Center, 0, 0,
                         {img_bg->child("btn_vip/img_vip"), img_bg->child("btn_vip/vip_level")});
    // With no next experience the bar stands full, which also avoids dividing by zero. Otherwise
    // 30 of 120 gives 25; the 100.0 comes first so that the division is not an integer one.
    img_bg->child<Bar>("rate_exp")->percent(player.next_exp() > 0 ? 100.0 * player.exp() / player.next_exp() : 100);
    img_bg->child<Text>("txt_exp")->setRich(
        LANG("AVATOR_EXP_RATE", {{"now_exp", player.exp()}, {"next_exp", player.next_exp()}}));
}

void Avator::setUpEntries() {
    std::vector<Ref<Node>> shown;
    // Wires an entry and notes it in the list that is linked at the end. An entry that is not
    // offered takes no room in the centred row.
    const auto offer = [&](std::string_view name, ClickFunction action) {
        const auto entry = img_bg->child<Widget>(name);
        entry->onTouch(ClickServices::tintClickHandler(this, std::move(action)));
        shown.push_back(entry);
    };
    if (FeatureGates::isFunctionClose("NOTICE")) {
        img_bg->child("panel_notice")->hide();
    } else {
        offer("panel_notice", [] { helper::links::toNotice(); });
    }
    offer("panel_account", &onBtnAccount);
    offer("panel_bug", &open<BugLayer>);
    offer("panel_setting", [] { Router::openPopup(SettingArgs{}); });
    helper::layout::link(LinkMode::Center, 0, kEntryGap, shown);

    if (config().game.SWITCH_ACCOUNT_TO_BIND_FACEBOOK) {
        img_bg->child<Button>("panel_account/btn_function")->title(LANG("ACCOUNT_BIND"));
    }
}

}  // namespace korvane
