// The mail box from the city: reading, claiming, removing and claiming all, with the sandbox's holdings to match.

#include <gmock/gmock.h>

#include "app/component/RecordView.h"
#include "app/config/Lang.h"
#include "app/global/MailManager.h"
#include "app/global/PlayerManager.h"
#include "app/module/mail/MailOrder.h"
#include "engine/widget/Button.h"
#include "engine/widget/CellView.h"
#include "engine/widget/Text.h"
#include "sandbox/Feature.h"
#include "sandbox/features/mail/Mail.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

using namespace ConfigMsg_pb;
using namespace GameCmd_pb;
using sandbox::kVeteran;
using sandbox::Role;

// Item ids for looking up the role's stock: the veteran's mail adds ten of the first, and the
// arena's mail two of the second.
constexpr int kSweepTicket = 1001;
constexpr int kRefreshTicket = 1002;
/// By then the channel has forgotten a request that was never answered.
constexpr double kForgotten = 11;

// The base is a template parameter so that the same helpers serve tests run in both languages and
// tests run once. Names from such a base are not found by plain lookup, hence the using lines for
// player and sandbox and the word template before find.
template <class Base>
class MailFixture : public Base {
protected:
    using Base::Base;

    using Base::player;
    using Base::sandbox;

    // The badge is expected before the tap, so the role must have at least one unclaimed mail when
    // this is called. The last wait gives the rows time to settle before a test taps them.
    void openBox() {
        player.logIn(kVeteran).expectScene("MainScene").wait(1);
        player.expectShown("img_mail/RedPoint").tap("img_mail").expectShown("MailLayer").wait(1);
    }

    // Looked up afresh on each call, so a test gets the list of the box that is open now, also
    // after closing and opening it again.
    Ref<RecordView<Mail>> rows() { return player.template find<RecordView<Mail>>("list_mail"); }
    // Builds a widget path from a place counted from 0: row(2) is "list_mail/#2" and row(2,
    // "icon_bg") is "list_mail/#2/icon_bg". The place is that of the records, so it names another
    // mail once the list is sorted anew.
    std::string row(int index, std::string_view part = {}) {
        return part.empty() ? fmt::format("list_mail/#{}", index) : fmt::format("list_mail/#{}/{}", index, part);
    }

    /// The titles of the mails that the rows show, with those of claimed mails in brackets.
    std::vector<std::string> shown() {
        std::vector<std::string> titles;
        // Reads the records behind the list and not its cells, so mails scrolled off the screen
        // are included, in the list's order.
        for (const auto& mail : rows()->records()) {
            titles.push_back(isClaimed(mail) ? "(" + mail.title() + ")" : mail.title());
        }
        return titles;
    }

    /// The rows on screen show their mails' titles, the badge on waiting ones alone, and one icon each however often
    /// they were filled.
    void expectRowsShowTheirMails() {
        const auto& mails = rows()->records();
        // Cells exist only for places near the screen, so the walk starts at the first of them and
        // ends at the first place without a cell. The icon count catches a cell that is filled
        // again without dropping its old icon: it would hold two children.
        for (int place = rows()->firstPlace(); rows()->cellAt(place); ++place) {
            EXPECT_EQ(player.text(row(place, "text_theme")), mails[place].title()) << place;
            EXPECT_EQ(player.sees(row(place, "image_new")), !isClaimed(mails[place])) << place;
            EXPECT_EQ(player.template find<Node>(row(place, "icon_bg"))->children().size(), 1u) << place;
        }
    }

    // The total since the sandbox began, so a test that has claimed before compares it with an
    // earlier reading.
    std::size_t claimsSent() { return sandbox.requests(REWARD_GET).size(); }

    /// Opens the row whose title is that, once the rows have settled.
    void open(std::string_view title) {
        const auto titles = shown();
        const auto found = std::ranges::find(titles, title);
        ASSERT_NE(found, titles.end()) << title;
        player.tap(row(static_cast<int>(found - titles.begin()))).expectShown("MailContent");
    }

    /// The mails of the box as the sandbox keeps them: title and whether claimed.
    std::map<std::string, bool> kept() {
        // Keyed by title: mails with the same title fall into one entry, which holds the state of
        // the last of them.
        std::map<std::string, bool> mails;
        sandbox.edit(kVeteran, [&](Role& role) {
            for (const auto& mail : role.get(sandbox::kMailBox).list()) mails[mail.title()] = isClaimed(mail);
        });
        return mails;
    }

    void expectHoldingsAgree() {
        // The account is read once, before the wait, so call this only after the sandbox has
        // credited the claim. The client's record may follow a little later, which is why it is
        // waited for and not compared at once.
        const auto account = sandbox.account(kVeteran);
        player.waitFor("the holdings", [&] {
            return state::player().point() == account.point() && state::player().money() == account.money();
        });
    }
};

// For tests whose texts or snapshots depend on the language; they are written with TEST_P and run
// once for each language.
struct MailPictures : MailFixture<BilingualJourney> {
    MailPictures() : MailFixture({.check_layouts = true}) {}
};
// For tests of timing and state, where one language is enough; they are written with TEST_F.
struct MailJourney : MailFixture<Journey> {
    MailJourney() : MailFixture({.check_layouts = true}) {}
};
INSTANTIATE_TEST_SUITE_P(, MailPictures, support::kBothLanguages, support::languageName);

TEST_P(MailPictures, MailIsReadClaimedRemovedAndClaimedAllTillNoneIsLeft) {
    openBox();
    const bool english = player.options.english;
    const auto title = [english](std::string_view chinese, std::string_view in_english) {
        return std::string(english ? in_english : chinese);
    };
    const auto arena = title("竞技场排名奖励", "Arena Ranking Reward");
    const auto maintenance = title("停机维护通知", "Server Maintenance");
    const auto veteran = title("老兵归来", "Welcome Back, Veteran");
    // The brackets are the ones that shown() puts round claimed mails, so these two count as
    // claimed from the start.
    const auto opening = "(" + title("开服庆典", "Opening Celebration") + ")";
    const auto welcome = "(" + title("欢迎来到前线", "Welcome to the Front") + ")";
    EXPECT_THAT(shown(), testing::ElementsAre(arena, maintenance, veteran, opening, welcome));
    this->expectRowsShowTheirMails();
    this->snapshot("mail-box");

    // A mail that only tells is read by opening it, and cannot be removed.
    player.tap(row(1)).expectShown("MailContent").expectText("text_description", maintenance);
    // Opening alone marks the mail, once the reply has come; the bracketed title appearing exactly
    // once in the list is the sign of it.
    player.waitFor("the mail to be read", [&] { return std::ranges::count(shown(), "(" + maintenance + ")") == 1; });
    EXPECT_FALSE(player.find<Button>("MailContent/btn_receive")->touchable());
    player.expectText("MailContent/btn_receive", LANG("MAIL_DELETE"));
    // It shows no place for what it would carry.
    for (const auto* part : {"label_annex", "img_annex", "list_annex"})
        player.expectGone(fmt::format("MailContent/{}", part));
    this->snapshot("mail-read");
    player.tap("MailContent/btn_close").expectGone("MailContent");
    const auto claims = claimsSent();
    // Claimed mails stand behind the waiting ones, so the mail just read has moved from row 1 to
    // row 2. This opens it a second time, and no further request may go out.
    player.tap(row(2)).expectShown("MailContent").wait(0.5).tap("MailContent/btn_close");
    EXPECT_EQ(claimsSent(), claims) << "read already";
    EXPECT_THAT(shown(), testing::ElementsAre(arena, veteran, "(" + maintenance + ")", opening, welcome));
    this->expectRowsShowTheirMails();

    // Both readings must come before the claim. The mail carries 300 diamonds, 50,000 money and
    // ten tickets, and the checks below compare exact differences.
    const auto before = sandbox.account(kVeteran);
    const auto tickets = sandbox.amountOwned(kVeteran, kSweepTicket);
    player.tap(row(1)).expectText("text_description", veteran);
    this->snapshot("mail-content");
    // Kept from before the claim, to compare with the colour of the same label once the goods are
    // marked as received.
    const auto count_colour = player.find<Node>("MailContent/list_annex/#0/label_num")->color();
    player.tap("MailContent/btn_receive").expectShown("ItemPop").expectGone("MailContent");
    this->snapshot("mail-claimed");
    player.tap("ItemPop/btn_close").expectGone("ItemPop");
    EXPECT_EQ(sandbox.account(kVeteran).point(), before.point() + 300);
    EXPECT_EQ(sandbox.account(kVeteran).money(), before.money() + 50'000);
    EXPECT_EQ(sandbox.amountOwned(kVeteran, kSweepTicket), tickets + 10);
    expectHoldingsAgree();

    // Claimed, it can be removed: its row slides out to the right while the claimed rows below rise, and the list
    // takes no taps until they have stopped.
    EXPECT_EQ(shown()[2], "(" + veteran + ")");
    // Resting places of the row to be removed and of the one beneath it, taken before the removal
    // starts, as the wait below measures movement from them.
    const auto rest = rows()->cellAt(2)->pos();
    const auto below = rows()->cellAt(3)->pos();
    player.tap(row(2)).expectText("MailContent/btn_receive", LANG("MAIL_DELETE"));
    player.expectShown("list_annex/#0/text_received");
    EXPECT_EQ(player.find<Node>("MailContent/list_annex/#0/label_num")->color(), count_colour) << "greyed, unreadable";
    this->snapshot("mail-content-claimed");
    player.tap("MailContent/btn_receive");
    // While the rows move the list still holds all five records, so place 2 is still the removed
    // mail and place 3 the one under it. Larger y is higher on the screen. The thresholds of 100
    // and 20 catch the movement on its way.
    player.waitFor("the row to slide out while the one below rises", [&] {
        return rows()->records().size() == 5 && rows()->cellAt(2)->pos().x > rest.x + 100 &&
               rows()->cellAt(3)->pos().y > below.y + 20;
    });
    EXPECT_FALSE(rows()->touchable()) << "no taps while the rows move";
    this->snapshot("mail-removing");
    player.expectText(LANG("MAIL_ALREADY_DELETE")).waitFor("the list built again", [&] {
        return rows()->records().size() == 4;
    });
    EXPECT_TRUE(rows()->touchable());
    EXPECT_THAT(shown(), testing::ElementsAre(arena, "(" + maintenance + ")", opening, welcome));
    this->expectRowsShowTheirMails();

    // Only the arena's mail is still waiting here, so the claim of all must add just its two
    // tickets.
    const auto refresh_tickets = sandbox.amountOwned(kVeteran, kRefreshTicket);
    // The reply comes after the tap has ended, so that the rows are seen growing.
    sandbox.disturb(REWARD_GET, {.delay = 0.5});
    // Row 0 has begun to grow while row 3, the last of the four, is still at scale 0: this holds
    // only in the middle of the build, and shows that the rows do not all start together.
    player.tap("btn_receiveall").waitFor("the rows to grow one by one as the list is built again", [&] {
        return rows()->cellAt(0)->scaleX() > 0 && rows()->cellAt(3)->scaleX() == 0;
    });
    player.expectShown("ItemPop");
    EXPECT_EQ(player.find<CellView>("ItemPop/listview")->count(), 2) << "only the arena's rewards";
    player.tap("ItemPop/btn_close").wait(0.5);
    EXPECT_EQ(sandbox.amountOwned(kVeteran, kRefreshTicket), refresh_tickets + 2);
    player.expectGone("img_mail/RedPoint");
    EXPECT_THAT(shown(), testing::Each(testing::StartsWith("(")));

    // With nothing left to claim, the button answers with a message on the client's side, so the
    // count of requests must stay as it is.
    const auto all_claimed = claimsSent();
    player.tap("btn_receiveall").expectText(LANG("MAIL_NIL"));
    this->snapshot("mail-nil");
    EXPECT_EQ(claimsSent(), all_claimed);
    expectHoldingsAgree();
    player.tap("MailLayer/btn_close").expectGone("MailLayer");
}

TEST_P(MailPictures, AnOpenMailFollowsEachWriteOfTheSessionsBox) {
    openBox();
    // The first row carries goods.
    player.tap(row(0)).expectShown("MailContent");
    // Copied out, because the first write changes the records before the second one uses the id.
    const auto id = rows()->records().front().id();
    ASSERT_FALSE(player.sees("list_annex/#0/text_received"));
    // A claim of all marks the mail; its removal closes it.
    const std::pair<std::function<void()>, bool> writes[] = {
        {[] { state::mail().markClaimed(kEveryMail); }, true},
        {[&] { state::mail().remove(id); }, false},
    };
    // The writes go straight to the client's session, with no request or reply, so the open mail
    // can only learn of them from the session's box. Marking leaves it open with its goods shown
    // as received; removing closes it, and four of the five rows remain.
    for (const auto& [write, open] : writes) {
        write();
        player.wait(0.5);
        ASSERT_EQ(player.sees("MailContent"), open);
        if (!open) break;
        player.expectShown("list_annex/#0/text_received").expectText("MailContent/btn_receive", LANG("MAIL_DELETE"));
        EXPECT_FALSE(player.sees("ItemPop")) << "a claim of all shows its goods in the box";
    }
    EXPECT_EQ(rows()->count(), 4);
}

TEST_F(MailJourney, AClaimIsCreditedToTheMailThatItNamedWhateverIsOpenWhenItsReplyComes) {
    openBox();
    const auto titles = shown();
    // The delay leaves time to close the first mail, open another and try to claim that too before
    // the first reply arrives.
    sandbox.disturb(REWARD_GET, {.delay = 4});
    player.tap(row(2)).expectShown("MailContent").tap("MailContent/btn_receive");
    player.tap("MailContent/btn_close").expectGone("MailContent");
    player.tap(row(0)).expectShown("MailContent").tap("MailContent/btn_receive");
    EXPECT_EQ(claimsSent(), 1u) << "one claim at a time";

    player.wait(4).expectShown("MailContent");
    EXPECT_FALSE(player.sees("ItemPop")) << "the reply was not this mail's";
    // The claimed mail keeps its place, as it was the last of the waiting ones and the claimed
    // ones already stood behind it.
    EXPECT_THAT(shown(), testing::ElementsAre(titles[0], titles[1], "(" + titles[2] + ")", titles[3], titles[4]));
    player.tap("MailContent/btn_receive").expectShown("ItemPop").expectGone("MailContent");
    EXPECT_EQ(player.find<CellView>("ItemPop/listview")->count(), 2) << "the mail on top";
}

TEST_F(MailJourney, AClaimOfAllThatIsRefusedOrNeverAnsweredLeavesTheNextClaimItsOwn) {
    openBox();
    const auto before = kept();
    // A refusal must leave both sides alone: the sandbox's box is as before, and at least one
    // title is still shown without brackets.
    sandbox.disturb(REWARD_GET, {.refuse = GameError_pb::ERROR_REWARD_GOT});
    player.tap("btn_receiveall").wait(0.5);
    EXPECT_EQ(kept(), before);
    EXPECT_THAT(shown(), testing::Contains(testing::Not(testing::StartsWith("("))));

    sandbox.disturb(REWARD_GET, {.silent = true});
    // Waiting past the channel's limit frees the way for the next claim, which would otherwise
    // count as one too many at a time.
    player.tap("btn_receiveall").wait(kForgotten);
    player.tap(row(2)).expectShown("MailContent").tap("MailContent/btn_receive").expectShown("ItemPop");
    // Three goods are the diamonds, the money and the tickets of that mail. Had the unanswered
    // claim of all still been pending, this reply could have been taken for its own and marked the
    // whole box; the count below allows three claimed mails, two old and one new.
    EXPECT_EQ(player.find<CellView>("ItemPop/listview")->count(), 3) << "that mail's alone";
    player.tap("ItemPop/btn_close");
    EXPECT_EQ(std::ranges::count_if(shown(), [](const auto& title) { return title.starts_with("("); }), 3);
}

TEST_F(MailJourney, AMailOpenedWhileAllAreClaimedShowsItselfClaimedWhenTheyAre) {
    openBox();
    // The reply is held back so that the mail is opened while the claim is pending. It carries no
    // goods and would be read by opening, yet no second request goes out; the reply then marks it
    // with the rest.
    sandbox.disturb(REWARD_GET, {.delay = 4});
    player.tap("btn_receiveall").tap(row(1)).expectShown("MailContent");
    EXPECT_EQ(claimsSent(), 1u) << "reading waits for the claim of all";
    player.expectShown("ItemPop").expectShown("MailContent").expectText("MailContent/btn_receive", LANG("MAIL_DELETE"));
}

TEST_F(MailJourney, ALongBoxMakesRowsForTheScreenAloneAndKeepsItsPlaceWhenAllAreClaimed) {
    constexpr int kNotes = 30;
    // Thirty notes and the five mails that the role has from the start.
    constexpr int kMails = kNotes + 5;
    sandbox.edit(kVeteran, [](Role& role) {
        for (int note = 0; note < kNotes; ++note) sandbox::postMail(role, {.title = {"通知", "Note"}, .age = 60});
    });
    openBox();
    player.tap(row(kMails - 1)).expectShown("MailContent").tap("MailContent/btn_close").expectGone("MailContent");
    // Remembered while scrolled to the end, since a rebuild that forgot the place would show the
    // top of the list after the claim.
    const int place = rows()->firstPlace();
    EXPECT_GT(place, kNotes / 2) << "scrolled down to the last";

    player.tap("btn_receiveall").expectShown("ItemPop").tap("ItemPop/btn_close").wait(0.5);
    EXPECT_EQ(rows()->count(), kMails);
    EXPECT_THAT(shown(), testing::Each(testing::StartsWith("(")));
    EXPECT_EQ(rows()->firstPlace(), place);
    expectRowsShowTheirMails();
    // With 35 records fewer than ten cells may have been made, which holds only if cells are used
    // again as the list scrolls and when it is rebuilt.
    EXPECT_LT(rows()->cellsMade(), 10);
}

TEST_F(MailJourney, AMailPostedWhileTheBoxIsOpenShowsAtTheNextOpening) {
    openBox();
    sandbox.edit(kVeteran, [](Role& role) { sandbox::postMail(role, {.title = {"新邮件", "New Mail"}}); });
    player.wait(1);
    // The open list still shows five rows after a second; the sixth appears only when the box is
    // built again by opening it.
    EXPECT_EQ(rows()->count(), 5);
    player.tap("MailLayer/btn_close").expectGone("MailLayer").tap("img_mail").wait(1);
    EXPECT_EQ(rows()->count(), 6);
}

}  // namespace
}  // namespace korvane
