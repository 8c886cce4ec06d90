// Each screen's main action, done once as "veteran": what a player comes to the screen for. Afterwards every figure
// that the screen and its result show must read what the sandbox's record or the table row it comes from says, and so
// must the counters of every top bar in sight.

#include <regex>
#include <sstream>

#include "app/comm/PetGrowth.h"
#include "app/config/Lang.h"
#include "app/csv/rows/BattleEffectivenessRow.h"
#include "app/csv/rows/CarrierRow.h"
#include "app/csv/rows/EnemyTeamRow.h"
#include "app/csv/rows/Grade3v3Row.h"
#include "app/csv/rows/GunGroupRow.h"
#include "app/csv/rows/GunRow.h"
#include "app/csv/rows/ItemRow.h"
#include "app/csv/rows/MedalRow.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/csv/rows/PetRow.h"
#include "app/csv/rows/RoleLvRow.h"
#include "app/csv/rows/ShortrunContentRow.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/module/bag/BagDetail.h"
#include "app/text/Time.h"
#include "sandbox/Feature.h"
#include "sandbox/features/citadel/Citadel.h"
#include "sandbox/features/factory/Factory.h"
#include "sandbox/features/honor/Honor.h"
#include "sandbox/features/league/GuildWar.h"
#include "sandbox/features/league/Leagues.h"
#include "sandbox/features/notice/Notices.h"
#include "sandbox/features/pet/Pets.h"
#include "sandbox/features/rank/Rankings.h"
#include "sandbox/features/tournament/Evening.h"
#include "sandbox/features/tournament/Tournament.h"
#include "sandbox/rules/Battles.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/journey/Ledger.h"
#include "tests/support/player/Screen.h"
#include "tests/support/player/Script.h"

namespace korvane {
namespace {

using sandbox::kVeteran;
using sandbox::Role;

class MainActions;

constexpr int kStoneMine = 1001;
constexpr int kGreenExpItem = 4000;
/// The floor that the tower's last climb reached.
constexpr int kLastClimb = 13;
/// Ten minutes into the world boss's fight.
constexpr std::int64_t kBossFightOpen = static_cast<std::int64_t>(engine::ManualClock::kDefaultStart) + 600;

/// A figure that the screen shows after the act, and the query of the record that it must then read.
struct Figure {
    /// The query's answer, whatever its type, is compared as it is written.
    template <class Query>
    Figure(std::string target, Query query, std::string_view first = {})
        : target(std::move(target)),
          reads([query](MainActions& game) { return fmt::format("{}", query(game)); }),
          first(first) {}

    std::string target;
    std::function<std::string(MainActions&)> reads;
    /// Script lines played before it is read, such as closing the pop-up that covers it.
    std::string_view first;
};
using Figures = std::vector<Figure>;

struct MainAction {
    /// The registered screen that the act is done on.
    std::string_view screen;
    /// What the sandbox is given before the player logs in, such as the hour at which the screen is open.
    std::function<void(sandbox::Sandbox&)> prepare = [](sandbox::Sandbox&) {};
    /// Script lines from the city to the screen, and those of the act with the result that it shows.
    std::string way;
    std::string act;
    /// What the screen shows after the act. A query sees the record as it is then, and as it was before the act.
    Figures figures = {};
    /// Where the result lists what was won, an icon and a count for each item.
    std::string_view rewards;
    /// A screen that is there to be read, a ranking, a detail or a log: the act opens it, and need change nothing.
    bool shows = false;
};

class MainActions : public testing::WithParamInterface<std::tuple<const char*, const MainAction*>>,
                    public support::Journey {
public:
    MainActions() : Journey({.language = std::get<0>(GetParam()), .check_layouts = true}) {
        script.define("leave", [this](const support::Script::Arguments&) { player.leave(); });
        script.define("scene NAME", [this](const support::Script::Arguments& args) { player.expectScene(args[0]); });
    }

    LogicMsg_pb::PlayerInfo record() { return sandbox.account(kVeteran); }
    LogicMsg_pb::MercenaryInfo hero() { return sandbox.firstUnlockedHero(kVeteran); }
    /// Reads or works out from the role as it stands.
    template <class T>
    T fromRole(const std::function<T(Role&)>& read) {
        T value{};
        sandbox.edit(kVeteran, [&](Role& role) { value = read(role); });
        return value;
    }

    /// Whether a screen of that name, or of that class, is in sight.
    static bool inSight(std::string_view screen) {
        return std::ranges::any_of(support::screen::nodes(), [&](const auto& node) {
            return node->name() == screen || node->className() == screen;
        });
    }

    /// What the sandbox answers the veteran to a request, as a screen that asks it is told.
    template <class Reply>
    Reply asked(int cmd, const google::protobuf::MessageLite& request = Base_pb::Int32ID()) {
        Reply reply;
        sandbox.edit(kVeteran, [&](Role& role) {
            const auto* handler = sandbox.rules().find(cmd);
            if (handler) reply.ParseFromString((*handler)(role, request.SerializeAsString()).value_or(""));
        });
        return reply;
    }

    void play(std::string_view lines, std::string_view name) {
        std::istringstream in{std::string(lines)};
        script.run(in, name);
    }

    support::Ledger ledger{sandbox};
    /// The record as it stood before the act.
    LogicMsg_pb::PlayerInfo before;

private:
    std::ostringstream printed;
    support::Script script{player, printed};
};

/// The level of the first hero's gear in its slot.
Figure slotLevel(int slot, std::string_view name) {
    return {fmt::format("equip_{}_bg/pos_lv", name), [slot](MainActions& game) {
                const auto hero = game.hero();
                for (const auto& held : hero.equip_pos_list().list()) {
                    if (held.pos() == slot) return fmt::format("Lv.{}", held.lv());
                }
                return std::string("no level");
            }};
}

LogicMsg_pb::CarrierInfo carrierOf(MainActions& game) {
    return game.fromRole<LogicMsg_pb::CarrierInfo>([](Role& role) { return role.carriers().at(0); });
}

/// The first carrier's name at its star and quality, and its level.
std::string carrierTitle(MainActions& game) {
    const auto held = carrierOf(game);
    return fmt::format("{} Lv.{}", csv<CarrierRow>(held.carrier_id(), held.star(), held.quality())->name(),
                       held.level());
}

/// The first carrier's title on the carrier screen.
Figure carrierName(std::string_view first = {}) {
    return {"CarrierScene/img_name/text_name", carrierTitle, first};
}

std::int64_t coinsWon(MainActions& game) {
    return game.record().money() - game.before.money();
}

/// A text as it reads, without its colours.
std::string withoutColours(const std::string& text) {
    return std::regex_replace(text, std::regex("<[^>]*>"), "");
}

using Flag = int (LogicMsg_pb::PlayerFlag::*)() const;

/// A purchase box's purchases left of the day's and the price of the next, as the role's flags have them.
Figures purchaseTerms(const std::string& box, std::string_view price, Flag used, Flag most, Flag fee) {
    const auto flag = [](MainActions& game, Flag read) {
        return game.fromRole<int>([read](Role& role) { return (role.flags().*read)(); });
    };
    return {{box + "/img_bg/text_times",
             [=](MainActions& game) {
                 const int left = std::max(0, flag(game, most) - flag(game, used));
                 return withoutColours(LANG("BUY_COIN_TIMES", {{"left_times", left}, {"max_times", flag(game, most)}}));
             }},
            {fmt::format("{}/{}", box, price), [=](MainActions& game) { return flag(game, fee); }}};
}

/// The last battle's result, as the sandbox gave it.
LogicMsg_pb::BattleResult lastBattle(MainActions& game) {
    return game.fromRole<LogicMsg_pb::BattleResult>([](Role& role) { return role.get(sandbox::kBattle).result(); });
}

/// The first row of the last battle's result, as the sandbox gave it.
LogicMsg_pb::BattleResultRow lastResult(MainActions& game) {
    return game.fromRole<LogicMsg_pb::BattleResultRow>(
        [](Role& role) { return role.get(sandbox::kBattle).result().result_rows(0); });
}

/// The figure of a relic raid's result read off the result's row.
Figure raidScore(std::string target, int (LogicMsg_pb::BattleResultRow::*figure)() const) {
    return {std::move(target), [figure](MainActions& game) { return (lastResult(game).*figure)(); }};
}

/// From the city to the battle of the trial tower's next floor.
const std::string kTowerBattle =
    "tap img_tower\nwait 1\ntap-if TowerBoxLayer/btn_1\nwait 1\ntap bt_need\nwait 1\ntap "
    "PassSelect/btn_challenge\nscene BattleScene\nwait 1";

/// The city's buttons and buildings.
const MainAction kCity[] = {
    {.screen = "HeroSkill",
     .way = "tap img_hero\nwait 1\ntap btn_skill\nwait 1",
     .act = "tap listview/#0/img_upgrade\nwait 1"},
    {.screen = "EquipScene",
     .way = "tap img_gun\nwait 1\ntap equip_head_bg\nwait 1\ntap equip_qiang\nwait 1",
     .act = "tap panel_up/panel_buttom/Button_10\nwait 1",
     .figures = {slotLevel(1, "head"), slotLevel(2, "body"), slotLevel(3, "leg"), slotLevel(4, "foot")}},
    {.screen = "CarrierEnhance",
     .way = "tap img_carrier\nwait 1\ntap btn_enhance\nwait 1",
     .act = "tap btn_advance\nwait 1",
     .figures = {{"CarrierEnhance/label_exp",
                  [](MainActions& game) {
                      const auto held = carrierOf(game);
                      return fmt::format("{}/{}", held.exp(), held.next_exp());
                  }},
                 carrierName("tap CarrierEnhance/btn_back\nwait 1")}},
    {.screen = "NewMetalScene",
     .way = "tap img_medal\nwait 1\ntap btn2\nwait 1",
     .act = "tap btn_up\nwait 1",
     .figures = {{"panel_up/#0/img_title/text",
                  [](MainActions& game) {
                      const auto medal = game.hero().medals().list(0);
                      return fmt::format("{}(Lv.{})", csv<MedalRow>(medal.item_id())->medal_name(), medal.lv());
                  }}}},
    {.screen = "PetFight",
     .way = "tap img_pet\nwait 1\ntap btn_fight\nwait 1",
     .act = "tap btn_onekey\nwait 1\ntap PetFight/btn_ok\nwait 1"},
    {.screen = "BagChose",
     .way = "tap img_bag\nwait 1\ntap btn_use\nwait 1",
     .act = "tap BagChose/comm_item_bg1/img_icon\nwait 1\ntap BagChose/btn_ok\nwait 1"},
    {.screen = "MissionScene",
     .way = "tap img_mission\nwait 1\ntap btn2\nwait 1",
     .act = "tap list_achieve_mission/#0/btn_receive\nwait 1"},
    {.screen = "ChatScene",
     .way = "tap img_chat\nwait 1\ntap btn2\nwait 1",
     .act = "type input_msg Hello\ntap btn_send\nwait 2"},
    {.screen = "MailLayer", .way = "tap img_mail\nwait 1", .act = "tap btn_receiveall\nwait 1"},
    {.screen = "FriendScene", .way = "tap img_friend\nwait 1\ntap btn4\nwait 1", .act = "tap page_power/btn_1\nwait 1"},
    {.screen = "ActivityScene",
     .way = "tap img_activity\nwait 1\ntap img_buy/btn_buy\nwait 1",
     .act = "tap list_reward/#0/btn_function\nwait 1"},
    {.screen = "TreasureScene",
     .way = "tap img_treasure\nwait 1",
     .act = "tap img_left/buy_one\nwait 5",
     .rewards = "treasure_layer"},
    {.screen = "WelfareScene",
     .way = "tap img_welfare\nwait 1\ntap btn_tab6\nwait 2",
     .act = "tap panel6/listview/#2/btn\nwait 1"},
    {.screen = "SevenScene",
     .way = "tap img_day7\nwait 1",
     .act = "tap list/#0/btn_get\nwait 1",
     .figures = {{"list/#0/btn_get", [](MainActions&) { return LANG("SEVEN_ISGET"); },
                  "tap ItemPop/btn_close\nwait 1"}}},
    {.screen = "ChargeMainLayer", .way = "tap img_vip_priority\nwait 1", .act = "tap panel_gift/btn_buy\nwait 1"},
    // The first top-up, through the first-pay offer; then the offer's own reward, which it unlocks.
    {.screen = "FristChargeLayer",
     .way = "tap img_first_pay\nwait 1\ntap btn_charge\nwait 1\ntap list_charge/#0\nwait 2\ntap ChargeMainLayer/btn_close\n"
            "wait 1\ntap img_first_pay\nwait 1",
     .act = "tap btn_charge\nwait 1"},
    {.screen = "MilitaryBoxScene",
     .way = "tap img_military_box\nwait 1",
     .act = "tap btn_one\nwait 2",
     .rewards = "TreasureLayer"},
    {.screen = "SpecailBoxScene",
     .way = "tap img_time_box\nwait 1",
     .act = "tap btn_one\nwait 2",
     .rewards = "TreasureLayer"},
    {.screen = "TicketScene",
     .way = "tap img_ticket\nwait 1",
     .act = "tap img_board/btn_lottery\nwait 8",
     .rewards = "LuckyRewardLayer/list_reward"},
    {.screen = "GiftScene",
     .way = "tap img_gift\nwait 1\ntap list_view1/#0/img_bg/button\nwait 1",
     .act = "tap GiftSelectLayer/GiftLayer/ListView/#0/Button\nwait 1"},
    {.screen = "TalentBoxScene", .way = "tap img_talent_box\nwait 1", .act = "tap btn_one\nwait 2"},
    {.screen = "LeagueScienceUp",
     .way = "tap img_league\nwait 1\ntap btn4\nwait 1\ntap tech_1/btn\nwait 1",
     .act = "tap LeagueScienceUp/btn_1\nwait 1"},
    {.screen = "ShopBuy",
     .way = "tap img_shop\nwait 1\ntap nice_shop\nwait 2\ntap ShopLayer/#0/btn\nwait 1",
     .act = "tap ShopBuy/btn_buy\nwait 1"},
    {.screen = "FactoryScene",
     .way = "tap img_factory\nwait 1",
     .act = "tap panel_res_3/bt_res\nwait 1",
     .figures = {{"panel_right/img_bg_2/text",
                  [](MainActions& game) {
                      return game.fromRole<int>([](Role& role) {
                          for (const auto& mine : sandbox::factoryOf(role).sub_buildings().list()) {
                              if (mine.building_id() == kStoneMine) return mine.res_count();
                          }
                          return -1;
                      });
                  }}}},
    {.screen = "MeltShopScene",
     .way = "tap img_workshop\nwait 1\ntap bt_buttom_right_2\nwait 1",
     .act = "tap bt_buttom_right2\nwait 1"},
    {.screen = "AuctionLayer",
     .way = "tap img_auction\nwait 1\ntap btn_auction\nwait 1",
     .act = "tap AuctionLayer/img_bg/btn_auction\nwait 1"},
    {.screen = "GunStrengthen",
     .way = "tap img_gunstore\nwait 1\ntap gun_5000\nwait 1\ntap enhance_btn\nwait 1",
     .act = "tap GunEnhance/enhance\nwait 1"},
    {.screen = "SportScene",
     .way = "tap img_trial\nwait 1\ntap btn_sport\nscene SportScene\nwait 2",
     .act = "tap hero_item_4/panel_hero\nwait 1\ntap btn_close\nwait 1\ntap bt_battle\nscene BattleScene\nwait 1\n"
            "tap panel_orders/btn_win3\nwait 3\ntap win_activity/btn_ok\nscene SportScene\nwait 2",
     .figures = {{"panel_data/text_yihsu_rank", [](MainActions& game) { return game.record().rank(); }},
                 {"panel_data/text_yihsu_daibi", [](MainActions& game) { return game.record().bullet_shell(); }}}},
    {.screen = "BattleWinComm",
     .way = "tap img_pass\nwait 1\ntap chapter_112/pass_1\nwait 1\ntap btn_challenge\nwait 1\n"
            "tap PassSelect/btn_challenge\nwait 1\ntap PassNeed/btn_open\nscene BattleScene\nwait 1",
     .act = "tap panel_orders/btn_win3\nwait 3",
     .figures = {{"win_comm/battle_res_down/txt_coin",
                  [](MainActions& game) { return fmt::format("{}+0%", coinsWon(game)); }}},
     .rewards = "win_comm/lv_item"},
    {.screen = "BattleFaildComm",
     .way = "tap img_pass\nwait 1\ntap chapter_112/pass_1\nwait 1\ntap btn_challenge\nwait 1\n"
            "tap PassSelect/btn_challenge\nwait 1\ntap PassNeed/btn_open\nscene BattleScene\nwait 1",
     .act = "tap panel_orders/btn_lose\nwait 3"},
    {.screen = "BattleWinTeam",
     .way = "tap img_nightmare\nwait 1\ntap btn_challenge\nwait 2\ntap btn_create\nwait 1\ntap btn_yes\nwait 4\n"
            "tap btn_start\nscene BattleScene\nwait 1",
     .act = "tap panel_orders/btn_win3\nwait 3",
     .figures = {{"rst2/battle_res_down/txt_coin", coinsWon}}},
    {.screen = "BattleIntelligence",
     .way = "tap img_intelligence\nwait 1\ntap envelope\nwait 1\ntap box/btn\nwait 1\ntap btn_challenge\n"
            "scene BattleScene\nwait 1",
     .act = "tap panel_orders/btn_win3\nwait 3",
     .rewards = "win_comm/lv_item"},
    {.screen = "Avator",
     .way = "tap img_avator\nwait 1",
     .act = "tap Avator/img_avator\nwait 1\ntap listview/#3\nwait 1\ntap ChangeAvator/btn_ok\nwait 1"},
    {.screen = "AddCoin",
     .way = "tap img_coin/btn_add\nwait 1",
     .act = "tap btn_use\nwait 1.5",
     .figures = purchaseTerms("AddCoin", "img_bg/text_diamond", &LogicMsg_pb::PlayerFlag::point_to_money_times,
                              &LogicMsg_pb::PlayerFlag::max_point_to_money_times,
                              &LogicMsg_pb::PlayerFlag::point_to_money_fee)},
    {.screen = "AddEnergy",
     .way = "tap img_energy/btn_add\nwait 1",
     .act = "tap btn_use\nwait 1",
     .figures = purchaseTerms("AddEnergy", "img_bg/text_point", &LogicMsg_pb::PlayerFlag::buy_energy_times,
                              &LogicMsg_pb::PlayerFlag::max_buy_energy_times, &LogicMsg_pb::PlayerFlag::buy_energy_fee)},
    // Honour is offered where a medal's bid is short of it.
    {.screen = "AddHonor",
     .prepare =
         [](sandbox::Sandbox& sandbox) {
             sandbox.edit(std::string(kVeteran), [](Role& role) { role.player().set_military_contribution(0); });
         },
     .way = "tap img_hero\nscene HeroScene\nwait 2\ntap btn_medals\nwait 1\ntap panel_auction\nwait 1.5\n"
            "tap auction/btn_auction\nwait 1\ntap-if AuctionLayer/img_bg/btn_auction\nwait 1",
     .act = "tap AddHonor/img_bg/btn_use\nwait 1",
     .figures = purchaseTerms("AddHonor", "img_bg/text_diamond", &LogicMsg_pb::PlayerFlag::point_to_prestige_times,
                              &LogicMsg_pb::PlayerFlag::max_point_to_prestige_times,
                              &LogicMsg_pb::PlayerFlag::point_to_prestige_fee)},
    {.screen = "OneBuyLayer", .way = "tap img_one_yuan\nwait 1", .act = "tap btn_buy\nwait 4"},
    {.screen = "BattleWinTeYan",
     .way =
         "tap img_challenge\nwait 1\ntap list/#0/group/bg/des\nwait 1\ntap btn_goto\nwait 1\ntap difference1\nwait 1\n"
         "tap Difference/btn_start\nwait 1\ntap PassSelect/btn_challenge\nscene BattleScene\nwait 1",
     .act = "tap panel_orders/btn_win3\nwait 3",
     .figures = {{"pn_jinbi/txt_zongji", coinsWon}}},
    {.screen = "BattleWinBaiCengTa",
     .way = kTowerBattle,
     .act = "tap panel_orders/btn_win3\nwait 3",
     .rewards = "win_activity/lv_item"},
    {.screen = "TowerBoxLayer",
     .way = kTowerBattle + "\ntap panel_orders/btn_win3\nwait 3\ntap btn_ok\nscene TowerScene\nwait 2",
     .act = "tap TowerBoxLayer/btn_2\nwait 1"},
    {.screen = "BattleDuoBao",
     .way = "tap img_challenge\nwait 1\ntap list/#2/group/bg/des\nwait 1.5\nscene IndianaScene\ntap btn_singer\nwait 1",
     .act = "tap panel_orders/btn_win3\nwait 3",
     .figures = {raidScore("txt_score_fulu", &LogicMsg_pb::BattleResultRow::save_hostages_score),
                 raidScore("txt_score_time", &LogicMsg_pb::BattleResultRow::left_time_score),
                 raidScore("txt_score_kill", &LogicMsg_pb::BattleResultRow::kill_enemy_score),
                 raidScore("txt_score_getobj", &LogicMsg_pb::BattleResultRow::pick_item_score),
                 raidScore("txt_kill_count", &LogicMsg_pb::BattleResultRow::kill_enemy),
                 raidScore("txt_get_obj_count", &LogicMsg_pb::BattleResultRow::pick_item),
                 {"txt_left_time",
                  [](MainActions& game) { return fmt::format("{}s", lastResult(game).left_time() / 1000); }},
                 {"txt_score",
                  [](MainActions& game) {
                      const auto row = lastResult(game);
                      return row.save_hostages_score() + row.left_time_score() + row.kill_enemy_score() +
                             row.pick_item_score();
                  }}}},
    {.screen = "WorldBossScene",
     .prepare = [](sandbox::Sandbox& sandbox) { sandbox.setTime(kBossFightOpen); },
     .way = "tap img_battle_activity\nscene WorldBossScene\nwait 1.5\ntap btn_inspire\nwait 0.5",
     .act = "tap BossInspire/bg/btn_inspire\nwait 0.5",
     .figures = {{"btn_inspire/buff",
                  [](MainActions& game) {
                      return LANG("WORLD_BOSS_BUFF",
                                  {{"num", game.fromRole<int>([](Role& role) { return role.flags().boss_buff(); })}});
                  }}}},
};

/// The state text of an adventure spot, as the veteran's adventures, level and the server's clock make it.
Figure spotState(int spot, std::string_view first = {}) {
    return {fmt::format("PetBao/node{}/txt", spot),
            [spot](MainActions& game) {
                return game.fromRole<std::string>([spot](Role& role) {
                    const LogicMsg_pb::AdventureInfo* held = nullptr;
                    for (const auto& adventure : role.get(sandbox::kAdventures).list()) {
                        if (PetGrowth::spotOf(adventure.info().map_id()) == spot && !held) held = &adventure.info();
                    }
                    switch (PetGrowth::stateOf(spot, role.player().level(), held, role.world.now())) {
                        case PetGrowth::SpotState::Locked:
                            return withoutColours(
                                LANG(fmt::format("PET_STATUS_LOCK{}", PetGrowth::kSpotLevels.at(spot - 1))));
                        case PetGrowth::SpotState::Open: return withoutColours(LANG("PET_STATUS_UNLOCK"));
                        case PetGrowth::SpotState::Running: return withoutColours(LANG("PET_STATUS_ING"));
                        case PetGrowth::SpotState::Ended: return withoutColours(LANG("PET_STATUS_END"));
                    }
                    return std::string();
                });
            },
            first};
}

/// What the first node of the potential board takes, which the veteran is made to lack.
constexpr int kPotentialStone = 12002;

void withoutPotentialStones(sandbox::Sandbox& sandbox) {
    sandbox.edit(std::string(kVeteran),
                 [](Role& role) { sandbox::pay(role, kPotentialStone, sandbox::amountOwned(role, kPotentialStone)); });
}

/// From the city to the adventure map.
constexpr auto kAdventureMap = "tap img_pet\nwait 1\ntap btn_find\nwait 1";
/// From the city to an adventure of the first spot just begun, with the pets that one key fields.
const std::string kAdventureBegun = std::string(kAdventureMap) +
                                    "\ntap node1\nwait 0.5\ntap pet1\nwait 0.5\ntap btn_onekey\nwait 0.5\n"
                                    "tap PetFight/btn_ok\nwait 0.5\ntap btn_go\nwait 1";

/// The screens that lie behind those of the city.
const MainAction kFurther[] = {
    {.screen = "PotentialNode",
     .way = "tap img_hero\nwait 1\ntap btn_potential\nwait 2.5\ntap node1\nwait 0.5",
     .act = "tap btn_up\nwait 1"},
    {.screen = "BoxOpen",
     .way =
         "tap img_factory\nwait 1\ntap panel_res_1/bulid\ntap panel_res_1/panel_bt/bt_submit_3\nscene BoxScene\nwait 1",
     .act = "tap item1/panel_content/get\nwait 0.5",
     .rewards = "BoxOpen"},
    {.screen = "BoxMake",
     .way = "tap img_factory\nwait 1\ntap panel_res_1/bulid\ntap panel_res_1/panel_bt/bt_submit_3\nscene "
            "BoxScene\nwait 1\n"
            "tap item1/panel_content/get\nwait 0.5\ntap BoxOpen/bt\nwait 0.5\ntap item1/panel_content/panel_2/bt_open\n"
            "wait 0.5",
     .act = "type BoxMake/move_1/edit_box 250\ntap BoxMake/bt_2\nwait 0.5"},
    {.screen = "PetQuality",
     .way = "tap img_pet\nwait 1\ntap btn_quality\nwait 0.5",
     .act = "tap PetQuality/btn_up\nwait 1"},
    {.screen = "PetStar", .way = "tap img_pet\nwait 1\ntap btn_upstar\nwait 0.5", .act = "tap PetStar/btn_up\nwait 1"},
    {.screen = "GunUpstar",
     .way = "tap img_gunstore\nwait 1\ntap gun_5000\nwait 1\ntap up_star_btn\nwait 1.5",
     .act = "tap GunUpstar/btn_up\nwait 2"},
    {.screen = "GunRemodel",
     .way = "tap img_gunstore\nwait 1\ntap gun_5000\nwait 1\ntap enhance_btn\nwait 1\ntap btn_remodel\nwait 1.5",
     .act = "tap GunRemodel/btn_remodel\nwait 1.5"},
    // A potential node short of its stone offers the ways to obtain it beside, and the stone for diamonds.
    {.screen = "AccGet",
     .prepare = withoutPotentialStones,
     .way = "tap img_hero\nwait 1\ntap btn_potential\nwait 2.5\ntap node1\nwait 1",
     .act = "tap acc_popup/img_bg/list_top/#0\nwait 0.5\ntap-if EquipOnce/bt_1\nwait 1",
     .figures = {{fmt::format("item_{}/label_num", kPotentialStone),
                  [](MainActions& game) {
                      return fmt::format("{}/1", game.sandbox.amountOwned(kVeteran, kPotentialStone));
                  }}}},
    {.screen = "HeroExp",
     .way = "tap img_hero\nwait 1\ntap btn_train\nwait 1",
     .act = "tap scrollview/#0\nwait 1",
     .figures = {{"listview_items/#0/item/label_num",
                  [](MainActions& game) { return game.sandbox.amountOwned(kVeteran, kGreenExpItem); }}}},
    {.screen = "TalentShopScene",
     .way = "tap img_talent_box\nwait 1\ntap btn_shop\nwait 1",
     .act = "tap listview/#0/img_icon\nwait 0.5\ntap Alert/btn_1\nwait 0.5"},
    {.screen = "UpStar",
     .way = "tap img_carrier\nscene CarrierScene\nwait 1.5\ntap btn_upstar\nwait 0.5",
     .act = "tap UpStar/btn_up\nwait 2",
     .figures = {carrierName()}},
    {.screen = "PetTalent",
     .way = "tap img_pet\nwait 1\ntap btn_talent\nwait 0.5",
     .act = "tap btn_wash\nwait 1\ntap panel_query/btn_ok\nwait 1"},
    {.screen = "FactorySpeed",
     .way = "tap img_factory\nwait 1\ntap panel_res_3/bulid\nwait 0.5\ntap panel_res_3/panel_bt/bt_submit_1\nwait 0.5",
     .act = "tap FactorySpeed/bt_sure\nwait 0.5"},
    {.screen = "FactoryUpgrade",
     .way = "tap img_factory\nwait 1\ntap panel_res_3/bulid\nwait 0.5\ntap panel_res_3/panel_bt/bt_submit_3\nwait 0.5",
     .act = "tap FactoryUpgrade/panel_buttom/bt_2\nwait 0.5"},
    {.screen = "RichmanScene",
     .way = "tap img_challenge\nwait 1\ntap list/#1/group/bg/des\nwait 1\nscene RichmanScene\nwait 3",
     .act = "tap dice\nwait 4.3"},
    {.screen = "TeamTitleUp",
     .way = "tap img_hero\nscene HeroScene\nwait 2",
     .act = "tap panel_title\nwait 1.5",
     .figures = {{"TeamTitleUp/label_now_name",
                  [](MainActions& game) {
                      return withoutColours(csv<BattleEffectivenessRow>(game.record().power_level())->title());
                  }},
                 {"panel_title/label_power",
                  [](MainActions& game) {
                      const auto held = game.record();
                      const auto next = csv<BattleEffectivenessRow>(held.power_level() + 1);
                      return next ? fmt::format("{}/{}", held.power(), next->power()) : LANG("HERO_TEAM_POWER_FULL");
                  },
                  "tap TeamTitleUp/img_bg/btn_close\nwait 1"}}},
    {.screen = "TowerScene",
     .way = "tap img_tower\nwait 1\ntap-if TowerBoxLayer/btn_1\nwait 2",
     .act = "tap img_buff2\nwait 0.5\ntap Alert/btn_1\nwait 0.5"},
    {.screen = "TowerSou",
     .prepare =
         [](sandbox::Sandbox& sandbox) {
             sandbox.edit(std::string(kVeteran), [](Role& role) {
                 role.flags().set_tower_finish(0);
                 role.flags().set_last_tower_finish(kLastClimb);
             });
         },
     .way = "tap img_tower\nwait 1\ntap-if TowerBoxLayer/btn_1\nwait 2\ntap bt_sou\nwait 0.5",
     .act = "tap TowerSpeed/bt_sure\nwait 4.5",
     .figures = {{"img_bg/list/#0/img_title/text",
                  [](MainActions&) {
                      return LANG("TOWER_SOU_TEXT2", {{"index", 1}});
                  }},
                 {"TowerSou/img_bg/list/#9/img_title/text",
                  [](MainActions& game) {
                      return LANG(
                          "TOWER_SOU_TEXT2",
                          {{"index", game.fromRole<int>([](Role& role) { return role.flags().tower_finish(); })}});
                  }}}},
    {.screen = "PetBaoReady",
     .way = "tap img_pet\nwait 1\ntap btn_find\nwait 1\ntap node1\nwait 0.5\ntap pet1\nwait 0.5\ntap btn_onekey\nwait "
            "0.5\n"
            "tap PetFight/btn_ok\nwait 0.5",
     .act = "tap btn_go\nwait 1",
     .figures = {{"node1/txt", [](MainActions&) { return withoutColours(LANG("PET_STATUS_ING")); }}}},
    // The map's spots: the veteran's farthest spot has ended and waits to be collected.
    {.screen = "PetBao",
     .way = "tap img_pet\nwait 1",
     .act = "tap btn_find\nwait 1",
     .figures = {spotState(1), spotState(2), spotState(3)},
     .shows = true},
    // Ended early, a run brings back what its pets have gathered so far.
    {.screen = "PetBaoIng",
     .way = kAdventureBegun + "\ntap node1\nwait 0.5",
     .act = "tap PetBaoIng/_petbaoing.csb_/btn_back\nwait 0.5\ntap PetBaoEnd/btn_get\nwait 1",
     .figures = {spotState(1, "tap ItemPop/btn_close\nwait 1.5")}},
    {.screen = "PetBaoEnd",
     .way = std::string(kAdventureMap) + "\ntap node3\nwait 0.5",
     .act = "tap PetBaoEnd/btn_get\nwait 1",
     .figures = {spotState(3, "tap ItemPop/btn_close\nwait 1.5")}},
    {.screen = "HonorBattleTeam",
     .way = "tap img_trial\nwait 1\ntap image_pvp_bg/btn_pvp\nwait 1\ntap btn_team\nwait 1",
     .act = "tap HonorBattleTeam/btn_atuo_set\nwait 1\ntap HonorBattleTeam/btn_yes\nwait 1"},
    {.screen = "HonorBattleWeek",
     .prepare =
         [](sandbox::Sandbox& sandbox) {
             sandbox.edit(std::string(kVeteran), [](Role& role) {
                 for (int battle = 0; battle < 3; ++battle) role.report({"honor_battle_times", 0});
             });
         },
     .way = "tap img_trial\nwait 1\ntap image_pvp_bg/btn_pvp\nwait 1\ntap btn_week\nwait 1",
     .act = "tap HonorBattleWeek/row_1/btn\nwait 0.5",
     .figures = {{"HonorBattleWeek/row_1/btn", [](MainActions&) { return LANG("ACTIVITY_ALREADY_RECEIVE"); },
                  "tap ItemPop/btn_close\nwait 0.5"}}},
    {.screen = "LeaguePlayScene",
     .way = "tap img_league\nwait 1\ntap btn3\nwait 1\ntap act_5\nwait 1\nscene LeaguePlayScene",
     .act = "tap btn_go\nwait 0.5\ntap-if LeagueAlert/Button_1\nwait 5.5"},
    {.screen = "WipeLayer",
     .way = "tap img_pass\nwait 1\ntap chapter_112/pass_1\nwait 1\ntap btn_saodang\nwait 1",
     .act = "tap btn_one\nwait 4",
     .rewards = "WipeLayer/panel_right/listview"},
};

/// Twenty-five past noon, in a round of the cross-server war.
constexpr std::int64_t kWarRound = static_cast<std::int64_t>(engine::ManualClock::kDefaultStart) + 25 * 60;

/// From the city to the detail of the war's city 2, which lies next to home.
const std::string kWarDetail = "tap img_battle_activity\nscene CitadelScene\nwait 1\ntap build2\nwait 1";

/// From the city to a war battle at city 2, played by hand after the march there is hurried.
const std::string kWarBattle = kWarDetail +
                               "\ntap FactoryLayer/bg/RunButton\nwait 1\ntap MarchLayer/MarchItem12/Button_1\nwait 1\n"
                               "tap FactoryLayer/bg/bottom2/FastButton\nwait 0.5\ntap BattleBeginLayer/bg/btn_play\n"
                               "scene BattleScene\nwait 1";

/// The merit that the sandbox gave for the last war battle.
int meritWon(MainActions& game) {
    return game.fromRole<int>([](Role& role) {
        const auto& merits = role.get(sandbox::kBattle).result().remote_me_array().array();
        return merits.empty() ? -1 : merits.rbegin()->value();
    });
}

/// The cross-server war.
const MainAction kWar[] = {
    {.screen = "CitadelScene",
     .prepare = [](sandbox::Sandbox& sandbox) { sandbox.setTime(kWarRound); },
     .way = "tap img_battle_activity\nscene CitadelScene\nwait 1",
     .act = "tap build2\nwait 1"},
    {.screen = "FormLayer",
     .prepare = [](sandbox::Sandbox& sandbox) { sandbox.setTime(kWarRound); },
     .way = "tap img_battle_activity\nscene CitadelScene\nwait 1\ntap build1\nwait 1",
     .act = "tap FormLayer/MarchItem13/item3\nwait 1\ntap btn_battle\nwait 1",
     .figures = {{"FormLayer/MarchItem13/item3/lv",
                  [](MainActions& game) {
                      return game.fromRole<std::string>([](Role& role) {
                          const auto& placed = role.lineUp(LogicMsg_pb::BATTLE_LIST_TYPE_REMOTE_ARENA_TEAM2).id_heros();
                          return placed.array_size() < 3 ? std::string("no hero")
                                                         : fmt::format("lv.{}", role.hero(placed.array(2)).level());
                      });
                  }}}},
    {.screen = "MarchLayer",
     .prepare = [](sandbox::Sandbox& sandbox) { sandbox.setTime(kWarRound); },
     .way = kWarDetail + "\ntap FactoryLayer/bg/RunButton\nwait 1",
     .act = "tap MarchLayer/MarchItem12/Button_1\nwait 1"},
    {.screen = "FactoryLayer",
     .prepare = [](sandbox::Sandbox& sandbox) { sandbox.setTime(kWarRound); },
     .way = kWarDetail + "\ntap FactoryLayer/bg/RunButton\nwait 1\ntap MarchLayer/MarchItem12/Button_1\nwait 1",
     .act = "tap FactoryLayer/bg/bottom2/FastButton\nwait 0.5"},
    {.screen = "BattleWinRemoteArena",
     .prepare = [](sandbox::Sandbox& sandbox) { sandbox.setTime(kWarRound); },
     .way = kWarBattle,
     .act = "tap panel_orders/btn_win3\nwait 3",
     .figures = {{"txt_gongxun", meritWon}}},
    {.screen = "BattleFaildRemoteArena",
     .prepare = [](sandbox::Sandbox& sandbox) { sandbox.setTime(kWarRound); },
     .way = kWarBattle,
     .act = "tap panel_orders/btn_lose\nwait 3"},
};

/// The veteran is the deputy of its guild, who may open a floor of the guild boss.
void asDeputy(sandbox::Sandbox& sandbox) {
    sandbox.edit(std::string(kVeteran),
                 [](Role& role) { sandbox::joinGuild(role, 0, LogicMsg_pb::LEAGUE_POS_VICE_HEAD); });
}

/// From the city to the guild boss's tab of the guild's activities.
const std::string kGuildBossTab =
    "tap img_league\nscene LeagueScene\nwait 2\ntap btn3\nwait 1\ntap act_1\nscene LeagueActivityScene\nwait 1\n"
    "tap activity_tabs/btn4\nwait 1";
/// From the city to today's floor opened, and the line-up for it with one hero set.
const std::string kGuildBossLineUp =
    kGuildBossTab +
    "\ntap LeagueBoss/btn_buy\nscene LeagueBossScene\nwait 2\ntap list_floor/#0/btn\n"
    "wait 1\ntap list_floor/#0/btn\nwait 2\ntap _leaguebossscene.csb_/btn_start\nwait 1\n"
    "tap comm_bg/icon_1\nwait 1\ntap btn_battle\nwait 1";

/// The guild boss.
const MainAction kGuildBoss[] = {
    {.screen = "LeagueBoss", .prepare = asDeputy, .way = kGuildBossTab, .act = "tap LeagueBoss/btn_buy\nwait 2"},
    {.screen = "LeagueBossScene",
     .prepare = asDeputy,
     .way = kGuildBossTab + "\ntap LeagueBoss/btn_buy\nscene LeagueBossScene\nwait 2",
     .act = "tap list_floor/#0/btn\nwait 1"},
    {.screen = "LeagueHireScene",
     .prepare = asDeputy,
     .way = kGuildBossLineUp + "\ntap comm_bg/icon_5\nwait 2",
     .act = "tap page_hire/#0/hero_cell1/btn_hire\nwait 1"},
    {.screen = "BattleWinBoss",
     .prepare = asDeputy,
     .way = kGuildBossLineUp + "\ntap comm_bg/btn_start\nwait 0.5\ntap-if Alert/btn_1\nscene BattleScene\nwait 1",
     .act = "tap panel_orders/btn_win3\nwait 3",
     .figures = {{"panel_info/txt_benci", [](MainActions& game) { return lastBattle(game).boss_damage(); }},
                 {"panel_info/txt_leiji",
                  [](MainActions& game) { return lastBattle(game).boss_rank().self_rank().id(); }},
                 {"panel_info/txt_paiming",
                  [](MainActions& game) { return lastBattle(game).boss_rank().self_rank().value(); }}}},
};

/// The guild's deputy at eight in the evening, when the guild war signs guilds up and fights.
void atTheWar(sandbox::Sandbox& sandbox) {
    asDeputy(sandbox);
    sandbox.setTime(static_cast<std::int64_t>(engine::ManualClock::kDefaultStart) + 8 * 3600);
}

/// From the city to the war's tab of the guild's activities.
const std::string kWarTab =
    "tap img_league\nscene LeagueScene\nwait 2\ntap btn3\nwait 1\ntap act_3\nscene LeagueActivityScene\nwait 1";
/// From the city to a seat in house 1 of the guild war's map, signed up and matched.
const std::string kWarSeat = kWarTab +
                             "\ntap LeagueWar/btn_enter\nwait 3\ntap Alert/btn_1\nscene LeagueWarScene\nwait 1\n"
                             "tap img_house_1\nwait 2\ntap LeagueWarVSLayer/btn_oper\nwait 1";

/// The veteran's guild as the sandbox keeps it.
LogicMsg_pb::LeagueInfo ownGuild(MainActions& game) {
    return game.fromRole<LogicMsg_pb::LeagueInfo>([](Role& role) {
        for (const auto& guild : sandbox::guildsOf(role.world).list()) {
            if (guild.league_id() == role.player().league_id()) return guild;
        }
        return LogicMsg_pb::LeagueInfo();
    });
}

/// A line of the guild war's result, which reads a figure of the record.
Figure warResultLine(int line, std::string_view key, std::function<int(MainActions&)> figure) {
    return {fmt::format("LeagueWarResultLayer/img_content_bg/label_{}", line),
            [key, figure = std::move(figure)](MainActions& game) {
                return withoutColours(LANG(key, {{"num", figure(game)}}));
            }};
}

/// The guild war.
const MainAction kGuildWar[] = {
    {.screen = "LeagueWar", .prepare = atTheWar, .way = kWarTab, .act = "tap LeagueWar/btn_enter\nwait 1"},
    {.screen = "LeagueWarScene",
     .prepare = atTheWar,
     .way = kWarTab + "\ntap LeagueWar/btn_enter\nwait 3\ntap Alert/btn_1\nscene LeagueWarScene\nwait 1",
     .act = "tap img_house_1\nwait 2\ntap LeagueWarVSLayer/btn_oper\nwait 1"},
    {.screen = "BattleJunTuanZhan",
     .prepare = atTheWar,
     .way = kWarSeat + "\nwait 35\nscene BattleScene\nwait 1",
     .act = "tap panel_orders/btn_win3\nwait 3",
     .figures = {{"win0/name", [](MainActions& game) { return game.record().name(); }},
                 {"failed0/name",
                  [](MainActions& game) {
                      return game.fromRole<std::string>([](Role& role) {
                          return role.world.role(role.get(sandbox::kBattle).target_id()).player().name();
                      });
                  }}}},
    // A war in which no battle was fought ends on its clock as a draw, and every member hears how it went.
    {.screen = "LeagueWarResultLayer",
     .prepare = atTheWar,
     .way = kWarTab + "\ntap LeagueWar/btn_enter\nwait 3\ntap Alert/btn_1\nscene LeagueWarScene\nwait 1",
     .act = "wait " + std::to_string(sandbox::kWarReadySeconds + sandbox::kWarSeconds + 2),
     .figures = {warResultLine(1, "LEAGUE_WAR_RESULT_THIS_SCORE", [](MainActions&) { return 0; }),
                 warResultLine(2, "LEAGUE_WAR_RESULT_TOTAL_SCORE",
                               [](MainActions& game) { return ownGuild(game).total_score(); }),
                 warResultLine(3, "LEAGUE_WAR_RESULT_CONTINUE_WIN",
                               [](MainActions& game) { return ownGuild(game).continuous_win(); }),
                 warResultLine(5, "LEAGUE_WAR_RESULT_MY_SCORE", [](MainActions&) { return 0; }),
                 warResultLine(7, "LEAGUE_WAR_RESULT_CONTINUE_SCORE", [](MainActions&) { return 0; }),
                 // The deputy joined the guild for this war, so all that he has earned in it he earned here.
                 warResultLine(6, "LEAGUE_WAR_RESULT_CONTRIBUTE",
                               [](MainActions& game) {
                                   return game.fromRole<int>(
                                       [](Role& role) { return role.get(sandbox::kMembership).contribution(); });
                               })},
     .rewards = "LeagueWarResultLayer/img_content_bg/listView"},
};

/// The evening tournament's start, at half past eight.
constexpr std::int64_t kTournament = static_cast<std::int64_t>(engine::ManualClock::kDefaultStart) + 8 * 3600 + 1800;

void qualifying(sandbox::Sandbox& sandbox) {
    sandbox.setTime(kTournament + sandbox::kTourNoticeSeconds + 60);
}

/// From the city to the first group's seats, in the qualifying or the betting.
const std::string kGroupSeats = "tap img_battle_activity\nscene ArenaScene\nwait 1\ntap group_list/#0\nwait 1";
/// From the city to the battle for the first group's second seat, which a bot holds.
const std::string kSeatBattle = kGroupSeats +
                                "\ntap seat_list/#1/bg/btn\nwait 1\ntap ArenaSelect/btn_challenge\nwait 1\n"
                                "tap BattleBeginLayer/btn_play\nscene BattleScene\nwait 1";

/// The evening tournament.
const MainAction kTournamentRows[] = {
    {.screen = "ArenaScene",
     .prepare = qualifying,
     .way = "tap img_battle_activity\nscene ArenaScene\nwait 1",
     .act = "tap battle\nwait 1\ntap ArenaSelect/btn_challenge\nwait 1"},
    {.screen = "ArenaSelect",
     .prepare = qualifying,
     .way = kGroupSeats + "\ntap seat_list/#1/bg/btn\nwait 1",
     .act = "tap ArenaSelect/btn_challenge\nwait 1"},
    {.screen = "BattleFaildLeiTaiSai",
     .prepare = qualifying,
     .way = kSeatBattle,
     .act = "tap panel_orders/btn_lose\nwait 3"},
    {.screen = "ArenaQuiz",
     .prepare =
         [](sandbox::Sandbox& sandbox) {
             sandbox.setTime(kTournament + sandbox::kTourNoticeSeconds + sandbox::kTourQualifySeconds + 30);
         },
     .way = kGroupSeats + "\ntap seat_list/#1\nwait 1",
     .act = "type ArenaQuiz/inpute_money 40000\ntap ArenaQuiz/btn_normal\nwait 1"},
    // After the evening's last match, in the hour of the tournament, the champion's view lists the evening's ranking.
    {.screen = "ArenaRank",
     .prepare = [](sandbox::Sandbox& sandbox) { sandbox.setTime(kTournament + sandbox::tour::kEveningSeconds + 60); },
     .way = "tap img_battle_activity\nscene ArenaScene\nwait 1",
     .act = "tap btn_rank\nwait 1",
     .figures =
         {{"ArenaRank/bg_2/list/#0/name_lv",
           [](MainActions& game) {
               return game.asked<LogicMsg_pb::TourPlayerInfoList>(GameCmd_pb::TOURNAMENT_YESTERDAY).list(0).name();
           }},
          {"ArenaRank/bg_2/list/#1/name_lv",
           [](MainActions& game) {
               return game.asked<LogicMsg_pb::TourPlayerInfoList>(GameCmd_pb::TOURNAMENT_YESTERDAY).list(1).name();
           }}},
     .shows = true},
};

/// The row of the last battle's result of the veteran, or the first of those of the other group.
LogicMsg_pb::BattleResultRow resultRowOf(MainActions& game, bool own) {
    const auto battle = lastBattle(game);
    const auto account_id = game.record().account_id();
    int group = 0;
    for (const auto& row : battle.result_rows()) {
        if (row.account_id() == account_id) group = row.group();
    }
    for (const auto& row : battle.result_rows()) {
        if (own ? row.account_id() == account_id : row.group() != group) return row;
    }
    return {};
}

/// A figure of a line of a match's scoreboard: the veteran's, or the first of the other group's.
Figure scoreLine(std::string target, bool own, std::function<std::string(const LogicMsg_pb::BattleResultRow&)> read) {
    return {std::move(target),
            [own, read = std::move(read)](MainActions& game) { return read(resultRowOf(game, own)); }};
}

/// A short target that the veteran has yet to reach: the last, a level above his.
constexpr int kLastTarget = 15;

void shortOfTheLastTarget(sandbox::Sandbox& sandbox) {
    sandbox.edit(std::string(kVeteran), [](Role& role) {
        role.player().set_level(csv<ShortrunContentRow>(kLastTarget)->over_lev() - 1);
        role.flags().set_short_target(kLastTarget);
    });
}

/// The seventh day of the seven days' event, whose power goal the veteran has yet to reach.
void onTheSeventhDay(sandbox::Sandbox& sandbox) {
    constexpr int kSixDays = 6 * 24 * 3600;
    sandbox.edit(std::string(kVeteran), [](Role& role) { role.player().set_create_time(role.world.now() - kSixDays); });
}

/// Screens that the tables above leave, each reached its own way.
const MainAction kOthers[] = {
    // The guild's free feast, fought by a member.
    {.screen = "BattleWinJTSY",
     .prepare =
         [](sandbox::Sandbox& sandbox) {
             sandbox.edit(std::string(kVeteran),
                          [](Role& role) { sandbox::joinGuild(role, 1, LogicMsg_pb::LEAGUE_POS_COMMON); });
         },
     .way = "tap img_league\nscene LeagueScene\nwait 2\ntap btn3\nwait 1\ntap act_1\nscene LeagueActivityScene\n"
            "wait 1\ntap btn2\nwait 1\ntap LeagueFeast/bg/btn_challenge\nscene BattleScene\nwait 1",
     .act = "tap panel_orders/btn_win3\nwait 3",
     .figures = {raidScore("txt_jifen", &LogicMsg_pb::BattleResultRow::pick_money)}},
    // The honour shop's renewal, paid with a ticket.
    {.screen = "ShopLayer",
     .way = "tap img_shop\nwait 1\ntap honor_shop\nwait 2",
     .act = "tap ShopLayer/img_refresh\nwait 0.5\ntap btn_1\nwait 1",
     .figures = {{"ShopLayer/label_token", [](MainActions& game) { return game.record().bullet_shell(); }}}},
    // An honour battle, matched and won: the scoreboard of both groups.
    {.screen = "BattleDuiKangSai",
     .prepare =
         [](sandbox::Sandbox& sandbox) {
             sandbox.edit(std::string(kVeteran), [](Role& role) { sandbox::holdHonorMatches(role.world, false); });
         },
     .way = "tap img_trial\nwait 1\ntap image_pvp_bg/btn_pvp\nwait 1\ntap btn_apply\nwait " +
            std::to_string(static_cast<int>(sandbox::kHonorMatchSeconds) + 1) + "\nscene BattleScene\nwait 1",
     .act = "tap panel_orders/btn_win3\nwait 3",
     .figures = {{"win0/name", [](MainActions& game) { return game.record().name(); }},
                 scoreLine("win0/kill", true, [](const auto& row) { return std::to_string(row.kill_player()); }),
                 scoreLine("win0/xunzhang", true, [](const auto& row) { return std::to_string(row.bullet_shell()); }),
                 scoreLine("win0/jifenbianhua", true,
                           [](const auto& row) { return fmt::format("{}{}", row.score() > 0 ? "+" : "", row.score()); }),
                 scoreLine("failed0/name", false, [](const auto& row) { return row.name(); })}},
    // A nightmare stage of the campaign won before, won now with three stars: this win earns the three stars' reward.
    {.screen = "BattleWinDream",
     .prepare =
         [](sandbox::Sandbox& sandbox) {
             sandbox.edit(std::string(kVeteran), [](Role& role) {
                 for (auto& score : role.stages()) {
                     const auto stage = csv<EnemyTeamRow>(score.enemy_team_id());
                     if (stage && (stage->type() == ConfigMsg_pb::PASS_TYPE_NIGHTMARE_NORMAL ||
                                   stage->type() == ConfigMsg_pb::PASS_TYPE_NIGHTMARE_BOSS)) {
                         score.set_first_pass_reward(1);
                         score.set_three_star_reward(0);
                     }
                 }
             });
         },
     .way = "tap img_pass\nwait 1\ntap btn_emeng\nwait 1\ntap chapter_312/pass_1\nwait 1\ntap btn_challenge\nwait 1\n"
            "tap PassSelect/btn_challenge\nwait 1\ntap-if PassNeed/btn_open\nscene BattleScene\nwait 1",
     .act = "tap panel_orders/btn_win3\nwait 3",
     .figures = {{"rst2/drawer/battle_res_down/txt_coin",
                  [](MainActions& game) {
                      return fmt::format("{}+{}%", coinsWon(game), lastResult(game).combo_up());
                  }}},
     .rewards = "win_dream/rst2/drawer/battle_res_down/lv_item"},
    // The cash mall's first pack, bought from the top-up page.
    {.screen = "CashMall",
     .way = "tap img_vip_priority\nwait 1\ntap btn_mall\nwait 1.5",
     .act = "tap CashMall/img_bg/panel_pack/panel_detail/btn_buy\nwait 1\ntap-if Alert/btn_1\nwait 3",
     .figures = {{"CashMall/img_bg/panel_pack/panel_detail/label_left",
                  [](MainActions& game) {
                      const auto packs =
                          game.asked<ConfigMsg_pb::ConfigCalVineShopList>(GameCmd_pb::ITEM_CASH_SHOP_LIST);
                      return withoutColours(
                          LANG("CASHMALL_PACK_LEFT", {{"num", std::max(0, packs.list(0).limit_num())}}));
                  }}}},
    // The city's short target, opened from its button.
    {.screen = "TargetLayer",
     .prepare = shortOfTheLastTarget,
     .act = "tap img_target\nwait 1",
     .figures = {{"img_target/label_level",
                  [](MainActions&) { return std::string(csv<ShortrunContentRow>(kLastTarget)->lv()); }},
                 {"TargetLayer/Image_1/Text_1",
                  [](MainActions&) { return withoutColours(std::string(csv<ShortrunContentRow>(kLastTarget)->title())); }},
                 {"TargetLayer/Image_1/Text_2",
                  [](MainActions&) {
                      return withoutColours(std::string(csv<ShortrunContentRow>(kLastTarget)->details()));
                  }}},
     .shows = true},
    // The seven days' power goal leads to the ways of growing stronger, and one of them to the carriers.
    {.screen = "PromoteLayer",
     .prepare = onTheSeventhDay,
     .way = "tap img_day7\nwait 1\ntap btns/btn_7\nwait 1\ntap tab/tab_3\nwait 1\ntap list/#2/btn_get\nwait 1",
     .act = "tap PromoteLayer/img_bg/list_ways/#3\nscene CarrierScene\nwait 1",
     .shows = true},
    {.screen = "SportProtect",
     .way = "tap img_trial\nwait 1\ntap btn_sport\nscene SportScene\nwait 2\ntap bt_infor_1\nwait 1",
     .act = "tap SportProtect/icon_2\nwait 1\ntap btn_battle\nwait 1"},
};

/// A board of the leaderboards as the sandbox serves it to the veteran.
LogicMsg_pb::TopTenMsg boardOf(MainActions& game, LogicMsg_pb::TopTenTypes type) {
    return game.asked<LogicMsg_pb::TopTenMsg>(GameCmd_pb::TOPTEN_GET_LIST,
                                              PROTO<Base_pb::Int32ID>(static_cast<int>(type)));
}

/// A row's place, name and level, and its figure, as a leaderboard's row shows them.
Figures boardRow(const std::string& row, LogicMsg_pb::TopTenTypes type, int index) {
    const auto entry = [type, index](MainActions& game) {
        const auto board = boardOf(game, type);
        return index < 0 ? board.my_info() : board.list(index);
    };
    return {{row + "/name",
             [=](MainActions& game) {
                 const auto shown = entry(game);
                 return fmt::format("{}  Lv.{}", shown.player_name(), shown.level());
             }},
            {row + "/win", [=](MainActions& game) { return entry(game).value_1(); }}};
}

/// The veteran's grade in the honour battles, with a score in it, after a battle this week.
void graded(sandbox::Sandbox& sandbox) {
    sandbox.edit(std::string(kVeteran), [](Role& role) {
        role.flags().set_honor_battle_times(1);
        role.player().set_honorbattle_rank(4);
        role.player().set_honorbattle_score(37);
    });
}

/// The name of the honour grade that lies `ahead` of the veteran's.
std::string gradeName(MainActions& game, int ahead) {
    return csv<Grade3v3Row>(game.record().honorbattle_rank() + ahead)->name();
}

/// A member of a guild who has paid into its feast.
void feasted(sandbox::Sandbox& sandbox) {
    sandbox.edit(std::string(kVeteran), [](Role& role) {
        sandbox::joinGuild(role, 1, LogicMsg_pb::LEAGUE_POS_COMMON);
        sandbox::recordGuildFeast(role, 1500);
    });
}

/// The newest defence of the veteran's factory, as its log holds it.
LogicMsg_pb::FactoryBattleRecord lastDefence(MainActions& game) {
    const auto log = game.asked<LogicMsg_pb::FactoryBattleRecordList>(GameCmd_pb::FACTORY_BATTLE_RECORD_GET);
    for (const auto& raid : log.list()) {
        if (raid.type() == 0) return raid;
    }
    return {};
}

/// A power as the screens write it, to the unit.
std::string wholePower(double power) {
    return fmt::format("{:.0f}", power);
}

/// The first hero's name and level, and its power, where a screen heads its sheet with them.
/// The first carrier's title and power, where a sheet or a list heads its page with them.
Figures carrierHeading(const std::string& name, const std::string& power) {
    return {{name, carrierTitle},
            {power, [](MainActions& game) { return wholePower(carrierOf(game).total_attrs().power()); }}};
}

Figures heroHeading(const std::string& name, const std::string& power) {
    return {{name,
             [](MainActions& game) {
                 const auto hero = game.hero();
                 return fmt::format("{} Lv.{}", csv<MercenaryRow>(hero.mercenary_id())->name(), hero.level());
             }},
            {power, [](MainActions& game) { return wholePower(game.hero().attrs().power()); }}};
}

/// The ladder's bands of ranks and what each pays, as the sandbox's table gives them.
LogicMsg_pb::RewardQueryList ladderBands(MainActions& game) {
    return game.asked<LogicMsg_pb::RewardQueryList>(GameCmd_pb::ARENA_BATTLE_ALL_REWARD_QUERY);
}

/// The pet that the pet screen opens on.
LogicMsg_pb::PetInfo fieldedPet(MainActions& game) {
    return game.fromRole<LogicMsg_pb::PetInfo>([](Role& role) { return role.pets().at(0); });
}

/// The rifle that the gun store opens on.
constexpr int kRifle = 5000;

LogicMsg_pb::GunInfo rifle(MainActions& game) {
    return game.fromRole<LogicMsg_pb::GunInfo>([](Role& role) {
        const auto* gun = sandbox::findBy(role.guns(), &LogicMsg_pb::GunInfo::gun_id, kRifle);
        return gun ? *gun : LogicMsg_pb::GunInfo();
    });
}

/// The first tier of the set that a gun belongs to.
GunGroupRow setOf(int gun_id) {
    for (const auto& row : csvAll<GunGroupRow>()) {
        const auto guns = row->gun_ids();
        if (std::ranges::find(guns, gun_id) != guns.end()) return row;
    }
    return {};
}

/// The name of the rifle's set's gun in that place, at the star it is held at.
std::string setGunName(MainActions& game, std::size_t place) {
    const int gun_id = setOf(kRifle)->gun_ids().at(place);
    const int star = game.fromRole<int>([gun_id](Role& role) {
        const auto* gun = sandbox::findBy(role.guns(), &LogicMsg_pb::GunInfo::gun_id, gun_id);
        return gun ? gun->star() : 0;
    });
    return csv<GunRow>(gun_id, std::max(1, star))->name();
}

/// The bag's stack that its detail shows, as the record holds it.
LogicMsg_pb::ItemInfo chosenStack(MainActions& game) {
    const auto id = game.player.find<BagDetail>("BagDetail")->shown()->id();
    return game.fromRole<LogicMsg_pb::ItemInfo>([id](Role& role) { return role.item(id); });
}

/// The item that the stand-alone item detail shows.
int detailedItem(MainActions& game) {
    return game.player.find<BagDetail>("ItemDetail/BagDetail")->shown()->item_id();
}

/// The first hero of the player whose heroes the veteran last asked to see, as his record holds it.
LogicMsg_pb::MercenaryInfo viewedHero(MainActions& game) {
    const auto asked = game.sandbox.requests(GameCmd_pb::GET_PLAYER_FULL_INFO);
    if (asked.empty()) return {};
    Base_pb::Int64ID whom;
    whom.ParseFromString(asked.back().body);
    return game.fromRole<LogicMsg_pb::MercenaryInfo>([&](Role& role) {
        for (const auto& hero : role.world.role(whom.id()).heroes()) {
            if (hero.unlock() == 1) return hero;
        }
        return LogicMsg_pb::MercenaryInfo();
    });
}

/// The first of the veteran's reports of the cross-server war, as the sandbox serves them.
LogicMsg_pb::RemoteArenaBattleRecord lastWarReport(MainActions& game) {
    const auto reports = game.asked<LogicMsg_pb::RemoteArenaBattleRecordList>(GameCmd_pb::REMOTE_ARENA_BATTLE_RECORD);
    return reports.list_size() > 0 ? reports.list(0) : LogicMsg_pb::RemoteArenaBattleRecord();
}

/// The veteran a point of experience short of his next level.
void aBattleShortOfALevel(sandbox::Sandbox& sandbox) {
    sandbox.edit(std::string(kVeteran), [](Role& role) {
        auto& player = role.player();
        if (!csv<RoleLvRow>(player.level() + 1)) player.set_level(player.level() - 1);
        player.set_exp(csv<RoleLvRow>(player.level())->exp() - 1);
    });
}

/// The newest supplies that the factory's box line made, as its log holds them.
LogicMsg_pb::MakeBoxLog lastSupplies(MainActions& game) {
    const auto log = game.asked<LogicMsg_pb::MakeBoxLogList>(GameCmd_pb::FACTORY_GET_BOX_LOG);
    for (const auto& entry : log.list()) {
        if (entry.item_type() == 1) return entry;
    }
    return {};
}

/// Screens that are there to be read, where opening one from where a player does is its act, and the last few with
/// an act of their own.
const MainAction kShown[] = {
    {.screen = "RankScene",
     .act = "tap img_rank\nscene RankScene\nwait 2",
     .figures =
         [] {
             auto figures = boardRow("_rank.csb_/rank_template", LogicMsg_pb::TopTenType_Level, -1);
             std::ranges::move(boardRow("list_view1/#0", LogicMsg_pb::TopTenType_Level, 0),
                               std::back_inserter(figures));
             std::ranges::move(boardRow("list_view1/#1", LogicMsg_pb::TopTenType_Level, 1),
                               std::back_inserter(figures));
             figures.push_back(
                 {"_rank.csb_/rank_template/win", [](MainActions& game) { return game.record().level(); }});
             return figures;
         }(),
     .shows = true},
    {.screen = "SingleRankLayer",
     .prepare = feasted,
     .way =
         "tap img_league\nscene LeagueScene\nwait 2\ntap btn3\nwait 1\ntap act_1\nscene LeagueActivityScene\nwait 1\n"
         "tap btn2\nwait 1",
     .act = "tap img_rank\nwait 1",
     .figures = {{"SingleRankLayer/img_bg/listView/#0/label_1", [](MainActions& game) { return game.record().name(); }},
                 {"SingleRankLayer/img_bg/listView/#0/label_2", [](MainActions&) { return 1500; }}},
     .shows = true},
    {.screen = "HonorBattleRank",
     .prepare = graded,
     .way = "tap img_trial\nwait 1\ntap image_pvp_bg/btn_pvp\nwait 1",
     .act = "tap btn_rank\nwait 1",
     .figures = {{"HonorBattleRank/panel1/img_grade/label_name", [](MainActions& game) { return gradeName(game, 1); }},
                 {"HonorBattleRank/panel2/list/#0/label_name", [](MainActions& game) { return game.record().name(); },
                  "tap HonorBattleRank/tab2\nwait 1"},
                 {"HonorBattleRank/panel2/list/#0/label_level",
                  [](MainActions& game) { return fmt::format("Lv.{}", game.record().level()); }},
                 {"HonorBattleRank/panel2/list/#0/label_grade", [](MainActions& game) { return gradeName(game, 1); }},
                 {"HonorBattleRank/panel2/list/#0/label_score",
                  [](MainActions& game) { return game.record().honorbattle_score(); }},
                 {"HonorBattleRank/panel2/list/#1/label_name",
                  [](MainActions& game) {
                      return boardOf(game, LogicMsg_pb::TopTenType_HonorBattle).list(0).player_name();
                  }}},
     .shows = true},
    {.screen = "HonorBattleScore",
     .prepare = graded,
     .way = "tap img_trial\nwait 1\ntap image_pvp_bg/btn_pvp\nwait 1",
     .act = "tap img_rank_bg/img_icon\nwait 1",
     .figures = {{"HonorBattleScore/bg/img_cur_rank/label_rank", [](MainActions& game) { return gradeName(game, 1); }},
                 {"HonorBattleScore/bg/img_next_rank/label_rank", [](MainActions& game) { return gradeName(game, 2); }},
                 {"HonorBattleScore/bg/img_cur_rank/reward_bg/label_reward",
                  [](MainActions& game) {
                      return withoutColours(
                          LANG("HONOR_RANK_REWARD",
                               {{"num", csv<Grade3v3Row>(game.record().honorbattle_rank() + 1)->bullet_shell()}}));
                  }}},
     .shows = true},
    {.screen = "FactoryRankLayer",
     .way = "tap img_factory\nscene FactoryScene\nwait 1",
     .act = "tap bt_report\nwait 1",
     .figures = {{"list_protect/#0/hero_name",
                  [](MainActions& game) {
                      const auto raid = lastDefence(game);
                      return fmt::format("{} Lv.{}", raid.vs_name(), raid.vs_level());
                  }},
                 {"list_protect/#0/hero_power",
                  [](MainActions& game) {
                      return withoutColours(LANG("SPORT_POWER_INFOR", {{"num", lastDefence(game).vs_power()}}));
                  }},
                 {"list_protect/#0/hero_time",
                  [](MainActions& game) {
                      const auto now = game.fromRole<int>([](Role& role) { return role.world.now(); });
                      return LANG("SPORT_TIME_TITLE") +
                             helper::time::intToAgo(now - lastDefence(game).time(), LANG("SPORT_TIME_FORMAT")) +
                             LANG("SPORT_TIME_FORMAT_LAST");
                  }},
                 {"list_protect/#0/panel_res/cell_1/text_1",
                  [](MainActions& game) { return lastDefence(game).res_array().array(0).value(); }}},
     .shows = true},
    {.screen = "SportRankRewardLayer",
     .way = "tap img_trial\nwait 1\ntap btn_sport\nscene SportScene\nwait 2",
     .act = "tap panel_touch\nwait 1\ntap btn_detail\nwait 1",
     .figures = {{"list_rank/#1/img_rank/text_num",
                  [](MainActions& game) {
                      const auto band = ladderBands(game).list(1);
                      return fmt::format("{}-{}", band.type(), band.temp_item_type());
                  }},
                 {"list_rank/#0/list_reward/#0/label_num",
                  [](MainActions& game) { return ladderBands(game).list(0).list(0).num(); }}},
     .shows = true},
    {.screen = "HeroListLayer",
     .act = "tap img_hero\nscene HeroScene\nwait 2",
     .figures = heroHeading("img_name/text_name", "atlas_power"),
     .shows = true},
    {.screen = "HeroPropertyLayer",
     .way = "tap img_hero\nscene HeroScene\nwait 2",
     .act = "tap btn_detail\nwait 1",
     .figures = heroHeading("HeroPropertyLayer/img_name/label_name", "HeroPropertyLayer/panel_power/atlas_power"),
     .shows = true},
    {.screen = "CarrierProperty",
     .way = "tap img_carrier\nscene CarrierScene\nwait 1.5",
     .act = "tap btn_detail\nwait 1",
     .figures = carrierHeading("CarrierProperty/panel_power/label_name", "CarrierProperty/panel_power/atlas_power"),
     .shows = true},
    {.screen = "PetProperty",
     .way = "tap img_pet\nwait 1",
     .act = "tap btn_detail\nwait 1",
     .figures = {{"PetProperty/panel_power/label_name",
                  [](MainActions& game) {
                      const auto pet = fieldedPet(game);
                      return fmt::format("{} Lv.{}", csv<PetRow>(pet.pet_id(), pet.star(), pet.quality())->name(),
                                         pet.level());
                  }},
                 {"PetProperty/panel_power/atlas_power",
                  [](MainActions& game) { return wholePower(fieldedPet(game).attrs().power()); }}},
     .shows = true},
    {.screen = "GunDetail",
     .act = "tap img_gunstore\nwait 1\ntap gun_5000\nwait 1",
     .figures = {{"down_panel/label_name",
                  [](MainActions& game) {
                      const auto gun = rifle(game);
                      return fmt::format("{} +{}", csv<GunRow>(gun.gun_id(), gun.star())->name(), gun.enhance());
                  }},
                 {"left_panel/atlas_power", [](MainActions& game) { return rifle(game).power(); }}},
     .shows = true},
    {.screen = "GunGroup",
     .way = "tap img_gunstore\nwait 1\ntap gun_5000\nwait 1",
     .act = "tap gun_parts\nwait 1",
     .figures = {{"GunGroup/img_bg/name", [](MainActions&) { return setOf(kRifle)->name(); }},
                 {"GunGroup/img_1/img_name/name", [](MainActions& game) { return setGunName(game, 0); }},
                 {"GunGroup/img_2/img_name/name", [](MainActions& game) { return setGunName(game, 1); }}},
     .shows = true},
    {.screen = "CarrierList",
     .way = "tap img_pass\nwait 1\ntap chapter_112/pass_1\nwait 1\ntap btn_challenge\nwait 1",
     .act = "tap PassSelect/carrier\nwait 1",
     .figures = carrierHeading("img_name/text_name", "panel_battle/atlas_power"),
     .shows = true},
    {.screen = "BagDetail",
     .way = "tap img_bag\nscene BagScene\nwait 1",
     .act = "tap panel_content/#0\nwait 0.5",
     .figures = {{"BagDetail/panel_cost_material_base/label_num",
                  [](MainActions& game) {
                      return withoutColours(
                          LANG("HAS_ITEM_NUM", {{"num", game.sandbox.amountOwned(kVeteran, chosenStack(game).item_id())}}));
                  }},
                 {"BagDetail/panel_cost_material_base/label_price",
                  [](MainActions& game) { return chosenStack(game).price(); }}},
     .shows = true},
    {.screen = "BoxLog",
     .way = "tap img_factory\nwait 1\ntap panel_res_1/bulid\ntap panel_res_1/panel_bt/bt_submit_3\nscene "
            "BoxScene\nwait 1\ntap item1/panel_content/get\nwait 0.5\ntap BoxOpen/bt\nwait 0.5\n"
            "tap item1/panel_content/panel_2/bt_open\nwait 0.5",
     .act = "tap BoxMake/bt_1\nwait 1",
     .figures = {{"BoxLog/list/#0/name", [](MainActions& game) { return lastSupplies(game).name(); }},
                 {"BoxLog/list/#0/date",
                  [](MainActions& game) { return helper::time::now(lastSupplies(game).time()); }},
                 {"BoxLog/list/#0/cell_1/res_1", [](MainActions& game) { return lastSupplies(game).gold(); }},
                 {"BoxLog/list/#0/cell_2/res_2", [](MainActions& game) { return lastSupplies(game).crystal(); }},
                 {"BoxLog/list/#0/cell_3/res_3", [](MainActions& game) { return lastSupplies(game).copper(); }},
                 {"BoxLog/list/#0/cell_4/res_4", [](MainActions& game) { return lastSupplies(game).iron(); }}},
     .shows = true},
    // A reward's name in the time-limited box's ranking opens what the player holds of it, and its price.
    {.screen = "ItemDetail",
     .way = "tap img_time_box\nscene SpecailBoxScene\nwait 1.5",
     .act = "tap img_rank1/list_1/#0/name\nwait 0.5",
     .figures = {{"ItemDetail/label_num",
                  [](MainActions& game) {
                      const auto item_id = detailedItem(game);
                      return withoutColours(LANG("HAS_ITEM_NUM", {{"num", game.sandbox.amountOwned(kVeteran, item_id)}}));
                  }},
                 {"ItemDetail/label_price", [](MainActions& game) { return csv<ItemRow>(detailedItem(game))->price(); }},
                 {"ItemDetail/label_name", [](MainActions& game) { return csv<ItemRow>(detailedItem(game))->name(); }}},
     .shows = true},
    // A friend's heroes, from his card in the friends' list.
    {.screen = "OtherScene",
     .way = "tap img_friend\nscene FriendScene\nwait 2\ntap btn1\nwait 0.5\ntap page_friends/list/#0\nwait 0.5",
     .act = "tap btn_detail\nscene OtherScene\nwait 1",
     .figures = {{"img_name/text_name",
                  [](MainActions& game) {
                      const auto hero = viewedHero(game);
                      return fmt::format("{} Lv.{}", csv<MercenaryRow>(hero.mercenary_id())->name(), hero.level());
                  }},
                 {"atlas_power", [](MainActions& game) { return wholePower(viewedHero(game).attrs().power()); }}},
     .shows = true},
    {.screen = "ReportLayer",
     .prepare = [](sandbox::Sandbox& sandbox) { sandbox.setTime(kWarRound); },
     .way = "tap img_battle_activity\nscene CitadelScene\nwait 1\ntap build1\nwait 1",
     .act = "tap panel_form/ReportButton\nwait 1.5",
     .figures = {{"ReportLayer/bg/list/#0/Text_1",
                  [](MainActions& game) {
                      const auto report = lastWarReport(game);
                      return withoutColours(LANG("CITADEL_REPORT_INFO", {{"name", report.vs_name()},
                                                                         {"level", report.vs_level()},
                                                                         {"num", report.vs_power()}}));
                  }},
                 {"ReportLayer/bg/list/#0/Text_1_Copy",
                  [](MainActions& game) {
                      const auto now = game.fromRole<int>([](Role& role) { return role.world.now(); });
                      const auto age = std::max<std::int64_t>(0, now - lastWarReport(game).time());
                      return withoutColours(LANG("CITADEL_REPORT_SCORE",
                                                 {{"time", helper::logic::formatTimeLogin(age, "CITADEL_TIME")}}));
                  }}},
     .shows = true},
    // A level reached by a campaign win: the level-up shows the levels and the energy cap on either side of it.
    {.screen = "UpgradeLayer",
     .prepare = aBattleShortOfALevel,
     .way = "tap img_pass\nwait 1\ntap chapter_112/pass_1\nwait 1\ntap btn_challenge\nwait 1\n"
            "tap PassSelect/btn_challenge\nwait 1\ntap PassNeed/btn_open\nscene BattleScene\nwait 1",
     .act = "tap panel_orders/btn_win3\nwait 3",
     .figures = {{"UpgradeLayer/label_level_from", [](MainActions& game) { return game.before.level(); }},
                 {"UpgradeLayer/label_level_to", [](MainActions& game) { return game.record().level(); }},
                 {"UpgradeLayer/label_hp_from",
                  [](MainActions& game) { return csv<RoleLvRow>(game.before.level())->max_energy(); }},
                 {"UpgradeLayer/label_hp_to",
                  [](MainActions& game) { return csv<RoleLvRow>(game.record().level())->max_energy(); }, "wait 1.5"}}},
    // The notices greet the login; the board opens on the newest.
    {.screen = "NoticeLayer",
     .prepare = [](sandbox::Sandbox& sandbox) { sandbox::postWelcomeNotices(sandbox.rules()); },
     .act = "wait 0.5",
     .figures = {{"NoticeLayer/pageview/#0/label_title",
                  [](MainActions& game) {
                      return withoutColours(
                          game.asked<LogicMsg_pb::NoticeInfoList>(GameCmd_pb::NOTICE_INFO_LIST).list(0).title());
                  }}},
     .shows = true},
    // Screens that show no figure of the record: each is reached, and the counters in sight still agree.
    {.screen = "SettingLayer", .way = "tap img_avator\nwait 1", .act = "tap panel_setting\nwait 0.5", .shows = true},
    {.screen = "OperateSetting",
     .way = "tap img_avator\nwait 1\ntap panel_setting\nwait 0.5",
     .act = "tap SettingLayer/btn_oper\nwait 0.5",
     .shows = true},
    {.screen = "AssistantLayer", .act = "tap img_assist\nwait 2", .shows = true},
    {.screen = "GetResourcseWays",
     .way = "tap img_assist\nwait 4",
     .act = "tap list_rescourcse/#0\nwait 1",
     .shows = true},
    {.screen = "SportRuleLayer",
     .way = "tap img_trial\nwait 1\ntap btn_sport\nscene SportScene\nwait 2",
     .act = "tap img_help\nwait 0.5",
     .shows = true},
    // The first hero's first talent, activated.
    {.screen = "TalentScene",
     .way = "tap img_hero\nscene HeroScene\nwait 2\ntap btn_talent\nwait 1",
     .act = "tap talent_item_3001\nwait 0.5\ntap ActiveBtn\nwait 0.5",
     .figures = {{"TalentScene/Title",
                  [](MainActions& game) { return csv<MercenaryRow>(game.hero().mercenary_id())->name(); }},
                 {"TalentScene/Lv", [](MainActions& game) { return fmt::format("LV{}", game.hero().level()); }}}},
    // The time-limited medals: the one in use counts down to its end, and the rest keep the time that they have left.
    {.screen = "MedalScene",
     .way = "tap img_hero\nscene HeroScene\nwait 2",
     .act = "tap btn_medals\nwait 1",
     .figures = {{"panel_use/use_time",
                  [](MainActions& game) {
                      const auto now = game.fromRole<int>([](Role& role) { return role.world.now(); });
                      const auto medals =
                          game.fromRole<LogicMsg_pb::MedalInfoList>([](Role& role) { return role.get(sandbox::kMedals); });
                      for (const auto& medal : medals.list()) {
                          if (medal.end_time() > 0) {
                              return LANG("MEDAL_LEFT_TIME",
                                          {{"time", helper::time::intToCountDown(medal.end_time() - now)}});
                          }
                      }
                      return std::string("none in use");
                  }}},
     .shows = true},
    {.screen = "TreasurePre",
     .way = "tap img_treasure\nwait 1",
     .act = "tap img_right/btn_pre\nwait 1",
     .shows = true},
    // The workshop's preview of a melt, confirmed.
    {.screen = "MeltResult",
     .way = "tap img_workshop\nwait 1\ntap bt_buttom_right_2\nwait 1\ntap bt_buttom_right2\nwait 1",
     .act = "tap MeltResult/btn_1\nwait 2"},
};

TEST_P(MainActions, ShowWhatTheRecordHolds) {
    const auto& action = *std::get<1>(GetParam());
    action.prepare(sandbox);
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    play(action.way, "the way");
    before = record();
    ledger.mark();
    const auto saved = [this] { return readFile(sandbox.dataFolder() / "accounts" / "veteran.save"); };
    const auto unchanged = saved();
    const bool reached = inSight(action.screen);
    play(action.act, "the act");
    EXPECT_TRUE(reached || inSight(action.screen)) << action.screen << " was not in sight before the act nor after it";
    if (!action.shows) {
        EXPECT_NE(saved(), unchanged) << "the act changed nothing in the record";
    }
    ledger.expectGifts();
    if (!action.rewards.empty()) ledger.expectGained(action.rewards);
    for (const auto& [target, reads, first] : action.figures) {
        play(first, target);
        player.expectText(target, reads(*this));
    }
    ledger.expectTopBars();
}

std::vector<const MainAction*> casesOf(std::span<const MainAction> table) {
    std::vector<const MainAction*> cases;
    for (const auto& action : table) cases.push_back(&action);
    return cases;
}

std::string caseName(const testing::TestParamInfo<MainActions::ParamType>& info) {
    return fmt::format("{}_{}", std::get<1>(info.param)->screen, std::get<0>(info.param));
}

INSTANTIATE_TEST_SUITE_P(City, MainActions,
                         testing::Combine(support::kBothLanguages, testing::ValuesIn(casesOf(kCity))), caseName);
INSTANTIATE_TEST_SUITE_P(Further, MainActions,
                         testing::Combine(support::kBothLanguages, testing::ValuesIn(casesOf(kFurther))), caseName);
INSTANTIATE_TEST_SUITE_P(War, MainActions, testing::Combine(support::kBothLanguages, testing::ValuesIn(casesOf(kWar))),
                         caseName);
INSTANTIATE_TEST_SUITE_P(GuildBoss, MainActions,
                         testing::Combine(support::kBothLanguages, testing::ValuesIn(casesOf(kGuildBoss))), caseName);
INSTANTIATE_TEST_SUITE_P(Tournament, MainActions,
                         testing::Combine(support::kBothLanguages, testing::ValuesIn(casesOf(kTournamentRows))),
                         caseName);
INSTANTIATE_TEST_SUITE_P(Others, MainActions,
                         testing::Combine(support::kBothLanguages, testing::ValuesIn(casesOf(kOthers))), caseName);
INSTANTIATE_TEST_SUITE_P(Shown, MainActions,
                         testing::Combine(support::kBothLanguages, testing::ValuesIn(casesOf(kShown))), caseName);
INSTANTIATE_TEST_SUITE_P(GuildWar, MainActions,
                         testing::Combine(support::kBothLanguages, testing::ValuesIn(casesOf(kGuildWar))), caseName);

}  // namespace
}  // namespace korvane
