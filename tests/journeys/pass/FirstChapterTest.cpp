// A new player's first hour, by taps alone: nothing is set up in the sandbox, and no screen is opened from here.

#include "app/csv/rows/EnemyTeamRow.h"
#include "app/csv/rows/ItemRow.h"
#include "app/csv/rows/RoleLvRow.h"
#include "app/global/HeroManager.h"
#include "app/global/ItemManager.h"
#include "app/hints/guide/GuideManager.h"
#include "app/protobuf/config/ConfigEnums.pb.h"
#include "tests/journeys/pass/LitStars.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

using namespace ConfigMsg_pb;

constexpr auto kAccount = "ann";
constexpr int kStageEnergy = 6;

template <class Base>
class Newcomer : public Base {
protected:
    using Base::Base;

    using Base::player;

    std::int64_t owned(int item_id) { return this->sandbox.amountOwned(kAccount, item_id); }
    int level() { return this->sandbox.account(kAccount).level(); }

    void enlist() { player.enterCity(kAccount).type("input_name", "Falcon").tap("IntitleLayer/btn_ok"); }

    void followTo(std::string_view target) {
        player.followTutorial(target, [&] { return player.sees(target); });
    }

    void followIntoBattle(int stage) {
        followTo("panel_orders");
        player.expectText(csv<EnemyTeamRow>(stage)->name());
    }

    /// Leaves the victory's screen showing.
    void win(int stars) {
        const int before = level();
        player.winBattle(stars).expectShown("win_comm");
        if (level() > before) closeLevelUp();
    }

    void closeLevelUp() { player.expectText("label_level_to", std::to_string(level())).tap("UpgradeLayer/btn_close"); }

    void expectAccountShown() {
        player.expectText("img_coin/label_num", std::to_string(owned(REWARD_TYPE_MONEY)));
        player.expectText("img_diamond/label_num", std::to_string(owned(REWARD_TYPE_POINT)));
        player.expectText("img_energy/label_num",
                          fmt::format("{}/{}", owned(REWARD_TYPE_ENERGY), csv<RoleLvRow>(level())->max_energy()));
        for (const auto& item : csvAll<ItemRow>()) {
            if (item->item_id() < kFirstBagItem) continue;
            EXPECT_EQ(state::item().getItemNum(item->item_id()), owned(item->item_id())) << item->item_id();
        }
    }

private:
    /// The ids below it are currencies.
    static constexpr int kFirstBagItem = 1000;
};

struct FirstChapter : Newcomer<BilingualJourney> {
    FirstChapter() : Newcomer({.check_layouts = true}) {}
};
struct FirstDefeats : Newcomer<Journey> {
    FirstDefeats() : Newcomer({.check_layouts = true}) {}
};
INSTANTIATE_TEST_SUITE_P(, FirstChapter, support::kBothLanguages, support::languageName);

TEST_P(FirstChapter, TheTutorialLeadsToItsBoxAndSweepsBringTheNextLevel) {
    enlist();
    auto energy = owned(REWARD_TYPE_ENERGY);
    followIntoBattle(1001);
    win(3);
    // The two alloys of any win and the six of the first are one entry.
    player.wait(5).expectText("lv_item/#0/label_num", "8");
    snapshot("first-victory");
    player.tap("win_comm/btn_ok");

    // The opening battle is no stage of the story.
    followTo("list_achieve_mission/btn_goto");
    player.expectText("list_achieve_mission/#1/txt_status", "1/3");
    followIntoBattle(1002);
    win(2);
    player.tap("win_comm/btn_ok");

    // The third level and the second stage's parts lead to the hero's first potential node; the way back to the
    // campaign is the player's own.
    player.followTutorial("the first potential node's end", [] { return state::guide().isGuideEndById(107); });
    player.wait(1);
    snapshot("first-potential");
    // Back in the roster, the captain whom the second stage brought stands locked in the second place, and the
    // tutorial unlocks him.
    player.tap("btn_back");
    player.followTutorial("the captain's unlock", [] { return state::guide().isGuideEndById(115); });
    player.waitFor("the captain in the squad", [] {
        const auto captain = state::hero().getHeroByType(1001);
        return captain && captain->unlock() > 0;
    });
    player.wait(3).tap("btn_back");
    player.expectScene("MainScene");
    followTo("chapter_101/pass_3/indicator");
    EXPECT_EQ(litStars(player, "chapter_101/pass_1"), 3);
    EXPECT_EQ(litStars(player, "chapter_101/pass_2"), 2);
    EXPECT_FALSE(player.find("chapter_101/pass_4")->touchable());
    snapshot("first-stars");
    // The squad has room for him now, and its hand points at his place before the tutorial points on.
    followTo("role_panel2/guide_hand");
    player.tap("role_panel2").tap("btn_battle");
    for (const int stage : {1003, 1004, 1005}) {
        followIntoBattle(stage);
        win(3);
        player.tap("win_comm/btn_ok");
    }
    // Between the stages the tutorial has led through the second node, the break and the skills.
    for (const int step : {131, 132, 111}) EXPECT_TRUE(state::guide().isGuideEndById(step)) << step;

    followTo("PassRewardSub");
    const auto coins = owned(REWARD_TYPE_MONEY);
    followTo("ItemPop");
    EXPECT_EQ(owned(REWARD_TYPE_MONEY), coins + 5000);
    followIntoBattle(1006);
    win(3);

    // The sixth level opens the coin chest: the battle leads back to the city for it.
    player.tap("win_comm/btn_ok");
    player.expectScene("MainScene").followTutorial("the coin chest's end", [] {
        return state::guide().isGuideEndById(165);
    });
    // The seventh, which the chapter brings too, leads to the hero's empty head slot, and the chapter has given a
    // piece for it.
    player.expectScene("MainScene").followTutorial("the gear step's end", [] {
        return state::guide().isGuideEndById(106);
    });
    // The chooser shows the piece that the hero can wear, the chapter's, though a better one stands first.
    player.expectScene("BagScene").wait(1).tap("panel_wash/btn_wash");
    player.expectScene("EquipScene").tap("btn_back");
    // The seventh level opens the seven-day event too, where the tutorial claims the first day's login reward.
    player.expectScene("MainScene").followTutorial("the seven-day step's end", [] {
        return state::guide().isGuideEndById(112);
    });
    player.expectScene("SevenScene").tap("ItemPop/btn_close").expectGone("ItemPop").tap("btn_back");
    player.expectScene("MainScene").tap("img_pass");
    player.expectScene("PassScene").wait(1).tap("arrow1").wait(1);
    player.tap("chapter_101/pass_5").tap("btn_saodang").tap("btn_one").tap(player.options.english ? "OK" : "确定");
    int wins = 7;
    for (const int before = level(); level() == before; ++wins) {
        ASSERT_LT(wins, 12);
        player.wait(4).tap("btn_one");
    }
    player.wait(2);
    snapshot("first-level-up");
    closeLevelUp();
    player.wait(2);
    snapshot("first-sweep");
    player.tap("btn_back").expectGone("WipeLayer");

    for (int reached = 2; reached <= level(); ++reached) energy += csv<RoleLvRow>(reached)->energy();
    EXPECT_EQ(owned(REWARD_TYPE_ENERGY), energy - wins * kStageEnergy);
    expectAccountShown();
}

TEST_F(FirstDefeats, ALostStageIsReplayedForNothingAndTheTutorialGoesOn) {
    enlist();
    const auto energy = owned(REWARD_TYPE_ENERGY);
    followIntoBattle(1001);
    player.tap("btn_lose").tap("faild_comm/btn_ok");
    followIntoBattle(1001);
    player.tap("btn_lose").tap("btn_rechanllenge").expectGone("faild_comm");
    EXPECT_EQ(owned(REWARD_TYPE_ENERGY), energy);
    win(1);
    player.tap("win_comm/btn_ok");

    // A start with nothing to claim makes the tutorial point at the "Go" of whichever mission comes first.
    followTo("ItemPop");
    restartClient();
    player.logIn(kAccount);
    followIntoBattle(1002);
}

}  // namespace
}  // namespace korvane
