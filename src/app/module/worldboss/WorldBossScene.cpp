/*
 * Runs the world boss map from the server's clock: each clock answer sets clock_offset and asks
 * for the boss of that hour, and the reply fills `boss`, on which health, lord, countdown and
 * portal depend. Replies may come in any order, so the show methods work from stored state and do
 * nothing, or hide their part, while it is unknown. A tick each second redraws the two countdowns,
 * and a slower poll keeps the health fresh. The map layer reports the own figure's place to
 * checkPortal, which asks for the battle.
 */
#include "app/module/worldboss/WorldBossScene.h"

#include "app/comm/PicturePaths.h"
#include "app/config/Colors.h"
#include "app/config/Lang.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/Router.h"
#include "app/global/CommManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/CityArgs.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/links/SocialArgs.h"
#include "app/helper/links/SportArgs.h"
#include "app/helper/ui/AnimationHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/hints/red/RedManager.h"
#include "app/module/worldboss/BossInspire.h"
#include "app/module/worldboss/DamageQuiz.h"
#include "app/module/worldboss/DamageRank.h"
#include "app/module/worldboss/HeroMoveLayer.h"
#include "app/module/worldboss/WorldBossRules.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/logic/LogicEnums.pb.h"
#include "app/system/Hear.h"
#include "app/system/ServerTime.h"
#include "app/text/Markup.h"
#include "engine/base/Runtime.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/widget/Bar.h"
#include "engine/widget/DigitStrip.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using namespace worldboss;

constexpr double kHealthPoll = 10;
// The place of the portal's picture only. Entry is tested against the circle around kPortalCentre,
// which lies 38.5 points lower, so the two have to be moved together.
constexpr Vec2 kPortalPos{1582, 200};
/// Where the camera first shows the lord's crown clear of the player's panel above it and the ranking at its left.
constexpr Vec2 kLordPos{960, 430};
constexpr double kLordNameSize = 20;
constexpr Color kLordName{190, 110, 255};
constexpr double kLordNameEdge = 2;
constexpr Vec2 kBadgeOffset{-10, -10};
constexpr double kFade = 0.3;

std::int64_t deviceNow() {
    return runtime().clock.wallSeconds();
}

}  // namespace

WorldBossScene::WorldBossScene(WorldBossArgs)
    : info_request(this, WORLD_BOSS_INFO, &WorldBossScene::onBossInfo),
      info_again(this, WORLD_BOSS_INFO, &WorldBossScene::onBossInfo,
                 {.silent = "the boss is asked again with every clock answer, and its refusal has been told"}),
      health_request(this, WORLD_BOSS_HP, &WorldBossScene::onHealth),
      enter_battle(this, WORLD_BOSS_ENTER_BATTLE),
      buff_request(this, WORLD_BOSS_GET_BUFF),
      recover_request(this, WORLD_BOSS_LORD_RECOVER, [this] {
          // The health is asked for at once, so the bar shows the recovery without waiting up to
          // ten seconds for the next poll.
          helper::pop::message(LANG("WORLD_REPLY_SUCCESS"));
          health_request.send();
      }) {
    name("WorldBossScene");
    // Only a refusal counts; after any other failure the next request may still report one. The
    // flag is kept once set, so a later failure of another kind can't clear it.
    info_request.onFailure(
        [this](RequestEnd end) { boss_refusal_told = boss_refusal_told || end == RequestEnd::Refused; });
    const auto portal = helper::animation::createByName("transfer");
    const auto map = make<Sprite>("ui/asset/worldboss.jpg");
    const auto strip = make<Sprite>("ui/asset/worldbosspg_1.png");
    strip->name("strip");
    map_layer = add<HeroMoveLayer>(owned(this, [this](Vec2 world, Rect) { checkPortal(world); }), map,
                                   std::vector<HeroMoveLayer::Decoration>{{portal, kPortalPos}}, Bounds{}, strip);
    root = Layouts::loadJson(*this, "WorldBoss.csb", {.spread = true});

    const auto click = [this](auto function) { return ClickServices::commClickHandler(this, function); };
    root->child<Widget>("btn_inspire")->onTouch(click([this] { onInspire(); }));
    root->child<Widget>("btn_reply")->onTouch(click([this] { onReply(); }));
    root->child<Widget>("time_bg/btn_quick")->onTouch(click([this] { onQuick(); }));
    root->child<Widget>("btn_rank")->onTouch(click([this] {
        if (!boss) return helper::pop::message(LANG("WORLD_BOSS_ERROR"));
        Router::openPopup<DamageRank>(*boss);
    }));
    root->child<Widget>("btn_reward")->onTouch(click([] { Router::openPopup<RankRewardLayer>(); }));
    root->child<Widget>("btn_quiz")->onTouch(click([this] {
        // An open quiz is taken down first, so that two never lie on top of each other.
        if (const auto open = director().scene()->child(DamageQuiz::kName)) open->removeFromParent();
        // No return here, unlike the ranking: the quiz takes the optional itself and opens without
        // a boss too.
        if (!boss) helper::pop::message(LANG("WORLD_BOSS_ERROR"));
        Router::openPopup<DamageQuiz>(boss);
    }));
    root->child<Widget>("btn_rule")->onTouch(click([] { Router::openPopup(SportRuleArgs{LANG("WORLD_BOSS_RULE")}); }));
    root->child<Widget>("btn_battle")->onTouch(click([] {
        Router::openPopup(SportProtectArgs{{.kind = LineUpKind::WorldBoss}});
    }));
    root->child<Widget>("btn_chat")->onTouch(click([] {
        helper::links::toChat(ChatArgs{.back_scene = "WorldBossScene"});
    }));
    root->child<Widget>("btn_exit")->onTouch(click([] {
        Router::enterScene(MainSceneArgs{}, {Transition::Kind::CrossFade, kFade});
    }));

    // buff_request has no handler of its own; the new bonus arrives here. It is written to the
    // player's flags first, because showBuff reads it from there.
    hear<Base_pb::Int32Value>(WORLD_BOSS_GET_BUFF, this, [this](const Base_pb::Int32Value& buff) {
        state::player().editPlayerFlag([&](auto& flags) { flags.set_boss_buff(buff.value()); });
        showBuff();
    });
    follow(state::comm().line_ups_changed, this, &WorldBossScene::checkBadge);
    server_time::hear(this, [this](std::int64_t now) { onServerTime(now); });
}

void WorldBossScene::onEnter() {
    Layer::onEnter();
    helper::music::playCityMusic();
    // The constructor already listens for the clock, so this answer can't be missed. Until it
    // comes, tick keeps both countdowns hidden.
    server_time::ask();
    map_layer->enterMap(kMapId);
    ticker = runtime().scheduler.every(this, 1, [this] { tick(); });
    health_poll = runtime().scheduler.every(this, kHealthPoll, [this] { health_request.send(); });
    // Run once by hand, so that the layout's own countdown texts don't stand there for the first
    // second.
    tick();
    showPanel();
    // Whether the player is the lord is known only from the boss's reply; onBossInfo then shows
    // this button to the lord alone.
    root->child("btn_reply")->hide();
    showBuff();
    // The boss's buffs have no source yet; their icons stay hidden.
    for (const auto* buff : {"BOSSbuff1", "BOSSbuff2", "BOSSbuff3"})
        root->child("head_frame/boss")->child(buff)->hide();
    health_request.send();
    checkBadge();
}

void WorldBossScene::onExit() {
    ticker.cancel();
    health_poll.cancel();
    // The counterpart of enterMap in onEnter: the server learns that the player no longer walks on
    // the map.
    tell(PLAYER_LEAVE_MAP);
    Layer::onExit();
}

void WorldBossScene::onServerTime(std::int64_t server_now) {
    // Lets tick work out server time between two answers: with the server at 1000 and the device
    // at 940 the offset is 60, and ten device seconds later tick reads 1010.
    clock_offset = server_now - deviceNow();
    // The hour comes from the server's time, so a wrong device clock doesn't pick the wrong boss.
    // A player who stays past 17:00 gets the second boss with the next clock answer.
    const int hour = runtime().zone.calendar(server_now).tm_hour;
    // The clock answers about every 6 s: a refusal is told once a visit.
    (boss_refusal_told ? info_again : info_request).send(PROTO<Base_pb::Int32ID>(bossNumber(hour)));
}

// Runs again with each boss reply, so every step must bear repeating: texts are overwritten, the
// lord's marker is replaced, and the inspire and reply buttons trade places when the lord changes.
void WorldBossScene::onBossInfo(const LogicMsg_pb::BossInfo& info) {
    boss = info;
    root->child<Text>("head_frame/boss/name")
        ->setRich(fmt::format("<w>{} <g>Lv.{}", literal(info.boss_name()), info.boss_level()));
    showPanel();
    root->child("btn_reply")->hide();
    showHealth();
    root->child("btn_inspire")->visible(!isLord());
    root->child("btn_reply")->visible(isLord());
    showLord();
}

void WorldBossScene::onHealth(const Base_pb::Int64ID& reply) {
    // May come before the boss does; the value is kept, and onBossInfo shows it later.
    health = reply.id();
    showHealth();
}

void WorldBossScene::showHealth() {
    if (!boss) return;
    root->child<Bar>("head_frame/boss/blood1")->percent(healthPercent(health.value_or(boss->max_hp()), boss->max_hp()));
}

void WorldBossScene::showLord() {
    if (!boss) return;
    // Taken down before the name is tested, so the marker also goes when the boss no longer has a
    // lord.
    if (lord_marker) lord_marker->removeFromParent();
    lord_marker = {};
    if (boss->lord_name().empty()) return;
    const auto marker = make<Sprite>("icon/worldboss/boss1.png");
    const auto label = make<Text>(boss->lord_name());
    // A dark edge, so that the purple name reads over the marker's own colours.
    label->outline(Outline{.color = COLOR_STROKE, .width = kLordNameEdge});
    label->fontSize(kLordNameSize).color(kLordName);
    label->anchor({0.5, 0.5}).pos(marker->size().width / 2 - 10, marker->size().height - 20);
    marker->addChild(label);
    marker->name("lord");
    lord_marker = marker;
    map_layer->addToBack({{marker, kLordPos}});
}

void WorldBossScene::showBuff() {
    root->child<Text>("btn_inspire/buff")->text(LANG("WORLD_BOSS_BUFF", {{"num", state::player().flag_boss_buff()}}));
}

void WorldBossScene::showPanel() {
    const auto& player = state::player();
    root->child<Text>("head_frame/name")->setRich(fmt::format("{} <g>Lv.{}", literal(player.name()), player.level()));
    root->child<Image>("head_frame/panel/icon")->texture(helper::logic::getHeroPath(player.hero_id()));
    root->child<DigitStrip>("head_frame/AtlasLabel_3")->text(std::to_string(player.vip()));
}

void WorldBossScene::tick() {
    const auto time_bg = root->child("time_bg");
    const auto end_time = root->child("end_time");
    if (!clock_offset) {
        time_bg->hide();
        end_time->hide();
        return;
    }
    const auto now = deviceNow() + *clock_offset;
    // Seconds until the player may fight again: a next time of 1000 at server time 970 leaves 30.
    // It needs no boss, so it is shown before the boss is known.
    const auto wait = state::player().flag_boss_next_time() - now;
    if (wait > 0) {
        time_bg->show();
        root->child<Text>("time_bg/time")->text(std::to_string(wait));
    } else {
        time_bg->hide();
        // The wait is over, so a revive pop-up still open has nothing left to offer.
        if (const auto revive = director().scene()->child(BossRevive::kName)) revive->removeFromParent();
    }
    if (!boss) {
        end_time->hide();
        return;
    }
    // Counts down to the end, which is the appearance plus the duration, widened to 64 bits before
    // the sum. With an appearance at 10000, 1800 seconds and now 10100, 1700 are left: preparing,
    // with 200 on display. An appearance of 0 lies far in the past and hides the countdown.
    const auto phase = phaseOf(std::int64_t{boss->appear_time()} + boss->seconds() - now);
    end_time->visible(phase.phase != Phase::None);
    if (phase.phase == Phase::None) return;
    end_time->child("worldboss_start")->visible(phase.phase == Phase::Prepare);
    end_time->child("worldboss_end")->visible(phase.phase == Phase::Fight);
    end_time->child<Text>("time")->text(countdownText(phase.seconds));
}

// Acts on entering the circle, not on standing in it: positions come many times a second, and
// without in_portal each would send another battle request. The figure has to leave the circle
// before it can ask again. While the boss is unknown in_portal stays untouched, so a figure
// already inside still counts as entering once the boss is there.
void WorldBossScene::checkPortal(Vec2 world) {
    if (!boss) return;
    // The map scrolls under the screen, so the screen point must become a map point before it is
    // compared with the portal.
    const bool inside = inPortal(map_layer->map()->toLocal(world));
    if (!inside) {
        in_portal = false;
        return;
    }
    if (in_portal) return;
    // Set before the lord is turned away, so the lord too gets the message once per entry.
    in_portal = true;
    if (isLord()) return helper::pop::message(LANG("WORLD_BOSS_LORD"));
    // The battle itself comes with the server's battle-start push, which the session starts.
    enter_battle.send();
}

bool WorldBossScene::isLord() const {
    // An id of 0 means that there is no lord; without this test a player state whose id is still 0
    // would match it.
    return boss && boss->lord_account_id() != 0 && boss->lord_account_id() == state::player().account_id();
}

void WorldBossScene::checkBadge() {
    state::red().checkRed(root->child("btn_battle"), RedTypes::BattleTeam(LogicMsg_pb::BATTLE_LIST_TYPE_WORLD_BOSS),
                          kBadgeOffset);
}

void WorldBossScene::onInspire() {
    // Only a known boss without an appearance time is turned away; before the first boss reply the
    // pop-up opens.
    if (boss && boss->appear_time() == 0) return helper::pop::message(LANG("WORLD_BOSS_FAIL"));
    Router::openPopup<BossInspire>(BossInspire::Kind::Inspire, buff_request.through());
}

void WorldBossScene::onReply() {
    if (boss && boss->appear_time() == 0) return helper::pop::message(LANG("WORLD_BOSS_FAIL"));
    // The pop-up works through the scene's recover_request, so the success message and the fresh
    // health come from the handler given in the constructor.
    Router::openPopup<BossInspire>(BossInspire::Kind::Recover, recover_request.through());
}

void WorldBossScene::onQuick() {
    // The pop-up is found by its name, here to replace an open one and in tick to close it when
    // the wait ends.
    if (const auto open = director().scene()->child(BossRevive::kName)) open->removeFromParent();
    Router::openPopup<BossRevive>();
}

}  // namespace korvane
