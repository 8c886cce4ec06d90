// The friend gifts from the city: three gifts to a friend, and the rankings of gifts sent and received with their
// bands, with the sandbox's holdings to match.

#include <gmock/gmock.h>

#include "app/comm/SocialRules.h"
#include "app/global/FriendManager.h"
#include "app/global/ItemManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/module/gift/GiftScene.h"
#include "engine/widget/DigitStrip.h"
#include "engine/widget/ListView.h"
#include "sandbox/Feature.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using sandbox::kVeteran;
using sandbox::Role;

/// The cheapest gift, and the keepsake that its sender gets.
constexpr int kCheapPrice = 300;
// Three sends bring 90 points, which the ranking of gifts sent is checked against.
constexpr int kCheapSendScore = 30;
constexpr int kKeepsake = 92002;
constexpr auto kChoice = "GiftSelectLayer/GiftLayer";
/// The own row of a ranking, whose copies are the ranking's rows.
constexpr auto kOwnRow = "_giftlayer.csb_/gift_template";

// The base is a parameter so that the same helpers serve the suites run per language and the plain
// TEST_F suite. As it is a dependent name, its player and sandbox have to be brought in by
// using-declarations.
template <class Base>
class GiftFixture : public Base {
protected:
    explicit GiftFixture(support::GameOptions options = {}) : Base(std::move(options)) {}
    using Base::player;
    using Base::sandbox;

    // Ends a second after the scene appears. Tests that read the friends' rows wait one more
    // second, since the friends come in after the scene.
    void openGifts() {
        player.logIn(kVeteran).expectScene("MainScene").wait(1);
        player.tap("img_gift");
        player.expectScene("GiftScene").wait(1);
    }

    Ref<GiftScene::FriendList> friends() { return player.template find<GiftScene::FriendList>("list_view1"); }
    Ref<GiftScene::Ranking> ranking(std::string_view name) { return player.template find<GiftScene::Ranking>(name); }
    // ownRow("rank") gives "_giftlayer.csb_/gift_template/rank".
    std::string ownRow(std::string_view part) { return fmt::format("{}/{}", kOwnRow, part); }
    // The index counts from 0 in the order of the list: gift(0) is the cheapest gift, the one the
    // journey sends.
    std::string gift(int index) { return fmt::format("{}/ListView/#{}/Button", kChoice, index); }

    // Stays at -1 when the account is not among the friends, which keeps a missing entry apart
    // from a friend with 0 sends.
    int sendsTo(std::int64_t account_id) {
        int sends = -1;
        sandbox.edit(kVeteran, [&](Role& role) {
            for (const auto& entry : role.get(sandbox::kFriends).list()) {
                if (entry.target_id() == account_id) sends = entry.gift_send_times();
            }
        });
        return sends;
    }

    // The sandbox's amounts are read once and the session is then polled until both match, so call
    // this after the sends have been answered, when the amounts no longer move.
    void expectHoldingsAgree() {
        const auto account = sandbox.account(kVeteran);
        const auto keepsakes = sandbox.amountOwned(kVeteran, kKeepsake);
        player.waitFor("the holdings", [&] {
            return state::player().point_pay() == account.point_pay() &&
                   state::item().getItemNum(kKeepsake) == keepsakes;
        });
    }
};

struct GiftPictures : GiftFixture<BilingualJourney> {
    GiftPictures() : GiftFixture({.check_layouts = true}) {}
};
struct GiftJourney : GiftFixture<Journey> {
    GiftJourney() : GiftFixture({.check_layouts = true}) {}
};
INSTANTIATE_TEST_SUITE_P(, GiftPictures, support::kBothLanguages, support::languageName);

TEST_P(GiftPictures, AFriendGetsThreeGiftsThenTheButtonsGreyAndBothRankingsShowTheirBands) {
    openGifts();
    player.wait(1);
    const auto shown = friends()->records();
    ASSERT_GE(shown.size(), 2u);
    // Neighbours are compared with the later one first, so two friends that rank equal pass in
    // either order and only a true inversion fails.
    for (std::size_t place = 1; place < shown.size(); ++place) {
        EXPECT_FALSE(listsBefore(shown[place]->info(), shown[place - 1]->info())) << "at " << place;
    }
    this->snapshot("gift-friends");

    // The friend is remembered by id and not by row, because the redrawn list may put him in
    // another place.
    const auto target = shown.front()->info().account_id();
    // Amounts from before the first send. The checks after the third are differences from these,
    // so they do not depend on what the veteran starts with.
    const auto before = sandbox.account(kVeteran);
    const auto keepsakes = sandbox.amountOwned(kVeteran, kKeepsake);
    player.tap("list_view1/#0/img_bg/button").expectShown("GiftSelectLayer").wait(0.5);
    player.expectTextContaining(fmt::format("{}/number", kChoice), "0/3");
    this->snapshot("gift-select");
    // The choice follows the friend's entry: sends that it takes show, and none taken back.
    const auto held = state::friends().friends();
    const auto found =
        std::ranges::find_if(held, [&](const auto& each) { return each->info().account_id() == target; });
    ASSERT_NE(found, held.end());
    // A copy of the held entry: changing it has no effect until change() hands it to the friend
    // manager.
    auto entry = **found;
    entry.set_gift_send_times(2);
    state::friends().change(entry);
    player.expectTextContaining(fmt::format("{}/number", kChoice), "2/3");
    // Back to 0, the number the server still holds, so that the loop below counts its sends from
    // 1.
    entry.set_gift_send_times(0);
    state::friends().change(entry);
    player.expectTextContaining(fmt::format("{}/number", kChoice), "0/3");
    // The pop-up of each send is closed before the next tap. The counter then runs 1/3, 2/3, 3/3.
    for (int sent = 1; sent <= kGiftSendsPerDay; ++sent) {
        player.tap(gift(0)).expectShown("ItemPop");
        if (sent == 1) this->snapshot("gift-sent");
        player.tap("ItemPop/btn_close").expectGone("ItemPop");
        player.expectTextContaining(fmt::format("{}/number", kChoice), fmt::format("{}/3", sent));
    }
    for (int index = 0; index < player.template find<ListView>(fmt::format("{}/ListView", kChoice))->itemCount();
         ++index) {
        EXPECT_FALSE(player.template find<Widget>(gift(index))->touchable()) << "gift " << index;
    }
    // After three sends the server has counted 3, taken 3 * 300 = 900 and added three keepsakes,
    // one for each send.
    EXPECT_EQ(sendsTo(target), kGiftSendsPerDay);
    EXPECT_EQ(sandbox.account(kVeteran).point_pay(), before.point_pay() - kGiftSendsPerDay * kCheapPrice);
    EXPECT_EQ(sandbox.amountOwned(kVeteran, kKeepsake), keepsakes + kGiftSendsPerDay);
    player.expectTextContaining(fmt::format("{}/CountInfo", kChoice),
                                std::to_string(sandbox.account(kVeteran).point_pay()));
    expectHoldingsAgree();
    this->snapshot("gift-select-done");

    // A tap in the corner, beside the choice, closes it.
    player.tapAt({30, 30}).expectGone("GiftSelectLayer").wait(0.5);
    const auto after = friends()->records();
    // Searched anew by id; the distance from the start of the list is the row number in the
    // button's path, so a friend found third gives "#2".
    const auto row = std::ranges::find(after, target, [](const auto& entry) { return entry->info().account_id(); });
    ASSERT_NE(row, after.end());
    EXPECT_EQ((*row)->gift_send_times(), kGiftSendsPerDay) << "the friends list was redrawn from the push";
    const auto button = fmt::format("list_view1/#{}/img_bg/button", row - after.begin());
    EXPECT_FALSE(player.template find<Widget>(button)->touchable());

    // Ninety points rank the veteran past the crowd of 120 givers: his number is small, and the last band pays him.
    player.tap("btn2").wait(1).expectShown(kOwnRow).expectShown("img_my_tag");
    EXPECT_EQ(sandbox.account(kVeteran).gift_send_score(), kGiftSendsPerDay * kCheapSendScore);
    const auto own_rank = player.template find<DigitStrip>(ownRow("rank"));
    EXPECT_GT(std::stoi(own_rank->text()), kLongRank);
    // The exact rank does not matter to the size: past kLongRank the scale is expected to be the
    // one for kLongRank + 1.
    EXPECT_DOUBLE_EQ(own_rank->scale(), rankNumberScale(kLongRank + 1));
    EXPECT_GT(player.template find<ListView>(ownRow("zan_panel"))->itemCount(), 0);
    // A ranked veteran has no rankCount in his own row, and the first row shows its place by
    // rank_bg in place of a number.
    player.expectGone(ownRow("rankCount")).expectShown("list_view2/#0/rank_bg").expectGone("list_view2/#0/rank");
    const auto band = player.template find<ListView>("list_view2/#0/zan_panel");
    ASSERT_EQ(band->itemCount(), 3);
    // The band's rewards are drawn at four fifths of an icon, whole in their strip and apart from each other.
    for (int i = 0; i < band->itemCount(); ++i) {
        const auto cell = band->item(i);
        EXPECT_DOUBLE_EQ(cell->children().front()->scale(), 0.8);
        // Half a point of slack here and below absorbs rounding in the layout.
        EXPECT_LE(cell->worldBox().right(), band->worldBox().right() + 0.5);
        EXPECT_GE(cell->worldBox().x, band->worldBox().x - 0.5);
        // The first cell has no left neighbour, so the comparison starts with the second.
        if (i > 0) {
            EXPECT_GE(cell->worldBox().x, band->item(i - 1)->worldBox().right() - 0.5);
        }
    }
    this->snapshot("gift-ranking-sent");

    // Nobody gave the veteran anything: his own row has no rank and no strip of rewards.
    player.tap("btn3").wait(1).expectShown(kOwnRow).expectShown(ownRow("rankCount"));
    player.expectGone(ownRow("rank"));
    EXPECT_FALSE(player.sees("list_view2"));
    // Reached step by step through child(), so the check reads the flag of a node that exists but
    // is hidden.
    EXPECT_FALSE(player.template find<Node>("_giftlayer.csb_")->child("gift_template")->child("zan_panel")->visible());
    EXPECT_GT(ranking("list_view3")->records().size(), 3u);
    this->snapshot("gift-ranking-received");

    player.tap("btn_question").expectShown("CommProperty");
    this->snapshot("gift-help");
}

/// The narrowest screen, on which a backdrop that is not stretched is cut at its sides.
struct NarrowGiftPictures : GiftFixture<BilingualJourney> {
    NarrowGiftPictures() : GiftFixture({.size = {960, 640}, .check_layouts = true}) {}
};
INSTANTIATE_TEST_SUITE_P(, NarrowGiftPictures, support::kBothLanguages, support::languageName);

TEST_P(NarrowGiftPictures, TheBackdropIsStretchedOverTheScreen) {
    openGifts();
    // The box must match the screen exactly: starting at the corner and 960 by 640 in size.
    EXPECT_EQ(player.find<Node>("GiftScene/img_full_bg")->box(), Rect(0, 0, 960, 640));
}

TEST_P(GiftPictures, WithoutFriendsTheTipShowsAndTheRankingsStillOpen) {
    player.logIn(sandbox::kCadet).expectScene("MainScene").wait(1);
    helper::links::toGift();
    player.expectScene("GiftScene").wait(1).expectShown("no_firend");
    EXPECT_TRUE(friends()->records().empty());
    this->snapshot("gift-no-friend");
    player.tap("btn2").wait(1).expectGone("no_firend").expectShown(kOwnRow).expectShown(ownRow("rankCount"));
}

// Once the friends have come in, what the friend manager's entries say shows at once where the list stands: a friend
// who has had the day's gifts greys his button in his place, and one who leaves takes only his own row along.
TEST_F(GiftJourney, TheFriendsRowsFollowTheFriendManager) {
    openGifts();
    player.wait(1);
    // Reads the rows afresh at every call, in the order shown, so that one comparison covers both
    // who is listed and where.
    const auto targets = [&] {
        std::vector<std::int64_t> shown;
        for (const auto& entry : friends()->records()) shown.push_back(entry->target_id());
        return shown;
    };
    auto before = targets();
    // Three friends give one to take off, one to change and at least one that neither step
    // touches.
    ASSERT_GE(before.size(), 3u);
    auto entry = *state::friends().friendList().find(before[1]);
    const auto button = "list_view1/#1/img_bg/button";
    // Checked first, because a button that was grey from the start would make the later check pass
    // without any change.
    EXPECT_TRUE(player.find<Widget>(button)->touchable());

    entry.set_gift_send_times(kGiftSendsPerDay);
    state::friends().change(entry);
    // A short wait on purpose: the row has to follow the manager's entry, with no visit to the
    // server in the test's steps.
    player.wait(0.05);
    EXPECT_EQ(targets(), before);
    EXPECT_FALSE(player.find<Widget>(button)->touchable());

    state::friends().remove(before.front());
    player.wait(0.05);
    // The expected list is the old one less its first id, so a row lost or moved besides that one
    // fails the comparison.
    before.erase(before.begin());
    EXPECT_EQ(targets(), before);
}

TEST_F(GiftJourney, TheGiftChoiceLeadsToTheEnergyTabOfTheFriendsScreen) {
    openGifts();
    player.wait(1).tap("list_view1/#0/img_bg/button").expectShown("GiftSelectLayer");
    player.tap(fmt::format("{}/button_physical", kChoice));
    player.expectScene("FriendScene");
}

TEST_F(GiftJourney, SwitchingTabsQuicklyShowsEachRowOnceAndAStaleRankingIsDropped) {
    openGifts();
    // The taps follow each other without a wait, so a ranking can arrive after its tab was left.
    // The long wait then gives the rows time to come.
    player.tap("btn2").tap("btn3").tap("btn2").wait(10);
    const auto& rows = ranking("list_view2")->records();
    // A set drops repeats, so equal sizes mean that no name is listed twice: 20 rows with one
    // repeated would leave 19 names.
    std::set<std::string> names;
    for (const auto& row : rows) names.insert(row.player_name());
    EXPECT_EQ(names.size(), rows.size());
    EXPECT_FALSE(player.sees("list_view3"));
    player.expectShown("list_view2");
}

}  // namespace
}  // namespace korvane
