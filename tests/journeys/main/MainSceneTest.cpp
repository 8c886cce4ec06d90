/*
 * Plays the city screen against the sandbox: a new role's naming and tutorial, level-ups, event
 * buttons, badges, the chat ticker, and the way to each building. The fixtures share InTheCity,
 * which installs the main scene alone, so that a tap on a button leaves the name of the screen it
 * wants in a list and the city stays up. A test prepares its role in the sandbox and then enters;
 * after that it edits the role, pushes messages or writes to the client's session, and checks what
 * the city makes of it. The helpers that look up nodes work on the current scene, so they need the
 * city to be standing.
 */
#include <gmock/gmock.h>

#include "app/config/Config.h"
#include "app/csv/rows/FunctionGuideRow.h"
#include "app/csv/rows/GuideRow.h"
#include "app/face/Net.h"
#include "app/face/Router.h"
#include "app/global/ChatManager.h"
#include "app/global/FriendManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/ui/RichText.h"
#include "app/hints/guide/GuideLayer.h"
#include "app/hints/guide/GuideManager.h"
#include "app/module/main/Install.h"
#include "app/module/main/MainScene.h"
#include "app/net/MsgCenter.h"
#include "app/system/Screens.h"
#include "sandbox/Feature.h"
#include "sandbox/features/mail/Mail.h"
#include "sandbox/features/main/Activities.h"
#include "sandbox/rules/Units.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

using namespace Base_pb;
using namespace GameCmd_pb;
using namespace LogicMsg_pb;
using sandbox::Role;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// The city alone: the screens that its buttons ask for are noted in place of being opened.
template <class Base>
class InTheCity : public Base {
protected:
    explicit InTheCity(support::GameOptions options = {}) : Base(std::move(options)) {}

    void enterAs(std::string_view account) {
        this->player.awaitStart().expectScene("LoginScene");
        // The login scene must be up before this, as the reset drops the screens registered so
        // far. The flag, the main scene and the connection are set afterwards, since the reset
        // would take them away too. Without the flag a missing screen would not count as expected.
        screens() = {};
        screens().misses_expected = true;
        installMainScene(screens());
        screens().missed.connect(&listening, [this](std::string_view screen) { asked.emplace_back(screen); });
        // The city sends these requests by itself, so an error in one of their replies would
        // otherwise go unnoticed by a test that looks only at the screen.
        for (const int cmd : {ITEM_SHOP_LIST, GET_FACTORY_INFO, SHORT_TARGET_SET}) {
            net().addListen(cmd, &listening, [](const Reply& reply) { EXPECT_EQ(reply.error, 0) << reply.cmd; });
        }
        this->player.logIn(account).expectScene("MainScene");
    }

    /// A role that has the opening battle behind it.
    void enlist(const std::string& account, const std::string& name = {}, int level = 1) {
        // The role must exist before it can be edited. With the default empty name the city opens
        // the naming window on entry, so tests about other things pass a name.
        this->sandbox.createRole(account);
        this->sandbox.edit(account, [&](Role& role) {
            role.player().set_guide_battle_status(1);
            role.player().set_name(name);
            role.player().set_level(level);
        });
    }

    /// Ann at level 16 in the city, with every early hero, three of them walking in its street.
    void enterWithHeroesInTheStreet();

    // Stands for a return from another screen: the city is entered again in the same session, and
    // it asks for the factory's state anew.
    void comeBack() {
        helper::links::toMainScene();
        this->player.wait(0.1);
        this->player.expectScene("MainScene");
    }

    // State 0 takes an activity's button away; in the tests below, states 1 and 2 show it. The
    // short wait lets the push reach the scene before a test looks at its nodes.
    void pushActivity(ActivityType activity, int state) {
        this->sandbox.push(ACTIVE_BTN_NOTIFY_SINGLE, PROTO<Int32IDValue>(activity, state));
        this->player.wait(0.1);
    }

    // Arrives as a line of the world channel from the server. The sender's id matters only to the
    // blacklist, where the ticker's test uses 9 in place of the default 7.
    void say(const std::string& sender, const std::string& text, std::int64_t sender_id = 7) {
        ChatReceiveMsg message;
        message.set_channel(CHAT_CHANNEL_WORLD);
        message.set_from_name(sender);
        message.set_from_id(sender_id);
        message.set_msg(text);
        this->sandbox.push(CHAT_RECEIVE_MSG, message);
        this->player.wait(0.3);
    }

    // The owner under which the fixture's listeners are registered.
    Object listening;
    // Screens in the order they were asked for. Neither a return to the city nor a restart of the
    // client clears it, so tests clear it themselves or look at its last entry.
    std::vector<std::string> asked;
};

// Finds a node of the main layout whether it is visible or not, and gives null if there is none.
// Tests use this to read positions of buttons and to ask whether an effect such as "running" is
// attached. It searches the current scene each time, so do not keep the result across a return to
// the city.
Ref<Node> button(std::string_view path) {
    return Router::getCurScene().scene->child("_mainscene.csb_")->child(path);
}

/// How many hero figures walk or stand on the screen; none while one of them hides a building's sign.
long heroesInSight() {
    const auto street =
        Router::getCurScene().scene->children().front()->children().front()->child("scrollview/parallax/panel_middle");
    // World boxes, because signs and figures hang under different parents and their own
    // coordinates cannot be compared.
    std::vector<Rect> signs;
    for (const auto& building : street->children()) {
        if (const auto sign = building->child("name")) signs.push_back(sign->worldBox());
    }
    long seen = 0;
    for (const auto& figure : street->child("panel_run")->children()) {
        if (!figure->name().starts_with("zhucheng")) continue;
        const auto box = figure->worldBox();
        // A figure counts by its centre, so one that is half in view may or may not count. Figures
        // outside are skipped before the sign check and cannot spoil the result.
        if (!Rect(screenSize()).contains(box.center())) continue;
        // One figure over the middle of a sign makes the whole answer 0, even if three others are
        // in clear view, so that a wait for three heroes goes on until the signs can be read too.
        if (std::ranges::any_of(signs, [&](const Rect& sign) { return box.contains(sign.center()); })) return 0;
        ++seen;
    }
    return seen;
}

template <class Base>
void InTheCity<Base>::enterWithHeroesInTheStreet() {
    // Set before entering, so that no tutorial step lies over the street.
    config().game.IS_SKIP_GUIDE = true;
    enlist("ann", this->player.options.english ? "Falcon" : "猎隼", 16);
    this->sandbox.edit("ann", [](Role& role) {
        // Ids 1001, 1101 and so on to 1701, eight heroes in all. Those that the role owns already
        // are left out, so none is added twice.
        for (int hero = 1001; hero <= 1701; hero += 100) {
            if (!sandbox::findHero(role, hero)) sandbox::addHero(role, hero);
        }
    });
    enterAs("ann");
    // The heroes walk about, so the moment when three are in view and no sign is hidden has to be
    // waited for, up to the limit of 60.
    this->player.waitFor(
        "heroes in the street", [] { return heroesInSight() >= 3; }, 60);
}

// The node that the tutorial points at now, or null while it points at none.
Ref<Node> spotlit() {
    return state::guide().getGuideLayer()->spotlit();
}

struct MainSceneJourney : InTheCity<Journey> {
    MainSceneJourney() : InTheCity({.check_layouts = true}) {}
};
struct MainScenePictures : InTheCity<BilingualJourney> {
    MainScenePictures() : InTheCity({.check_layouts = true}) {}
};
INSTANTIATE_TEST_SUITE_P(, MainScenePictures, support::kBothLanguages, support::languageName);

// The same city on a screen of 960 by 640, where the buttons have less room.
struct NarrowMainScene : InTheCity<BilingualJourney> {
    NarrowMainScene() : InTheCity({.size = {960, 640}, .check_layouts = true}) {}
};
INSTANTIATE_TEST_SUITE_P(, NarrowMainScene, support::kBothLanguages, support::languageName);

// A build with its own settings, given as options so that they are in force from the start of the
// game.
struct ReviewBuildMainScene : InTheCity<Journey> {
    ReviewBuildMainScene()
        : InTheCity({.settings = {"game.VERSION_VERIFY=true", "game.MEDAL_OPEN=false"}, .check_layouts = true}) {}
};

TEST_P(MainScenePictures, ANewRoleIsNamedAndThenLedToTheCampaign) {
    enlist("ann");
    enterAs("ann");
    const auto offered = player.text("input_name");
    // Twenty seconds pass and a tap lands beside the window, both of which could set off a
    // tutorial step if the naming did not hold it back.
    player.tap("img_dice").wait(20).tapAt({20, 320});
    EXPECT_NE(player.text("input_name"), offered);
    EXPECT_EQ(state::guide().curGuide(), std::nullopt) << "lingering over the name starts no step";
    snapshot("main-naming");

    // An empty name is stopped on the client, so no request may reach the sandbox. A name that
    // another role has does go there; its refusal must leave the typed text in the field.
    player.type("input_name", "").tap("btn_ok");
    EXPECT_THAT(sandbox.requests(PLAYER_SET_NAME), IsEmpty());
    const auto taken = sandbox.account("veteran").name();
    player.type("input_name", taken).tap("btn_ok");
    player.expectText(player.options.english ? "That name is taken" : "该名字已被使用").expectText("input_name", taken);
    player.type("input_name", "Falcon").tap("btn_ok").expectGone("IntitleLayer").expectText("label_name", "Falcon");
    EXPECT_EQ(sandbox.account("ann").name(), "Falcon");

    player.expectShown("DialogLayer/bg").wait(3);
    snapshot("main-welcome");
    player.readDialog().waitFor("the spotlight", [] { return spotlit() == button("img_pass"); });
    snapshot("main-spotlight");
    // A tap on a button outside the spotlight has to be swallowed, so nothing may have been asked
    // for yet. Only the tap on the lit button goes through.
    player.tapAt(button("img_bag")->worldBox().center());
    EXPECT_THAT(asked, IsEmpty());
    player.tapSpotlit();
    EXPECT_THAT(asked, ElementsAre("PassScene"));

    // The role in the sandbox outlives the client, so this second entry shows that neither the
    // naming nor the dialogue comes again.
    restartClient();
    enterAs("ann");
    player.wait(2);
    EXPECT_FALSE(player.sees("IntitleLayer") || player.sees("DialogLayer")) << "the welcome has ended for good";
}

TEST_P(MainScenePictures, TheCityAndANewLevel) {
    enterWithHeroesInTheStreet();
    say("Anvil", "Who joins the boss raid tonight? /8/23");
    // Figures and scenery overlap here by design. Each call excuses one named pair from the layout
    // check and gives the reason, so an overlap of another pair is still a fault.
    player.accept("zhucheng_nvzhu3", "tank", "the hero walks the ground in front of the tank parked by the road")
        .accept("zhucheng_nvzhu2", "containers", "the hero and her bubble stand in front of the containers by the road")
        .accept("zhucheng_nvzhu2", "img_factory", "the hero's bubble rises in front of the factory on the hill")
        .accept("sign_league", "zhucheng_nanzhu1",
                "the hero walks behind the guild's sign, which stands over the street");
    snapshot("main-city");

    // The edit reaches the running client, which opens the level-up window by itself. The unlocked
    // functions are read from the table, so the expected text fits both languages.
    sandbox.edit("ann", [](Role& role) { role.player().set_level(17); });
    player.expectText("label_level_from", "16").expectText("label_level_to", "17").wait(4);
    player.expectText("label_hp_to", "110");
    player.expectText("label_unlock",
                      fmt::format("{}, {}", csv<FunctionGuideRow>(1000)->name(), csv<FunctionGuideRow>(1002)->name()));
    snapshot("main-level-up");
    player.tap("UpgradeLayer/btn_close").expectGone("UpgradeLayer").expectText("label_lv", "Lv.17");

    // The level jumps from 17 to 29, yet the window shows 28 as the old one: it counts back one
    // from the new level and does not remember the last one seen.
    sandbox.edit("ann", [](Role& role) { role.player().set_level(29); });
    player.expectText("label_level_from", "28").expectText("label_unlock", LANG("NONE"));
    player.wait(1).tapAt({20, 320}).expectGone("UpgradeLayer");
}

TEST_P(MainScenePictures, ASignMovedOntoAHeroOrAHeroOntoASignIsNamed) {
    enterWithHeroesInTheStreet();
    const auto parallax = player.find("scrollview/parallax");
    const auto figures = parallax->child("panel_middle/panel_run")->children();
    // The result is used without a check; this is sound because at least three such figures are in
    // view once the entry helper returns.
    const auto hero =
        *std::ranges::find_if(figures, [](const auto& figure) { return figure->name().starts_with("zhucheng"); });
    // Puts one node's centre on the other's, runs the layout check, and returns the faults that
    // name both of them. A fault naming only one is left out, as it may come from something else
    // in the street. No time passes in between, so the heroes do not walk on.
    const auto faultsWith = [&](const Ref<Node>& moved, const Ref<Node>& onto) {
        const auto was = moved->pos();
        // A position is kept in the parent's coordinates, so the world centre has to be converted
        // first.
        moved->pos(moved->parent()->toLocal(onto->worldBox().center()));
        std::vector<std::string> named;
        for (const auto& fault : support::layout::checkAsShown(Router::getCurScene().scene).faults) {
            const auto names = [&](const Ref<Node>& node) {
                return fault.what.find(node->path()) != std::string::npos;
            };
            if (names(moved) && names(onto)) named.push_back(fault.what);
        }
        // Put back before returning, so that each check starts from the street as it was.
        moved->pos(was);
        return named;
    };
    // Each excuse of the street names its own pair: a creature may stand in front of the buildings, not of the signs.
    for (const auto* sign : {"panel_signs/sign_shop", "panel_background/panel_far_signs/sign_factory"}) {
        SCOPED_TRACE(sign);
        EXPECT_THAT(faultsWith(parallax->child(sign), hero), Not(IsEmpty()));
    }
    EXPECT_THAT(faultsWith(hero, parallax->child("panel_signs/sign_league")), Not(IsEmpty()));
}

TEST_P(NarrowMainScene, EveryButtonHasRoomAndLeadsToItsScreen) {
    enterAs("veteran");
    sandbox.edit("veteran", [](Role& role) { role.player().set_league_id(1); });
    player.wait(6);
    snapshot("main-city-narrow");
    // The notice is asked for by the city on entry, without a tap, which is why the list is
    // cleared before each button below.
    EXPECT_THAT(asked, ElementsAre("NoticeLayer"));

    // Each button and the screen it must ask for. The names are keys and have to match letter for
    // letter, odd spellings included.
    const std::pair<std::string_view, std::string_view> ways[] = {
        {"img_avator", "Avator"},
        {"img_pass", "PassScene"},
        {"img_trial", "SportChooseLayer"},
        {"img_hero", "HeroScene"},
        {"img_gun", "EquipScene"},
        {"img_carrier", "CarrierScene"},
        {"img_medal", "NewMetalScene"},
        {"img_pet", "PetScene"},
        {"img_bag", "BagScene"},
        {"img_mission", "MissionScene"},
        {"img_chat", "ChatScene"},
        {"img_mail", "MailLayer"},
        {"img_friend", "FriendScene"},
        {"img_assist", "AssistantLayer"},
        {"img_activity", "ActivityScene"},
        {"img_treasure", "TreasureScene"},
        {"img_welfare", "WelfareScene"},
        {"img_arms", "GunScene"},
        {"img_day7", "SevenScene"},
        {"img_vip_priority", "ChargeMainLayer"},
        {"img_first_pay", "FristChargeLayer"},
        {"img_one_yuan", "OneBuyLayer"},
        {"img_military_box", "MilitaryBoxScene"},
        {"img_time_box", "SpecailBoxScene"},
        {"img_ticket", "TicketScene"},
        {"img_gift", "GiftScene"},
        {"img_talent_box", "TalentBoxScene"},
    };
    for (const auto& [name, screen] : ways) {
        // Cleared each time, so that a tap must bring exactly one request for a screen. As the
        // screens are not opened, the next button can be tapped without coming back first.
        asked.clear();
        player.tap(name);
        EXPECT_THAT(asked, ElementsAre(screen)) << name;
    }
}

TEST_F(MainSceneJourney, ALaterVisitKeepsTheSwitcherAndGreetsNoMore) {
    enterAs("veteran");
    // The switcher folds some buttons away, such as the heroes and the mail, and leaves others,
    // such as the chat. The folding has to survive a return to the city, and so does the
    // unfolding.
    player.wait(2).tap("img_switcher").expectGone("img_hero").expectGone("img_mail").expectShown("img_chat");
    comeBack();
    player.wait(2);
    EXPECT_FALSE(player.sees("img_hero"));
    player.tap("img_switcher");
    comeBack();
    EXPECT_TRUE(player.sees("img_hero"));

    // Three entries make three requests for the factory: the login and two returns. The login
    // message and the notice belong to the session and come once.
    EXPECT_EQ(sandbox.requests(CLIENT_LOGIN_OK).size(), 1);
    EXPECT_EQ(sandbox.requests(GET_FACTORY_INFO).size(), 3);
    EXPECT_THAT(asked, ElementsAre("NoticeLayer"));
}

TEST_F(MainSceneJourney, PushesMoveTheEventButtons) {
    enterAs("veteran");
    player.wait(2);
    // Remembered so that, when this button goes, the next one can be seen to move up into its
    // place and leave no gap.
    const auto first_place = button("img_day7")->pos();
    pushActivity(Activity_7Day, 2);
    EXPECT_TRUE(button("img_day7/running"));
    pushActivity(Activity_7Day, 0);
    EXPECT_FALSE(button("img_day7")->visible() || button("img_day7/running"));
    EXPECT_EQ(button("img_vip_priority")->pos(), first_place);
    EXPECT_TRUE(button("img_first_pay/running"));

    // The pushed states of four activities that share one button, and the screen that the button
    // then leads to.
    struct Case {
        int boss, war, tour, remote;
        std::string_view screen;
    };
    // With boss and tour both at 1 the boss wins. With tour and remote at 2 and the others at 1
    // the arena wins, so a 2 goes before a 1. With remote alone the button leads to the citadel.
    const Case cases[] = {{1, 0, 1, 0, "WorldBossScene"}, {1, 1, 2, 2, "ArenaScene"}, {0, 0, 0, 1, "CitadelScene"}};
    for (const auto& [boss, war, tour, remote, screen] : cases) {
        pushActivity(Activity_WorldBoss2, boss);
        pushActivity(Activity_ArmyBattle, war);
        pushActivity(Activity_Tour, tour);
        pushActivity(Activity_RemoteArena, remote);
        player.tap("img_battle_activity");
        EXPECT_EQ(asked.back(), screen);
    }
    // The setting is read when an activity changes, so the pushes must follow it. The boss at 1
    // and the remote arena at 2 would both show the button, but with the setting off neither does.
    config().game.CROSS_AREA_LEAGUE_WAR_OPEN = false;
    pushActivity(Activity_WorldBoss2, 1);
    pushActivity(Activity_RemoteArena, 2);
    EXPECT_FALSE(player.sees("img_battle_activity"));

    // One push that sets several buttons at once; it also brings back the button that the single
    // push of 0 had hidden.
    sandbox.push(ACTIVE_BTN_NOTIFY, PROTO<Int32Array>(std::vector{1, 0, 0, 0}));
    player.expectGone("img_first_pay").expectShown("img_day7").expectShown("img_gift");

    sandbox.edit("veteran", [](Role& role) {
        // The field is a mask with one bit for each module, so the module's number has to be
        // shifted into its place.
        role.player().set_game_module_close(1 << GAME_MODULE_CHARGE);
        setActivity(role, Activity_FriendGift, sandbox::ActivityState::Closed);
    });
    player.expectGone("img_gift").expectGone("img_one_yuan").expectGone("img_vip_priority");
}

TEST_F(ReviewBuildMainScene, ShowsNoOffersAndLeavesNoGaps) {
    enterAs("veteran");
    // Folding and unfolding lays the buttons out again, which must not bring a hidden offer back.
    player.wait(2).tap("img_switcher").tap("img_switcher");
    for (const auto* name : {"img_assist", "img_day7", "img_first_pay", "img_one_yuan", "img_activity", "img_treasure",
                             "img_welfare", "img_pass_design", "img_medal"}) {
        EXPECT_FALSE(player.sees(name)) << name;
    }
    // The medal's button is missing from this build, so the pet's has to close up to the carrier's
    // at the usual 15, within a small allowance for rounding.
    EXPECT_NEAR(button("img_pet")->box().x - button("img_carrier")->box().right(), 15, 0.01);
}

TEST_F(MainSceneJourney, TheTickerShowsTheLatestLineForAWhile) {
    enterAs("veteran");
    // Fetched at each use, since a new line may replace the node of the old one.
    const auto line = [] { return button("img_chat_bg")->children().at(0).as<RichText>(); };
    // A player's markup shows as he wrote it; his faces are drawn.
    say("<r>a/1", "hi<y>/12/0!");
    // The slash and digit in the sender's name stay as text, while "/12/0" in the message leaves
    // the text and becomes the one sprite counted next.
    EXPECT_EQ(line()->text(), "<r>a/1:hi<y>!");
    EXPECT_EQ(std::ranges::count_if(line()->pieces(), [](auto& piece) { return !!piece.template as<Sprite>(); }), 1);

    player.wait(4);
    say("", "<w+40>one<|>two<|>three");
    // Whatever a line contains, it must fit the height of the ticker's background; 0.01 allows for
    // rounding.
    EXPECT_LE(line()->box().height, button("img_chat_bg")->size().height + 0.01);

    FriendInfo blocked;
    blocked.set_target_id(9);
    blocked.set_type(ConfigMsg_pb::FRIEND_TYPE_BLACKLIST);
    state::friends().change(blocked);
    say("Pest", "buy coins", 9);
    // The blocked sender's line is not shown, so the line before it still stands.
    EXPECT_THAT(line()->text(), testing::StartsWith("<w+40>one"));
    // The line was pushed about 0.6 seconds ago, counting the two short waits. It is still fully
    // shown after about 4.6 seconds and has gone by about 6.1.
    player.wait(4);
    EXPECT_EQ(button("img_chat_bg")->opacity(), 255);
    player.wait(1.5);
    EXPECT_EQ(button("img_chat_bg")->opacity(), 0);

    // The ticker follows the session's chat, whatever road a line takes into it; a partner listed is no line.
    ChatReceiveMsg merged;
    merged.set_channel(CHAT_CHANNEL_GUILD);
    merged.set_from_name("Kit");
    merged.set_msg("merged");
    state::chat().addMessage(merged);
    player.wait(0.3);
    EXPECT_EQ(line()->text(), "Kit:merged");
    player.wait(6);
    state::chat().addPrivateTarget(0, "Nobody");
    player.wait(0.3);
    EXPECT_EQ(button("img_chat_bg")->opacity(), 0);
}

TEST_F(MainSceneJourney, PushesKeepThePanelAndTheRedDotsCurrent) {
    enterAs("veteran");
    player.expectShown("img_vip_priority/RedPoint").expectShown("img_mail/RedPoint");
    // Used twice, to see the mail's badge go away both for the mails that the role began with and
    // for the one posted later.
    const auto empty_box = [](Role& role) { role.get(sandbox::kMailBox).Clear(); };
    sandbox.edit("veteran", empty_box);
    player.expectGone("img_mail/RedPoint");
    sandbox.edit("veteran", [](Role& role) {
        sandbox::postMail(role, {});
        grant(role, ConfigMsg_pb::REWARD_TYPE_VIP_EXP, 30'000);
    });
    player.expectShown("img_mail/RedPoint").expectText("label_vip", "VIP 11");
    sandbox.edit("veteran", empty_box);
    player.expectGone("img_mail/RedPoint");

    ConfigMsg_pb::ConfigShopList sold_out;
    sold_out.set_type(ConfigMsg_pb::SHOP_TYPE_NICE);
    sandbox.push(ITEM_SHOP_LIST, sold_out);
    // The badge is on already, so without the wait the check could pass before the push had been
    // handled. The empty list is for another shop and must leave the VIP badge alone; the next one
    // is for the VIP shop and clears it.
    player.wait(0.5).expectShown("img_vip_priority/RedPoint");
    sold_out.set_type(ConfigMsg_pb::SHOP_TYPE_VIP);
    sandbox.push(ITEM_SHOP_LIST, sold_out);
    player.expectGone("img_vip_priority/RedPoint");

    // The name is the record's: a push of it shows, and a refused renaming changes nothing.
    LogicMsg_pb::PlayerInfo renamed;
    renamed.set_name("Falcon");
    sandbox.push(PLAYER_INFO_CHANGE_NOTIFY, renamed);
    // The refused reply carries a name of its own, which must not reach the label.
    sandbox.push(PLAYER_CHANGE_NAME, PROTO<StringMsg>("taken"), GameError_pb::ERROR_NAME_EXISTS);
    player.wait(0.5).expectText("panel_avator/label_name", "Falcon");
}

// The VIP offers' badge follows the player's record: diamonds spent by another road that leave no offer within reach
// take it away, and diamonds that come back bring it again.
TEST_P(MainScenePictures, TheVipOffersBadgeFollowsThePlayersDiamonds) {
    enterAs("veteran");
    player.expectShown("img_vip_priority/RedPoint");
    // Kept so that the same amount can be given back. Both edits are made in the client's record
    // only, and the sandbox hears nothing of them.
    const auto diamonds = state::player().point();
    state::player().editPlayerInfo([](LogicMsg_pb::PlayerInfo& info) { info.set_point(0); });
    player.expectGone("img_vip_priority/RedPoint");
    state::player().editPlayerInfo([&](LogicMsg_pb::PlayerInfo& info) { info.set_point(diamonds); });
    player.expectShown("img_vip_priority/RedPoint");
}

TEST_F(MainSceneJourney, TheTargetWalksOnAndIsNeverSentTwice) {
    config().game.IS_SKIP_GUIDE = true;
    enlist("ann", "Falcon", 12);
    // The first request on entry gets no reply, so the test can push one by itself at a moment of
    // its choosing.
    sandbox.disturb(SHORT_TARGET_SET, {.silent = true});
    enterAs("ann");
    // The reply comes while the role's flag still has its old value. A client that judged by the
    // flag alone would send the same request again here.
    sandbox.push(SHORT_TARGET_SET, Int32ID());
    player.wait(1);
    EXPECT_EQ(sandbox.requests(SHORT_TARGET_SET).size(), 1) << "the reply came ahead of the flag";
    EXPECT_FALSE(player.sees("img_target"));

    sandbox.edit("ann", [](Role& role) { role.flags().set_short_target(1); });
    player.expectTextContaining("img_target/label_level", "14").tap("img_target");
    // Once the flag moves, three more requests follow the first, until the target names level 14,
    // which lies above the role's 12.
    EXPECT_EQ(sandbox.requests(SHORT_TARGET_SET).size(), 4);
    EXPECT_EQ(asked.back(), "TargetLayer");
}

TEST_F(MainSceneJourney, ATargetWhoseAnswerIsLostIsAskedForAgain) {
    config().game.IS_SKIP_GUIDE = true;
    enlist("ann", "Falcon", 12);
    sandbox.disturb(SHORT_TARGET_SET, {.silent = true});
    enterAs("ann");
    // Long enough for the channel to give the request up. Nothing is sent again by the passing of
    // time alone.
    player.wait(11);
    EXPECT_EQ(sandbox.requests(SHORT_TARGET_SET).size(), 1);
    // The next look at the flags asks again, and the target walks on.
    sandbox.edit("ann", [](Role& role) { role.flags().set_buy_energy_times(role.flags().buy_energy_times() + 1); });
    player.wait(1);
    EXPECT_GE(sandbox.requests(SHORT_TARGET_SET).size(), 2);
    EXPECT_GE(sandbox.account("ann").level(), 12);
}

TEST_F(MainSceneJourney, TheSpotlightFindsAFoldedButtonAndLaterAnIdlePlayer) {
    enlist("ann", "Falcon", 9);
    enterAs("ann");
    // Every step that a player of that level could meet, but the assistant and the nudge.
    for (const auto& step : csvAll<GuideRow>()) {
        // Step 178 is the assistant and 201 the nudge; the other steps are reported as ended so
        // that they cannot come in between.
        if (step->guide_id() != 178 && step->guide_id() != 201)
            state::guide().sendGuide(step->guide_id(), GuideStatusCode::End);
    }
    player.wait(0.1);
    // The ended steps must be known from the moment of entry, so the client starts anew and the
    // role logs in again.
    restartClient();
    enterAs("ann");
    player.followTutorial("the assistant", [this] { return !asked.empty(); });
    EXPECT_THAT(asked, ElementsAre("AssistantLayer"));
    EXPECT_TRUE(state::guide().isGuideEndById(178));

    // The nudge comes only after the player has done nothing for a while, hence the long wait
    // before looking for the spotlight.
    player.wait(15).waitFor("the nudge", [] { return spotlit() == button("img_pass"); });
    player.tapSpotlit();
    EXPECT_EQ(state::guide().curGuide(), std::nullopt) << "from level 8 the nudge ends at the button";
}

// One tutorial step: its id, the building it lights, and whether a tap on that building ends the
// step or leaves it as the current one.
struct BuildingStep {
    int id;
    std::string_view building;
    bool ends_there = false;
};

// The guild's building appears twice, as step 140 ends there and step 171 goes on, so the outcome
// hangs on the step and not on the building.
constexpr BuildingStep kBuildingSteps[] = {
    {114, "img_shop"},      {140, "img_league", true}, {171, "img_league"},    {176, "img_auction", true},
    {134, "img_gunstore"},  {144, "img_tower"},        {137, "img_challenge"}, {174, "img_workshop", true},
    {159, "img_nightmare"}, {161, "img_factory"},
};

/// Compulsory steps that lead to buildings and never start by themselves, on a screen of the given width.
struct MainSceneBuildings : testing::WithParamInterface<int>, InTheCity<Journey> {
    // The options are built before the base exists, so withSteps() has to be static; it can still
    // read the width, because GetParam() is static too and is set before the fixture is made.
    MainSceneBuildings() : InTheCity(withSteps()) {
        // Tutorial steps are switched on for this role, which the tests need as they start steps
        // by hand.
        sandbox.edit("veteran", [](Role& role) { role.flags().set_skip_guide(0); });
    }

    static support::GameOptions withSteps() {
        // The table's first line gives the column types and the second the names. Each row below
        // must have the same twelve fields in that order.
        std::string table =
            "int,text,int,int,int,int,int,dialogue,ints,int,int,int\n"
            "guide_id,guide_name,trigger_type,is_repeat,appear_level,end_level,trigger_condition,half_say,guide_icon,"
            "is_compulsory,is_retain,sort_number\n";
        // Step 114 becomes "114,,6,0,999,0,0,,,1,0,114": it appears at level 999, out of the
        // role's reach, it is compulsory, and its id serves as its sort number.
        for (const auto& step : kBuildingSteps) table += fmt::format("{0},,6,0,999,0,0,,,1,0,{0}\n", step.id);
        // This table takes the place of the game's own, so no other tutorial step exists in these
        // tests.
        return {.size = Size(GetParam(), 640), .files = {{"tables/guide.csv", table}}, .check_layouts = true};
    }
};
INSTANTIATE_TEST_SUITE_P(, MainSceneBuildings, testing::Values(960, 1136));

TEST_P(MainSceneBuildings, EachIsScrolledWithinReachOfItsSpotlight) {
    enterAs("veteran");
    for (const auto& [id, building, ends_there] : kBuildingSteps) {
        SCOPED_TRACE(id);
        state::guide().startGuideById(id);
        // Starting a step only makes it the current one; the scene has to look at it before it
        // scrolls to the building and lights it.
        Router::getCurScene().scene.as<MainScene>()->checkGuide();
        player.waitFor("the spotlight", [] { return !!spotlit(); });
        EXPECT_EQ(spotlit()->name(), building);
        player.tapSpotlit();
        // When the step ends there, the current guide is empty or another one, and either differs
        // from the id.
        EXPECT_EQ(state::guide().curGuide() != id, ends_there);
        // Clears a step that is still running, so that the next one starts from nothing.
        state::guide().stopGuide();
    }
}

TEST_P(MainSceneBuildings, AFullMineMarksTheFactoryAndStartsItsStep) {
    sandbox.edit("veteran", [](Role& role) {
        auto& factory = role.get(sandbox::kFactory);
        factory.mutable_main_building()->set_lv(1);
        auto& mine = *factory.mutable_sub_buildings()->add_list();
        mine.set_building_id(1000);
        mine.set_lv(1);
        // The mine's stock is set before entry, so the badge must show at once. The badge alone
        // starts no step.
        mine.set_res_count(200'000);
    });
    enterAs("veteran");
    player.expectShown("img_factory/RedPoint");
    EXPECT_EQ(state::guide().curGuide(), std::nullopt);

    // With step 115 set to this status, the next entry to the city finds the full mine and lights
    // the factory by itself.
    state::guide().setGuideInfoById(115, GuideStatusCode::UnOpen);
    comeBack();
    player.waitFor("the spotlight", [] { return spotlit() && spotlit()->name() == "img_factory"; });
}

}  // namespace
}  // namespace korvane
