/*
 * Opens the dialog that follows a landing, in both languages, and checks its titles, its rewards
 * and when the closing action runs. Rewards with a rate of 1 belong to passing the start; mixed
 * with others they get a dialog of their own first.
 */
#include <gmock/gmock.h>

#include "app/comm/Rewards.h"
#include "app/config/Lang.h"
#include "app/module/richman/RichmanDialog.h"
#include "tests/support/kit/KitTest.h"

namespace korvane {
namespace {

using ConfigMsg_pb::MissionRewardList;

/// Rewards of a landing; those marked come from passing the start.
MissionRewardList landing(std::initializer_list<std::pair<int, bool>> items) {
    MissionRewardList list;
    for (const auto& [item, passed] : items) {
        auto& entry = *list.add_list();
        entry.set_type_id(item);
        entry.set_num(100);
        entry.set_rate(passed ? 1 : 0);
    }
    return list;
}

class RichmanDialogTest : public support::BilingualKitTest {
protected:
    // full is set only when the landing met a boss; before is the number of hearts he had until
    // then.
    void open(const MissionRewardList& rewards, std::optional<int> full = {}, int before = 0) {
        const auto dialog = make<RichmanDialog>(rewards, full, before, owned(scene, [this] { ++closed; }));
        scene->addChild(dialog, kPopupZ);
        player.wait(0.3);
    }
    std::string title() { return player.text("panel_normal/label_title"); }

    int closed = 0;
};
INSTANTIATE_TEST_SUITE_P(, RichmanDialogTest, support::kBothLanguages, support::languageName);

TEST_P(RichmanDialogTest, TheStartsBonusComesFirstAndTheGridsRewardsInASecondDialog) {
    // One bonus and two rewards of the grid: the first dialog shows one item, the second two. The
    // counter may rise only when the last dialog closes.
    open(landing({{1, true}, {2, false}, {1, false}}));
    EXPECT_EQ(title(), LANG("MONOPOLY_START_REWARD"));
    player.expectShown("reward1").expectGone("reward2");
    player.tap("btn_close").wait(0.3);
    EXPECT_EQ(closed, 0) << "the closing action waits for the second dialog";
    EXPECT_EQ(title(), LANG("MONOPOLY_NORMAL_REWARD"));
    player.expectShown("reward2");
    player.tap("btn_close").wait(0.3).expectGone("RichmanDialog");
    EXPECT_EQ(closed, 1);

    // Only the bonus: one dialog, with the ordinary title.
    open(landing({{1, true}}));
    EXPECT_EQ(title(), LANG("MONOPOLY_NORMAL_REWARD"));
}

TEST_P(RichmanDialogTest, ABossShowsTheHeartsLeftUntilTheLandingThatKillsHim) {
    // The landing costs the boss one heart: of 3, 2 are left and shown. Below, 1 becomes 0, so the
    // title of the kill and the rewards take the place of the hearts.
    open(landing({{1, false}}), 3, 3);
    player.expectShown("panel_boss/label_tip").expectGone("panel_normal/label_title");
    player.expectTextContaining("panel_boss/label_tip", "2");
    snapshot("richman-boss");
    player.tap("btn_close").wait(0.3);

    open(landing({{1, false}, {2, false}}), 3, 1);
    EXPECT_EQ(title(), LANG("MONOPOLY_BOSS_KILL3"));
    player.expectShown("reward2");
    snapshot("richman-boss-kill");
}

}  // namespace
}  // namespace korvane
