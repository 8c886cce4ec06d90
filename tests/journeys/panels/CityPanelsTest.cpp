/*
 * Plays through the player panel and the layers around it by tapping, typing and dragging as a
 * player would, then compares what the screen shows with what the simulated server and host
 * recorded. A test prepares roles, rules or disturbances in the sandbox, logs in through the
 * shared fixture, and only then touches the screen. Server pushes and edits of the client's state
 * stand in for events that arrive while a layer is open. The parameterized tests run once per
 * language and take named pictures, while the plain ones check behaviour in a single run. One test
 * needs no game at all and calls the notice parser directly.
 */
#include <gmock/gmock.h>

#include "app/comm/PlayerTexts.h"
#include "app/comm/Renaming.h"
#include "app/component/RecordView.h"
#include "app/config/Config.h"
#include "app/global/HeroManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/HeroArgs.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/links/WaysArgs.h"
#include "app/module/assistant/Install.h"
#include "app/module/notice/NoticeText.h"
#include "app/system/Screens.h"
#include "engine/widget/Bar.h"
#include "engine/widget/CellView.h"
#include "engine/widget/ListView.h"
#include "sandbox/Feature.h"
#include "sandbox/features/notice/Notices.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using sandbox::Role;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// A tap here dismisses an open target card or the assistant, since the point lies outside their
// content.
constexpr Vec2 kOnTheMask{8, 630};

/// Logs in as a player who is past the tutorial.
template <class Base>
class FromTheCity : public Base {
protected:
    // Options passed by a derived fixture replace this default as a whole, so check_layouts must
    // be named again there if it is wanted.
    explicit FromTheCity(support::GameOptions options = {.check_layouts = true}) : Base(std::move(options)) {}

    // Expects to land in the main scene, so a role other than the default one must have been
    // prepared with enlist() first.
    void enter(std::string_view account = "veteran") {
        // The game has to be up before its configuration is changed, and the flag has to be in
        // place before the login begins. The members are reached through this because Base is a
        // template parameter.
        this->player.awaitStart();
        config().game.IS_SKIP_GUIDE = true;
        this->player.logIn(account).expectScene("MainScene").wait(2);
    }

    // Creates the role "ann" on the server side. It must run before enter("ann"); later edits of
    // the same role, such as a diamond balance, build on it.
    void enlist(int level) {
        this->sandbox.createRole("ann");
        this->sandbox.edit("ann", [level](Role& role) {
            role.player().set_guide_battle_status(1);
            role.player().set_name("Ann");
            role.player().set_level(level);
            role.player().set_exp(40);
        });
    }

    /// Opens the board from the player panel, with notices of the test's own.
    void openBoard(const std::vector<std::string>& contents) {
        // The silent disturbance leaves the panel's request unanswered, so the board stays closed
        // until the push below brings the test's own notices. Without it the server's own answer
        // would come first.
        this->sandbox.disturb(NOTICE_INFO_LIST, {.silent = true});
        this->player.tap("img_avator").tap("panel_notice");
        EXPECT_FALSE(this->player.sees("NoticeLayer"));
        LogicMsg_pb::NoticeInfoList notices;
        for (const auto& content : contents) notices.add_list()->set_content(content);
        this->sandbox.push(NOTICE_INFO_LIST, notices);
        this->player.expectShown("NoticeLayer/pageview");
    }
};

using PanelJourney = FromTheCity<Journey>;
using PanelPictures = FromTheCity<BilingualJourney>;
// With an empty prefix the test names carry just the suite, the test and the language.
INSTANTIATE_TEST_SUITE_P(, PanelPictures, support::kBothLanguages, support::languageName);

struct NarrowPanelPictures : FromTheCity<BilingualJourney> {
    // Names only the size, so check_layouts falls back to the default of GameOptions and not to
    // the one the base constructor would have used.
    NarrowPanelPictures() : FromTheCity({.size = {960, 640}}) {}
};
INSTANTIATE_TEST_SUITE_P(, NarrowPanelPictures, support::kBothLanguages, support::languageName);

struct PhonePanelJourney : FromTheCity<Journey> {
    PhonePanelJourney() : FromTheCity({.platform = Platform::Android, .check_layouts = true}) {
        // Set in the body because player belongs to the base and exists only once that has been
        // built.
        player.options.patience = 60;
    }
};

TEST_P(PanelPictures, RenamingCostsDiamondsAndShowsInTheCity) {
    enlist(12);
    // The balance covers one renaming: 200 less the price of 188 leaves the 12 checked at the end.
    // That 12 is diamonds and has nothing to do with the level.
    sandbox.edit("ann", [](Role& role) { role.player().set_point(200); });
    enter("ann");
    player.tap("img_avator").expectText("txt_name", "Ann").expectText("txt_level_num", "Lv.12");
    snapshot("player-panel");
    // An empty name gets a hint, and a name of blanks alone must not get as far as the
    // confirmation either.
    player.tap("btn_change_name").tap("ChangeNameLayer/btn_ok").expectText(LANG("AVATOR_CHANGE_NAME_HINT"));
    player.type("input_name", "  ").tap("ChangeNameLayer/btn_ok").wait(3);
    EXPECT_FALSE(player.sees("Alert"));

    player.type("input_name", "Falcon").expectTextContaining("label_price", "188");
    snapshot("player-rename");
    // The second button of the alert backs out, so no request may have been sent yet. The first
    // button confirms, and only then is the price paid.
    player.tap("ChangeNameLayer/btn_ok").tap("Alert/btn_2");
    EXPECT_THAT(sandbox.requests(PLAYER_CHANGE_NAME), IsEmpty());
    player.tap("ChangeNameLayer/btn_ok").tap("Alert/btn_1").expectGone("ChangeNameLayer");
    player.expectText("txt_name", "Falcon").tap("Avator/btn_close").expectText("panel_avator/label_name", "Falcon");
    EXPECT_EQ(sandbox.account("ann").point(), 12);
}

// The panel and the city show the name of the player's record, however it came there.
TEST_P(PanelPictures, ANamePushedWhileThePanelIsOpenShowsThereAndInTheCity) {
    enlist(12);
    enter("ann");
    player.tap("img_avator").expectText("txt_name", "Ann");
    // Carries the name and nothing else. The level must still read 12 afterwards, which shows that
    // fields absent from the push leave the player's record as it was.
    LogicMsg_pb::PlayerInfo push;
    push.set_name("Falcon");
    sandbox.push(PLAYER_INFO_CHANGE_NOTIFY, push);
    player.wait(0.1).expectText("txt_name", "Falcon").expectText("txt_level_num", "Lv.12");
    player.tap("Avator/btn_close").expectText("panel_avator/label_name", "Falcon");
}

TEST_F(PanelJourney, ACardPaysForANameAndARefusalCostsNothing) {
    enlist(12);
    // With a card owned the price label counts cards, here one, in place of diamonds.
    sandbox.edit("ann", [](Role& role) { grant(role, kRenameCard, 1); });
    const auto diamonds = sandbox.account("ann").point();
    enter("ann");
    player.tap("img_avator").tap("btn_change_name").expectTextContaining("label_price", "×1");
    // Borrows the name of another existing account, which makes the server refuse it as taken.
    player.type("input_name", sandbox.account("veteran").name()).tap("ChangeNameLayer/btn_ok").tap("Alert/btn_1");
    player.expectText("That name is taken").expectText("txt_name", "Ann");
    EXPECT_EQ(sandbox.amountOwned("ann", kRenameCard), 1);

    // The client applies no rule of its own: it sends the name as typed, and the server refuses one too long or
    // with blanks at either end, and says so.
    const auto too_long = std::string(player_texts::kLongestPlayerName + 1, 'W');
    // 1 + 3 + 23 + 1 = 28 characters, as many as the name accepted further down, so the blanks are
    // the reason for the refusal and not the length. The last one is an ideographic space, which a
    // trim of plain ASCII blanks would miss.
    const auto padded = " <r>" + std::string(23, 'W') + "\u3000";
    for (const auto& refused : {too_long, padded}) {
        player.type("input_name", refused).tap("ChangeNameLayer/btn_ok").tap("Alert/btn_1").wait(1);
        // Earlier refusals are on record too, so the newest request is the one to compare. It must
        // hold the name exactly as typed, blanks included.
        EXPECT_EQ(RESP<Base_pb::StringKey>(sandbox.requests(PLAYER_CHANGE_NAME).back().body).key(), refused);
        player.expectShown("ChangeNameLayer").expectText("txt_name", "Ann");
        EXPECT_EQ(sandbox.amountOwned("ann", kRenameCard), 1);
    }

    // 3 + 25 = 28 characters. The leading tag is part of the name and must be stored as it stands.
    const auto longest = "<r>" + std::string(25, 'W');
    player.type("input_name", longest).tap("ChangeNameLayer/btn_ok").tap("Alert/btn_1").expectGone("ChangeNameLayer");
    EXPECT_EQ(sandbox.account("ann").name(), longest);
    EXPECT_EQ(sandbox.amountOwned("ann", kRenameCard), 0);
    EXPECT_EQ(sandbox.account("ann").point(), diamonds);
    // Even the longest name may not push the text after it out of the panel; the extra unit allows
    // for rounding.
    EXPECT_LE(player.find("txt_uid")->box().right(), player.find("panel_name")->size().width + 1);
}

TEST_P(PanelPictures, AnyOwnedHeroCanBeTheAvatar) {
    enter();
    const int first = state::player().hero_id();
    // Returns the pictures the panel's head is made of, so a change of avatar can be told without
    // knowing which picture belongs to which hero.
    const auto head = [this] {
        Inspection seen;
        player.find("Avator/img_avator")->inspect(seen);
        return seen.pictures;
    };
    // The tick is a child of the chosen head, whose tag is the hero's id as used in the rows of
    // the list.
    const auto chosen = [this] { return player.find("img_tick")->parent()->tag(); };
    player.tap("img_avator");
    const auto first_head = head();
    player.tap("Avator/img_avator");
    const int preselected = chosen();
    // A tap on a locked head must leave the tick where it was.
    player.tapAt(player.find("label_lock")->worldBox().center());
    EXPECT_EQ(chosen(), preselected);

    // A hero who joins while the heads are open can be chosen at once.
    const auto heads = player.find<RecordView<HeroListRow>>("ChangeAvator/listview");
    // A row without id_hero is a hero the player does not own.
    const auto missing = std::ranges::find_if(heads->records(), [](const HeroListRow& row) { return !row.id_hero; });
    ASSERT_NE(missing, heads->records().end());
    // Copied out now, because the list may be rebuilt when the hero joins and the iterator must
    // not be used after that.
    const int joined_id = missing->id;
    auto joined = **state::hero().getHeroList().begin();
    // The shifted id sets the new hero apart from the owned one it was copied from, while
    // mercenary_id ties it to the missing row.
    joined.set_id(joined.id() + 1000000);
    joined.set_mercenary_id(joined_id);
    state::hero().putHero(joined);
    player.wait(0.5);
    // Looked up afresh, since the row may have moved when it was unlocked.
    const auto place = heads->find([&](const HeroListRow& row) { return row.id == joined_id; });
    ASSERT_TRUE(place);
    EXPECT_FALSE(heads->record(*place).lock);
    player.tap(fmt::format("listview/#{}", *place));
    EXPECT_EQ(chosen(), joined_id);

    player.tap("listview/#3");
    const int other = chosen();
    ASSERT_NE(other, preselected);
    snapshot("player-avatars");
    // The refusal meets the first confirmation only. The client must keep the old avatar and leave
    // the layer open, so that the second tap can succeed.
    sandbox.disturb(PLAYER_SET_AVATAR, {.refuse = GameError_pb::ERROR_HERO_NOT_EXIST});
    player.tap("ChangeAvator/btn_ok");
    EXPECT_EQ(state::player().hero_id(), first);
    player.tap("ChangeAvator/btn_ok").expectGone("ChangeAvator");
    EXPECT_EQ(sandbox.account("veteran").hero_id(), other);
    EXPECT_NE(head(), first_head);
}

TEST_P(PanelPictures, FeedbackReachesTheWebServiceAndSurvivesAFailure) {
    enter();
    player.tap("img_avator").tap("panel_bug");
    snapshot("player-feedback");
    player.type("input_content", "  ").tap("btn_submit").expectText(LANG("INPUT_BUG_CONTENT"));
    EXPECT_THAT(sandbox.webRequests("feedback/add"), IsEmpty());

    // The outer blanks must be trimmed, and the ampersand, equals and percent signs must survive
    // the encoding of the form.
    player.type("input_content", " Tanks & jets = 100% fun ").type("input_phone", " +44 1234 ");
    // Three ways to fail: an error status, a body that is not the service's format, and a
    // well-formed reply with a code other than zero. After each the layer stays open with its
    // text, so the next tap sends it again.
    for (const sandbox::WebFault& fault : {sandbox::WebFault{.status = 500, .body = ""},
                                           {.body = "<html>"},
                                           {.body = R"({"code":7,"msg":"Come back later"})"}}) {
        sandbox.disturbWeb("feedback/add", fault);
        player.tap("btn_submit").expectShown("BugLayer");
    }
    // A text that is no reply of the service counts as no answer, of which the web client has told already.
    EXPECT_FALSE(player.sees(LANG("HTTP_BAD_REPLY")));
    // The message of the last fault is still on screen. No fault is set for this fourth attempt,
    // so it goes through.
    player.expectText("Come back later").tap("btn_submit").expectGone("BugLayer").expectText(LANG("BUG_SEND_SUCC"));

    const auto form = sandbox.webRequests("feedback/add").back();
    EXPECT_EQ(form.field("content"), "Tanks & jets = 100% fun");
    EXPECT_EQ(form.field("phone"), "+44 1234");
    EXPECT_EQ(form.field("account"), "veteran");
    EXPECT_EQ(form.field("role_id"), std::to_string(sandbox.account("veteran").account_id()));
}

TEST_F(PhonePanelJourney, OnePublisherAsksForNoPhoneNumber) {
    enter();
    // The host's answer has to be set before the feedback layer opens, as it decides whether the
    // phone field appears.
    host().returns("getMainChannelFromApplication", "000255");
    player.tap("img_avator").tap("panel_bug").type("input_content", "Hello");
    EXPECT_FALSE(player.sees("input_phone"));
    player.snapshot("player-feedback-no-phone").tap("btn_submit").expectGone("BugLayer");
    // The field is still sent, only empty; at() would throw if it were left out.
    EXPECT_EQ(sandbox.webRequests("feedback/add").at(0).fields.at("phone"), "");
}

TEST_F(PanelJourney, ThePanelLeadsToTheSettingsTheNoticesAndAnotherAccount) {
    enter();
    // The login has already asked for the notices once. Finding none is passed over in silence
    // there, whereas opening the board by hand says so.
    EXPECT_THAT(sandbox.requests(NOTICE_INFO_LIST), SizeIs(1));
    EXPECT_THAT(player.tree(), testing::Not(testing::HasSubstr(LANG("NO_NOTICE_NOW"))));
    player.tap("img_avator").tap("panel_notice").expectText(LANG("NO_NOTICE_NOW"));
    player.tap("panel_setting").expectShown("SettingLayer/slider_music").tap("SettingLayer/btn_close");

    player.tap("Avator/btn_close");
    // The value is a bit mask with one bit per module, and the bit set here hides the notice
    // entry.
    sandbox.edit("veteran",
                 [](Role& role) { role.player().set_game_module_close(1 << LogicMsg_pb::GAME_MODULE_NOTICE); });
    player.wait(0.1);
    // With no experience needed for the next level there is nothing to divide by, and the bar must
    // show as full.
    state::player().editPlayerInfo([&](auto& info) { info.set_next_exp(0); });
    player.tap("img_avator");
    EXPECT_EQ(player.find<Bar>("rate_exp")->percent(), 100);
    EXPECT_FALSE(player.sees("panel_notice"));
    player.tap("panel_account");
    player.expectScene("LoginScene");
}

TEST(NoticeText, BreaksBecomeMarkupAndWholeLinksAreTakenOut) {
    // One break becomes one mark. Of several in a row, the first two get a space between them, so
    // three give mark, space, mark, mark. A link leaves the body only when it has double quotes
    // and a closing tag; otherwise it stays as text.
    const struct {
        std::string_view content, body;
        std::vector<NoticeLink> links;
    } cases[] = {
        {"", "", {}},
        {"a\nb\n\nc\n\n\nd", "a<|>b<|> <|>c<|> <|><|>d", {}},
        {R"(1<a href="x">X</a>2<a href="y"><r>Y</a>3)", "123", {{"x", "X"}, {"y", "<r>Y"}}},
        {R"(<a href="x">X</a><a href="y">open)", R"(<a href="y">open)", {{"x", "X"}}},
        {R"(">a</a> <a href='x'>X</a>)", R"(">a</a> <a href='x'>X</a>)", {}},
    };
    for (const auto& [content, body, links] : cases) {
        EXPECT_EQ(parseNotice(content).body, body);
        EXPECT_EQ(parseNotice(content).links, links) << content;
    }
}

TEST_P(NarrowPanelPictures, TheNoticesGreetALoginAndTurnByArrowOrDrag) {
    // Must precede the login, which is what opens the board.
    sandbox::postWelcomeNotices(sandbox.rules());
    enter();
    // Tells whether the moving dot lies over the page's own dot, to within half a unit across.
    const auto marks = [this](int page) {
        const auto dot = player.find<ListView>("list_dots")->item(page);
        return std::abs(player.find("img_dot")->worldBox().center().x - dot->worldBox().center().x) < 0.5;
    };
    snapshot("notice-board");
    EXPECT_TRUE(marks(0) && !player.sees("arrow1"));
    // The arrows show where there is a page to turn to: only the second on page 0, both on page 1,
    // only the first on page 2.
    player.tap("arrow2").expectShown("arrow1");
    EXPECT_TRUE(marks(1));
    player.drag("pageview", {-200, 0}).expectGone("arrow2");
    EXPECT_TRUE(marks(2));
    snapshot("notice-links");
    // Here the link's address shows up as text; the phone test below follows links to the host
    // instead.
    player.tap("link").expectText("https://game-icons.net");
    player.tap("NoticeLayer/btn_close").expectGone("NoticeLayer");
}

TEST_F(PhonePanelJourney, ANoticesLinkOpensOnlyIfItIsAWebAddress) {
    enter();
    openBoard(
        {R"(<a href="file:///etc/passwd">file</a><a href="http://a.test/?q=1">plain</a><a href="-x; ls">shell</a>)",
         R"(<a href="javascript:alert(1)//http://">script</a><a href="https://b.test">safe</a>)"});
    // Taps the five links in turn, with the arrow between them because the last two are on the
    // second notice. The script link holds a web prefix further in, so a mere search for that
    // prefix would let it through; the address has to begin with it.
    player.tap("file").tap("plain").tap("shell").tap("arrow2").tap("script").tap("safe");
    std::vector<HostValue> opened;
    for (const auto& call : host().calls("openUrl")) opened.push_back(call.arguments.at(0));
    EXPECT_THAT(opened, ElementsAre(HostValue("http://a.test/?q=1"), HostValue("https://b.test")));
}

TEST_P(PanelPictures, ReachedTargetsAreSentOnceAndTheNextHasACard) {
    enlist(8);
    enter("ann");
    // A tap right after opening does not close the card; the same tap a second later does.
    player.tap("img_target").tapAt(kOnTheMask).expectShown("TargetLayer");
    snapshot("target-card");
    player.wait(1).tapAt(kOnTheMask).expectGone("TargetLayer");
    // Enters the city again, so that a target sent a second time would show up in the list below.
    helper::links::toMainScene();
    player.wait(2);

    std::vector<int> sent;
    for (const auto& request : sandbox.requests(SHORT_TARGET_SET)) {
        sent.push_back(RESP<Base_pb::Int32ID>(request.body).id());
    }
    EXPECT_THAT(sent, ElementsAre(1, 2));
}

TEST_P(NarrowPanelPictures, TheAssistantAndTheGetStrongerPanelLeadToTheirScreens) {
    enter();
    // The screens behind the panels are noted in place of being opened.
    screens() = {};
    screens().misses_expected = true;
    // Comes after the registry was emptied, so the assistant is the one panel that still opens
    // while the screens it leads to are reported as missed.
    installAssistant(screens());
    Object listening;
    std::vector<std::string> asked;
    screens().missed.connect(&listening, [&](std::string_view screen) { asked.emplace_back(screen); });
    // Taps every cell of a list by its index and returns the screens asked for, in order. Clearing
    // first keeps the answers of an earlier list out.
    const auto tapAll = [&](std::string_view list) {
        asked.clear();
        const int count = player.find<CellView>(list)->count();
        for (int i = 0; i < count; ++i) player.tap(fmt::format("{}/#{}", list, i));
        return asked;
    };

    player.tap("img_assist").wait(2);
    snapshot("assistant");
    EXPECT_THAT(tapAll("list_ways"), ElementsAre(PotentialArgs::kScreen, HeroExpArgs::kScreen, "EquipScene",
                                                 "EquipScene", "CarrierScene", "NewMetalScene"));
    EXPECT_EQ(tapAll("list_rescourcse"), std::vector<std::string>(17, ResourceWaysArgs::kScreen));
    player.wait(4);
    snapshot("assistant-end");
    player.tap("img_strategy").expectText(config().game.GAME_STRATEGY_URL);

    // Takes effect when the assistant is opened anew, and costs each list one entry: 6 ways become
    // 5, and 17 resources become 16.
    config().game.MEDAL_OPEN = false;
    player.tapAt(kOnTheMask).expectGone("AssistantLayer").tap("img_assist");
    EXPECT_EQ(player.find<CellView>("list_ways")->count(), 5);
    EXPECT_EQ(player.find<CellView>("list_rescourcse")->count(), 16);

    // Both panels call their list list_ways, so the assistant is dismissed before the other one
    // opens.
    player.wait(4).tapAt(kOnTheMask);
    helper::links::toPromote();
    snapshot("get-stronger");
    EXPECT_THAT(tapAll("list_ways"),
                ElementsAre(PotentialArgs::kScreen, "EquipScene", "EquipScene", "CarrierScene", "EquipScene"));
    player.tap("PromoteLayer/btn_close").expectGone("PromoteLayer");
}

}  // namespace
}  // namespace korvane
