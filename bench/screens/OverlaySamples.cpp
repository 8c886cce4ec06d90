#include <memory>
#include <string>
#include <tuple>

#include "app/component/loading/DuoBaoZhengXiongLoading.h"
#include "app/component/loading/VSLoading.h"
#include "app/config/Lang.h"
#include "app/csv/CSVTables.h"
#include "app/csv/rows/GuideRow.h"
#include "app/face/Router.h"
#include "app/helper/links/CityArgs.h"
#include "app/helper/links/ContestArgs.h"
#include "app/helper/links/ShopArgs.h"
#include "app/helper/links/SquadArgs.h"
#include "app/helper/links/StageArgs.h"
#include "app/helper/links/WorldBossArgs.h"
#include "app/hints/guide/DialogManager.h"
#include "app/module/lottery/LuckyRewardLayer.h"
#include "app/module/sweep/WipingLayer.h"
#include "app/module/worldboss/BossInspire.h"
#include "app/protobuf/battle/Notify.pb.h"
#include "bench/screens/Samples.h"
#include "engine/scene/Director.h"
#include "sandbox/core/Role.h"
#include "sandbox/features/tournament/Tournament.h"
#include "sandbox/rules/Roles.h"
#include "tests/support/journey/Game.h"

namespace bench {
namespace {

constexpr auto kOverlay = "gallery_overlay";
constexpr auto kDialog = "DialogLayer";
/// When the tournament's evening begins, from the start of the day, and when in it the seats are taken and the
/// matches of the group winners have begun.
constexpr int kEveningStarts = 20 * 3600 + 30 * 60;
constexpr int kSeatsTaken = sandbox::kTourNoticeSeconds + 60;
constexpr int kMatchesBegun =
    sandbox::kTourNoticeSeconds + sandbox::kTourQualifySeconds + 30 + sandbox::kTourGuessSeconds;
/// Seconds that the veteran still waits to fight the world boss again: longer than the gallery runs.
constexpr int kBossWait = 6 * 3600;

/// The two sides of a versus battle as the battle hands them to its loading screen: the veteran and his rival.
std::string twoSides() {
    CommonBattle_pb::BattleHPlayerInfoList sides;
    for (const auto& [group, name, hero] :
         {std::tuple{1, inLanguage("老兵", "Veteran"), 1001}, std::tuple{2, inLanguage("铁腕", "Iron Fist"), 1002}}) {
        auto& side = *sides.add_list()->mutable_info();
        side.set_group(group);
        side.set_team_name(name);
        side.set_player_head_hero_id(hero);
    }
    return sides.SerializeAsString();
}

/// A battle's loading screen laid over the scene that the battle starts from, as the battle bridge lays it.
ScreenState loading(std::string screen, std::string name, std::function<korvane::Ref<korvane::Node>()> make) {
    return {.screen = screen,
            .name = std::move(name),
            .play =
                [screen, make = std::move(make)](support::Game& game) {
                    korvane::Router::enterScene(screen);
                    game.player.wait(1);
                    make()->name(kOverlay).addTo(engine::director().scene());
                    game.player.wait(1);
                },
            .part = kOverlay};
}

}  // namespace

/// What the game lays over a screen for a moment, which no tap of the player's own brings up at will: the sweep's
/// progress strip, the tutorial's words, the world boss's revival, the lottery's lucky reward, the tournament's
/// pairings and the loading screens of versus battles and raids.
void addOverlaySamples(ScreenSamples& samples) {
    samples.state({.screen = korvane::WipeArgs::kScreen,
                   .name = "wiping",
                   .play =
                       [](support::Game& game) {
                           korvane::Router::openPopup(korvane::WipeArgs{.pass_id = kStoryStage});
                           game.player.wait(1);
                           korvane::Router::openPopup<korvane::WipingLayer>()->name(kOverlay);
                           game.player.wait(1);
                       },
                   .part = kOverlay});
    // The veteran fought the boss a while ago and waits to fight again, which a revival cuts short.
    samples.state({.screen = korvane::WorldBossArgs::kScreen,
                   .name = "revive",
                   .play =
                       [](support::Game& game) {
                           korvane::Router::enterScene(korvane::WorldBossArgs{});
                           game.player.wait(2).tap("time_bg/btn_quick").wait(1);
                       },
                   .prepare =
                       [](sandbox::Sandbox& server) {
                           server.edit(sandbox::kVeteran, [](sandbox::Role& role) {
                               role.flags().set_boss_next_time(static_cast<int>(role.world.now() + kBossWait));
                           });
                       },
                   .part = korvane::BossRevive::kName});
    // The first lines that the tutorial has its advisor say, as a step of the tutorial opens them over the city.
    samples.state({.screen = korvane::MainSceneArgs::kScreen,
                   .name = "tutorial-words",
                   .play =
                       [](support::Game& game) {
                           for (const auto& row : korvane::csvAll<korvane::GuideRow>()) {
                               if (row.half_say().empty()) continue;
                               korvane::state::dialog().start_dialog(row.half_say());
                               korvane::state::dialog().showDailog();
                               break;
                           }
                           game.player.wait(2).expectShown(kDialog);
                       },
                   .part = kDialog});
    samples.state({.screen = korvane::TicketArgs::kScreen,
                   .name = "lucky",
                   .play =
                       [](support::Game& game) {
                           korvane::Router::enterScene(korvane::TicketArgs{});
                           game.player.wait(2);
                           ConfigMsg_pb::MissionRewardList rewards;
                           auto& reward = *rewards.add_list();
                           reward.set_type_id(2);
                           reward.set_num(500);
                           LogicMsg_pb::LotteryInfo info;
                           info.set_no(12345);
                           info.set_lucky_no(5);
                           korvane::Router::openPopup<korvane::LuckyRewardLayer>(rewards, info, 5)->name(kOverlay);
                           game.player.wait(1);
                       },
                   .part = kOverlay});
    // The evening's bracket, a pairing of two group winners: the clock goes forward to the evening's seats and on to
    // its matches, and back to where the gallery's day stood once it is pictured.
    auto day = std::make_shared<int>();
    samples.state({.screen = korvane::TournamentArgs::kScreen,
                   .name = "pairing",
                   .play =
                       [day](support::Game& game) {
                           int evening = 0;
                           game.sandbox.edit(sandbox::kVeteran, [&](sandbox::Role& role) {
                               *day = role.world.now();
                               evening = role.world.dayStart() + kEveningStarts;
                           });
                           game.sandbox.setTime(evening + kSeatsTaken);
                           game.player.wait(2);
                           game.sandbox.setTime(evening + kMatchesBegun);
                           korvane::Router::enterScene(korvane::TournamentArgs{});
                           game.player.wait(2).tap("group_list/#4").wait(1).expectShown("VsNode");
                       },
                   .part = "VsNode",
                   .undo =
                       [day](support::Game& game) {
                           game.sandbox.setTime(*day);
                           game.player.wait(2);
                       }});
    samples.state(loading(korvane::TournamentArgs::kScreen, "versus-loading", [] {
        return korvane::make<korvane::VSLoading>(inLanguage("竞技场", "Arena"), korvane::LANG("STANDIN_VERSUS_NOTICES"),
                                                 twoSides());
    }));
    samples.state(loading(korvane::IndianaArgs::kScreen, "raid-loading", [] {
        return korvane::make<korvane::DuoBaoZhengXiongLoading>(korvane::LANG("STANDIN_RAID_NOTICES"));
    }));
}

}  // namespace bench
