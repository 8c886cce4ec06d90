/*
 * Runs the score box: it shows a ranking, the player's score and rank, the chests that scores
 * open, and the prices, and it sells one or ten draws. Two requests feed it: the ranking brings
 * score and rank, the terms bring prices, times, rewards, rank bands and chests. The chests need
 * both, so they are laid out a moment after the terms arrive, with the score last known. Entering,
 * the end of a draw and the result popup's repeats ask for both again through askAgain, while a
 * claimed chest asks for the terms only.
 */
#include "app/module/box/SpecailBoxScene.h"

#include <algorithm>
#include <utility>

#include "app/comm/Quality.h"
#include "app/component/CommProperty.h"
#include "app/component/GunDisplay.h"
#include "app/config/Lang.h"
#include "app/csv/rows/GunRow.h"
#include "app/csv/rows/ItemRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Net.h"
#include "app/face/PopupLayer.h"
#include "app/face/Router.h"
#include "app/global/ItemManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/ItemArgs.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/ParticleHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/RichText.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/helper/ui/TipHelper.h"
#include "app/module/box/BoxCommon.h"
#include "app/module/box/BoxRewardSub.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/config/ConfigEnums.pb.h"
#include "app/protobuf/logic/Mission.pb.h"
#include "app/protobuf/logic/Promotion.pb.h"
#include "app/system/Screens.h"
#include "app/system/ServerTime.h"
#include "app/text/Markup.h"
#include "app/text/Time.h"
#include "engine/widget/Bar.h"
#include "engine/widget/Image.h"
#include "engine/widget/ListView.h"

namespace korvane {
namespace {

using ConfigMsg_pb::MissionRewardList;

// Groups with this id or the next are picked out by id in sortTerms; the others are told apart by
// their type fields.
constexpr int kCoreGroup = 1;
constexpr int kEachDrawGroup = 2;
constexpr int kDrawsShown = 10;
// The highest number of a chest cell that updateMyReward clears away before a new layout. The
// terms must not bring more chests than this, or cells past it would be left behind.
constexpr int kMostChests = 30;
constexpr double kChestsFrom = 22;
constexpr double kChestsSpan = 693;
constexpr double kChestY = 62;
/// The chest pictures stand this wide on the bar.
constexpr double kChestWidth = 64;
constexpr double kCoreScale = 1.4;
constexpr double kLineFont = 20;
constexpr double kMedalScale = 0.5;
constexpr int kRulesZ = 1001;

// An item that the tables do not know takes the tag of quality 0.
std::string qualityTag(int item_id) {
    const auto item = csv<ItemRow>(item_id);
    return std::string(helper::logic::getQualityRichTag(item ? item->quality() : 0));
}

/// What the detail panel of a reward shows: the item, the pieces that the player holds, its price.
LogicMsg_pb::ItemInfo rewardDetail(int item_id) {
    LogicMsg_pb::ItemInfo shown;
    shown.set_item_id(item_id);
    shown.set_item_num(state::item().getItemNum(item_id));
    if (const auto item = csv<ItemRow>(item_id)) shown.set_price(item->price());
    return shown;
}

std::string itemName(int item_id) {
    const auto item = csv<ItemRow>(item_id);
    return item ? item->name() : "";
}

}  // namespace

SpecailBoxScene::SpecailBoxScene(TimeBoxArgs)
    : ranking_request(this, GameCmd_pb::PRO_SCORE_TREASURE_TOPTEN, &SpecailBoxScene::onServerTreasureQuery,
                      {.block = true}),
      terms_request(this, GameCmd_pb::PRO_SCORE_TREASURE_QUERY, &SpecailBoxScene::onServerBuyBack),
      draw(this, GameCmd_pb::PRO_SCORE_TREASURE_OPEN, &SpecailBoxScene::onOpenRewardResp) {
    root = box::openOn(*this, "SpecialBox.csb");
    initView();
    server_time::hear(this, [this](std::int64_t now) { onServerTime(now); });
    // Score, rank, chests and prices, which no record keeps, follow every draw, refused or not: a refusal may come of
    // figures that have moved on. The result pop-up's repeats answer so too.
    draw.onFailure([this](RequestEnd, const box::Stake&) { askAgain(); });
}

void SpecailBoxScene::initView() {
    const auto infor = root->child("img_infor");
    infor->child<Widget>("btn_one")->onTouch(ClickServices::commClickHandler(this, &SpecailBoxScene::btnBuyOne));
    infor->child<Widget>("btn_ten")->onTouch(ClickServices::commClickHandler(this, &SpecailBoxScene::btnBuyTen));
    infor->child<Widget>("img_search")->onTouch(ClickServices::commClickHandler(this, &SpecailBoxScene::btnOpenView));
    root->child<Widget>("btn_help")->onTouch(ClickServices::commClickHandler(this, &SpecailBoxScene::btnHelper));
    infor->child<Text>("infor_bg/score1")->setRich(LANG("SPECIALBOX_SCORE1", {{"score", 0}}));
    infor->child<Text>("infor_bg/score2")->setRich(LANG("SPECIALBOX_SCORE2", {{"rank", 0}}));
    const auto gun = infor->child("gun");
    gun->hide();
    // The bob starts here, once, on the hidden picture; the glow waits for updateHexinReward,
    // which first has a reward to show.
    box::bob(gun);
    root->child<Text>("img_rank1/text")->setRich(LANG("SPECIALBOX_RANK_TEXT"));
    box::showMerchant(root->child("img_hero"));
    root->child("img_rank2")->zOrder(999);
    // The refresh button starts gray and deaf to taps. The ranking's answer wakes it once the
    // player has an entry of their own.
    gray(infor->child("infor_bg/reflash"), true, {.touch = false});
    rank_rows = RankRows::inPlaceOf(
        root->child<ListView>("img_rank1/list_2"),
        [this](Widget& row, const LogicMsg_pb::PromotionTopTen& entry, int) { fillRankRow(row, entry); });
}

void SpecailBoxScene::btnHelper() {
    const auto rules_pop = CommProperty::open(LANG("SPECIALBOX_RULE"));
    rules_pop->zOrder(kRulesZ);
    rules_pop->pushText(rules);
}

void SpecailBoxScene::btnOpenView() {
    TreasurePreArgs args{.type = TreasurePreArgs::kGivenList};
    // Before the terms have come heXinReward is empty, and the preview then opens with an empty
    // list.
    for (const auto& entry : heXinReward.list()) args.reward_list.push_back({entry.type_id(), int(entry.num())});
    Router::openPopup(std::move(args));
}

void SpecailBoxScene::btnReflash() {
    ranking_request.send();
}

void SpecailBoxScene::onEnter() {
    Layer::onEnter();
    askAgain();
    box::pollServerTime(this);
}

void SpecailBoxScene::askAgain() {
    // The ranking first, so that the score is known when the chests are laid out.
    ranking_request.send();
    terms_request.send();
}

// Sorts the entries by rank and takes the player's own out of the rows. With ranks 3, 1 and 2 and
// the player at 2, own is 2 and the rows are 1 and 3. Only the first entry of the account is
// taken: a second one stays among the rows. Equal ranks keep the order in which they came.
SpecailBoxScene::Ranking SpecailBoxScene::splitRanking(const LogicMsg_pb::PromotionTopTenList& ranking,
                                                       std::int64_t own_account) {
    std::vector<LogicMsg_pb::PromotionTopTen> entries(ranking.list().begin(), ranking.list().end());
    std::ranges::stable_sort(entries, {}, &LogicMsg_pb::PromotionTopTen::rank);
    Ranking split;
    for (auto& entry : entries) {
        if (!split.own && entry.account_id() == own_account) {
            split.own = std::move(entry);
        } else {
            split.rows.push_back(std::move(entry));
        }
    }
    return split;
}

void SpecailBoxScene::onServerTreasureQuery(const LogicMsg_pb::PromotionTopTenList& ranking) {
    auto split = splitRanking(ranking, state::player().account_id());
    // A player without an entry keeps the score and rank last known, and the refresh button stays
    // as it is; the rows change either way.
    if (split.own) {
        now_jifen = split.own->score();
        now_rank = split.own->rank();
        const auto infor = root->child("img_infor");
        infor->child<Text>("infor_bg/score1")->setRich(LANG("SPECIALBOX_SCORE1", {{"score", now_jifen}}));
        infor->child<Text>("infor_bg/score2")->setRich(LANG("SPECIALBOX_SCORE2", {{"rank", now_rank}}));
        const auto reflash = infor->child<Widget>("infor_bg/reflash");
        gray(reflash, false, {.touch = true});
        reflash->onTouch(ClickServices::commClickHandler(this, &SpecailBoxScene::btnReflash));
    }
    rank_rows->records(std::move(split.rows));
}

void SpecailBoxScene::fillRankRow(Widget& row, const LogicMsg_pb::PromotionTopTen& entry) {
    const auto panel = row.child("panel_2");
    // Other players' names are theirs, not markup.
    panel->child<Text>("num_1")->setRich("<w-2>" + literal(entry.name()));
    panel->child<Text>("num_2")->setRich(fmt::format("<w-2>{}", entry.score()));
    // Ranks 1 to 3 get a picture in place of the number. Any other rank, 0 included, is written
    // out.
    const bool medal = entry.rank() >= 1 && entry.rank() <= 3;
    const auto icon = panel->child("icon_1");
    // A row can be filled more than once, so the medal of its last entry has to go before a new
    // one is added.
    icon->removeAllChildren();
    panel->child<Text>("num_3")->visible(!medal);
    if (medal) {
        const auto picture = make<Image>(fmt::format("#ui/public/rank{}.png", entry.rank()));
        helper::layout::addChildCenter(icon, picture->scale(kMedalScale));
    } else {
        panel->child<Text>("num_3")->text(std::to_string(entry.rank()));
    }
}

// The ids are tested before the types, so a core group is never taken for a chest, whatever its
// types. Among the others, type and temp_item_type both 0 mean a chest; anything else is a band of
// ranks running from type to temp_item_type. If several groups share one of the two ids, the last
// one counts.
SpecailBoxScene::Terms SpecailBoxScene::sortTerms(const LogicMsg_pb::RewardQueryList& terms) {
    Terms sorted;
    for (const auto& group : terms.list()) {
        if (group.id() == kCoreGroup) {
            sorted.core = group;
        } else if (group.id() == kEachDrawGroup) {
            sorted.each_draw = group;
        } else if (group.type() == 0 && group.temp_item_type() == 0) {
            sorted.chests.push_back(group);
        } else {
            sorted.bands.push_back(group);
        }
    }
    // A chest's reward_time is the score it needs, so the chests stand in rising order of score.
    // barPercent and the places on the bar depend on that order. Bands are sorted by their first
    // rank.
    std::ranges::stable_sort(sorted.chests, {}, &MissionRewardList::reward_time);
    std::ranges::stable_sort(sorted.bands, {}, &MissionRewardList::type);
    return sorted;
}

// The bar moves from chest to chest, not with each point. With chests at 100, 200 and 500 and a
// score of 250, the last one reached is the second, which gives 2 * 100 / 3, about 66.7 percent.
// That is the same share i / n by which updateMyReward places chest i.
double SpecailBoxScene::barPercent(const std::vector<MissionRewardList>& chests, int score) {
    if (chests.empty()) return 0;
    int last = 0;
    for (std::size_t place = 0; place < chests.size(); ++place) {
        if (score >= chests[place].reward_time()) last = static_cast<int>(place) + 1;
    }
    return last * 100.0 / static_cast<double>(chests.size());
}

void SpecailBoxScene::onServerBuyBack(const LogicMsg_pb::RewardQueryList& terms) {
    updateTimePrice(terms);
    const auto sorted = sortTerms(terms);
    // Terms without a core or each-draw group leave what was shown for it before, while the bands
    // and chests are replaced even by empty lists.
    if (sorted.core) updateHexinReward(*sorted.core);
    if (sorted.each_draw) updateCountReward(*sorted.each_draw);
    updateJiFenReward(sorted.bands);
    chests = sorted.chests;
    // The ranking's answer gets 0.2 second to bring the score before the chests are judged by it.
    // The lambda reads the member when it runs, so if newer terms arrive meanwhile, their chests
    // are shown.
    perform([this] { updateMyReward(chests); }, 0.2);
}

void SpecailBoxScene::updateTimePrice(const LogicMsg_pb::RewardQueryList& terms) {
    const auto infor = root->child("img_infor");
    infor->child<Text>("num1")->setRich(fmt::format("<*1>{}", terms.p1()));
    infor->child<Text>("num2")->setRich(fmt::format("<*1>{}", terms.p2()));
    // p3 and p4 are moments in server time. onServerTime counts down to the first beside the price
    // of one draw and to the second in a text of its own.
    update_time = terms.p3();
    end_time = terms.p4();
    one_price = terms.p1();
    ten_price = terms.p2();
    rules = terms.desc();
    infor->child<Text>("infor_bg/score3")->text("");
}

void SpecailBoxScene::updateHexinReward(const MissionRewardList& core) {
    heXinReward = core;
    const auto picture = root->child<Image>("img_infor/gun");
    // An item that the tables do not know has no picture.
    if (core.list_size() == 0 || !csv<ItemRow>(core.list(0).type_id())) {
        picture->hide();
        return;
    }
    const int item_id = core.list(0).type_id();
    picture->show();
    BubbleContent tip;
    // An item that is no gun, or a gun without a row, falls through to the plain item picture and
    // tip below.
    if (const auto gun = GunUtil::isGunItem(item_id) ? GunUtil::getCsvByItemID(item_id) : GunRow()) {
        const auto first = csv<GunRow>(gun->id(), 1);
        // The scale goes back to 1 because an earlier core reward may have been a plain item,
        // which is drawn at 1.4.
        picture->texture("icon/gun/" + (first ? first->icon() : gun->icon()) + ".png").scale(1);
        tip = helper::tip::gun(gun);
    } else {
        helper::component::createItemImg(item_id, {.tip = false, .image = picture});
        picture->scale(kCoreScale);
        tip = helper::tip::item(item_id);
    }
    // The terms come again after each draw; this flag keeps further glows from piling up on the
    // picture.
    if (!init) {
        init = true;
        bubble(box::addGlow(picture, kCoreScale), tip);
    }
}

void SpecailBoxScene::updateCountReward(const MissionRewardList& each) {
    std::string text = LANG("SPECIALBOX_GET");
    for (const auto& reward : each.list()) {
        // Rewards without a row are passed over, so a group made up of such rewards shows the lead
        // text alone.
        if (!csv<ItemRow>(reward.type_id())) continue;
        text += fmt::format("<{}-4>{}*{} ", qualityTag(reward.type_id()), itemName(reward.type_id()), reward.num());
    }
    root->child<Text>("img_infor/num4")->setRich(text);
}

void SpecailBoxScene::updateJiFenReward(const std::vector<MissionRewardList>& bands) {
    const auto list = root->child<ListView>("img_rank1/list_1");
    list->removeAllItems();
    constexpr const char* kBandTags[] = {"j-2", "p-2", "b-2"};
    for (std::size_t band = 0; band < bands.size(); ++band) {
        const auto& range = bands[band];
        // A band of a single rank shows one number: 1 to 1 gives "1", while 4 to 10 gives "4-10".
        const auto label = range.type() == range.temp_item_type()
                               ? std::to_string(range.type())
                               : fmt::format("{}-{}", range.type(), range.temp_item_type());
        // The first three bands have a tag each and later ones share the third: band index 5 is
        // cut to 2.
        const auto tag = kBandTags[std::min<std::size_t>(band, 2)];
        // Rewards that the tables do not know are left out; the range's label goes on its first line shown.
        bool first_line = true;
        for (const auto& reward : range.list()) {
            const int item_id = reward.type_id();
            if (!csv<ItemRow>(item_id)) continue;
            list->pushItem(doCreateLink(fmt::format("<{}>", tag) + LANG("SPECIALBOX_RANK1", {{"rank", label}}), reward,
                                        std::exchange(first_line, false), list->size().width));
        }
    }
    list->refreshView();
}

Ref<Widget> SpecailBoxScene::doCreateLink(const std::string& range, const ConfigMsg_pb::MissionReward& reward,
                                          bool labelled, double width) {
    const int item_id = reward.type_id();
    const RichTextOptions font{.font_size = kLineFont};
    const auto head = make<RichText>(range, font);
    std::string name = fmt::format("<{}-2> ", qualityTag(item_id));
    if (GunUtil::isGunItem(item_id)) {
        const auto gun = GunUtil::getCsvByItemID(item_id);
        // A gun's name is led by its star count, which is 0 when the gun has no row.
        name += fmt::format("{}{}·", gun ? gun->star() : 0, LANG("SPECIALBOX_RANK2"));
    }
    name += itemName(item_id);
    const auto title = make<RichText>(name, font);
    title->name("name");
    const auto count = make<RichText>(fmt::format("<{}-2>*{}", qualityTag(item_id), reward.num()), font);
    const auto row = make<Widget>();
    // The height is taken from the label even where the label is hidden, so the lines of a band
    // are equally high.
    const double height = head->size().height + 10;
    row->size(width, height);
    // The range's label keeps its width on every line, so that the names stand in one column.
    head->anchor(0, 0.5).pos(4, height / 2).visible(labelled);
    // Each part starts where the one before it ends. A label 80 wide puts the name at 94, and a
    // name 120 wide then puts the count at 94 + 120 + 6, which is 220.
    title->anchor(0, 0.5).pos(head->size().width + 14, height / 2);
    count->anchor(0, 0.5).pos(title->px() + title->size().width + 6, height / 2);
    row->addChild(head);
    row->addChild(title);
    row->addChild(count);
    // The handler keeps the item's id by value, since the reward belongs to a message that may be
    // gone by the time of a tap.
    title->onTouch(ClickServices::commClickHandler(this, [this, item_id] { open_touch_infor(item_id); }));
    const auto item = csv<ItemRow>(item_id);
    const auto line_color = helper::logic::getQualityColor(item ? item->quality() : 0);
    underline(title, {.color = line_color, .inset = 10})->opacity(0.7 * 255);
    const auto separator = make<Image>("#ui/SpecialBox/limit_line.png");
    separator->anchor(0, 0.5).pos(0, 0).size(width, 2);
    row->addChild(separator);
    return row;
}

void SpecailBoxScene::open_touch_infor(int item_id) {
    Router::openPopup(BagDetailArgs{rewardDetail(item_id)});
}

void SpecailBoxScene::updateMyReward(const std::vector<MissionRewardList>& shown) {
    const auto panel = root->child("img_rank2");
    // The cells of the last layout are found by name and removed; without this, each new answer
    // would lay its chests over the old ones.
    for (int i = 1; i <= kMostChests; ++i) panel->removeChild(fmt::format("item_infor_{}", i));
    const auto model = panel->child<Widget>("item_panel");
    model->hide();
    const int n = static_cast<int>(shown.size());
    for (int i = 1; i <= n; ++i) {
        const auto& chest = shown[i - 1];
        const auto cell = clone(model);
        cell->show().name(fmt::format("item_infor_{}", i));
        // Chest i of n stands at 22 + 693 * i / n. Three chests stand at 253, 484 and 715, the
        // last at the far end of the span.
        cell->pos(kChestsFrom + kChestsSpan * i / n, kChestY);
        cell->child<Text>("num")->text(std::to_string(chest.reward_time()));
        const auto picture = cell->child<Image>("item");
        // A chest out of reach is gray and closed, one within reach sparkles, and one reached and
        // claimed is open and takes no taps. A gray chest still takes them, so that the player can
        // see what it holds. An is_delete above 0 is the mark of a claim.
        const bool reached = now_jifen >= chest.reward_time();
        const bool claimed = chest.is_delete() > 0;
        picture->texture(reached && claimed ? "ui/asset/box_golden_open.png" : "ui/asset/box_golden_close.png");
        // A picture 128 wide is scaled by 0.5 to stand 64 wide. The lower limit of 1 prevents a
        // division by zero for a picture without a width.
        picture->scale(kChestWidth / std::max(1.0, picture->size().width));
        gray(picture, !reached, {.touch = true});
        if (reached && !claimed) {
            helper::layout::addChildCenter(picture, helper::particle::create("particle/ui/pass_star_reward3"));
        }
        if (!(reached && claimed)) {
            // The handler copies the chest, because the member list that shown refers to is
            // replaced 0.2 second before these cells are rebuilt.
            cell->onTouch(ClickServices::commClickHandler(this, [this, chest, reached] { btnReward(chest, reached); }));
        }
        panel->addChild(cell);
    }
    // The bar is worked out from the same chests and score as the cells above, so that the two
    // agree.
    panel->child<Bar>("loading")->percent(barPercent(shown, now_jifen));
}

void SpecailBoxScene::btnReward(const MissionRewardList& chest, bool can_get) {
    // The chest's score is passed twice: once for the popup's title and once as the index that its
    // claim sends.
    Router::openPopup<BoxRewardSub>(can_get, chest, chest.reward_time(), chest.reward_time(),
                                    owned(this, [this](const MissionRewardList& got) { onRewardResp(got); }));
}

void SpecailBoxScene::onRewardResp(const MissionRewardList& got) {
    helper::pop::item(got);
    // The terms alone are enough here, since they carry the mark of a claimed chest; their answer
    // lays the chests out anew.
    terms_request.send();
}

void SpecailBoxScene::onServerTime(std::int64_t now) {
    const auto infor = root->child("img_infor");
    // Neither countdown is touched until the terms have set its time. The two run independently,
    // and each counts as over when exactly 0 is left.
    if (update_time) {
        const auto left = *update_time - now;
        if (left > 0) {
            // The price is written at every tick while time is left, so it comes back by itself
            // after newer terms move an expired time forward.
            infor->child<Text>("num1")->setRich(fmt::format("<*1>{}", one_price));
            infor->child<Text>("num3")->setRich(
                LANG("SPECIALBOX_TIME", {{"time", helper::time::intToCountDown(left)}}));
        } else {
            infor->child<Text>("num1")->setRich(LANG("SPECIALBOX_GET1"));
            infor->child<Text>("num3")->setRich(LANG("SPECIALBOX_TIME2"));
        }
    }
    if (end_time) {
        const auto left = *end_time - now;
        root->child<Text>("img_text3/time")
            ->setRich("<g>" + (left > 0 ? helper::time::intToCountDown(left) : LANG("SPECIALBOX_TIME3")));
    }
}

void SpecailBoxScene::btnBuyOne() {
    buy(1, one_price);
}

void SpecailBoxScene::btnBuyTen() {
    buy(10, ten_price);
}

void SpecailBoxScene::buy(int draws, int price) {
    // The request carries only the number of draws; the price goes into the stake, as the line the
    // result shows.
    draw.send(PROTO<Base_pb::Int32ID>(draws), box::stake(draws, fmt::format("<*1>{}", price)));
}

void SpecailBoxScene::onOpenRewardResp(const MissionRewardList& drawn, const box::Stake& stake) {
    askAgain();
    // What the pop-up has no room for is named in its title.
    const int extras = std::max(0, drawn.list_size() - kDrawsShown);
    std::string extra_text;
    // With 12 entries extras is 2: places 0 and 1 are named in the title and showResult starts at
    // place 2, which leaves ten for the popup. With ten entries or fewer extras is 0, the title
    // gets an empty name and the whole list goes to the popup.
    for (int place = 0; place < extras; ++place) {
        const auto& entry = drawn.list(place);
        extra_text += fmt::format("<{}>{}*{} ", qualityTag(entry.type_id()), itemName(entry.type_id()), entry.num());
    }
    box::showResult({.type = DrawResultArgs::ScoreBox,
                     .title = LANG("SPECIALBOX_TITLE", {{"name", extra_text}}),
                     .on_drawn = owned(this, [this] { askAgain(); })},
                    stake, drawn, extras);
}

}  // namespace korvane
