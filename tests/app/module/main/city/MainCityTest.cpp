/*
 * Plays the city map against a sandbox account, and the sky battle in a small world of its own. A
 * map test first sets the role on the sandbox or the player's state on the client, enters the city
 * by replacing the scene, taps figures through poke, and then compares the requests sent with the
 * flags, nodes and account that result. The battle tests place units that stand still and call
 * their steps by hand, so that aim, fire and hits can be timed.
 */
#include <algorithm>
#include <limits>

#include "app/global/CommManager.h"
#include "app/global/HeroManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/ShopArgs.h"
#include "app/helper/links/SocialArgs.h"
#include "app/module/main/CityMemory.h"
#include "app/module/main/city/MainCity.h"
#include "app/module/main/city/sky/Unit.h"
#include "engine/animation/Armature.h"
#include "engine/render/Parallax.h"
#include "tests/app/session/SessionTest.h"

namespace korvane {
namespace {

// The opened buildings are bits of one flag value, so the shop and the league together are 3.
constexpr int kLeagueBit = 1;
constexpr int kShopBit = 2;
constexpr auto kFindMessage = "You found diamonds";
// Names of nodes under panel_run, by which enterCity tells one map from another.
constexpr auto kWithHens = "hen";
constexpr auto kWithPigeons = "pigeon";

class CityMapTest : public SessionTest {
protected:
    // The overrides reach SessionTest before logIn runs, so a setting such as the language of
    // CityPictures is in place when the session starts.
    explicit CityMapTest(std::vector<std::string> overrides = {}) : SessionTest(std::move(overrides)) {
        offer<ShopHubArgs>();
        offer<LeagueArgs>();
        logIn();
    }

    void edit(const std::function<void(sandbox::Role&)>& change) {
        sandbox.edit("veteran", change);
        sandbox.settle();
    }
    // Clears the opened bits on the sandbox but sets the level only in the client's state. With
    // level 8 the shop, which needs 9, stays locked; with 80 both it and the league can be opened
    // by a first tap.
    void shutBuildings(int level) {
        edit([](sandbox::Role& role) { role.flags().set_client_flag(0); });
        state::player().editPlayerInfo([&](auto& info) { info.set_level(level); });
    }

    /// Enters new maps until one has that kind of bird.
    void enterCity(std::string_view birds = kWithPigeons) {
        // Each try replaces the scene, so nodes taken from an earlier map must not be used
        // afterwards. A name that no map has would keep the loop running, so pass one of the two
        // constants above.
        do {
            const auto stage_scene = make<Layer>();
            city = stage_scene->add<MainCity>();
            director().replaceScene(stage_scene);
            wait(0.6);
        } while (!middle()->child("panel_run")->child(birds));
    }
    Ref<ScrollView> view() const { return city->main_node->child<ScrollView>("scrollview"); }
    Ref<Node> middle() const { return view()->child("parallax/panel_middle"); }

    /// Brings a figure into view and taps it, even on the move.
    void poke(Ref<Node> figure) {
        // Scrolls by the figure's distance from x 480: one at 700 needs 220 more. The layers are
        // arranged at once, because the tap reads the figure's box again and needs its place after
        // the scroll. No time passes between that reading and the tap, so a walking figure is
        // still hit.
        view()->jumpToOffset(view()->offset() + Vec2(figure->worldBox().center().x - 480, 0));
        view()->child<Parallax>("parallax")->arrange();
        tap(figure->worldBox().center());
        wait(kFrame);
    }
    std::vector<Ref<Node>> flyingDiamonds() const {
        auto nodes = middle()->children();
        // A diamond is known by its first picture alone. Nodes without pictures are dropped before
        // that first entry is read.
        std::erase_if(nodes, [](const Ref<Node>& node) {
            Inspection seen;
            node->inspect(seen);
            return seen.pictures.empty() || !seen.pictures[0].ends_with("diamond_small.png");
        });
        return nodes;
    }
    // Needs at least one flag request to have been sent, since it reads the last one in the list.
    int lastFlagsSent() const { return RESP<Int32Value>(sandbox.requests(CLIENT_FLAG_SET).back().body).value(); }
    static std::string sceneName() { return director().scene()->name(); }

    // Tests false once the map has gone, which is how the tests tell whether a tap has already
    // left the city.
    Ref<MainCity> city;
};

TEST_F(CityMapTest, DragsWithDepthAndRemembersItsPlace) {
    enterCity();
    player.drag("img_shop", {-400, 0});
    // The offset may fall short of the 400 dragged by the slop that tells a drag from a tap. The
    // layers are measured against the real offset: at 400 the sky would stand at -320 and the
    // front at -520.
    const double travelled = view()->offset().x;
    EXPECT_NEAR(travelled, 400, ScrollView::kTapSlop * 2);
    EXPECT_NEAR(view()->child("parallax/panel_sky")->worldBox().x, -0.8 * travelled, 0.01);
    EXPECT_NEAR(view()->child("parallax/panel_front")->worldBox().x, -1.3 * travelled, 0.01);
    ASSERT_TRUE(city) << "the drag was taken for a tap on the shop";

    enterCity();
    // The new map must start at exactly the old offset, so the place has to outlive the scene that
    // was replaced.
    EXPECT_EQ(view()->offset().x, travelled);
}

TEST_F(CityMapTest, ABuildingIsRefusedBelowItsLevelAndOpensOnceAtIt) {
    shutBuildings(8);
    enterCity();
    player.tap("img_shop").expectText("Reach level 9 to unlock Shop");
    EXPECT_EQ(sent(CLIENT_FLAG_SET), 0);

    // The level rises while the same map stays open, so the tap has to read the current level and
    // not the one at entry.
    state::player().editPlayerInfo([&](auto& info) { info.set_level(9); });
    player.wait(0.5).tap("img_shop");
    ASSERT_TRUE(city) << "the shop waits for its opening";
    // While the opening plays, the building takes no more taps, which keeps a second tap from
    // starting it again.
    EXPECT_FALSE(middle()->child("img_shop")->touchable());
    player.waitFor("the shop", [] { return sceneName() == ShopHubArgs::kScreen; });
    EXPECT_EQ(state::player().flag_client_flag(), kShopBit);

    player.wait(1);
    enterCity();
    // The bit is set by now, so the shop must come within half a second, without the opening and
    // without a second flag request.
    player.tap("img_shop")
        .waitFor(
            "the shop, at once", [] { return sceneName() == ShopHubArgs::kScreen; }, 0.5);
    EXPECT_EQ(sent(CLIENT_FLAG_SET), 1);
}

TEST_F(CityMapTest, KeepsTheAcceptedBitsUntilTheirPushAndDropsTheRefused) {
    for (const bool accepted : {false, true}) {
        shutBuildings(80);
        // Each round starts with an empty CityMemory, so nothing left by the refused round can
        // count in the accepted one.
        state::comm().memory<CityMemory>() = {};
        enterCity();
        // The sandbox gives no answer of its own here; the push below is the only one, with or
        // without an error code.
        sandbox.disturb(CLIENT_FLAG_SET, {.silent = true});
        player.tap("img_shop");
        push(CLIENT_FLAG_SET, PROTO<Int32Value>(kShopBit), accepted ? 0 : ERROR_REQUEST_PARAM_ERROR);
        player.wait(2);

        enterCity();
        player.tap("img_league");
        // After an accepted shop the league's request carries 2 | 1 = 3. After a refused one it
        // carries only 1, as the shop's bit must not be sent along.
        EXPECT_EQ(lastFlagsSent(), accepted ? kShopBit | kLeagueBit : kLeagueBit);
        player.wait(2);
    }
}

TEST_F(CityMapTest, ReportsABuildingThatWasOpenedWhileAnotherAwaitedItsReply) {
    shutBuildings(80);
    enterCity();
    // The reply takes half a second, so the league is tapped while the shop's request is still
    // open. The flags must end at 3: the later report may not be lost, nor may it wipe out the
    // earlier bit.
    sandbox.disturb(CLIENT_FLAG_SET, {.delay = 0.5});
    poke(middle()->child("img_shop"));
    poke(middle()->child("img_league"));
    wait(0.7);
    EXPECT_EQ(state::player().flag_client_flag(), kShopBit | kLeagueBit);
}

TEST_F(CityMapTest, ShowsAFindWhereItWasMadeAfterRefusedAndDroppedOnes) {
    // With no finds left the hen still plays its movement, but nothing is asked of the server.
    edit([](sandbox::Role& role) { role.flags().set_city_point2(0); });
    enterCity(kWithHens);
    const auto hens = middle()->child("panel_run")->children();
    poke(hens[0]);
    EXPECT_EQ(hens[0]->child<Armature>("armature")->movement(), "stand_090_03");
    EXPECT_EQ(sent(CITY_POINT_GET), 0);

    edit([](sandbox::Role& role) { role.flags().set_city_point2(100); });
    const auto diamonds = sandbox.account("veteran").point();
    // This request is sent and refused, so it counts among the three below but brings no diamond.
    sandbox.disturb(CITY_POINT_GET, {.refuse = ERROR_REWARD_CANNOT_GET});
    poke(hens[0]);
    EXPECT_TRUE(flyingDiamonds().empty());

    const auto expect_find_over = [&](const Ref<Node>& hen) {
        player.waitFor("a diamond", [&] { return !flyingDiamonds().empty(); });
        EXPECT_NEAR(flyingDiamonds()[0]->worldBox().center().x, hen->worldBox().center().x, 1);
        player.expectText(kFindMessage).wait(0.6);
    };
    // The second hen's request is still waiting when the first hen is tapped again. That tap is
    // dropped, and the diamond must rise over the second hen, not over the one tapped last.
    sandbox.disturb(CITY_POINT_GET, {.delay = 0.3});
    poke(hens[1]);
    poke(hens[0]);
    expect_find_over(hens[1]);
    poke(hens[2]);
    expect_find_over(hens[2]);
    // One refused request and two granted ones make three. The two finds add four diamonds, and
    // the dropped tap adds nothing.
    EXPECT_EQ(sent(CITY_POINT_GET), 3);
    EXPECT_EQ(sandbox.account("veteran").point(), diamonds + 4);
}

TEST_F(CityMapTest, AHerosBubbleStaysUntilItsClaimIsGranted) {
    edit([](sandbox::Role& role) { role.flags().set_city_point(2); });
    enterCity();
    // Heroes come out only some ten seconds after the map opens, so none may be there yet; five
    // seconds later more than two are.
    wait(9.7);
    EXPECT_TRUE(city->getHeros().empty());
    wait(5);
    auto carriers = city->getHeros();
    EXPECT_GT(carriers.size(), 2);
    // Only heroes with a bubble are kept, and their number must equal the two finds set on the
    // role.
    std::erase_if(carriers, [](const Ref<Node>& hero) { return !hero->child("pop"); });
    ASSERT_EQ(carriers.size(), 2);

    const auto bubble = carriers[1]->child("pop");
    // The refused claim must leave the bubble in place, so that the same one can be tapped again.
    // The second claim is granted: this bubble goes, its hero takes no more taps, the other hero
    // keeps his and the count falls from 2 to 1.
    sandbox.disturb(CITY_POINT_GET, {.refuse = ERROR_REWARD_CANNOT_GET});
    poke(bubble);
    wait(0.5);
    ASSERT_TRUE(bubble);
    poke(bubble);
    player.expectText(kFindMessage).wait(0.5);
    EXPECT_FALSE(bubble);
    EXPECT_FALSE(carriers[1]->touchable());
    EXPECT_TRUE(carriers[0]->child("pop"));
    EXPECT_EQ(state::player().flag_city_point(), 1);
}

TEST_F(CityMapTest, AHeroWhoGoesOrLosesHisRowBeforeComingOutStaysIndoors) {
    enterCity();
    // As a garbled push could leave them, after the city has listed its heroes.
    LogicMsg_pb::MercenaryInfoList list;
    int unlocked = 0;
    // Copies the hero list with two changes: the first unlocked hero is left out, and the second
    // gets an id that no row should have. More than three unlocked heroes are required, so that
    // some sound ones remain to come out.
    for (const auto& held : state::hero().getHeroList()) {
        if (held->unlock() == 1 && ++unlocked == 1) continue;
        auto& hero = *list.add_list() = *held;
        if (held->unlock() == 1 && unlocked == 2) hero.set_mercenary_id(std::numeric_limits<int>::min());
    }
    ASSERT_GT(unlocked, 3);
    state::hero().seHeroList(list);
    // Allows ten seconds for the start, half a second for each unlocked hero and one to spare:
    // with six heroes, 14 seconds.
    wait(10 + 0.5 * unlocked + 1);
    EXPECT_FALSE(city->getHeros().empty()) << "the others come out";
}

TEST_F(CityMapTest, APigeonHopsAwayAndCountsOneTap) {
    edit([](sandbox::Role& role) { role.flags().set_city_point2(100); });
    enterCity();
    const auto pigeon = middle()->child("panel_run/pigeon");
    const auto perch = pigeon->pos();
    poke(pigeon);
    // The second poke looks up where the pigeon is by then, so it hits the same bird after its hop
    // and still must not send another request.
    poke(pigeon);
    EXPECT_NE(pigeon->pos(), perch);
    EXPECT_EQ(sent(CITY_POINT_GET), 1);
}

TEST_F(CityMapTest, TheBlackMarketAndTheCoopStagesComeWhileTheMapRuns) {
    shutBuildings(23);
    enterCity();
    const auto front = view()->child("parallax/panel_front");
    const auto shown = [&] {
        return std::array{front->child("img_car")->visible(), front->child("img_blackshop")->visible(),
                          middle()->child("img_nightmare")->visible()};
    };
    EXPECT_EQ(shown(), (std::array{true, false, false}));
    // Both conditions change while the map is open: the black shop's time becomes the server's
    // present time, and the level goes from 23 to 24. The map has one second to notice, and the
    // car must give way to the black shop.
    state::player().editPlayerFlag(
        [&](auto& flags) { flags.set_last_black_shop(static_cast<int>(state::comm().serverTime())); });
    state::player().editPlayerInfo([&](auto& info) { info.set_level(24); });
    wait(1);
    EXPECT_EQ(shown(), (std::array{false, true, true}));
}

TEST_F(CityMapTest, EachFestiveObjectAsksForOneReward) {
    config.game.SHOW_CITY_ACTIVITY = true;
    enterCity();
    const auto ground = middle()->child("panel_run");
    view()->jumpToPercent(66);
    player.wait(3).snapshot("city-festive");

    // The first two requests are refused, so the coins that are checked at the end can come only
    // from the third object.
    sandbox.disturb(CITY_REWARD_GET, {.refuse = ERROR_REWARD_CANNOT_GET, .times = 2});
    // Waits until one object of a pair is on the map and returns whichever it is, as either may
    // turn up.
    const auto either = [&](const char* first, const char* second) {
        player.waitFor(first, [&] { return ground->child(first) || ground->child(second); });
        return ground->child(ground->child(first) ? first : second);
    };
    const auto coins = sandbox.account("veteran").money();
    int rewards = 0;
    for (const auto& object :
         {either("qiqiu1", "qiqiu2"), either("yhbzx01", "yhbzx02"), ground->child("zhouniandangao")}) {
        // Two taps on one object must lead to one request, and that request is not sent at once
        // but within the next four seconds.
        poke(object);
        poke(object);
        EXPECT_EQ(sent(CITY_REWARD_GET), rewards);
        wait(4);
        EXPECT_EQ(sent(CITY_REWARD_GET), ++rewards);
    }
    EXPECT_GT(sandbox.account("veteran").money(), coins);
}

class CityPictures : public testing::WithParamInterface<const char*>, public CityMapTest {
protected:
    CityPictures() : CityMapTest({std::string("language=") + GetParam()}) {}

    void snapshotAll(std::string_view state) {
        for (const int percent : {0, 50, 100}) {
            view()->jumpToPercent(percent);
            player.snapshot(fmt::format("city-{}-{}-{}", state, percent, GetParam()));
        }
    }
};

TEST_P(CityPictures, ShowTheWholeMapOpenAndShut) {
    state::player().editPlayerFlag(
        [&](auto& flags) { flags.set_last_black_shop(static_cast<int>(state::comm().serverTime())); });
    enterCity(kWithHens);
    // Gives the heroes time to come out, so that they are in the pictures.
    wait(15);
    snapshotAll("open");

    state::player().editPlayerFlag([&](auto& flags) { flags.set_last_black_shop(0); });
    shutBuildings(1);
    enterCity();
    snapshotAll("shut");
}

INSTANTIATE_TEST_SUITE_P(, CityPictures, support::kBothLanguages, support::languageName);

class SkyBattleTest : public support::KitTest {
protected:
    SkyBattleTest() { world->anchor(0, 0); }

    /// A unit that flies the given way, and stands still at that point.
    template <class Flier>
    Ref<Flier> place(bool to_left, Vec2 pos) {
        // A unit picks its own direction when it is made, so units are made until one fits. It is
        // stopped before it is placed, or it would fly on from there.
        for (;;) {
            const auto unit = make<Flier>(*world);
            if (unit->to_left != to_left) continue;
            unit->stop().pos(pos).addTo(world);
            return unit;
        }
    }
    int bullets() const {
        return std::ranges::count_if(world->children(),
                                     [](const auto& node) { return node->template findState<sky::Bullet>(); });
    }

    int taps = 0;
    // Taps on units are counted through the callback given to the world; the tests read the count
    // to see whether a tap was taken.
    Ref<sky::World> world = scene->add<sky::World>(Size(1200, 500), owned(scene, [this](Ref<Node>) { ++taps; }));
};

TEST_F(SkyBattleTest, AimsOnlyNearItsHeading) {
    const auto rightwards = place<sky::Plane>(false, {});
    const auto leftwards = place<sky::Plane>(true, {});
    // Bearings wrap round at 360: 352 is only 8 degrees off a heading to the right and is allowed,
    // while 346 is 14 off and refused. To the left the heading is 180, so 172 passes and 196 does
    // not.
    for (const double bearing : {352, 360, 8}) EXPECT_TRUE(rightwards->canAimAt(bearing)) << bearing;
    for (const double bearing : {346, 20, 180}) EXPECT_FALSE(rightwards->canAimAt(bearing)) << bearing;
    EXPECT_TRUE(leftwards->canAimAt(172));
    EXPECT_FALSE(leftwards->canAimAt(196));
}

TEST_F(SkyBattleTest, FiresFromInsideAtItsIntervalAndDownsWithTwoHits) {
    const auto plane = place<sky::Plane>(false, {-20, 20});
    const auto ufo = place<sky::UFO>(false, {500, 20});
    // The target is level with the plane, but at x -20 the plane is still outside the world and
    // must hold its fire.
    plane->step();
    EXPECT_EQ(bullets(), 0);

    plane->px(20);
    plane->step();
    wait(0.7);
    // The plane is stopped and put back at x 20, so that both steps are taken from the same place.
    plane->stop().px(20);
    plane->step();
    EXPECT_EQ(bullets(), 1);
    plane->stop();

    // The first hit only changes the colour. The second sets is_dead, and the node itself goes a
    // little later.
    player.waitFor(
        "a hit", [&] { return ufo->color() != kWhite; }, 1);
    EXPECT_FALSE(ufo->is_dead);
    player.waitFor(
        "the second hit", [&] { return ufo->is_dead; }, 2);
    player.waitFor(
        "the wreck to go", [&] { return !ufo; }, 1);
}

TEST_F(SkyBattleTest, ATapDownsAUnitOnceAndTheSkyStaysFilled) {
    const auto ufo = place<sky::UFO>(true, {400, 300});
    tap({400, 300});
    // The wreck still lies under the second tap, which must not be counted again.
    tap({400, 300});
    EXPECT_TRUE(ufo->is_dead);
    EXPECT_EQ(taps, 1);

    wait(1.1);
    // The world refills both groups by itself to at least two living units, though the test placed
    // a single ufo.
    EXPECT_GE(world->alive(sky::Group::Planes).size(), 2);
    EXPECT_GE(world->alive(sky::Group::Ufos).size(), 2);
    wait(60);
    EXPECT_LT(world->children().size(), 30) << "what has left the sky must go";
}

}  // namespace
}  // namespace korvane
