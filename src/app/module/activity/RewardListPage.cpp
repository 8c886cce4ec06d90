/*
 * Shows an event's rewards as rows with icons, progress and a button, and also serves the fund
 * that has to be bought first and the rewards for sharing. The constructor copies the config row
 * into fields; showRows then turns the event's rows, or the sharing occasions, into RewardLine
 * records, which list_reward draws through fillRow. A new record, a counted purchase and a share
 * reply all lead back to showRows, so a row's state is worked out afresh from event and player.
 * Claims and the fund's purchase go through hub, sharing through the pop helper.
 */
#include "app/module/activity/RewardListPage.h"

#include "app/config/Constants.h"
#include "app/config/Lang.h"
#include "app/csv/rows/ActivityConfigRow.h"
#include "app/csv/rows/PartakeRewardsRow.h"
#include "app/face/Click.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/ListHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/module/activity/ActivityLayer.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/config/ConfigEnums.pb.h"
#include "app/system/Hear.h"
#include "engine/widget/Button.h"
#include "engine/widget/Image.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

// kFund is a value of is_buy and kPriceTexts one of name_id, so a page can match both.
constexpr int kFund = 1;
constexpr int kPriceTexts = 2;
/// What the list of icons gains where the rows have no button.
constexpr double kNoButtonWidth = 100;
/// The list of icons of a row with a button.
constexpr double kItemsWidth = 400;
/// The list under the fund's block. Our block is as tall where texts run to the left, so the list is too: shortened
/// there it would end in a bare band above the page's foot.
constexpr double kFundListHeight = 325;
constexpr double kFundListTop = 360;
/// A row's reward icons, as large as its list lets them be, so that their counts read as counts.
constexpr double kIconScale = 0.8;
// fillRow switches these nodes together. A node added to the price block has to be listed here, or
// it stays visible on pages without prices.
constexpr std::string_view kPriceBlock[] = {"txt_befor",  "num_befor",  "txt_after",  "num_after",
                                            "img_point1", "img_point2", "img_delete", "txt_descrip"};

}  // namespace

RewardListPage::RewardListPage(Ref<ActivityLayer> hub, std::string key) : ActivityPage(std::move(hub), std::move(key)) {
    load("ActivityLevelUp.csb");
    const auto placeholder = root->child<ListView>("list_reward");
    // Made before the config row is read, because showFund resizes it. Its rows are drawn by
    // fillRow, which depends on the fields set below, so showRows comes last.
    list_reward = RecordView<RewardLine>::inPlaceOf(
        placeholder, [this](Widget& row, const RewardLine& line, int) { fillRow(row, line); });
    root->child("img_buy")->hide();
    const auto terms = csv<ActivityConfigRow>(this->key());
    if (!terms) return;
    // Tells onRecord that the fields below are filled; without a config row it leaves the list
    // alone.
    has_terms = true;
    name_id = terms->name_id();
    compare_num = terms->compare_num();
    is_buy = terms->is_buy();
    progress = terms->progress() == 1;
    need_btn = terms->need_btn() == 1;
    if (is_buy == kFund) {
        showFund();
    } else {
        if (!event().desc().empty()) root->child<Text>("txt_descrip")->setRich(event().desc());
        endCountdown(root->child<Text>("time_end"));
    }
    if (this->key() == "SHARE_REWARD") {
        hear<ConfigMsg_pb::MissionRewardList>(GameCmd_pb::SHARE_REWARD_GET, this, &RewardListPage::onShareRewardResp);
    }
    showRows();
}

// True for a page that is no fund, so fillRow can ask it without a case of its own. For a fund, a
// total_score other than 0 means that it is bought.
bool RewardListPage::fundBought() const {
    return is_buy != kFund || event().total_score() != 0;
}

void RewardListPage::showFund() {
    root->child("img_buy")->show();
    root->child("time_end")->hide();
    root->child("txt_descrip")->hide();
    root->child<Text>("img_buy/txt_d1")->setRich(LANG("ACTIVITY_DESCRIP1"));
    root->child<Text>("img_buy/txt_d2")->setRich(LANG("ACTIVITY_DESCRIP2"));
    root->child<Text>("img_buy/need_point")->text(std::to_string(event().reward_repeat()));
    const auto buy = root->child<Button>("img_buy/btn_buy");
    buy->onTouch(ClickServices::commClickHandler(this, [this](Ref<Widget> button) { hub->btnBuy(key(), button); }));
    if (fundBought()) {
        buy->title(LANG("ACTIVITY_ALREADLY_BUY"));
        buy->enabled(false);
    }
    // The fund's block takes the top of the page.
    list_reward->size(list_reward->size().width, kFundListHeight).py(kFundListTop);
}

// A line carries either a share_id or a row number. The numbers start at 1 and reach
// hub->getReward unchanged, while fillRow takes 1 off to index the event's list.
void RewardListPage::showRows() {
    std::vector<RewardLine> lines;
    if (key() == "SHARE_REWARD") {
        for (const auto& row : csvAll<PartakeRewardsRow>()) lines.push_back({.share_id = row->id()});
    } else {
        for (int number = 1; number <= event().config_list().list_size(); ++number) lines.push_back({number});
    }
    list_reward->records(std::move(lines));
}

void RewardListPage::onRecord() {
    if (!has_terms) return;
    showRows();
}

// With a total_score of 5, a purchase with coins sets counted to 6 and another kind sets it to 5.
// fillRow hands the value to rowState, so the rows are drawn again at once.
void RewardListPage::onPurchaseCounted(CityPurchase kind) {
    // The record counts the purchase only with its next change, so the page counts it meanwhile, once per purchase
    // from the record's total.
    counted = event().total_score() + (kind == CityPurchase::Coins ? 1 : 0);
    showRows();
}

// A row can be filled more than once, so what an earlier fill left is reset before the cases part:
// icons, stamp and the button's visibility. Without removeAllItems a second fill would add its
// icons to those of the first.
void RewardListPage::fillRow(Widget& row, const RewardLine& line) {
    for (const auto part : kPriceBlock) row.child(part)->visible(name_id == kPriceTexts);
    const auto items = row.child<ListView>("list_item");
    items->removeAllItems();
    const auto button = row.child<Button>("btn_function");
    button->visible(need_btn);
    row.child("img_stamp")->hide();
    row.child("txt_stamped")->hide();
    if (line.share_id != 0) return fillShareRow(row, line.share_id);

    // Guards the index below: with three rows in the event, number 4 would read list(3), past the
    // end. Such a row loses its button and is filled no further.
    if (line.number > event().config_list().list_size()) {
        button->hide();
        return;
    }
    const auto& entry = event().config_list().list(line.number - 1);
    const auto state = rowState(event(), entry,
                                {.compare_num = compare_num,
                                 .vip = state::player().vip(),
                                 .level = state::player().level(),
                                 .counted = counted});
    if (need_btn) {
        const auto texts = buttonTexts(name_id);
        // Without a text pair the title is emptied, so the row does not keep one from before.
        button->title(texts ? LANG(state.claimed ? texts->after : texts->before) : std::string());
        // All three must hold. A fund that is not bought keeps its buttons off, whatever has been
        // reached.
        button->enabled(fundBought() && !state.claimed && state.reached);
        // The handler copies number because line is only a reference to the record being drawn,
        // and the press comes later.
        button->onTouch(ClickServices::commClickHandler(this, [this, number = line.number](Ref<Widget> pressed) {
            hub->getReward(key(), number, name_id, pressed);
        }));
    }
    if (name_id == kPriceTexts) {
        row.child<Text>("num_befor")->text(std::to_string(entry.value1()));
        row.child<Text>("num_after")->text(std::to_string(entry.value2()));
        row.child<Text>("txt_descrip")->setRich(LANG("ACTIVITY_VIP_BUY", {{"vip", entry.param()}}));
    }
    const auto progress_text = row.child<Text>("txt_progress");
    progress_text->visible(progress);
    if (progress) {
        progress_text->setRich(LANG("ACTIVITY_PROGRESS", {{"progress", state.progress}, {"total", state.total}}));
    }
    row.child<Text>("img_r_bg/txt_name")->setRich(entry.reward_desc());
    // The icons get 400 beside a button and 500 without one.
    const double width = kItemsWidth + (need_btn ? 0 : kNoButtonWidth);
    items->size(width, items->size().height);
    addRewardIcons(items, entry.rewards(), kIconScale);
    helper::component::rightListView(items);
}

// Relies on fillRow to have emptied the icons and hidden the stamp. An id without a
// PartakeRewardsRow leaves the row at that.
void RewardListPage::fillShareRow(Widget& row, int share_id) {
    const auto occasion = csv<PartakeRewardsRow>(share_id);
    if (!occasion) return;
    row.child<Text>("img_r_bg/txt_name")->setRich(occasion->condition());
    row.child("txt_progress")->hide();
    // The ids of the rows have to agree with the values of ShareType, as the cast does not check
    // them.
    const auto type = static_cast<ShareType>(share_id);
    const auto button = row.child<Button>("btn_function");
    button->title(LANG("SHARE"));
    const bool shared = state::player().isShared(type);
    // An occasion that was already shared stays open for another share, even where canShare says
    // no; the stamp marks it as shared.
    button->enabled(shared || state::player().canShare(type));
    button->onTouch(
        ClickServices::commClickHandler(this, [type] { helper::pop::share(type, helper::pop::ShareOffer::Always); }));
    // The row gives a bare number of diamonds, so it is wrapped in a list of one reward to pass
    // through the same addRewardIcons as other rows.
    ConfigMsg_pb::MissionRewardList diamonds;
    auto& reward = *diamonds.add_list();
    reward.set_type_id(ConfigMsg_pb::REWARD_TYPE_POINT);
    reward.set_num(occasion->diamond());
    addRewardIcons(row.child<ListView>("list_item"), diamonds, kIconScale);
    helper::component::rightListView(row.child<ListView>("list_item"));
    if (shared) flagShareReward(row);
}

void RewardListPage::flagShareReward(Widget& row) {
    row.child("img_stamp")->show();
    row.child("txt_stamped")->show();
}

// The message serves only as a signal; the rewards it carries are not read here.
void RewardListPage::onShareRewardResp(const ConfigMsg_pb::MissionRewardList&) {
    // The player's flags have the new share by now, and the rows are drawn from them.
    showRows();
}

}  // namespace korvane
