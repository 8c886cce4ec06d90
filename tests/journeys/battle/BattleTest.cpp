/*
 * Plays battles from start to result against a sandbox server, and checks both what the client
 * shows and what the sandbox's accounts hold afterwards. In the fixtures built on InBattle,
 * enter() logs the veteran in and swaps the registered screens for probes, fight() starts a stage,
 * and a tap or a direct call on the bridge ends it. After that, given() waits for a result screen
 * and hands out its arguments, while expectLeft() waits for the way back to the city. Tests on the
 * plain Journey keep the registered screens and cover the opening battle, account switches and
 * voice messages.
 */
#include <gmock/gmock.h>

#include "app/config/Lang.h"
#include "app/face/ExitServices.h"
#include "app/global/CommManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/links/ResultArgs.h"
#include "app/module/main/Install.h"
#include "app/module/result/ReliveBuy.h"
#include "app/net/MsgCenter.h"
#include "app/session/Session.h"
#include "app/session/native/VoiceChat.h"
#include "app/system/Screens.h"
#include "app/system/sdk/FacebookAndroidAdapter.h"
#include "app/system/sdk/SdkInterface.h"
#include "native/BattleEngine.h"
#include "sandbox/Feature.h"
#include "sandbox/rules/Battles.h"
#include "sandbox/rules/Payments.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

using namespace ConfigMsg_pb;
using namespace GameCmd_pb;
using namespace LogicMsg_pb;
using sandbox::Role;
using testing::ElementsAre;

constexpr auto kVeteran = "veteran";
constexpr int kStage = 1001;
// What one win of kStage adds in money and takes in energy on the sandbox's side. Both are checked
// as differences from the balances before the fight, so the veteran's starting amounts do not
// matter.
constexpr int kStageMoney = 500;
constexpr int kStageEnergy = 6;

/// Takes the place of a result screen, and keeps what it was given.
template <class Args>
struct Probe : Layer {
    // Within the parentheses args means the parameter, which hides the field of the same name, so
    // the parameter is moved into the field.
    explicit Probe(Args args) : args(std::move(args)) {}
    Args args;
};

/// The battle without the screens around it: those that it asks for in vain are noted.
template <class Base>
class InBattle : public Base {
protected:
    explicit InBattle(support::GameOptions options = {}) : Base(std::move(options)) {}

    void enter() {
        // Base depends on the template parameter, so its members are reached through this; a bare
        // player would not be looked up there.
        this->player.enterCity(kVeteran);
        // The assignment replaces the whole registry. The flag, the scenes and the listener must
        // therefore come after it, or they would be lost.
        screens() = {};
        screens().misses_expected = true;
        // The main scene is put back because expectLeft() waits for it after a battle.
        installMainScene(screens());
        screens().template add<Probe<BattleWinCommArgs>, BattleWinCommArgs>();
        screens().template add<Probe<BattleFaildCommArgs>, BattleFaildCommArgs>();
        screens().template add<ReliveBuy, ReliveBuyArgs>();
        screens().missed.connect(&listening, [this](std::string_view screen) { asked.emplace_back(screen); });
    }

    // Toggles no fault and expects a start that succeeds. The battle state is checked straight
    // after the link, so toBattle() has to set it itself and not leave it to the server's reply.
    void fight(int stage = kStage) {
        helper::links::toBattle(stage);
        EXPECT_TRUE(state::comm().isInBattle());
        this->player.wait(0.1).expectShown("panel_orders");
    }

    /// Has the server begin a battle of the veteran and two bots against two other bots.
    void pushMatch(int stage) {
        this->sandbox.edit(kVeteran, [&](Role& role) {
            TableTeamInfo table;
            table.set_type(TABLE_TYPE_HONOR_BATTLE);
            table.set_enemy_team_id(stage);
            // The key comes from the battle that the sandbox has just opened for this role, so the
            // pushed table refers to a battle that the server knows.
            table.set_key(sandbox::beginBattle(role, stage, table.type()));
            for (int seat = 0; seat < 5; ++seat) {
                const auto& fighter = (seat == 0 ? role : sandbox::bot(role.world, seat)).player();
                auto& info = *table.mutable_players()->add_list()->mutable_info();
                info.set_account_id(fighter.account_id());
                info.set_team_name(fighter.name());
                // Seat 4 carries no hero but still belongs to the veteran's side, which makes it
                // the case of a player who must not be dropped from the squad.
                info.set_player_head_hero_id(seat == 4 ? 0 : fighter.hero_id());
                // Even seats join group 1 and odd seats group 2: seats 0, 2 and 4 stand with the
                // veteran, seats 1 and 3 against him.
                info.set_group(1 + seat % 2);
            }
            role.push(BATTLE_BEGIN_LOAD, table);
        });
    }

    // The battle state is awaited first, and then the scene and the end of the loading cover,
    // because a city still hidden by the cover does not count as having left.
    void expectLeft() {
        this->player.waitFor("the battle's end", [] { return !state::comm().isInBattle(); });
        this->player.expectScene("MainScene").expectGone("scene_toggle_loading");
    }

    // Args must be the type under which enter() registered the probe for this screen. The result
    // refers into the probe itself, so it must not be used after the screen is gone. Some tests
    // ignore it and call this just to wait for the screen.
    template <class Args>
    const Args& given(std::string_view screen) {
        this->player.waitFor(screen, [&] { return static_cast<bool>(director().scene()->child(screen)); });
        return director().scene()->template child<Probe<Args>>(screen)->args;
    }

    std::int64_t owned(int item) { return this->sandbox.amountOwned(kVeteran, item); }
    // Pays exactly the amount owned, which leaves zero on the server whatever the account started
    // with.
    void spendAll(int item) {
        this->sandbox.edit(kVeteran, [&](Role& role) { sandbox::pay(role, item, sandbox::amountOwned(role, item)); });
    }

    Object listening;
    // Names of missing screens in the order in which they were asked for. ElementsAre compares
    // order and number, so a screen asked for twice fails the test too.
    std::vector<std::string> asked;
};

struct Battles : InBattle<Journey> {
    Battles() : InBattle({.check_layouts = true}) {}
};

struct BattlePictures : InBattle<BilingualJourney> {
    // With this setting on, a revive without an item opens the offer to buy. Battles leaves it
    // out, and there the same tap shows a hint and the battle goes on to be lost.
    BattlePictures() : InBattle({.settings = {"game.CAN_BUY_RELIVE=true"}, .check_layouts = true}) {}
};
INSTANTIATE_TEST_SUITE_P(, BattlePictures, support::kBothLanguages, support::languageName);

struct PhoneBattles : InBattle<Journey> {
    PhoneBattles()
        : InBattle({.platform = Platform::Android,
                    .settings = {"game.CAN_BUY_RELIVE=true"},
                    .files = {{"sdk_flag/sdk.txt", FacebookAndroidAdapter::kEdition}},
                    .check_layouts = true}) {}

    // The items are spent before the fall, since with one in hand btn_relive would use it up and
    // revive the squad without an offer.
    void openOffer() {
        enter();
        spendAll(kReliveItem);
        fight();
        player.tap("btn_die").tap("btn_relive");
    }
    // Hands the charge layer a result directly, so the test chooses the outcome of a payment. The
    // layer must already exist, as the pointer is followed unchecked.
    void answerPayment(PayResultCode code) { helper::sdkInterface::shared().selo_charge_layer->onResult(code, "", {}); }
    std::size_t confirmations() const { return sandbox.webRequests("pay/googleplay").size(); }
    // Places and delivers an order wholly on the server, with no purchase in the client, so that
    // the limit on packs can be reached quickly.
    void deliverPack() {
        sandbox.edit(kVeteran, [](Role& role) {
            sandbox::deliverOrder(role.world, sandbox::placeOrder(role, GameConfig::RELIVE_RECHARGE_ID));
        });
    }
};

TEST_P(BattlePictures, TheSceneItsOverlaysAndTheReviveOffer) {
    enter();
    // Each overlay stays for as long as the server keeps the battle waiting.
    for (const auto& [stage, picture] : {std::pair{4501, "battle-loading-raid"}, {1030, "battle-loading"}}) {
        // The reply is held back by 2.5 while the picture is taken after 0.3, so the overlay is
        // still up. The fault is set again for each start.
        sandbox.disturb(TABLE_START_SINGLE_BATTLE, {.delay = 2.5});
        helper::links::toBattle(stage);
        player.wait(0.3);
        snapshot(picture);
        player.expectShown("panel_orders");
    }
    snapshot("battle");
    spendAll(kReliveItem);
    player.tap("btn_die");
    // The offer stands alone over the fallen field, with no goal or name peeking out around it.
    EXPECT_FALSE(player.sees("panel_conditions"));
    // Its window stands over the fallen field under its veil, between the two sides.
    for (const auto* side : {"squad", "enemies"}) {
        player.accept("relive_node", side, "the revive offer's window stands over the fallen field");
    }
    snapshot("battle-fallen");
    player.tap("btn_relive").expectText("label_price", LANG("MONEY_CHAR") + "1").expectText("label_num", "x5");
    snapshot("battle-relive-buy");
    battleEngine().cpp_ExitScene();
    expectLeft();

    pushMatch(8003);
    player.expectShown("loading_vs_icon");
    snapshot("battle-loading-versus");
    player.expectShown("panel_orders");
    // Every player whom the loading screen showed fights, even the one without a hero.
    EXPECT_EQ(director().scene()->child("squad")->children().size(), 3U);
    snapshot("battle-versus");
    // The exit that follows is made from under this cover, and expectLeft() checks that none of it
    // remains over the city.
    bridge().CppSceneToggle();
    snapshot("battle-cover");
    battleEngine().cpp_ExitScene();
    expectLeft();
}

TEST_F(Journey, TheOpeningBattleLeadsToTheCityAndIsFoughtOnce) {
    player.enterCity("ann");
    EXPECT_FALSE(state::comm().isInBattle());
    restartClient();
    player.logIn("ann").expectScene("MainScene");
    // The sandbox's record spans both runs of the client, so a single request means that the
    // second login did not start the battle again.
    EXPECT_EQ(sandbox.requests(TABLE_START_SINGLE_BATTLE).size(), 1);
}

TEST_F(Journey, BattleMessagesArriveAfterAnAccountSwitchInABattle) {
    player.enterCity(kVeteran);
    helper::links::toBattle(kStage);
    player.expectShown("panel_orders");
    session().toggleAccount();
    player.expectScene("LoginScene");
    EXPECT_FALSE(session().sdk_battle_exit);
    player.enterCity(kVeteran);

    // An engine that had not detached by the time of the switch.
    bridge().CppMessageListen(TABLE_START_SINGLE_BATTLE);
    session().toggleAccount();
    player.enterCity("ann");
    EXPECT_EQ(sandbox.account("ann").guide_battle_status(), 1);
}

TEST_F(Battles, ALossCanBeReplayedAndGivingUpLeavesAtNoCost) {
    enter();
    const auto energy = owned(REWARD_TYPE_ENERGY);
    fight();
    player.tap("btn_lose");
    EXPECT_EQ(given<BattleFaildCommArgs>("faild_comm").pass_id, kStage);

    battleEngine().cpp_Rechanllenge();
    // The first round is cancelled and must leave the battle running; the second is confirmed. One
    // leave request in all shows that the cancelled round sent nothing.
    player.tap("btn_give_up").tap(LANG("CANCEL")).tap("btn_give_up").tap(LANG("OK"));
    expectLeft();
    EXPECT_EQ(sandbox.requests(TABLE_LEAVE_BATTLE).size(), 1);
    // A loss, a replay and a surrender together leave the energy as it was; it is a win that takes
    // kStageEnergy.
    EXPECT_EQ(owned(REWARD_TYPE_ENERGY), energy);
    // Without a tutorial step in the city, the way leads to the campaign.
    EXPECT_THAT(asked, ElementsAre("PassScene"));
}

TEST_F(Battles, AFallenSquadRevivesWithAnItemOrLosesWhenTheTimeIsUp) {
    enter();
    const auto coins = owned(kReliveItem);
    fight();
    player.tap("btn_die").expectText("remainder", std::to_string(coins));
    ExitServices::pauseBattle();
    // The countdown must stand still during these 30 seconds of pause, or the battle would be lost
    // before btn_relive could be tapped.
    player.wait(30).tap(LANG("CONTINUE_BATTLE")).tap("btn_relive").expectGone("relive_node");
    EXPECT_EQ(owned(kReliveItem), coins - 1);

    spendAll(kReliveItem);
    player.tap("btn_die").tap("btn_relive").expectText(LANG("STANDIN_NO_RELIVE_ITEM"));
    // Nothing is tapped after the hint, so it is the end of the countdown that brings up the lost
    // screen.
    EXPECT_FALSE(given<BattleFaildCommArgs>("faild_comm").hide_replay);
}

TEST_F(Battles, AConnectionLostBeforeTheResultRewardsOnce) {
    // Reconnecting and sending the result again take time, so the waits get a longer limit.
    player.options.patience = 60;
    enter();
    const auto money = owned(REWARD_TYPE_MONEY);
    const auto energy = owned(REWARD_TYPE_ENERGY);
    fight();
    // The connection drops on the result, and the client has to send it again. The balance must
    // still rise by 500 and not by 1000, however many copies arrive.
    sandbox.disturb(TABLE_SINGLE_RESULT, {.drop_after = 0});
    player.winBattle(2);
    EXPECT_EQ(given<BattleWinCommArgs>("win_comm").row.star_lv(), 2);
    EXPECT_GE(sandbox.requests(TABLE_SINGLE_RESULT).size(), 2);
    EXPECT_EQ(owned(REWARD_TYPE_MONEY), money + kStageMoney);
    EXPECT_EQ(owned(REWARD_TYPE_ENERGY), energy - kStageEnergy);
    // The client's own balance may follow the server's later, so it is waited for and not compared
    // at once.
    player.waitFor("the coins", [&] { return state::player().money() == money + kStageMoney; });
}

TEST_F(Battles, AStartThatIsRefusedOrUnansweredLeadsBack) {
    player.options.patience = 20;
    enter();
    for (const sandbox::Fault fault : {sandbox::Fault{.refuse = GameError_pb::ERROR_PASS_NOT_OPEN}, {.silent = true}}) {
        sandbox.disturb(TABLE_START_SINGLE_BATTLE, fault);
        // fight() would not do here, since it waits for panel_orders, and these starts are meant
        // to end back in the city.
        helper::links::toBattle(kStage);
        expectLeft();
    }
}

TEST_F(Battles, EachKindOfBattleAsksForItsScreenAndLeavesWithoutOne) {
    struct Case {
        int pass_type;
        const char* won;
        const char* lost;
        int table_type = TABLE_TYPE_SINGLE;
    };
    // Both arena rows have the same pass type and differ in the table type alone, so the choice of
    // screen has to look at both values.
    const Case cases[] = {
        {PASS_TYPE_NORMAL_BOSS, "BattleWinComm", "BattleFaildComm"},
        {PASS_TYPE_NIGHTMARE_BOSS, "BattleWinDream", "BattleFaildComm"},
        {PASS_TYPE_ARENA, "BattleWinBaiCengTa", "BattleFaildLeiTaiSai"},
        {PASS_TYPE_ARENA, "BattleWinRemoteArena", "BattleFaildRemoteArena", TABLE_TYPE_REMOTE_CHALLENGE},
        {PASS_TYPE_LEAGUE_BOSS, "BattleWinBoss", "BattleWinBoss"},
        {PASS_TYPE_MINE_FLAG, "BattleDuiKangSai", "BattleDuiKangSai"},
        {PASS_TYPE_LEGION_WAR, "BattleJunTuanZhan", "BattleJunTuanZhan"},
        {PASS_TYPE_MONEY_2, "BattleWinTeYan", "BattleFaildComm"},
        {PASS_TYPE_EAT_COIN, "BattleWinJTSY", "BattleWinJTSY"},
        {PASS_TYPE_NIGHTMARE, "BattleWinTeam", "BattleFaildComm"},
        {PASS_TYPE_APART_GROUP, "BattleDuoBao", "BattleDuoBao"},
        {PASS_TYPE_INTELLIGENCE, "BattleIntelligence", "BattleIntelligence"},
    };
    enter();
    // The player's row is the second, and the first says the opposite.
    const auto outcome = [&](bool won) {
        BattleResult result;
        result.add_result_rows()->set_is_win(!won);
        // For outcome(true) the rows read lost, won. A client that took the first row without
        // matching the account id would report every outcome the wrong way round.
        result.add_result_rows()->set_is_win(won);
        result.mutable_result_rows(1)->set_account_id(sandbox.account(kVeteran).account_id());
        return result.SerializeAsString();
    };
    bridge().CppGameResult(TABLE_TYPE_SINGLE, PASS_TYPE_HERO_BOSS, 2006, outcome(true));
    EXPECT_TRUE(given<BattleWinCommArgs>("win_comm").is_jingying);
    bridge().CppGameResult(TABLE_TYPE_SINGLE, PASS_TYPE_MONEY_1, 3011, outcome(false));
    EXPECT_TRUE(given<BattleFaildCommArgs>("faild_comm").hide_replay);

    for (const auto& [type, bytes] : {std::pair{PASS_TYPE_PET_ADVENTURE, outcome(true)}, {PASS_TYPE_TOWER, ""}}) {
        // Both kinds return to the city without a result screen, so each round needs a battle of
        // its own.
        fight();
        bridge().CppGameResult(TABLE_TYPE_SINGLE, type, kStage, bytes);
        expectLeft();
    }

    // The probes go as well, so that BattleWinComm and BattleFaildComm are now missing and get
    // noted like the other screens. The flag and the listener vanish with them and are set again
    // below.
    screens() = {};

    screens().misses_expected = true;
    screens().missed.connect(&listening, [this](std::string_view screen) { asked.emplace_back(screen); });
    for (const auto& each : cases) {
        // Each row is compared on its own, with the win reported first and the loss second to
        // match the order in ElementsAre.
        asked.clear();
        for (const bool won : {true, false}) bridge().CppGameResult(each.table_type, each.pass_type, 1, outcome(won));
        EXPECT_THAT(asked, ElementsAre(each.won, each.lost)) << each.pass_type;
    }
}

TEST_F(PhoneBattles, TheCountdownStandsStillWhileARevivePackIsBought) {
    openOffer();
    player.expectShown("btn_buy").wait(30).tap("btn_buy").expectText(LANG("PAY_SUCCESS"));
    EXPECT_EQ(sandbox.webRequests("pay/create").at(0).field("recharge"), "9000");
    EXPECT_EQ(confirmations(), 1);
    // The pack brings 5 items and this revival uses one, which leaves the 4 expected at the end.
    player.expectGone("ReliveBuy").expectText("remainder", "5").tap("btn_relive").tap("btn_win3");
    EXPECT_TRUE(given<BattleWinCommArgs>("win_comm").row.is_win());
    EXPECT_EQ(owned(kReliveItem), 4);
}

TEST_F(PhoneBattles, AnUndeliveredOrderSurvivesAKilledClientAndIsConfirmedOnce) {
    openOffer();
    // The receipt reaches the server and is counted, but no answer comes back, so the client
    // cannot regard the order as settled.
    sandbox.disturbWeb("pay/googleplay", {.silent = true});
    player.tap("btn_buy").waitFor("the receipt that goes astray", [&] { return confirmations() == 1; });
    EXPECT_EQ(owned(kReliveItem), 0);

    // The first start sends the receipt again, and the second has nothing left to send.
    for (int start = 0; start < 2; ++start) {
        restartClient();
        player.logIn(kVeteran).wait(20);
        // One receipt went astray and one was sent after the first restart, which makes 2. The
        // count stays there after the second restart, and the items stay at 5 and do not become
        // 10.
        EXPECT_EQ(confirmations(), 2);
        EXPECT_EQ(owned(kReliveItem), 5);
    }
    EXPECT_EQ(sandbox.webRequests("pay/create").size(), 1);
}

TEST_F(PhoneBattles, TheOfferClosesWhenItIsSoldOutOrTheShopIsSilent) {
    openOffer();
    player.expectShown("btn_buy").wait(1);
    answerPayment(PayResultCode::kPayCancel);
    // A cancelled payment keeps the offer open for another try; the tap near the corner, outside
    // its window, is what closes it.
    player.expectText(LANG("CHARGE_RESULT_3")).expectShown("btn_buy").tapAt({20, 20}).expectGone("ReliveBuy");

    for (int pack = 0; pack < 10; ++pack) deliverPack();
    // The delivered packs bring items, and with any of them left btn_relive would revive the squad
    // and never reach the sold-out hint.
    spendAll(kReliveItem);
    player.tap("btn_relive").expectText(LANG("CASHMALL_LIMIT_HINT")).expectGone("ReliveBuy");

    sandbox.disturb(ITEM_CASH_SHOP_LIST, {.silent = true});
    // The offer closes by itself once the list has failed to come, so the wait has to outlast that
    // delay.
    player.options.patience = 40;
    player.tap("btn_relive").expectGone("ReliveBuy").tap("btn_accept");
    given<BattleFaildCommArgs>("faild_comm");
}

TEST_F(PhoneBattles, TheOfferGivesUpAtOnceWhenTheConnectionIsLostBeforeItsList) {
    enter();
    spendAll(kReliveItem);
    fight();
    sandbox.disturb(ITEM_CASH_SHOP_LIST, {.drop_after = 0});
    // A wait of 1 is far shorter than the one for a silent shop: the lost connection itself must
    // close the offer.
    player.tap("btn_die").tap("btn_relive").wait(1);
    EXPECT_FALSE(player.sees("ReliveBuy"));
    EXPECT_FALSE(director().scene()->child("_waiting_"));
    // The countdown stands still while the offer is open, so it has to run again once the offer
    // has gone, or the battle would never end by itself.
    EXPECT_FALSE(player.find("relive_node/time")->paused());

    player.tap("btn_relive").expectShown("btn_buy").wait(1).tapAt({20, 20}).expectGone("ReliveBuy");
    player.tap("btn_accept");
    given<BattleFaildCommArgs>("faild_comm");
}

/// A chat that shows each message it sends as its own bubble.
struct Talker : Node, VoiceScene, VoiceBubble {
    void removeTeXiao() override { events.emplace_back("recorded"); }
    void sendVoice(int milliseconds, const std::string& sent) override {
        length = milliseconds;
        url = sent;
    }
    std::string voiceUrl() const override { return url; }
    void playVoice() override {
        events.emplace_back("play");
        // The bubble is named before playback starts, so that the stop which follows is reported
        // to this one.
        voiceChat().CppSetChatNode(this);
        voiceKit().SDKRegister_playRecord(url);
    }
    void stopPlayEffect() override { events.emplace_back("stop"); }

    std::vector<std::string> events;
    std::string url;
    int length = 0;
};

TEST_F(Journey, ATappedVoiceMessageStopsItselfOrFollowsTheOneThatPlays) {
    player.enterCity(kVeteran);
    const auto record = [&] {
        const auto talker = director().scene()->add<Talker>();
        // The talker is made the chat scene before recording starts, because the finished
        // recording is handed to whichever scene is set.
        voiceChat().CppSetChatScene(talker.get());
        voiceKit().SDKRegister_startRecord();
        player.wait(2);
        voiceKit().SDKRegister_stopRecord();
        player.wait(0.1);
        return talker;
    };
    const auto first = record();
    const auto second = record();
    EXPECT_NEAR(first->length, 2000, 50);

    // In the first round the bubble follows itself, which means stop, and nothing plays
    // afterwards. In the second, stopping the first bubble starts the second one.
    for (const auto& tapped : {first, second}) {
        first->playVoice();
        voiceChat().CppSetNextVoice(tapped.get());
        voiceKit().SDKRegister_stopPlay();
        EXPECT_EQ(voiceChat().CppIsPlayingRecord(), tapped == second);
    }
    // Longer than the recording of 2 seconds, so the second bubble plays to its end and gets its
    // own stop.
    player.wait(3);
    EXPECT_THAT(first->events, ElementsAre("recorded", "play", "stop", "play", "stop"));
    EXPECT_THAT(second->events, ElementsAre("recorded", "play", "stop"));
}

}  // namespace
}  // namespace korvane
