/*
 * Carries out the battle engine's requests on the client's side: messages, overlays, pop-ups,
 * results and the way back to a scene. Messages go out through the channel, and the replies
 * subscribed to come back through `CppNotifyListen`. The leaving paths meet in `handBack`, except
 * for a waiting account switch, which goes to the session instead. Requests that need session data
 * check `hasGlobal()` first, since the engine may ask while there is no registry.
 */
#include "app/session/native/BattleBridge.h"

#include "app/Ui.h"
#include "app/component/loading/CommLoading.h"
#include "app/component/loading/DuoBaoZhengXiongLoading.h"
#include "app/component/loading/ReleaseLoading.h"
#include "app/component/loading/SceneCover.h"
#include "app/component/loading/VSLoading.h"
#include "app/config/Config.h"
#include "app/face/MyApp.h"
#include "app/face/Net.h"
#include "app/global/CommManager.h"
#include "app/global/GlobalObj.h"
#include "app/global/ItemManager.h"
#include "app/helper/links/ResultArgs.h"
#include "app/helper/ui/PopHelper.h"
#include "app/hints/guide/GuideManager.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/logic/Table.pb.h"
#include "app/session/Session.h"
#include "app/session/native/ResultDispatch.h"
#include "native/BattleEngine.h"

namespace korvane {
namespace {

// The cover is found again by this name alone: `CppSceneToggle` tests for it and
// `CppRemoveToggleLoading` looks it up, so both must use the same word.
constexpr auto kCover = "scene_toggle_loading";
constexpr double kCoverFade = 0.6;
constexpr auto kCity = "MainScene";
constexpr auto kCountdown = "relive_node/time";
constexpr double kReliveCountRefresh = 0.5;

// Gives null for an unknown overlay name, and `CppLoading` then keeps the overlay it has. A
// missing tip becomes an empty text for `CommLoading`, while `ReleaseLoading` receives the
// optional itself and can tell the two apart.
Ref<LoadingOverlay> makeOverlay(const loading::Create& wanted) {
    if (wanted.overlay == "CommLoading") return make<CommLoading>(wanted.tip_string.value_or(""));
    if (wanted.overlay == "ReleaseLoading") return make<ReleaseLoading>(wanted.tip_string);
    if (wanted.overlay == "DuoBaoZhengXiongLoading") return make<DuoBaoZhengXiongLoading>(wanted.desc);
    if (wanted.overlay == "VSLoading") return make<VSLoading>(wanted.title, wanted.desc, wanted.info);
    return nullptr;
}

/// A battle leads back to the city only when the tutorial has something to show there.
bool cityIsDue() {
    constexpr int kFightOnGuide = 201;
    const auto guide = state::guide().checkGuideInAnyScene();
    // Guide 0 means nothing to show, and 201 is the one guide that does not call for the city: 0
    // and 201 give false, 202 gives true.
    return guide && guide != kFightOnGuide;
}

// Text keys are in capitals, so "ok" is looked up as "OK". The letter is taken as `unsigned char`
// because `std::toupper` is undefined for negative values, which a plain `char` can hold. An
// unknown key gives an empty title.
std::string buttonTitle(std::string_view word) {
    std::string key(word);
    std::ranges::transform(key, key.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return hasText(key) ? LANG(key) : "";
}

/// Tells the battle engine which button of its alert was pressed, from 1.
template <int kButton>
void answerAlert() {
    battleEngine().cpp_AlertCallback(kButton);
}

// Null when no scene is running, so callers must test the result before they touch the node.
template <class T = Node>
Ref<T> onScene(std::string_view path) {
    const auto scene = director().scene();
    return scene ? scene->child(path).as<T>() : nullptr;
}

}  // namespace

void BattleBridge::CppMessageListen(int cmd) {
    // The channel keeps one entry for a method, so its table is the set of subscriptions, also after a reset.
    net().addListen(cmd, this, &BattleBridge::CppNotifyListen);
}

void BattleBridge::CppMessageDetach() {
    net().removeListenByObj(this);
}

// Failed replies are passed on as well, with their error code and the body still undecoded; the
// engine has to look at the error itself.
void BattleBridge::CppNotifyListen(const Reply& reply) {
    battleEngine().cpp_MessageFromClient(reply.cmd, reply.error, reply.body);
    log::debug("--- 5 CppNotifyListen: cmd={} len={} error={}", reply.cmd, reply.body.size(), reply.error);
}

void BattleBridge::CppMessageSend(int cmd, std::string_view body, bool monitor) {
    net().send({}, cmd, std::string(body), {.monitor = monitor});
}

void BattleBridge::CppIsInBattle(bool in_battle) {
    if (hasGlobal()) state::comm().setInBattle(in_battle);
}

bool BattleBridge::CppGetIsInBattle() {
    return hasGlobal() && state::comm().isInBattle();
}

// A second request while the cover stands adds nothing, so covers never pile up.
void BattleBridge::CppSceneToggle() {
    if (app().getNotifyChild(kCover)) return;
    if (const auto cover = makeSceneCover()) app().addNotifyChild(cover->name(kCover));
}

void BattleBridge::CppRemoveToggleLoading(std::optional<double> seconds) {
    if (const auto cover = app().getNotifyChild(kCover)) {
        // The removal follows the fade in one sequence, so the cover keeps its name until it has
        // faded out. Without a time from the engine the fade takes 0.6.
        cover->run(act::sequence({act::fadeOut(seconds.value_or(kCoverFade)), act::remove()}));
    }
}

void BattleBridge::handBack(std::string_view scene) {
    app().loadCommonResources();
    CppRemoveToggleLoading();
    // The battle's scene is dead by now, so the player must not be left on it.
    const Transition fade{Transition::Kind::Fade};
    // A failed "PassScene" is followed by one try at "MainScene"; if the city itself fails, it is
    // not tried again.
    if (!Router::enterScene(scene, fade) && scene != kCity) Router::enterScene(kCity, fade);
}

void BattleBridge::CppGotoScene(std::string_view name) {
    log::info("goto scene:{}", name);
    // This must come before `toggleAccount` below, which during a battle would only ask the battle
    // to end once more.
    CppIsInBattle(false);
    // The exchange clears the flag as it reads it, so one waiting account switch is carried out
    // once and the next battle's end leads to a scene again.
    if (std::exchange(session().sdk_battle_exit, false)) {
        app().loadCommonResources();
        CppRemoveToggleLoading();
        return session().toggleAccount();
    }
    // With guide 0 or 201, "MainScene" becomes "PassScene"; with another guide it stays. Other
    // names pass unchanged. `hasGlobal()` stands before `cityIsDue()` because the latter needs the
    // guide manager.
    handBack(name == kCity && hasGlobal() && !cityIsDue() ? "PassScene" : name);
}

void BattleBridge::CppLoading(const loading::Operation& operation) {
    if (hasGlobal()) state::guide().cleanGuideLayer();
    const auto scene = director().scene();
    if (!scene) return;
    if (const auto* wanted = std::get_if<loading::Create>(&operation)) {
        if (const auto created = makeOverlay(*wanted)) {
            overlay = created;
            overlay->name(fmt::format("_cpp_loading_{}", runtime().clock.wallSeconds())).addTo(scene);
        }
    } else if (!overlay || overlay->parent() != scene) {
        // The reference keeps an overlay alive after its scene has gone, so the parent is compared
        // with the running scene. A late tip, percentage or removal for an earlier scene ends
        // here.
        return;
    } else if (const auto* tip = std::get_if<loading::Tip>(&operation)) {
        if (const auto release = overlay.as<ReleaseLoading>()) release->setTipString(tip->text);
    } else if (const auto* percent = std::get_if<loading::Percent>(&operation)) {
        overlay->setPercent(percent->value);
    } else {
        overlay->removeFromParent();
    }
}

void BattleBridge::CppPopMsg(std::string_view text) {
    helper::pop::message(text);
}

void BattleBridge::CppAlert(std::string_view text, std::string_view buttons) {
    const auto words = split(buttons, '|');
    // "ok|cancel" gives two buttons that answer 1 and 2, and "ok" gives one that answers 1. Words
    // after the second are ignored.
    const AlertButton first{answerAlert<1>, words.empty() ? "" : buttonTitle(words[0])};
    if (words.size() < 2) {
        helper::pop::alert(std::string(text), first);
    } else {
        helper::pop::alert(std::string(text), first, {answerAlert<2>, buttonTitle(words[1])});
    }
}

void BattleBridge::CppClearPop() {
    helper::pop::clear();
}

void BattleBridge::CppGameResult(int table_type, int pass_type, int enemy_team_id, std::string_view result) {
    log::info("CppGameResult: table type {}, stage type {}, stage {}", table_type, pass_type, enemy_team_id);
    bool opened = false;
    // `opened` lives outside the guarded block and starts false, so a result that fails to decode
    // also takes the exit below.
    guarded([&] {
        opened = openResultScreen(table_type, pass_type, enemy_team_id, RESP<LogicMsg_pb::BattleResult>(result));
    });
    // A result screen is the only way out of a finished battle.
    if (!opened) battleEngine().cpp_ExitScene();
}

bool BattleBridge::CppCanBuyRelive() {
    return config().game.CAN_BUY_RELIVE;
}

void BattleBridge::CppShowReliveBuy() {
    // Time must not run out while the player decides. `CppCloseReliveBuy`, handed to the pop-up as
    // its handler, lets the countdown go on.
    if (const auto countdown = onScene(kCountdown)) countdown->paused(true);
    Router::openPopup(ReliveBuyArgs{handler(this, &BattleBridge::CppCloseReliveBuy)});
}

void BattleBridge::CppCloseReliveBuy() {
    if (const auto label = onScene<Text>("relive_node/remainder")) {
        const auto refresh = [label] { label->text(std::to_string(state::item().getItemNum(kReliveItem))); };
        // The count is read afresh on each run, so a purchase booked after the closing still
        // shows. `stop()` comes first, or a second closing would leave two refreshes on the label.
        label->stop().perform(refresh, kReliveCountRefresh, {.count = -1});
    }
    if (const auto countdown = onScene(kCountdown)) countdown->paused(false);
}

}  // namespace korvane
