/*
 * Builds three event pages whose parts and texts follow the event and its ActivityConfigRow. Each
 * constructor loads its layout before it looks up any node, and stops early where the config row
 * is missing. The gift page redraws its button with each record, while the notice is drawn once.
 * The top-up page splits on name_id into the gift of a single payment or free energy, and the
 * latter follows the player's flags. Claims go out through hub; the other buttons use the link
 * helpers.
 */
#include "app/module/activity/LoginGiftPage.h"

#include "app/config/Lang.h"
#include "app/csv/rows/ActivityConfigRow.h"
#include "app/face/Click.h"
#include "app/global/CommManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/ui/ListHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/module/activity/ActivityLayer.h"
#include "engine/action/Actions.h"
#include "engine/base/Runtime.h"
#include "engine/widget/Button.h"
#include "engine/widget/Image.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

// The values of name_id that TopUpPage acts on. With another value it wires no button and draws no
// rewards.
constexpr int kSinglePay = 0;
constexpr int kFreeEnergy = 1;
constexpr int kToPayment = 1;
constexpr int kToCampaign = 2;
constexpr int kEnergyPair = 1;
constexpr int kFlashes = 4;
constexpr double kLightTurn = 2;

}  // namespace

LoginGiftPage::LoginGiftPage(Ref<ActivityLayer> hub, std::string key) : ActivityPage(std::move(hub), std::move(key)) {
    load("LoginGiftLayer.csb");
    const auto terms = csv<ActivityConfigRow>(this->key());
    if (!terms) return;
    // Has to be set before showButton runs, which picks the button's texts by it and sends it
    // along with the claim.
    name_id = terms->name_id();
    endCountdown(root->child<Text>("txt_end_time"));
    showXiaoZhuShou();
    if (!event().desc().empty()) root->child<Text>("txt_reward")->setRich(event().desc());
    const auto list = root->child<ListView>("list_reward");
    // The rewards of all rows go into the same list, so fitIcons runs once, after the last row.
    for (const auto& row : event().config_list().list()) addRewardIcons(list, row.rewards());
    fitIcons(list);
    helper::component::rightListView(list);
    showButton();
}

// A new record can change the number of rows and whether the last is claimed, so title, state and
// handler are all set anew. The icons stay as the constructor drew them.
void LoginGiftPage::onRecord() {
    showButton();
}

void LoginGiftPage::showButton() {
    const auto button = root->child<Button>("btn_receive");
    const int number = event().config_list().list_size();
    button->visible(number > 0);
    // An empty list has to stop here with the button hidden, since list(number - 1) would ask for
    // index -1.
    if (number == 0) return;
    // With several rows the button claims the last.
    const bool claimed = event().config_list().list(number - 1).score() > 0;
    const auto texts = buttonTexts(name_id);
    if (texts) button->title(LANG(claimed ? texts->after : texts->before));
    // Rows count from 0 in the list and from 1 in the claim: with three rows the score is read
    // from list(2) and the claim names 3. The handler holds its own copy of number, so it is
    // replaced at each redraw.
    button->enabled(!claimed);
    button->onTouch(ClickServices::commClickHandler(
        this, [this, number](Ref<Widget> pressed) { hub->getReward(key(), number, name_id, pressed); }));
}

NoticePage::NoticePage(Ref<ActivityLayer> hub, std::string key) : ActivityPage(std::move(hub), std::move(key)) {
    load("CostBackPoint.csb");
    const auto terms = csv<ActivityConfigRow>(this->key());
    if (!terms) return;
    endCountdown(root->child<Text>("txt_endtime"));
    showXiaoZhuShou();
    root->child<Text>("txt_descrip")->setRich(event().desc());
    root->child("img_word")->visible(this->key() == "POINT_COST_END");
    const bool counts = terms->is_name() == 1;
    // These four nodes form one block: is_name 1 shows them with the event's total_score, and
    // other values hide them together.
    for (const auto part : {"num_point", "img_times_bg", "txt_cost", "img_point"}) root->child(part)->visible(counts);
    if (counts) root->child<Text>("num_point")->text(std::to_string(event().total_score()));
    const auto button = root->child<Button>("btn_go_shop");
    button->visible(terms->need_btn() == 1);
    // The button is hidden in this case, so it needs neither title nor handler.
    if (terms->need_btn() != 1) return;
    stroke(button);
    // A compare_num of 2 leads to the campaign and changes the title. Other values lead to the
    // top-up and keep the layout's title.
    const int target = terms->compare_num() == 2 ? kToCampaign : kToPayment;
    if (target == kToCampaign) button->title(LANG("ACTIVITY_GO_PASS"));
    button->onTouch(ClickServices::commClickHandler(this, [target] {
        if (target == kToCampaign) return helper::links::toPassStory();
        helper::links::toPayMent();
    }));
}

TopUpPage::TopUpPage(Ref<ActivityLayer> hub, std::string key) : ActivityPage(std::move(hub), std::move(key)) {
    load("RechangeSend.csb");
    // The parts of free energy are hidden before the config row is read, so neither a
    // single-payment page nor one without a row shows them. showFreeEnergy brings each of them
    // back.
    for (const auto part : {"img_enegry_bg", "img_light", "img_energy", "img_flash1", "img_flash2", "img_flash3",
                            "img_flash4", "img_word"}) {
        root->child(part)->hide();
    }
    const auto terms = csv<ActivityConfigRow>(this->key());
    if (!terms) return;
    name_id = terms->name_id();
    showXiaoZhuShou();
    if (!event().desc().empty()) root->child<Text>("txt_descrip")->setRich(event().desc());
    if (name_id == kSinglePay) showSinglePay();
    if (name_id == kFreeEnergy) showFreeEnergy();
}

void TopUpPage::showSinglePay() {
    endCountdown(root->child<Text>("txt_endtime"));
    root->child<Widget>("btn_goshop")->onTouch(ClickServices::commClickHandler(this, [] {
        helper::links::toPayMent();
    }));
    const auto list = root->child<ListView>("list_reward");
    for (const auto& row : event().config_list().list()) addRewardIcons(list, row.rewards());
    fitIcons(list, true);
    helper::component::rightListView(list);
}

// Reuses the single-payment layout: the reward list goes, the end time gives way to the energy
// text, and btn_goshop claims energy instead of opening the top-up.
void TopUpPage::showFreeEnergy() {
    root->child("img_word_bg")->hide();
    root->child("list_reward")->hide();
    root->child<Text>("txt_endtime")->setRich(LANG("ACTIVITY_ENERGY"));
    root->child<Widget>("btn_goshop")->onTouch(ClickServices::commClickHandler(this, [this](Ref<Widget> button) {
        hub->btnFreeEnegry(button);
    }));
    root->child("img_enegry_bg")->show();
    root->child("img_energy")->show();
    // Each step turns on from where the last one ended, so the loop has no jump, and two steps
    // make a full circle.
    root->child("img_light")->show().run(act::forever(act::rotateBy(kLightTurn, 180)));
    for (int flash = 1; flash <= kFlashes; ++flash) {
        // Each flash has its own pace, from 0.9 for the first to 1.2 for the fourth, so the four
        // drift apart instead of blinking together.
        const double step = 0.8 + 0.1 * flash;
        root->child(fmt::format("img_flash{}", flash))
            ->show()
            .run(act::forever(act::sequence({act::fadeOut(step), act::fadeIn(step)})));
    }
    root->child<Image>("img_word")->texture("#ui/font/premium_package.png");
    root->child("img_word")->show();
    showEnergyButton();
    // The window's energy taken shows in the player's flags.
    follow(state::player().flags_changed, this, &TopUpPage::showEnergyButton);
}

// Runs once while the page is built and again at each change of the player's flags. The hour comes
// from the server's time in the runtime's zone, not from the device's clock, and together with the
// free-energy flags it settles both title and state.
void TopUpPage::showEnergyButton() {
    const auto texts = buttonTexts(kEnergyPair);
    const int hour = runtime().zone.calendar(state::comm().serverTime()).tm_hour;
    const auto state = freeEnergyButton(hour, state::player().flag_energy_free_status());
    const auto button = root->child<Button>("btn_goshop");
    button->title(LANG(state.taken ? texts->after : texts->before));
    button->enabled(state.enabled);
}

}  // namespace korvane
