/*
 * Runs the ladder screen: the opponents' cards, the player's own figures, a reward panel that
 * slides in and out, and two countdowns. The constructor wires the taps and subscribes to the
 * server clock, the flags and the line-ups, and the requests go out only after the screen's
 * transition has ended. The opponents' reply is kept in army_infor, which the cards look up by
 * number when tapped, and the rewards' reply is kept in reward_bands, which is filtered by the
 * player's rank. Each report of the server's time restarts a one-second tick that drives both
 * countdowns.
 */
#include "app/module/sport/SportMainLayer.h"

#include <algorithm>

#include "app/comm/ArenaRules.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/rows/ItemRow.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/global/CommManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/ContestArgs.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/links/SportArgs.h"
#include "app/helper/ui/ArmatureHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/hints/guide/GuideManager.h"
#include "app/hints/red/RedManager.h"
#include "app/hints/red/RedTypes.h"
#include "app/module/sport/SportInforLayer.h"
#include "app/module/sport/SportMoreChanceLayer.h"
#include "app/module/sport/SportRankLayer.h"
#include "app/module/sport/SportRankReward.h"
#include "app/module/sport/SportRankScore.h"
#include "app/module/sport/SportRewardLayer.h"
#include "app/net/MsgCenter.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/system/Hear.h"
#include "app/system/Screens.h"
#include "app/system/ServerTime.h"
#include "app/text/Markup.h"
#include "app/text/MyString.h"
#include "app/text/Time.h"
#include "engine/action/Actions.h"
#include "engine/base/Runtime.h"
#include "engine/widget/DigitStrip.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr int kArenaGuideStep = 116;
constexpr Vec2 kBadgeOffset{-10, -10};
constexpr int kShellItem = 10;
constexpr double kGuardScale = 0.4;
constexpr double kCardSpacing = 194;
constexpr double kCardsCentre = 568;
constexpr double kCardsY = 110;
constexpr double kPanelSlide = 250;
constexpr auto kAircraft = "jingjichangfeiji";
constexpr double kAircraftDelay = 0.5;
constexpr double kAircraftScale = 1.5, kAircraftEndScale = 0.9, kAircraftSeconds = 1.5, kAircraftRise = 200;
/// How far out the centre panel stands as the screen opens, before it tucks itself away.
constexpr double kPanelEntry = 273;
/// The cards' figures are built a few frames apart.
constexpr double kFigureGap = 0.1;
constexpr double kCardGap = 0.02;
/// A card's placeholder shrinks and fades out, and its figure fades in after it.
constexpr double kPlaceholderScale = 0.6;
constexpr double kFigureFade = 0.3;
// The tag lets a new reply drop a card's waiting fill without stopping whatever else runs on that
// card.
constexpr int kFillTag = 7;
constexpr double kFigureRest = 0.5;
// A separate tag for the panel's fade, so that it can be stopped while the delayed build of the
// figure on the same panel stays queued.
constexpr int kFadeTag = 8;
/// The first column's middle stands clear of the steel at the left, under which the panel's edge stays when it is out.
constexpr double kRewardX = 70, kRewardColumn = 120, kRewardTop = 222, kRewardRow = 30;
constexpr int kRewardColumns = 2;
/// After new opponents the refresh button rests a while before it takes another tap.
constexpr double kRefreshRest = 1;
/// The ladder asks for its data a moment after the screen stands.
constexpr double kAskDelay = 0.01;

/// The tucked panel's button lies under the buttons at the left, where no finger can reach it: it shows only while
/// the panel is out.
Action hideDetail() {
    // The call receives the node that runs the action, so this works only on panel_center_bg, the
    // parent of btn_detail.
    return act::call([](Node& panel) { panel.child("btn_detail")->hide(); });
}

std::string itemIconPath(int item_id) {
    // Id 0 stands for no item and skips the table; like an id without a row, it ends at the
    // default picture.
    const auto row = item_id != 0 ? csv<ItemRow>(item_id) : ItemRow();
    return row ? fmt::format("icon/item/{}.png", row->icon()) : "icon/item/item_1.png";
}

std::string guardText(int num, int packs) {
    // The packs only decide which text is shown. With none left the number is not mentioned, even
    // if it is above 0.
    return packs <= 0 ? LANG("SPORT_REWRAD_COUNT") : LANG("SPORT_REWRAD_COUNT2", {{"num", num}});
}

}  // namespace

SportMainLayer::SportMainLayer()
    : refresh(this, GameCmd_pb::ARENA_BATTLE_REFRESH, &SportMainLayer::onOpponents, {.block = true}),
      rewards(this, GameCmd_pb::ARENA_BATTLE_ALL_REWARD_QUERY, &SportMainLayer::onRewards),
      buy_challenges(this, GameCmd_pb::ARENA_BATTLE_CHALLENGE_TIMES_BUY, [this] { drawChallenges(); }) {
    root = Layouts::loadJson(*this, "SportMain.csb");
    root->child<Widget>("btn_back")->onTouch(ClickServices::commClickHandler(this, [] {
        helper::links::toMainScene();
    }));
    root->child<Widget>("img_left_bg/bt_infor_1")->onTouch(ClickServices::commClickHandler(this, [] {
        Router::openPopup(SportProtectArgs{.target = {.kind = LineUpKind::ArenaDefence}});
    }));
    root->child<Widget>("img_left_bg/bt_infor_2")->onTouch(ClickServices::commClickHandler(this, [] {
        helper::links::toShopHonor();
    }));
    root->child<Widget>("img_left_bg/bt_infor_3")->onTouch(ClickServices::commClickHandler(this, [] {
        Router::enterScene(RankArgs{.back_scene = SportArgs::kScreen, .type = 4}, {Transition::Kind::CrossFade});
    }));
    root->child<Widget>("img_left_bg/bt_infor_4")->onTouch(ClickServices::commClickHandler(this, [] {
        Router::openPopup<SportRankLayer>();
    }));
    root->child<Widget>("img_left_bg/bt_infor_5")->onTouch(ClickServices::commClickHandler(this, [] {
        Router::openPopup<SportRankReward>();
    }));
    root->child<Widget>("img_left_bg/bt_infor_6")->onTouch(ClickServices::commClickHandler(this, [] {
        Router::openPopup<SportRankScore>();
    }));
    root->child<Widget>("panel_center_bg/btn_detail")->onTouch(ClickServices::commClickHandler(this, [] {
        // Has to be raised before the pop-up opens: while it is set, onRewards drops replies, so
        // the panel here keeps its own bands.
        config().game.SPORT_CONTENT_VIEW = true;
        Router::openPopup(SportRankRewardArgs{});
    }));
    root->child<Widget>("img_help")->onTouch(ClickServices::commClickHandler(this, [] {
        Router::openPopup(SportRuleArgs{});
    }));
    root->child<Widget>("panel_center_bg/panel_touch")->onTouch(ClickServices::tintClickHandler(this, [this] {
        onPanelTouch();
    }));
    btn_reflesh = root->child<Widget>("panel_bottom/btn_reflesh");
    btn_reflesh->onTouch(ClickServices::tintClickHandler(this, [this] { refresh.send(btn_reflesh); }));
    root->child<Widget>("panel_bottom/panel_data/btn_re")->onTouch(ClickServices::commClickHandler(this, [this] {
        onBtnBuy();
    }));
    // Cards count from 1, as the layout's hero_item names do, while army_infor counts from 0;
    // hence the card - 1 wherever an entry is read.
    for (int card = 1; card <= kCards; ++card) {
        const auto item = root->child<Widget>(fmt::format("hero_item_{}", card));
        // 2.5 is the middle of 1 to 4, so cards 1 to 4 stand at 277, 471, 665 and 859, evenly
        // about 568.
        item->pos(kCardsCentre + (card - 2.5) * kCardSpacing, kCardsY);
        // Until the opponents come, and for good when fewer come: a card without a record opens nothing.
        item->hide();
        // The figure answers the finger as it comes down, and then rests a while.
        item->child<Widget>("panel_hero")->onTouch([this, card](const TouchEvent& event) {
            if (event.phase != TouchPhase::Began) return;
            ClickServices::clickProtect(event.sender, kFigureRest);
            onCard(card);
        });
        item->child<Widget>("img_rank_icon")->onTouch(ClickServices::commClickHandler(this, [this, card] {
            onRankBadge(card);
        }));
    }
    const auto panel = root->child("panel_center_bg");
    // The layout places the panel where it rests when tucked in. That x is saved before the panel
    // is moved out, since onPanelTouch reckons both of its positions from it.
    tucked_x = panel->pos().x;
    panel->pos(tucked_x + kPanelEntry, panel->pos().y);
    panel->run(act::sequence({act::ease(act::moveTo(1, {tucked_x, panel->pos().y}), easing::backOut), hideDetail()}));
    drawOwn();
    // The aircraft over the ladder climbs away once the screen stands, after its files have loaded.
    perform(
        [this] {
            helper::armature::preload(kAircraft, Owner(this), [this] {
                const auto holder = root->child("panel_animation");
                const auto aircraft = helper::armature::createByName(kAircraft);
                // Without the aircraft the holder simply stays empty; nothing else depends on it.
                if (!aircraft) return;
                aircraft->scale(kAircraftScale);
                aircraft->playIndex(0);
                helper::layout::addChildCenter(holder, aircraft);
                aircraft->run(act::spawn({act::moveBy(kAircraftSeconds, {0, kAircraftRise}),
                                          act::scaleTo(kAircraftSeconds, kAircraftEndScale)}));
            });
        },
        kAircraftDelay);

    // The clock's listener is in place before onTransitionEnd asks for the time, so the answer
    // finds it.
    server_time::hear(this, [this](std::int64_t seconds) { onServerTime(seconds); });
    // The cooldown and the rewards taken are flags; the badges follow them and the line-ups.
    follow(state::player().flags_changed, this, &SportMainLayer::onFlags);
    follow(state::comm().line_ups_changed, this, &SportMainLayer::checkRed);
}

void SportMainLayer::onEnter() {
    checkRed();
}

void SportMainLayer::onTransitionEnd() {
    perform(
        [this] {
            // Set by the first opponents' reply. From then on a further transition asks for
            // nothing, and the cards on show are not exchanged unless the player refreshes.
            if (msg_call_back) return;
            refresh.send();
            rewards.send();
            server_time::ask();
        },
        kAskDelay);
}

void SportMainLayer::drawOwn() {
    const auto& player = state::player();
    const auto data = root->child("panel_bottom/panel_data");
    data->child<Text>("text_yihsu_rank")->text(std::to_string(player.rank()));
    data->child<Text>("text_yihsu_zhanli")->text(numberText(player.power()));
    data->child<Text>("text_yihsu_daibi")->text(std::to_string(player.bullet_shell()));
    const auto shell = csv<ItemRow>(kShellItem);
    data->child<Text>("text_bottom_daibi")->text(shell ? shell->name() + ":" : std::string());
    drawChallenges();
    const auto centre = root->child("panel_center_bg");
    centre->child<Image>("img_diamond_Copy")->texture(itemIconPath(player.arena_protect_id())).scale(kGuardScale);
    centre->child<Text>("text_coin_num_Copy")
        ->setRich(std::to_string(player.arena_protect_num()) + "<y>" + J("x", player.arena_protect_pack()));
}

// Kept apart from drawOwn because the reply to a purchase redraws this count alone.
void SportMainLayer::drawChallenges() {
    root->child<Text>("panel_bottom/panel_data/text_re")
        ->setRich(LANG("SPORT_BATTLE_COUNT", {{"left", state::player().flag_remain_challenges()}}) + "/" +
                  std::to_string(kArenaDailyChallenges));
}

void SportMainLayer::onOpponents(const LogicMsg_pb::NPCAndPlayerSimpleInfoList& list) {
    msg_call_back = true;
    // A newcomer takes his first rank with his first opponents.
    drawOwn();
    btn_reflesh->hold(true);
    perform([button = btn_reflesh] { button->hold(false); }, kRefreshRest);
    // A list longer than the cards is cut and a shorter one leaves the remaining cards hidden. The
    // entries are replaced before any card is redrawn, so a tap already opens the new opponent.
    army_infor.assign(list.list().begin(), list.list().begin() + std::min(list.list_size(), kCards));
    for (int card = 1; card <= kCards; ++card) {
        const auto item = root->child<Widget>(fmt::format("hero_item_{}", card));
        item->visible(card <= static_cast<int>(army_infor.size()));
        // A card to a frame, so that the reply does not hold the screen up.
        if (card <= static_cast<int>(army_infor.size())) {
            // Two quick replies could otherwise leave the older fill waiting, to run beside the
            // new one. The entry is captured by value, so the delayed fill does not depend on
            // army_infor staying as it is.
            item->stop(kFillTag);
            item->perform([this, card, entry = army_infor[card - 1]] { fillCard(card, entry); }, kCardGap * (card - 1),
                          {.tag = kFillTag});
        }
    }
    auto& guide = state::guide();
    // The spotlight needs a first card to point at, so an empty list does not even ask for the
    // step.
    if (!army_infor.empty() && guide.checkGuide(kArenaGuideStep) == kArenaGuideStep) {
        guide.makeMask(*this, root->child("hero_item_1/panel_hero"));
    }
}

void SportMainLayer::fillCard(int card, const LogicMsg_pb::NPCAndPlayerSimpleInfo& entry) {
    const bool npc = entry.is_npc() == 1;
    const auto& player = entry.player_simple_info();
    const auto& place = entry.npc_info();
    const auto item = root->child<Widget>(fmt::format("hero_item_{}", card));
    item->child<Text>("text_name")->text(npc ? place.name() : player.name());
    item->child<Text>("text_rank")
        ->setRich(LANG("SPORT_RANK_TITLE") + "<w>" + std::to_string(npc ? place.rank() : player.rank()));
    item->child<DigitStrip>("atlas_power")->text(std::to_string(npc ? place.power() : player.arena_power()));
    const int guard_id = npc ? place.arena_protect_id() : player.arena_protect_id();
    const int guard_num = npc ? place.arena_protect_num() : player.arena_protect_num();
    const int guard_packs = npc ? place.arena_protect_pack() : player.arena_protect_pack();
    item->child<Image>("img_protect/img_protect_diamond")->texture(itemIconPath(guard_id)).scale(kGuardScale);
    item->child<Text>("img_protect/text_num")->setRich(guardText(guard_num, guard_packs));

    const auto panel = item->child<Widget>("panel_hero");
    const int hero_id = npc ? place.mercenary_id() : player.hero_id();
    const auto row = csv<MercenaryRow>(hero_id);
    // The previous opponent's figure goes at once; the placeholder stands in until the new one is
    // built.
    panel->removeChild("figure");
    const auto placeholder = panel->child("img_hero");
    if (!row) {
        // With no picture to load, the panel is left empty but at full opacity, as a fade stopped
        // halfway would otherwise leave it partly transparent for the next placeholder.
        placeholder->stop().hide();
        panel->stop(kFadeTag);
        panel->opacity(255);
        return helper::pop::message(fmt::format("mercenary csv not exists: {}", hero_id));  // not a resource
    }
    // An earlier fade still running would go on to hide the placeholder just shown, so it is
    // stopped before the reset.
    placeholder->stop();
    placeholder->scale(kPlaceholderScale).pos(panel->size().center()).opacity(255).show();
    placeholder->run(act::sequence({act::fadeOut(kFigureFade), act::hide()}));
    // A figure's files load in a later frame, so that the opponents' reply does not hold the screen up, and its
    // pictures are decoded in the frames before it is built, so that its first frame need only cut them.
    const std::string pic = row->pic();
    helper::armature::decodeAhead(pic, Owner(panel));
    // The wait is the placeholder's fade plus the card's turn: 0.3 seconds for card 1, 0.4 for
    // card 2, 0.5 for card 3.
    panel->perform(
        [panel, pic] {
            helper::armature::preload(pic, Owner(panel), [panel, pic] {
                // Removed once more because a refresh during the wait can queue two builds for the
                // same panel; the name given below is how the earlier figure is found.
                panel->removeChild("figure");
                panel->child("img_hero")->stop().hide();
                const auto figure = helper::armature::createHalf(pic);
                figure->name("figure");
                const auto height = figure->size().height;
                // Figures are only ever made smaller: one 400 high in a panel 320 high gets 0.8,
                // one 200 high keeps its size.
                figure->scale(height > panel->size().height ? panel->size().height / height : 1);
                helper::layout::addChildCenter(panel, figure);
                panel->stop(kFadeTag);
                // The whole panel fades in, not just the figure, which is why the placeholder had
                // to be hidden first.
                panel->opacity(0).run(act::fadeIn(kFigureFade), kFadeTag);
            });
        },
        kFigureFade + kFigureGap * (card - 1));
}

void SportMainLayer::onCard(int card) {
    // The tap handlers hold only the card's number, so the entry is looked up now and is that of
    // the latest reply. The check covers taps on a card that has no entry.
    if (card > static_cast<int>(army_infor.size())) return;
    Router::openPopup<SportInforLayer>(army_infor[card - 1], buy_challenges.through());
}

void SportMainLayer::onRankBadge(int card) {
    if (card > static_cast<int>(army_infor.size())) return;
    const auto& entry = army_infor[card - 1];
    config().game.SPORT_CONTENT_VIEW = true;
    Router::openPopup<SportRewardLayer>(entry.is_npc() == 1 ? entry.npc_info().rank()
                                                            : entry.player_simple_info().rank());
}

// Safe to repeat at will: it runs as the screen enters and again whenever the flags or the
// line-ups change.
void SportMainLayer::checkRed() {
    const auto buttons = root->child("img_left_bg");
    auto& red = state::red();
    red.checkRed(buttons->child("bt_infor_5"), RedTypes::SportReward(), kBadgeOffset);
    red.checkRed(buttons->child("bt_infor_6"), RedTypes::SportRewardScore(), kBadgeOffset);
    red.checkRed(buttons->child("bt_infor_1"), RedTypes::BattleTeam(LogicMsg_pb::BATTLE_LIST_TYPE_ARENA_DEF),
                 kBadgeOffset);
}

void SportMainLayer::onRewards(const LogicMsg_pb::RewardQueryList& bands) {
    // While a reward pop-up has the flag set, the reply is not taken into this panel.
    if (config().game.SPORT_CONTENT_VIEW) return;
    reward_bands = bands;
    // The grid is made once, with the first reply; later replies only hand it new records.
    if (band_rewards) {
        band_rewards->records(rewardsOfRank());
    } else {
        makeRewardGrid();
    }
}

// Two rewards to a line, from the right in the right-to-left edition, under the time left.
void SportMainLayer::makeRewardGrid() {
    const auto panel = root->child("panel_center_bg");
    const auto model = panel->child<Widget>("reward_item");
    const auto show = [](Widget& copy, const ConfigMsg_pb::MissionReward& reward, int) {
        copy.child<Image>("img_price")->texture(itemIconPath(reward.type_id())).scale(kGuardScale);
        copy.child<Text>("text_num")->text(J("x", std::to_string(reward.num())));
    };
    band_rewards = make<RewardGrid>(model, show);
    band_rewards->name("list_reward");
    // The margin is the wanted row distance less the model's height, so rows stand 30 apart
    // whatever the model measures: a model 40 high gives -10, and the rows overlap.
    band_rewards->columns(kRewardColumns).margin(kRewardRow - model->size().height).bounce(false);
    // It lies over the panel as its rewards did, which took no touch, and leaves the panel's touches to the panel.
    band_rewards->fromRight(!ISLEFT()).touchable(false);
    // Two columns of 120 make 240. The first column's middle is at 70, so the grid starts half a
    // column before it, at 10.
    const double width = kRewardColumns * kRewardColumn;
    const double left = kRewardX - kRewardColumn / 2;
    // From the right they end as far from the tab at the panel's right edge as they start from its left edge.
    const double inner = panel->size().width - panel->child("panel_touch")->size().width;
    // The anchor is the top left corner, so half a model's height is added to bring the first
    // row's middle to 222. From the right, with an inner width of 290, the grid starts at 290 - 10
    // - 240 = 40 and ends at 280, 10 short of the edge.
    band_rewards->anchor(0, 1)
        .pos(ISLEFT() ? left : inner - left - width, kRewardTop + model->size().height / 2)
        .addTo(panel);
    // The height equals the y of the top edge, so the grid reaches exactly down to the panel's
    // bottom.
    band_rewards->size(width, kRewardTop + model->size().height / 2);
    // The band follows the player's rank.
    band_rewards->records(state::player().changed, [this] { return rewardsOfRank(); });
}

std::vector<ConfigMsg_pb::MissionReward> SportMainLayer::rewardsOfRank() const {
    const int rank = state::player().rank();
    std::vector<ConfigMsg_pb::MissionReward> shown;
    for (const auto& band : reward_bands.list()) {
        // In these records type is the first rank of a band and temp_item_type the last, both
        // included: a band from 4 to 10 serves rank 7. Every band that holds the rank adds its
        // rewards, and with none the grid is empty.
        if (band.type() <= rank && rank <= band.temp_item_type())
            shown.insert(shown.end(), band.list().begin(), band.list().end());
    }
    return shown;
}

void SportMainLayer::onServerTime(std::int64_t seconds) {
    // The old tick is cancelled before anything else; left running beside the new one, it would
    // count two seconds off for each that passes.
    countdown.cancel();
    second = seconds;
    // 0 means the time is not known, so no countdown starts and onFlags leaves the cooldown alone
    // as well.
    if (second == 0) return;
    const auto day = runtime().zone.calendar(second);
    // The countdown is worked out from the seconds since midnight in the runtime's zone: 10:30:00
    // gives 10 * 3600 + 30 * 60 = 37800.
    distance = Comm_ArenaRewardCountdown(day.tm_hour * 3600 + day.tm_min * 60 + day.tm_sec);
    root->child<Text>("panel_center_bg/text_time_num")->text(helper::time::intToCountDown(distance));
    distance_battle = state::player().flag_arena_challenge_cd() - second;
    showCooldown();
    countdown = runtime().scheduler.every(this, 1, [this] { tick(); });
}

void SportMainLayer::onFlags() {
    // A cooldown cleared or begun counts from the server's clock as it stands now.
    if (second != 0) {
        // The stored second is that of the last report and does not move with the tick, so the
        // clock is read afresh here.
        const std::int64_t left = state::player().flag_arena_challenge_cd() - state::comm().serverTime();
        distance_battle = std::max<std::int64_t>(left, 0);
        showCooldown();
    }
    checkRed();
}

void SportMainLayer::tick() {
    // From 3 the label goes to 2 and then to 1; the next tick stops the count and asks for the
    // time, and the answer starts a new countdown through onServerTime.
    if (distance - 1 <= 0) {
        countdown.cancel();
        server_time::ask();
    } else {
        root->child<Text>("panel_center_bg/text_time_num")->text(helper::time::intToCountDown(--distance));
    }
    // Counted down apart from the rewards' time and held at 0, where showCooldown hides both
    // labels.
    distance_battle = std::max<std::int64_t>(distance_battle - 1, 0);
    showCooldown();
}

void SportMainLayer::showCooldown() {
    const auto label = root->child<Text>("panel_bottom/panel_time/text_reflash");
    const auto time = root->child<Text>("panel_bottom/panel_time/text_reflash_time");
    label->visible(distance_battle > 0);
    time->visible(distance_battle > 0);
    if (distance_battle > 0) time->setRich("<g>" + helper::time::intToCountDown(distance_battle));
}

void SportMainLayer::onBtnBuy() {
    const auto& player = state::player();
    // Only the purchases left are checked here, so more challenges can be bought while some
    // remain.
    if (player.flag_challenge_buy() >= player.flag_arena_challenge_buy_max()) {
        return helper::pop::message(LANG("SPORT_SPEND_COUNT"));
    }
    Router::openPopup<SportMoreChanceLayer>(buy_challenges.through());
}

void SportMainLayer::onPanelTouch() {
    open_panel = !open_panel;
    const auto panel = root->child("panel_center_bg");
    // Stops a slide under way, along with the hiding of btn_detail that may be queued behind it.
    // The targets are fixed, tucked_x or tucked_x + 250, so quick taps cannot make the panel
    // drift.
    panel->stop();
    const auto slide =
        act::ease(act::moveTo(0.2, {tucked_x + (open_panel ? kPanelSlide : 0), panel->pos().y}), easing::backOut);
    if (open_panel) {
        // Going out, the button appears before the slide; going in, it is hidden only once the
        // panel has arrived.
        panel->child("btn_detail")->show();
        panel->run(slide);
    } else {
        panel->run(act::sequence({slide, hideDetail()}));
    }
    // A horizontal scale of -1 mirrors the arrow, so one picture serves both directions.
    panel->child("panel_touch/img_close")->scale(open_panel ? 1 : -1, 1);
}

}  // namespace korvane
