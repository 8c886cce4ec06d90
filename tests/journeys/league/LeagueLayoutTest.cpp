// The guild's screens as a player finds them on the narrowest and the widest screen in both languages, each state held
// to the gallery's layout check: the activities' strip scrolled to its end, the menu on one's own row, the
// donations, the impeachment and the heroes for hire.

#include <fmt/format.h>

#include "app/component/DockView.h"
#include "app/component/PageArrow.h"
#include "app/face/Router.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/SocialArgs.h"
#include "engine/widget/Image.h"
#include "engine/widget/RichFlow.h"
#include "engine/widget/Text.h"
#include "sandbox/features/league/Leagues.h"
#include "sandbox/rules/Roles.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/player/LayoutCheck.h"

namespace korvane {
namespace {

using sandbox::kVeteran;
using sandbox::Role;

/// Meeting, feast, slot machine, war and boss.
constexpr int kCards = 5;
/// The coins, more coins, diamonds and more diamonds.
constexpr int kDonationKinds = 4;
/// A figure beside an icon is as large as a line of text, or nearly.
constexpr double kNearlyAsLarge = 0.9;
/// How far above its row the member menu opens.
constexpr double kMenuRise = 21;

using support::Look;
using support::lookName;

class LeagueLayout : public testing::WithParamInterface<Look>, public Journey {
protected:
    LeagueLayout() : Journey({.language = GetParam().language, .size = GetParam().size, .check_layouts = true}) {}

    /// Enters the guild hub as a deputy of a guild at war whose boss is up, so that the strip holds all five cards.
    void enterGuild() {
        sandbox.edit(kVeteran, [](Role& role) { sandbox::joinGuild(role, 0, LogicMsg_pb::LEAGUE_POS_VICE_HEAD); });
        int evening = 0;
        sandbox.edit(kVeteran, [&](Role& role) { evening = role.world.dayStart() + 20 * 3600; });
        sandbox.setTime(evening);
        player.logIn(kVeteran).expectScene("MainScene").wait(1);
        player.tap("img_league");
        player.expectScene("LeagueScene").wait(2);
    }

    /// Every fault that the layout check finds under `root`: a pop-up, or the page of a tab, apart from the top bar
    /// that every screen shares.
    void expectNoLayoutFaults(const std::string& what, const engine::Ref<engine::Node>& root) {
        const auto behind = support::layout::captureBehindTexts(root);
        for (const auto& fault : support::layout::check(root, &behind).faults) {
            ADD_FAILURE() << what << ": " << fault.rule << ": " << fault.what;
        }
        player.snapshot(
            fmt::format("league-layout-{}-{}", what, lookName(testing::TestParamInfo<Look>(GetParam(), 0))));
    }
};
INSTANTIATE_TEST_SUITE_P(, LeagueLayout, support::kFourLooks, lookName);

TEST_P(LeagueLayout, TheActivitiesStripShowsItsLastCardWholeAtItsEnd) {
    enterGuild();
    player.tap("btn3").wait(1).expectShown("dockview");
    expectNoLayoutFaults("activities", player.find<engine::Node>("dockview")->parent());
    // The arrow steps the strip a card at a time, as far as it lets a player go.
    const auto arrows = player.find<PageArrow>("page_arrow");
    for (int step = 0; step < kCards && arrows->arrow(false)->visible(); ++step) {
        player.tapAt(arrows->arrow(false)->worldBox().center()).wait(1);
    }
    EXPECT_FALSE(arrows->arrow(false)->visible()) << "the strip ends with its arrow";
    const auto strip = player.find<DockView<int>>("dockview");
    const auto last = strip->cellAt(kCards - 1);
    ASSERT_TRUE(last);
    const auto shown = strip->worldBox();
    const auto card = last->worldBox();
    EXPECT_LE(card.right(), shown.right() + 1) << "the last card shows whole at the end";
    EXPECT_GE(card.x, shown.x - 1);
    expectNoLayoutFaults("activities-end", strip->parent());
}

TEST_P(LeagueLayout, TheMenuOnOnesOwnRowStandsByIt) {
    enterGuild();
    player.tap("btn2").wait(1).expectShown("LeagueStaff/list/#0");
    const auto own_row = "LeagueStaff/list/" + state::player().getPlayerInfo().name();
    player.tap(own_row).expectShown("MemberDetail/btn_quit").wait(1);
    // The row stands in the lower half, so the menu opens just above it.
    const auto row = player.find<engine::Node>(own_row)->worldBox();
    const auto back = player.find<engine::Node>("MemberDetail/image_bg")->worldBox();
    EXPECT_GE(back.y, row.y) << "the menu stands on its row";
    EXPECT_LE(back.y, row.top() + kMenuRise) << "the menu stands on its row";
    expectNoLayoutFaults("own-menu", player.find<engine::Node>("MemberDetail"));
}

TEST_P(LeagueLayout, TheDonationsImpeachmentAndHiresReadClearly) {
    enterGuild();
    player.tap("btn4").wait(1).expectShown("tech_1");
    player.tap("tech_1/btn").expectShown("LeagueScienceUp").wait(1);
    expectNoLayoutFaults("donations", player.find<engine::Node>("LeagueScienceUp"));
    // The gains beside their icons read as large as the pop-up's other lines, which no rule of the check compares.
    const double line_size = player.find<engine::Text>("LeagueScienceUp/label_count")->shownFontSize();
    for (int kind = 1; kind <= kDonationKinds; ++kind) {
        const auto gains = player.find<engine::Text>(fmt::format("LeagueScienceUp/Panel_{0}/txt{0}", kind));
        const auto flow = gains->rich().as<engine::RichFlow>();
        ASSERT_TRUE(flow);
        for (const auto& piece : flow->pieces()) {
            const auto figure = piece.as<engine::Text>();
            if (!figure || figure->text().find_first_not_of(' ') == std::string::npos) continue;
            EXPECT_GE(figure->fontSize(), kNearlyAsLarge * line_size)
                << "the gains of donation " << kind << ": " << figure->text();
        }
    }
    player.tap("LeagueScienceUp/btn_close").expectGone("LeagueScienceUp");

    player.tap("btn5").wait(1).tap("LeagueManage/btn_accuse").expectShown("LeagueAccuse").wait(1);
    expectNoLayoutFaults("impeach", player.find<engine::Node>("LeagueAccuse"));
    // The title clears the well below it, which the rule for overlaps lets touch it by a few points.
    const auto dialog = player.find<engine::Image>("LeagueAccuse/bg");
    const auto title = dialog->toScreen().bounds(dialog->titleBox());
    EXPECT_GE(title.y, player.find<engine::Node>("LeagueAccuse/bg/txt_bg")->worldBox().top())
        << "the title stands clear";
    player.tap("LeagueAccuse/bg/btn_cancel").expectGone("LeagueAccuse");

    Router::enterScene(LeagueHireArgs{});
    player.expectScene("LeagueHireScene").wait(2).tap("hire_tabs/btn2").wait(1);
    expectNoLayoutFaults("hire", player.find<engine::Node>("LeagueHireScene/page_hire")->parent());
}

}  // namespace
}  // namespace korvane
