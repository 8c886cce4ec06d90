/*
 * Draws the rewards of a ranking once, when the page is built, and sends its button to the
 * matching place. is_name, taken from the config row, picks the form: the top ten with names and
 * scores, or rank bands, to which one value adds the power prize. Both forms fill the same list,
 * with showRank for the place and fillRewards for the icons. The power prize and the count of
 * spins are hidden first and brought back by the method that needs them.
 */
#include "app/module/activity/RankPage.h"

#include <algorithm>

#include "app/comm/Quality.h"
#include "app/config/GameConfig.h"
#include "app/config/Lang.h"
#include "app/csv/rows/ActivityConfigRow.h"
#include "app/csv/rows/ItemRow.h"
#include "app/face/Click.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/ListHelper.h"
#include "app/module/activity/ActivityLayer.h"
#include "engine/widget/Button.h"
#include "engine/widget/Image.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr int kTopTen = 1;
constexpr int kWithPowerPrize = 3;
constexpr int kMedals = 3;
constexpr double kRewardScale = 0.4;
constexpr int kWideRow = 4;
constexpr double kShiftPerReward = 50;
constexpr double kRewardLeft = 250;
constexpr double kRewardWidth = 465;
constexpr double kTitleLeft = 245;

}  // namespace

RankPage::RankPage(Ref<ActivityLayer> hub, std::string key) : ActivityPage(std::move(hub), std::move(key)) {
    load("RankRewardLayer.csb");
    root->child<Text>("txt_descrip")->setRich(event().desc());
    endCountdown(root->child<Text>("reward_over_time"));
    root->child<Widget>("btn_rank")->onTouch(ClickServices::commClickHandler(this, &RankPage::btnRankGo));
    root->child("panel_iten_t")->hide();
    root->child("txt_item_t")->hide();
    root->child("img_word_bg")->hide();
    const auto terms = csv<ActivityConfigRow>(this->key());
    // Without a config row the page falls back to 2, which is neither kTopTen nor kWithPowerPrize:
    // plain bands and a button to the rankings. The field has to be set before the calls below, as
    // showBands reads it again.
    is_name = terms ? terms->is_name() : 2;
    if (is_name == kWithPowerPrize) showPowerPrize();
    if (is_name == kTopTen) {
        showTopTen();
    } else {
        showBands();
    }
}

void RankPage::showPowerPrize() {
    const int prize = GameConfig::POWER_RANK_REWARD_ID;
    root->child("panel_iten_t")->show();
    helper::layout::addChildCenter(root->child("panel_iten_t"),
                                   helper::component::createItemIcon(prize, {.count = std::int64_t{1}, .tip = true}));
    // The name is shown only where the item has a row, since both the text and the quality that
    // colours it come from there.
    if (const auto item = csv<ItemRow>(prize)) {
        const auto name = root->child<Text>("txt_item_t");
        name->show();
        root->child("img_item_t_bg")->show();
        name->setRich(helper::logic::inQualityColor(item->quality(), item->name()));
    }
}

// A band belongs to no single player, so the columns for name and times are hidden and the rewards
// move over into their space.
void RankPage::showBands() {
    for (const auto column : {"txt_times", "txt_name"}) root->child("panel_reward/panel_title")->child(column)->hide();
    // One shift serves the title and all the rows, so that they line up. The widest row therefore
    // has to be known before the first is drawn.
    int widest = 0;
    for (const auto& row : event().config_list().list()) widest = std::max(widest, row.rewards().list_size());
    // With at most two rewards in a row the shift is 50 * (4 - 2) = 100, or 50 beside the power
    // prize. At 100 the title's x falls by 245 - 100 = 145, the reward list's by 250 - 100 = 150,
    // and that list is 465 - 100 = 365 wide. From four rewards up the shift is 0.
    double shift = widest > kWideRow ? 0 : kShiftPerReward * (kWideRow - widest);
    if (is_name == kWithPowerPrize) shift = std::max(0.0, shift - kShiftPerReward);
    const auto title = root->child("panel_reward/panel_title/txt_reward");
    // Moves the title from where it stands, so a second call would push it further; the
    // constructor calls showBands at most once.
    title->px(title->pos().x - (kTitleLeft - shift));

    const auto list = root->child<ListView>("panel_reward/list_rank");
    for (int place = 0; const auto& band : event().config_list().list()) {
        const auto row = list->pushItem<Widget>();
        row->child("name")->hide();
        row->child("times")->hide();
        const auto rewards = row->child("list_reward");
        rewards->px(rewards->pos().x - (kRewardLeft - shift));
        rewards->size(kRewardWidth - shift, rewards->size().height);
        showRank(*row, band.value1(), band.value2());
        fillRewards(*row, band.rewards());
        // Hides the background of the first, third and fifth row and so on, which leaves the list
        // striped.
        if (place++ % 2 == 0) row->child("img_bg")->hide();
    }
    list->refreshView();
}

void RankPage::showTopTen() {
    root->child<Button>("btn_rank")->title(LANG("ACTIVITY_GO_TURNTABLE"));
    root->child("img_word_bg")->show();
    root->child<Text>("img_word_bg/num_times")
        ->setRich(LANG("ACTIVITY_TABLE_TIMES", {{"times", event().total_score()}}));
    const auto list = root->child<ListView>("panel_reward/list_rank");
    const auto& rows = event().config_list().list();
    // Rewards are matched by position, not by rank: the first entry takes rows[0], whatever its
    // rank() says.
    for (int place = 0; const auto& entry : event().toptens().list()) {
        const auto row = list->pushItem<Widget>();
        showRank(*row, entry.rank(), entry.rank());
        row->child<Text>("name")->text(entry.name());
        row->child<Text>("times")->text(std::to_string(entry.score()));
        // Entries beyond the event's rows have no rewards to show.
        if (place < rows.size()) fillRewards(*row, rows[place].rewards());
        if (place++ % 2 == 0) row->child("img_bg")->hide();
    }
    list->refreshView();
}

// A medal needs a single place from 1 to 3. So 2 to 2 shows rank2.png, 4 to 4 shows the plain
// number 4, and 1 to 3 is a band, shown as a section without a medal. Medal and number exclude
// each other.
void RankPage::showRank(Widget& row, int from, int to) {
    const auto medal = row.child<Image>("img_rank");
    const auto number = row.child<Text>("num_rank");
    const bool has_medal = from == to && from >= 1 && from <= kMedals;
    medal->visible(has_medal);
    number->visible(!has_medal);
    if (has_medal) {
        medal->texture(fmt::format("#ui/public/rank{}.png", to));
    } else if (from == to) {
        number->text(std::to_string(from));
    } else {
        number->setRich(LANG("ACTIVITY_REWARD_SECTION", {{"section_from", from}, {"section_to", to}}));
    }
}

// Adds to the row's list without emptying it, so a row may be passed only once. Both callers pass
// one that they have just pushed.
void RankPage::fillRewards(Widget& row, const ConfigMsg_pb::MissionRewardList& rewards) {
    const auto list = row.child<ListView>("list_reward");
    for (const auto& reward : rewards.list()) {
        const auto item = list->pushItem<Widget>();
        const auto picture = helper::component::createItemImg(reward.type_id());
        helper::layout::addChildCenter(item->child("reward_img"), picture->scale(kRewardScale));
        item->child<Text>("reward_num")->text(fmt::format("x{}", reward.num()));
    }
    list->refreshView();
    helper::component::rightListView(list);
}

void RankPage::btnRankGo() {
    // The same test as in the constructor, so the target agrees with the title that showTopTen
    // gives the button.
    if (is_name == kTopTen) return hub->showWheel();
    helper::links::toRank();
}

}  // namespace korvane
