// What a player sees in the first half hour, on the smallest screen: the title, the first chapter, and the city's
// buttons and buildings. Each picture is checked for what a player noticed once.

#include "app/config/Colors.h"
#include "app/face/Profile.h"
#include "app/global/profile/GameProfile.h"
#include "app/hints/guide/GuideManager.h"
#include "app/module/setting/ControlLayout.h"
#include "engine/scene/Director.h"
#include "engine/widget/CellView.h"
#include "engine/widget/ListView.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

constexpr auto kAccount = "ann";

bool overlap(const Ref<Node>& one, const Ref<Node>& other) {
    return !one->worldBox().intersection(other->worldBox()).empty();
}

class FirstHour : public BilingualJourney {
protected:
    FirstHour() : BilingualJourney({.size = {960, 640}, .check_layouts = true}) {}

    bool english() const { return player.options.english; }

    void followTo(std::string_view target) {
        player.followTutorial(target, [&] { return player.sees(target); });
    }

    /// Leaves the victory's screen showing.
    void win(int stars) {
        player.winBattle(stars).expectShown("win_comm");
        if (player.sees("UpgradeLayer")) player.tap("UpgradeLayer/btn_close");
        player.wait(3);
        if (player.sees("UpgradeLayer")) player.tap("UpgradeLayer/btn_close");
    }

    int secondsShown() { return std::stoi(player.text("battle_res_down/txt_cost")); }

    /// No floating message lies over the target.
    void expectClearOfMessages(std::string_view target) {
        const auto node = player.find(target);
        const auto toasts = director().overlay()->child("toasts")->children();
        ASSERT_FALSE(toasts.empty()) << "no message is shown";
        for (const auto& toast : toasts) EXPECT_FALSE(overlap(toast, node)) << target;
    }
};

INSTANTIATE_TEST_SUITE_P(, FirstHour, support::kBothLanguages, support::languageName);

TEST_P(FirstHour, TheFirstChapterShowsFiguresThatAgreeWithItsStars) {
    player.enterCity(kAccount).type("input_name", "   ").tap("IntitleLayer/btn_ok");
    expectClearOfMessages("IntitleLayer/input_name");
    snapshot("first-hour-naming");
    player.type("input_name", "Falcon").tap("IntitleLayer/btn_ok");

    // Two stars miss the time limit of three minutes, one star also the hero that fell.
    followTo("panel_orders");
    win(2);
    EXPECT_GT(secondsShown(), 180);
    snapshot("first-hour-two-stars");
    player.tap("win_comm/btn_ok");
    followTo("list_achieve_mission/btn_goto");
    followTo("panel_orders");
    win(1);
    EXPECT_GT(secondsShown(), 180);
    player.tap("win_comm/btn_ok");
    // The first potential node comes between, then the captain whom the second stage brought joins from the roster,
    // and the player goes back to the campaign alone.
    player.followTutorial("the first potential node's end", [] { return state::guide().isGuideEndById(107); });
    player.tap("btn_back");
    player.followTutorial("the captain's unlock", [] { return state::guide().isGuideEndById(115); });
    player.wait(3).tap("btn_back");
    // His place in the squad is pointed at before the tutorial goes on.
    followTo("role_panel2/guide_hand");
    player.tap("role_panel2").tap("btn_battle");
    for (int stage = 3; stage <= 5; ++stage) {
        followTo("panel_orders");
        win(3);
        EXPECT_LE(secondsShown(), 180);
        player.tap("win_comm/btn_ok");
    }

    // The chapter's chest over the map, and its rewards.
    followTo("PassRewardSub");
    player.wait(1);
    EXPECT_FALSE(overlap(player.find("PassRewardSub/img_title"), player.find("pass_main/img_title")));
    // The finger's picture leaves room round its ring, and that empty top reaches the counts above the claim.
    player.accept("btn_ok/guide", "label_num", "the tutorial's finger rests on the claim, clear of the counts above");
    snapshot("first-hour-chest");
    followTo("ItemPop");
    player.wait(1);
    snapshot("first-hour-chest-rewards");

    followTo("panel_orders");
    player.tap("btn_lose").expectShown("faild_comm").wait(3);
    player.tap("faild_comm/btn_zaiju");
    expectClearOfMessages("faild_comm/img_ways");
    snapshot("first-hour-defeat");
    player.tap("faild_comm/btn_ok");

    // The sixth level has opened the coin chest: the battle leads back to the city for it.
    player.expectScene("MainScene").followTutorial("the coin chest's end", [] {
        return state::guide().isGuideEndById(165);
    });
    player.expectScene("MainScene").tap("img_pass");
    player.expectScene("PassScene");
    player.wait(1).tap("arrow1").wait(1);
    EXPECT_FALSE(overlap(player.find("arrow2"), player.find("chapter_101/pass_5/flag_img")));
    EXPECT_FALSE(overlap(player.find("arrow2"), player.find("chapter_101/pass_5/title")));
    snapshot("first-hour-chapter");
    player.tap("btn_back");
    player.expectScene("MainScene").tap("img_mission");
    // The next mission of the story counts from when it is given.
    player.tap("list_achieve_mission/#0/btn_receive").tap("ItemPop/btn_close");
    player.expectText(english() ? "Win 5 more story battles" : "再通关主线关卡5次");
    snapshot("first-hour-missions");
}

TEST_P(FirstHour, TheCityShowsItsSignsControlsAndAdvice) {
    player.logIn("veteran").wait(8);
    // Figures walk in front of the buildings, and the signs stand in front of them.
    const auto parallax = player.find("scrollview/parallax");
    const auto layers = parallax->children();
    const auto place = [&](std::string_view name) {
        return std::ranges::find(layers, parallax->child(name)) - layers.begin();
    };
    EXPECT_GT(place("panel_signs"), place("panel_middle"));
    EXPECT_LT(place("panel_signs"), place("panel_front"));
    EXPECT_FALSE(parallax->child("panel_middle/panel_run")->children().empty());
    snapshot("first-hour-city");

    player.tap("img_avator").tap("panel_setting").wait(1);
    EXPECT_FALSE(overlap(player.find("SettingLayer/img_title"), player.find("Avator/img_title")));
    snapshot("first-hour-settings");
    player.tap("btn_oper").wait(1);
    const auto frames = [&] {
        std::vector<Color> colours;
        for (const auto& control : kBattleControls) {
            colours.push_back(player.find(fmt::format("operate/{}", control.name))->child("frame")->color());
        }
        return colours;
    };
    EXPECT_THAT(frames(), testing::Each(COLOR_GREEN));
    snapshot("first-hour-controls");
    player.drag("operate/gun", {-120, 0}).tap("reset_btn");
    EXPECT_THAT(frames(), testing::Each(COLOR_GREEN));
    player.tapAt({480, 300}).expectGone("operate").tap("Avator/btn_close");

    player.tap("img_assist").wait(2);
    const auto topics = player.find<engine::CellView>("list_rescourcse");
    for (int place = topics->firstPlace(); const auto topic = topics->cellAt(place); ++place) {
        const auto seen = topic->worldBox().intersection(topics->worldBox());
        EXPECT_TRUE(seen.empty() || seen == topic->worldBox()) << "a topic is cut at the edge of the list";
    }
    snapshot("first-hour-advisor");
    player.tapAt({900, 600}).expectGone("AssistantLayer");

    // The two designers' buttons lead back to the city.
    for (const auto* designer : {"img_pass_design", "img_gun_design"}) {
        player.tap(designer);
        player.expectScene("BattleScene").tap("btn_give_up").tap(english() ? "OK" : "确定");
        player.expectScene("MainScene");
    }
}

TEST_P(FirstHour, TheNightmareRewardsShowTheirCounts) {
    player.logIn("veteran").tap("img_pass").tap("btn_emeng").wait(1).tap("pass_1").wait(1);
    for (const auto* kind : {"normal", "good"}) {
        // Beside the list, clear of every reward and its count however far the list is dragged.
        const auto arrow = player.find(fmt::format("bg_{}/list_arrow", kind));
        EXPECT_FALSE(overlap(arrow, player.find(fmt::format("listview_{}", kind)))) << kind;
    }
    snapshot("first-hour-nightmare");
}

TEST_P(FirstHour, TheTitleNamesTheZoneInTheLanguageOfTheGame) {
    player.logIn("veteran");
    const auto shown = profile().getLoginZoneList("veteran").at(0);
    // As the last login in the other language left it.
    profile().addLoginZone("veteran", {shown.zone_id, english() ? "钢铁前线" : "Iron Front", shown.status});
    restartClient();
    player.signIn("veteran").expectText("label_zone", shown.zone_name);
    snapshot("first-hour-title");
    player.tap("img_zone").wait(1);
    EXPECT_EQ(profile().getLoginZoneList("veteran").at(0), shown);
    snapshot("first-hour-zones");
}

}  // namespace
}  // namespace korvane
