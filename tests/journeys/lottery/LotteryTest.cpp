// The number lottery against the sandbox: draws that roll a new number in, a lucky reward, back to the best number,
// a refused draw that hands back the draw alone, and the rank and rules pop-ups.

#include "app/comm/LotteryRules.h"
#include "engine/base/Runtime.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"
#include "sandbox/Feature.h"
#include "sandbox/features/lottery/Lottery.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using sandbox::kVeteran;
using sandbox::Role;

/// From the tap to the last ball's arrival.
constexpr double kDrawSeconds = 7;

class LotteryPictures : public BilingualJourney {
protected:
    LotteryPictures() : BilingualJourney({.check_layouts = true}) {}

    sandbox::Lottery kept() {
        sandbox::Lottery lottery;
        sandbox.edit(kVeteran, [&](Role& role) { lottery = role.get(sandbox::kLottery); });
        return lottery;
    }
    std::int64_t diamonds() {
        std::int64_t point = 0;
        sandbox.edit(kVeteran, [&](Role& role) { point = role.player().point(); });
        return point;
    }
    /// The number that the balls show, digit by digit.
    int shownNumber(std::string_view prefix) {
        int number = 0;
        for (int i = 1; i <= kLotteryDigits; ++i) {
            const auto picture = player.find<Image>(fmt::format("{}{}/num", prefix, i))->picture().name;
            number = number * 10 + (picture[picture.size() - 5] - '0');
        }
        return number;
    }
    bool takesTaps(std::string_view button) { return player.find<Widget>(button)->touchable(); }
};
INSTANTIATE_TEST_SUITE_P(, LotteryPictures, support::kBothLanguages, support::languageName);

TEST_P(LotteryPictures, ADrawRollsANewNumberInAndTheBestCanBeHadBack) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_ticket");
    player.expectScene("TicketScene").wait(1);
    player.expectShown("txt_rank1").expectShown("txt_my_rank");
    snapshot("lottery");

    // Draws until one wins a lucky reward, each paid and shown once its balls have rolled in.
    bool lucky = false;
    for (int draw = 0; draw < 12 && !lucky; ++draw) {
        const auto before = diamonds();
        player.tap("img_board/btn_lottery").wait(0.5);
        EXPECT_FALSE(takesTaps("img_board/btn_back")) << "both buttons wait for the balls, draw " << draw;
        player.wait(kDrawSeconds);
        EXPECT_EQ(diamonds(), before - kLotteryDrawPrice);
        EXPECT_EQ(shownNumber("panel_now_ball/ball"), kept().no());
        EXPECT_EQ(shownNumber("img_big"), kept().no_max());
        lucky = player.sees("LuckyRewardLayer");
    }
    ASSERT_TRUE(lucky) << "the seeded draws hold a lucky digit";
    snapshot("lottery-lucky");
    player.tap("LuckyRewardLayer/btn_ok").expectGone("LuckyRewardLayer");

    // Back to the best number, paid in points, unless the number is the best already.
    if (kept().no() == kept().no_max()) {
        sandbox.edit(kVeteran, [](Role& role) { role.get(sandbox::kLottery).set_no(0); });
    }
    sandbox.edit(kVeteran, [](Role& role) { role.get(sandbox::kLottery).set_score(kLotteryResetPrice); });
    player.tap("img_board/btn_back").wait(1);
    EXPECT_EQ(kept().no(), kept().no_max());
    EXPECT_EQ(shownNumber("panel_now_ball/ball"), kept().no_max());
    // Again, without the points: refused, and nothing changes.
    player.tap("img_board/btn_back").wait(1);
    EXPECT_TRUE(takesTaps("img_board/btn_back"));

    player.tap("btn_rank").expectShown("TicketRankLayer/list_rank/#0").wait(0.5);
    snapshot("lottery-rank");
    player.tap("TicketRankLayer/btn_ok").tap("btn_ruls").expectShown("TicketRulsLayer/rank_reward").wait(0.5);
    snapshot("lottery-rules");
    player.tap("TicketRulsLayer/btn_back").expectGone("TicketRulsLayer");
}

TEST_P(LotteryPictures, TheDaysCountdownEndsOnNoughtAndStartsOnTheNextDay) {
    std::int64_t day_end = 0;
    sandbox.edit(kVeteran, [&](Role& role) { day_end = role.world.dayStart() + 24 * 3600; });
    sandbox.setTime(day_end - 20);
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_ticket");
    player.expectScene("TicketScene").wait(1);
    const auto label = player.find<Text>("txt_time");
    // Each second's text, as it follows the last.
    const auto shown = std::make_shared<std::vector<std::string>>();
    runtime().scheduler.eachFrame(label.get(), [shown, label](double) {
        if (shown->empty() || shown->back() != label->text()) shown->push_back(label->text());
    });
    player.wait(25);
    const auto nought = std::ranges::find(*shown, "00:00:00");
    ASSERT_NE(nought, shown->end()) << fmt::format("{}", fmt::join(*shown, " "));
    ASSERT_NE(nought + 1, shown->end());
    EXPECT_EQ(*(nought - 1), "00:00:01");
    EXPECT_EQ(*(nought + 1), "23:59:59");
}

TEST_P(LotteryPictures, ARefusedDrawHandsBackTheDrawAloneAndADrawThatEndsTheOtherButton) {
    sandbox.edit(kVeteran, [](Role& role) { role.player().set_point(0); });
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_ticket");
    player.expectScene("TicketScene").wait(1);
    const auto number = kept().no();
    player.tap("img_board/btn_lottery").wait(1);
    EXPECT_EQ(kept().no(), number);
    EXPECT_TRUE(takesTaps("img_board/btn_lottery"));
    EXPECT_FALSE(takesTaps("img_board/btn_back"));
    // The refusal for want of diamonds offers the ways to get them.
    player.tap("_resources_get_ways_/btn_close").expectGone("_resources_get_ways_");
    snapshot("lottery-refused");

    sandbox.edit(kVeteran, [](Role& role) { role.player().set_point(kLotteryDrawPrice); });
    player.tap("img_board/btn_lottery").wait(kDrawSeconds);
    EXPECT_TRUE(takesTaps("img_board/btn_lottery"));
    EXPECT_TRUE(takesTaps("img_board/btn_back"));
}

TEST_P(LotteryPictures, WithoutTheLotterysInformationTheViewStaysAndTheRankIsUnknown) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    sandbox.disturb(LOTTERY_QUERY, {.refuse = GameError_pb::ERROR_LOTTERY_TIME, .times = 1000});
    player.tap("img_ticket");
    player.expectScene("TicketScene").wait(1);
    player.expectGone("txt_my_rank").expectShown("txt_rank1");
    player.tap("btn_rank").expectShown("TicketRankLayer/list_rank/#0");
    const auto own = player.find<Node>("TicketRankLayer")->child<Text>("_ticketranklayer.csb_/img_bg/txt_rank");
    EXPECT_EQ(own->text(), "-") << "no rank before the information";
    player.tap("TicketRankLayer/btn_ok");
    // A draw still rolls its number in, and leaves the labels as they were.
    player.tap("img_board/btn_lottery").wait(kDrawSeconds);
    EXPECT_TRUE(takesTaps("img_board/btn_lottery"));
    player.expectGone("txt_my_rank");
}

}  // namespace
}  // namespace korvane
