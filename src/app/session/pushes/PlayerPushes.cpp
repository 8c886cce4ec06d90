/*
 * Keeps the player's record and flags in step with the server and reacts when the level rises.
 * `player` registers two groups on the same manager: handlers that edit the record are followed by
 * `changed`, those that edit the flags by `flags_changed`. Each currency or VIP push overwrites
 * its fields with the values sent, so a repeated push does no harm. Only `playerInfoNotify`
 * compares levels, and from there `celebrate` may open the upgrade popup and, at certain levels, a
 * request for a rating or an account binding.
 */
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/rows/RoleLvRow.h"
#include "app/face/MyApp.h"
#include "app/face/Router.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/PushArgs.h"
#include "app/helper/ui/ArmatureHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/logic/Player.pb.h"
#include "app/session/GlobalListen.h"
#include "app/session/pushes/Pushes.h"
#include "app/system/AccountBinding.h"
#include "app/system/sdk/SdkHelper.h"
#include "app/system/sdk/bridge/CallOCHelper.h"
#include "engine/action/Actions.h"

namespace korvane::pushes {
namespace {

using namespace Base_pb;
using namespace GameCmd_pb;
using namespace LogicMsg_pb;

constexpr int kRatingZ = 99999999;
constexpr int kRatingLevel = 19;
// Guests are asked to bind their account on reaching exactly one of these levels; at 17, for
// instance, no alert appears.
constexpr std::array kBindLevels{16, 22};

const PlayerInfo& record() {
    return state::player().getPlayerInfo();
}

void askForRating() {
    const auto box =
        helper::pop::alert(LANG("APP_STORE_STAR"), {helper::CallOCHelper::gotoAppStore, LANG("APP_STORE_SURE")},
                           {.title = LANG("APP_STORE_LATER")});
    // The high order lifts the alert above the upgrade popup that `celebrate` has just opened.
    const auto panel = box->zOrder(kRatingZ).child("_messagebox.csb_/img_bg");
    const auto assistant = helper::armature::createHalf("xiaozhushou");
    // Without the figure the alert stays up and works as a plain one.
    if (!assistant) return;
    assistant->playIndex(0).name("xiaozhushou");
    // Starts fully transparent so that the fade has something to show, with its parts following
    // its opacity.
    assistant->scale(0.7).pos(-30, 0).cascadeOpacity(true).opacity(0).addTo(panel, 1).run(act::fadeIn(0.3));
    // The figure sits at order 1 in the panel, so the buttons go to 2 to stay in front of it.
    for (const auto* button : {"btn_1", "btn_2"}) panel->child(button)->zOrder(2);
}

void celebrate(int level) {
    Router::openPopup(UpgradeArgs{});
    if (level == kRatingLevel && config().platform == Platform::Ios) askForRating();
    if (!ISLEFT() && app().is_guest && std::ranges::count(kBindLevels, level) > 0) {
        helper::pop::alert(LANG("ACCOUNT_BIND_UPGRADE"), {checkSDKAccountBind}, {});
    }
}

void playerInfoNotify(const PlayerInfo& push) {
    // Copied as a number before the merge, because `record()` returns a reference to the stored
    // record. Going from 18 to 19 gives `before` 18 and `level` 19; a push with an unchanged level
    // ends at the return below.
    const int before = record().level();
    state::player().mergePlayerInfo(push);
    const int level = record().level();
    if (level <= before) return;
    // The row decides about the rating and binding alerts too, since both hang on `celebrate`. The
    // signal and the log below follow each rise, with or without a popup.
    if (const auto row = csv<RoleLvRow>(level); row && row->popwindows() == 1) celebrate(level);
    state::global_listen().level_rose.emit();
    helper::sdk::onLog(AppEvent::UPGRADE);
}

void moneyChangeNotify(const Int32ValueChange& push) {
    state::player().editPlayerInfo([&](PlayerInfo& record) { record.set_money(push.current()); });
}

void pointChangeNotify(const PointChangeNotify& push) {
    state::player().editPlayerInfo([&](PlayerInfo& record) {
        record.set_point(push.point());
        record.set_point_pay(push.point_pay());
    });
}

void playerFlagNotify(const PlayerFlag& push) {
    state::player().mergePlayerFlag(push);
}

void energyChangeNotify(const Int32ValueChange& push) {
    state::player().editPlayerFlag([&](PlayerFlag& flags) { flags.set_energy(push.current()); });
}

void vipChangeNotify(const VipChange& push) {
    state::player().editPlayerInfo([&](PlayerInfo& record) {
        record.set_vip(push.vip());
        record.set_vip_score(push.vip_score());
        record.set_next_vip_exp(push.next_vip_exp());
    });
}

void onHonorScoreChangeNotify(const HonorScoreChange& push) {
    // Has to compare before the edit below overwrites the old rank: 3 to 4 is noted as a rise, 4
    // to 3 is not.
    if (record().honorbattle_rank() < push.honorbattle_rank()) state::player().noteHonorRankUp();
    state::player().editPlayerInfo([&](PlayerInfo& record) {
        record.set_honorbattle_score(push.honorbattle_score());
        record.set_honorbattle_rank(push.honorbattle_rank());
    });
}

}  // namespace

void player(const Table& table) {
    using state::player;
    table.merge({
        {player,
         &PlayerManager::changed,
         {{PLAYER_INFO_CHANGE_NOTIFY, playerInfoNotify},
          {MONEY_CHANGE_NOTIFY, moneyChangeNotify},
          {POINT_CHANGE_NOTIFY, pointChangeNotify},
          {VIP_CHANGE_NOTIFY, vipChangeNotify},
          {HONOR_SCORE_CHANGE_NOTIFY, onHonorScoreChangeNotify}}},
        {player,
         &PlayerManager::flags_changed,
         {{PLAYER_FLAG_GET_RESP, playerFlagNotify}, {ENERGY_CHANGE_NOTIFY, energyChangeNotify}}},
    });
}

}  // namespace korvane::pushes
