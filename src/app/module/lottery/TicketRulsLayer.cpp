/*
 * Builds one scrolling list out of the rules text and two reward tables. The constructor inserts
 * the rules, takes a row model from each table and then removes the tables themselves. Entering
 * the layer requests the rewards, and the reply clones a model for each group: rank rows are
 * inserted below their heading, lucky rows are appended. Both kinds of row fill their inner list
 * with the same small entries of picture and amount.
 */
#include "app/module/lottery/TicketRulsLayer.h"

#include "app/comm/PicturePaths.h"
#include "app/comm/Quality.h"
#include "app/config/Lang.h"
#include "app/csv/rows/ItemRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/helper/ui/ListHelper.h"
#include "app/helper/ui/RichText.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/helper/ui/TipHelper.h"
#include "app/module/lottery/TicketText.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/config/Reward.pb.h"
#include "engine/widget/Image.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;

constexpr int kMedals = 3;
// The group ids by which the reply tells rank rewards from lucky ones; groups with another id are
// skipped.
constexpr int kRankGroup = 1;
constexpr int kLuckyGroup = 2;
constexpr double kSmallIcon = 0.4;
constexpr double kAmountFont = 20;
constexpr double kRulesFont = 20;
constexpr int kRulesPlace = 3;

void showPlace(Widget& row, int place, const char* text_name) {
    // For a band of ranks the place passed in is its last rank, so a band ending at 3 or above
    // gets a medal and one ending at 10 gets text.
    const bool medal = place >= 1 && place <= kMedals;
    row.child<Image>("img_rank")->visible(medal);
    if (medal) row.child<Image>("img_rank")->texture(fmt::format("ui/public/rank{}.png", place));
    row.child<Text>(text_name)->visible(!medal);
}

/// A reward in a table: the item's small picture, with its tip, and its amount.
Ref<Node> rewardEntry(const ConfigMsg_pb::MissionReward& reward) {
    const auto entry = make<Widget>();
    const auto amount = make<RichText>(ticket::amountText(reward.num()), RichTextOptions{.font_size = kAmountFont});
    // Width is the x at which the amount starts. It stays 0 when the item has no config row, and
    // the entry then holds the amount alone.
    double width = 0;
    double height = amount->size().height;
    if (const auto row = csv<ItemRow>(reward.type_id())) {
        const auto picture = make<Image>(helper::logic::getItemPath(row));
        // The box takes the scaled size, so the tip's area matches the picture as drawn: a picture
        // of 100 by 100 gets a box of 40 by 40.
        const auto size = picture->size() * kSmallIcon;
        picture->scale(kSmallIcon).anchor(0, 0.5);
        const auto box = make<Widget>();
        box->size(size);
        picture->pos(0, size.height / 2);
        box->addChild(picture);
        bubble(box,
               BubbleContent{.text = fmt::format("<{}>{}<|> <|><w>{}", helper::logic::getQualityRichTag(row->quality()),
                                                 row->name(), row->des1())});
        box->anchor(0, 0.5);
        entry->addChild(box);
        // Leaves a gap of 4 before the amount; a picture 40 wide puts the amount at 44.
        width = size.width + 4;
        // The taller of picture and amount sets the height, and both are then centred on its half.
        height = std::max(height, size.height);
        box->pos(0, height / 2);
    }
    amount->anchor(0, 0.5).pos(width, height / 2);
    entry->addChild(amount);
    // The extra 12 separates this entry from the next one in the row.
    entry->size(width + amount->size().width + 12, height);
    return entry;
}

void fillRewards(Widget& row, const char* list_name, const ConfigMsg_pb::MissionRewardList& group) {
    const auto list = row.child<ListView>(list_name);
    list->removeAllItems();
    for (const auto& reward : group.list()) list->pushItem(rewardEntry(reward));
}

}  // namespace

TicketRulsLayer::TicketRulsLayer()
    : rewards(this, LOTTERY_REWARD_QUERY,
              [this](const LogicMsg_pb::RewardQueryList& tables) { onRewardResp(tables); }) {
    name("TicketRulsLayer");
    const auto root = Layouts::loadJson(*this, "TicketRulsLayer.csb");
    root->child<Widget>("img_bg/btn_back")->onTouch(ClickServices::commClickHandler(this, [this] {
        removeFromParent();
    }));
    list_all = root->child<ListView>("img_bg/list_all");
    const auto rules = make<RichText>(
        LANG("TICKET_RULE"), RichTextOptions{.font_size = kRulesFont, .content_size = Size(list_all->size().width, 0)});
    // The height of 0 leaves only the width fixed, to that of the list.
    rules->name("txt_rules");
    // The minimum keeps the index valid when the layout has fewer than three items. The two tables
    // are still in the list here and count towards the place.
    list_all->insertItem(rules, std::min(kRulesPlace, list_all->itemCount()));
    // The tables' rows are made from their models when the rewards come.
    panel_reward = list_all->child<ListView>("list_reward")->itemModel().as<Widget>();
    // Both models must be taken before the loop below removes the tables, as they are looked up by
    // name among the list's children.
    panel_reward2 = list_all->child<ListView>("list_reward2")->itemModel().as<Widget>();
    for (const auto* table : {"list_reward", "list_reward2"}) {
        list_all->removeItem(*list_all->indexOf(list_all->child(table)));
    }
    helper::component::arrowListView(list_all);
}

void TicketRulsLayer::onEnter() {
    PopupLayer::onEnter();
    rewards.send();
}

void TicketRulsLayer::onRewardResp(const LogicMsg_pb::RewardQueryList& tables) {
    // Rank rows go under their heading, lucky rows under theirs, at the end.
    auto rank_place = *list_all->indexOf(list_all->child("txt_rank_title")) + 1;
    for (const auto& group : tables.list()) {
        if (group.id() == kRankGroup) {
            // The place moves on with each rank row, so the rows keep the order of the reply: with
            // the heading at index 2 they land at 3, 4, 5. Lucky rows go to the end and so never
            // shift these places.
            showReward(group, rank_place++);
        } else if (group.id() == kLuckyGroup) {
            showLuckReward(group);
        }
    }
    list_all->refreshView();
}

void TicketRulsLayer::showReward(const ConfigMsg_pb::MissionRewardList& group, int place) {
    const auto row = clone(Ref<Widget>(panel_reward));
    row->name("rank_reward").show();
    // In a rank group these two fields hold the first and the last rank of the band; in a lucky
    // group type is the number put in the row's text.
    const int first = group.type();
    const int last = group.temp_item_type();
    showPlace(*row, last, "txt_rank");
    if (last > kMedals) {
        // A band from 4 to 4 takes the text for one rank, 4 to 10 the text for a range, and a
        // first rank above the last leaves the label empty.
        row->child<Text>("txt_rank")
            ->setRich(first == last  ? LANG("TICKET_RANK_ONE", {{"index", first}})
                      : first < last ? LANG("TICKET_RANK_TWO", {{"index_from", first}, {"index_to", last}})
                                     : "");
    }
    fillRewards(*row, "list_re", group);
    list_all->insertItem(row, place);
}

void TicketRulsLayer::showLuckReward(const ConfigMsg_pb::MissionRewardList& group) {
    const auto row = clone(Ref<Widget>(panel_reward2));
    row->name("lucky_reward").show();
    row->child<Text>("txt_rank2")->setRich(LANG("TICKET_LUCKY_REWARD", {{"num", group.type()}}));
    fillRewards(*row, "list_re2", group);
    list_all->pushItem(row);
}

}  // namespace korvane
