// The bag from the city: using, selling, composing and choosing, the ways to obtain with a purchase, and the workshop
// with its chooser, its split and its reset, with the sandbox's holdings to match.

#include <gmock/gmock.h>

#include "app/component/RecordView.h"
#include "app/component/TopBar.h"
#include "app/config/Constants.h"
#include "app/config/Lang.h"
#include "app/csv/CSVTables.h"
#include "app/csv/rows/EquipRow.h"
#include "app/csv/rows/ItemRow.h"
#include "app/csv/rows/ItemTreasureRow.h"
#include "app/face/LoginAccount.h"
#include "app/face/PopupLayer.h"
#include "app/face/Router.h"
#include "app/global/HeroManager.h"
#include "app/global/ItemManager.h"
#include "app/global/PassManager.h"
#include "app/global/PlayerManager.h"
#include "app/global/WeaponManager.h"
#include "app/helper/links/ItemArgs.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/module/bag/BagChose.h"
#include "app/module/bag/BagDetail.h"
#include "app/module/bag/BagOrder.h"
#include "app/module/bag/BagScene.h"
#include "app/module/melt/MeltReturns.h"
#include "app/module/melt/MeltShopLayer.h"
#include "app/module/melt/MeltShopScene.h"
#include "app/module/ways/AccGetStages.h"
#include "app/protobuf/Base.pb.h"
#include "engine/scene/Director.h"
#include "engine/widget/CellView.h"
#include "sandbox/Feature.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/journey/ListFilling.h"
#include "tests/support/player/Screen.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using sandbox::kVeteran;
using sandbox::Role;

// The item ids are looked up both in the client's items and in the sandbox's. kSteelBuyPoint is
// the diamond price of one steel, so the seven bought below cost 14.
constexpr int kBox = 4100;
constexpr int kChoiceBox = 4102;
constexpr int kSteel = 12000;
constexpr int kSteelMade = 12003;
constexpr int kSteelBuyPoint = 2;
constexpr int kTowerFloor = 1;

// Shares the bag's helpers between a base that runs in both languages and one that runs once.
// Because the base is a template parameter, inherited names are not found by themselves: the using
// declarations bring in player and sandbox.
template <class Base>
class BagFixture : public Base {
protected:
    explicit BagFixture(support::GameOptions options = {}) : Base(std::move(options)) {}
    using Base::player;
    using Base::sandbox;

    void openBag() {
        player.logIn(kVeteran).expectScene("MainScene").wait(1);
        player.tap("img_bag");
        player.expectScene("BagScene").wait(1);
    }

    // The word template is needed because player's type depends on Base; without it the compiler
    // would read the angle bracket as a comparison.
    Ref<RecordView<bag::BagCell>> grid() { return player.template find<RecordView<bag::BagCell>>("panel_content"); }

    /// Taps the cell of the first stack of that item on the tab shown.
    void tapStack(int item_id) {
        const auto& cells = grid()->records();
        // Cells may be empty, so the stack is tested before its item is read. Where several stacks
        // hold the item, the first is taken.
        const auto found = std::ranges::find_if(
            cells, [item_id](const bag::BagCell& cell) { return cell.stack && cell.stack->item_id() == item_id; });
        // The assertion ends this helper and not the calling test, which carries on with the
        // failure recorded.
        ASSERT_NE(found, cells.end()) << item_id;
        // The distance from the beginning is the cell's place: the fourth cell is
        // "panel_content/#3".
        player.tap(fmt::format("panel_content/#{}", found - cells.begin())).wait(0.5);
    }

    // For an item that the tab does not show, the result is the number of cells, one past the last
    // place, so callers need the item to be there.
    int placeOf(int item_id) {
        const auto& cells = grid()->records();
        return static_cast<int>(
            std::ranges::find_if(
                cells, [item_id](const bag::BagCell& cell) { return cell.stack && cell.stack->item_id() == item_id; }) -
            cells.begin());
    }

    // The sandbox's count, against which the client's own is checked in expectHoldingsAgree.
    std::int64_t owned(int item_id) { return sandbox.amountOwned(kVeteran, item_id); }

    /// A chooser of the workshop is a pop-up of the scene, over the shop and its bar, not one of the shop's layers.
    void expectOverTheShop(std::string_view chooser) {
        const auto shown = player.template find<Node>(chooser);
        // The order within the scene is tested as well as the parent, because a child of the scene
        // could still lie beneath the shop's bar.
        EXPECT_EQ(shown->parent(), player.template find<Node>("MeltShopScene")) << chooser << " stands on the scene";
        EXPECT_GE(shown->zOrder(), kPopupLevelZ) << chooser;
    }

    void expectHoldingsAgree() {
        // The sandbox's account is read once, and the client is then given time to reach it. The
        // items after it are compared without a wait, so call this when they have settled.
        const auto account = sandbox.account(kVeteran);
        player.waitFor("the holdings", [&] {
            return state::player().point() == account.point() && state::player().money() == account.money();
        });
        for (const int item_id : {kBox, kSteel, kSteelMade, kChoiceBox})
            EXPECT_EQ(state::item().getItemNum(item_id), owned(item_id)) << item_id;
    }

    /// The ids that the last split asked for.
    std::vector<std::int64_t> lastSplit() {
        const auto sent = sandbox.requests(ITEM_EQUIP_SPLIT);
        // An empty result also means that no split was sent at all, which is how the called-off
        // split is proved below.
        if (sent.empty()) return {};
        Base_pb::Int64Array body;
        body.ParseFromString(sent.back().body);
        // Copied into a vector, because the parsed message is gone when the function returns.
        return {body.array().begin(), body.array().end()};
    }
};

// For the tests that take pictures or compare translated texts: each runs once per language.
// BagJourney, with the same helpers, runs its tests a single time.
struct BagPictures : BagFixture<BilingualJourney> {
    BagPictures() : BagFixture({.check_layouts = true}) {}
};
struct BagJourney : BagFixture<Journey> {
    BagJourney() : BagFixture({.check_layouts = true}) {}
};
INSTANTIATE_TEST_SUITE_P(, BagPictures, support::kBothLanguages, support::languageName);

TEST_P(BagPictures, TheBagUsesSellsComposesAndOpensAChoiceBox) {
    openBag();
    snapshot("bag-supplies");
    // Four slots to a row, seven points apart, each row thirteen points taller than its slots.
    const auto slot = [&](int place) {
        return player.find<Node>(fmt::format("panel_content/#{}/img_slot", place))->worldBox();
    };
    EXPECT_DOUBLE_EQ(slot(1).x - slot(0).right(), 7);
    // Place 4 is the first of the second row, and y grows upwards, so slot 0 stands higher. With
    // slots 90 tall, the two rows differ by 90 + 13 = 103.
    EXPECT_DOUBLE_EQ(slot(0).y - slot(4).y, slot(0).height + 13);
    // The selection frame glides from the cell it sat on to the one tapped, in a tenth of a second.
    const auto second = player.find<Node>("panel_content/#1");
    // Pressed and released by hand, so that the time is counted from the release: 0.05 s falls
    // inside the glide of a tenth, and 0.15 s after it.
    player.press("panel_content/#1");
    director().input.release(second->worldBox().center());
    player.wait(0.05);
    const auto bag_frame = player.find<Node>("panel_content/#1/img_select");
    EXPECT_TRUE(bag_frame->acting()) << "gliding";
    player.wait(0.1);
    EXPECT_FALSE(bag_frame->acting());

    // Read before the use, as the pop-up's limit, the sandbox's count and the panel's number are
    // all checked against it.
    const auto boxes = owned(kBox);
    tapStack(kBox);
    // The pop-up starts at one, so a single plus makes two, and two boxes are gone afterwards.
    player.tap("panel_cost/btn_use").expectShown("BagUse").tap("img_plus");
    player.expectText("BagUse/label_input", fmt::format("2/{}", boxes));
    snapshot("bag-use");
    player.tap("BagUse/btn_ok").expectShown("ItemPop").expectGone("BagUse");
    snapshot("bag-use-rewards");
    player.tap("ItemPop/btn_close").wait(0.5);
    EXPECT_EQ(owned(kBox), boxes - 2);
    player.expectTextContaining("panel_cost_material_base/label_num", std::to_string(boxes - 2));

    const auto before = owned(kChoiceBox);
    tapStack(kChoiceBox);
    player.tap("panel_cost/btn_use").expectShown("BagChose").wait(0.5);
    // The choice box opens in the eighth day's gift, with its own title and hint, and a slot for each content.
    player.expectText("BagChose/txt_title", LANG("BAG_CHOSE_TITLE"));
    EXPECT_FALSE(player.sees("BagChose/label_desc"));
    // The slots are numbered from one, so the number of contents is also the number of the last
    // slot.
    const auto contents = csvPool(kChoiceBox).size();
    EXPECT_TRUE(player.sees(fmt::format("BagChose/comm_item_bg{}", contents)));
    // The frame waits for the first pick and glides onto it in a tenth of a second, as onto every later one.
    EXPECT_FALSE(player.sees("BagChose/select_box"));
    const auto first_icon = player.find<Node>("BagChose/comm_item_bg1/img_icon");
    player.press("BagChose/comm_item_bg1/img_icon");
    director().input.release(first_icon->worldBox().center());
    player.wait(0.05);
    const auto frame = player.find<Node>("BagChose/select_box");
    EXPECT_TRUE(frame->acting()) << "gliding";
    player.wait(0.1);
    EXPECT_FALSE(frame->acting());
    EXPECT_NEAR(frame->worldBox().center().x, first_icon->worldBox().center().x, 2);
    // Kept to show that the next pick replaces this one.
    const auto first = player.find<BagChose>("BagChose")->picked();
    EXPECT_TRUE(first);
    // Held, a content shows what it is; let go, it is the pick.
    player.press("BagChose/comm_item_bg2/img_icon").wait(0.5);
    snapshot("bag-choice-tip");
    // The bubble belongs to the hold and leaves with it, and the same release makes the pick;
    // there is no separate tap.
    player.release().expectGone("bubble");
    EXPECT_NE(player.find<BagChose>("BagChose")->picked(), first);
    snapshot("bag-choice");
    player.tap("BagChose/btn_ok").expectShown("ItemPop").expectGone("BagChose");
    player.tap("ItemPop/btn_close").wait(0.5);
    EXPECT_EQ(owned(kChoiceBox), before - 1);

    player.tap("btn3").wait(1);
    // Both counts are taken before composing, since one falls while the other rises.
    const auto steel = owned(kSteel);
    const auto made = owned(kSteelMade);
    tapStack(kSteel);
    player.tap("panel_material/btn_composite").expectShown("BagComposite");
    // This button does not simply dismiss the pop-up: it opens the ways to obtain the material.
    // Composing goes on once that window is closed.
    player.tap("BagComposite/btn_cancel").expectShown("AccGet").wait(1);
    snapshot("ways-material");
    // The plus raises the count from one to two. At three steel for each piece made, that takes 6
    // steel and gives 2 pieces, as checked below.
    player.tap("AccGet/bt_close").expectGone("AccGet").tap("img_plus");
    snapshot("bag-compose");
    player.tap("BagComposite/btn_ok").expectShown("ItemPop").expectGone("BagComposite");
    player.tap("ItemPop/btn_close").wait(0.5);
    EXPECT_EQ(owned(kSteel), steel - 6);
    EXPECT_EQ(owned(kSteelMade), made + 2);
    // The tab was built again for the stack that came, and the selection stayed on the stack that is left.
    EXPECT_TRUE(player.sees(fmt::format("panel_content/#{}/img_select", placeOf(kSteel))));

    const auto money = sandbox.account(kVeteran).money();
    tapStack(kSteelMade);
    // Read before the sale, which leaves nothing to count. Each piece sells for 300, so two of
    // them bring 600.
    const auto all = owned(kSteelMade);
    player.tap("panel_material/btn_sale").expectShown("BagSale").tap("img_max");
    snapshot("bag-sell");
    player.tap("BagSale/btn_ok").expectGone("BagSale").wait(0.5);
    EXPECT_EQ(owned(kSteelMade), 0);
    EXPECT_EQ(sandbox.account(kVeteran).money(), money + all * 300);
    // The sandbox has settled the sale by now, but the grid follows the client's items, so it is
    // given time to catch up.
    player.waitFor("the stack to leave the grid", [&] {
        return std::ranges::none_of(grid()->records(), [](const bag::BagCell& cell) {
            return cell.stack && cell.stack->item_id() == kSteelMade;
        });
    });
    expectHoldingsAgree();
    player.tap("btn_back");
    player.expectScene("MainScene");
}

// The stages follow the campaign's records: a stage whose stars fall while the list stands open takes its new place.
// A count pop-up follows its stack in the session's items: a count that comes by any road shows, and bounds the count
// at once.
TEST_P(BagPictures, TheCountPopUpsFollowTheirStack) {
    struct Case {
        std::string_view popup;
        std::string_view tab;
        int item_id;
        std::string_view button;
        int held;
        std::string_view bounded;
    };
    // The order matters: the sale's case leaves the steel at 3 in the client's items, and the
    // composing case starts from there. Its maximum is then 3 / 3 = 1, and when the steel becomes
    // 7 the limit rises to 7 / 3 = 2 while the count stays at 1, hence "1/2".
    const Case cases[] = {
        {"BagUse", "btn1", kBox, "panel_cost/btn_use", 3, "3/3"},
        {"BagSale", "btn3", kSteel, "panel_material/btn_sale", 3, "3/3"},
        // Three of the source make one: the three left by the sale make one at most, and seven two.
        {"BagComposite", "btn3", kSteel, "panel_material/btn_composite", 7, "1/2"},
    };
    openBag();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.popup);
        player.tap(each.tab).wait(1);
        tapStack(each.item_id);
        // Keeps the stack itself, since the change below goes by its id and not by the item's.
        const auto stack = grid()->record(placeOf(each.item_id)).stack;
        ASSERT_TRUE(stack);
        player.tap(each.button).expectShown(each.popup).tap("img_max");
        // Changes the client's record alone, with no request. The pop-up was set to its maximum
        // first, so a lower number has to pull the count down with it.
        state::item().updateItemByCount(stack->id(), each.held);
        player.expectText(fmt::format("{}/label_input", each.popup), each.bounded);
        // Ends the composing case early and leaves its pop-up open, so that case has to stay the
        // last.
        if (each.popup == "BagComposite") continue;
        player.expectText(fmt::format("{}/label_num", each.popup), LANG("HAS_ITEM_NUM", {{"num", each.held}}));
        if (each.popup == "BagSale") snapshot("bag-sell-followed");
        player.tap(fmt::format("{}/btn_cancel", each.popup)).expectGone(each.popup);
    }
}

TEST_P(BagPictures, TheWaysToObtainFollowTheCampaignsStages) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    helper::logic::showItemLink(kSteel, {.needed = 7});
    player.expectShown("AccGet").wait(1);
    const auto stages = player.find<RecordView<ways::Candidate>>("AccGet/list_pass");
    // With a single stage there would be no other place to move to.
    ASSERT_GE(stages->records().size(), 2u);
    // A copy and not a reference, because the records are put in a new order below.
    const auto first = stages->records().front();
    // The first stage needs stars to lose; one already at zero would keep its place.
    ASSERT_TRUE(first.score && first.score->score() > 0);
    // Looks for the stage by its id, so the answer is its present place whatever the order has
    // become.
    const auto place = [&] { return stages->find([&](const auto& shown) { return shown.id == first.id; }); };
    const auto top_row = [&] { return support::screen::textOf(player.find("AccGet/list_pass/#0")); };
    const auto shown_first = top_row();
    auto fallen = *first.score;
    fallen.set_score(0);
    // Merged into the session's records directly, with the list still open and no request sent;
    // the list has to notice by itself.
    state::pass().mergeScore(fallen);
    player.wait(0.1);
    EXPECT_NE(place(), 0);
    // The place above shows that the records moved; this shows that the drawn top row changed with
    // them.
    EXPECT_NE(top_row(), shown_first);
}

TEST_P(BagPictures, TheWaysToObtainBuyWithDiamondsAskingOnlyOnce) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    // Counts how often the window reports its closing. It should run once for each of the three
    // ways out used below: following a stage, buying after the question, and buying without it.
    int called = 0;
    const auto open = [&] {
        helper::logic::showItemLink(kSteel,
                                    {.needed = 7, .on_close = engine::owned(applicationOwner(), [&] { ++called; })});
    };
    open();
    // The material's stages come a row a frame.
    support::expectARowAFrame(support::rowCountsWhileFilling(player, "AccGet/list_pass"), 2);
    player.expectShown("AccGet").wait(1);
    snapshot("ways-buy");
    // A stage leads into the campaign over the screen, whose back comes here again.
    player.tap("AccGet/list_pass/#0").expectShown("PassScene").expectGone("AccGet").wait(1);
    // The stage's pop-up first, over the campaign and its bar, then the campaign.
    player.expectShown("PassOne").tap("PassOne/btn_back").wait(0.5).expectGone("PassOne");
    player.tap("PassScene/btn_back").expectGone("PassScene");
    EXPECT_EQ(called, 1);
    open();
    player.expectShown("AccGet").wait(1);
    // Diamonds and steel are read before the first purchase, and the second purchase is still
    // measured against the same steel.
    const auto point = sandbox.account(kVeteran).point();
    const auto steel = owned(kSteel);
    // The tick is made before confirming, so it is this answer that silences the question for the
    // next purchase.
    player.tap("AccGet/list_top/#0").expectShown("EquipOnce").tap("EquipOnce/check_box");
    snapshot("ways-once");
    player.tap("EquipOnce/bt_1").expectGone("AccGet");
    EXPECT_EQ(called, 2);
    EXPECT_EQ(owned(kSteel), steel + 7);
    // The needed count is bought in full: 7 steel at 2 diamonds each take 14.
    EXPECT_EQ(sandbox.account(kVeteran).point(), point - 7 * kSteelBuyPoint);

    open();
    player.expectShown("AccGet").tap("AccGet/list_top/#0").expectGone("AccGet");
    // The window closed on the purchase itself, with no confirmation in between.
    EXPECT_FALSE(player.sees("EquipOnce")) << "ticked, so not asked again";
    EXPECT_EQ(owned(kSteel), steel + 14);
    EXPECT_EQ(called, 3);
    expectHoldingsAgree();
}

TEST_P(BagPictures, TheWorkshopSplitsWhatWasConfirmed) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_workshop");
    player.expectScene("MeltShopScene").wait(1);
    snapshot("workshop");
    player.tap("bt_right_top").expectShown("SportRuleLayer");
    snapshot("workshop-rules");
    player.tap("SportRuleLayer/btn_sure").expectGone("SportRuleLayer");
    player.tap("panel_item1/img_add").expectShown("BagScene").wait(1);
    const auto scene = player.find<MeltShopScene>("MeltShopScene");
    EXPECT_FALSE(scene->topBar()->visible()) << "the chooser's own bar leads back";
    expectOverTheShop("BagScene");
    snapshot("workshop-chooser");
    // Picks the piece that the bag shows on opening. The pick is kept though the chooser is left
    // by its back button.
    player.tap("panel_equip/btn_fen").wait(0.5);
    player.tap("BagScene/btn_back").expectGone("BagScene");
    EXPECT_TRUE(scene->topBar()->visible());
    const auto shop = player.find<MeltShopLayer>("MeltShopLayer");
    EXPECT_EQ(shop->selection().count(), 1) << "the pick made in the chooser";

    player.tap("bt_buttom_right_2").wait(0.5);
    // The automatic choice fills the slots that are still empty, bringing the one picked by hand
    // to five.
    EXPECT_EQ(shop->selection().count(), 5);
    std::vector<std::int64_t> confirmed;
    // The ids are taken before the confirmation, as the slots can change during the animation.
    // Each slot is dereferenced, which relies on all five being filled.
    for (const auto& slot : shop->selection().slots) confirmed.push_back(slot->id());
    player.tap("bt_buttom_right2").expectShown("MeltResult");
    snapshot("workshop-preview");
    player.tap("MeltResult/btn_1").wait(0.2);
    EXPECT_TRUE(player.sees("panel_item2/img/equipmelt")) << "each piece melts in its slot";
    // Emptying a slot during the animation changes nothing of what is split.
    player.tap("panel_item1/img");
    player.expectShown("BagFen");
    snapshot("workshop-result");
    // Compares the order as well, so the request has to carry the ids as the slots held them when
    // the split was confirmed.
    EXPECT_EQ(lastSplit(), confirmed);
    for (const auto id : confirmed) {
        sandbox.edit(kVeteran, [id](Role& role) {
            // A split piece has to be gone from the sandbox's bag, and not merely from the
            // client's view of it.
            EXPECT_TRUE(std::ranges::none_of(role.items(), [id](const auto& item) { return item.id() == id; }));
        });
    }
    // The button's light sweeps and rests, again and again.
    EXPECT_GT(player.hiddenFor(player.find<Node>("BagFen/bt_sure/light"), 3), 1);
    player.tap("BagFen/bt_sure").expectGone("BagFen");
    EXPECT_EQ(shop->selection().count(), 0);
}

TEST_P(BagPictures, TheWorkshopResetsAGunFromTheLevelItHadWhenChosen) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_workshop");
    player.expectScene("MeltShopScene").wait(1);
    // Switches the workshop from splitting equipment to resetting guns.
    player.tap("bt_buttom_left2_up").wait(0.5);
    const auto scene = player.find<MeltShopScene>("MeltShopScene");
    const auto shop = player.find<MeltShopLayer>("MeltShopLayer");
    // Left without a pick, the list leaves the slot empty and gives the bar back.
    player.tap("panel_1/img_add").expectShown("GunScene").wait(1);
    // Leaving by the back button has to undo what opening the list did: the shop's bar returns and
    // no gun is chosen.
    player.tap("GunScene/btn_back").expectGone("GunScene");
    EXPECT_TRUE(scene->topBar()->visible());
    EXPECT_FALSE(shop->gun());
    player.tap("panel_1/img_add").expectShown("GunScene").wait(1);
    EXPECT_FALSE(scene->topBar()->visible()) << "the gun list's own bar leads back";
    expectOverTheShop("GunScene");
    snapshot("workshop-guns");
    player.tap("GunScene/listview/#0").expectGone("GunScene");
    EXPECT_TRUE(scene->topBar()->visible());
    ASSERT_TRUE(shop->gun());
    // Holds the gun's record from before the reset, so the level read from it afterwards shows
    // whether the reset reached that very record.
    const auto gun = shop->gun();
    // The returns below are computed for level 15, so any other level would make every expected
    // count wrong.
    ASSERT_EQ(gun->enhance(), 15);
    snapshot("workshop-gun");
    // Has to be worked out before the reset, from the star and level that the gun has now.
    const auto returns = melt::resetReturns(gun->gun_id(), gun->star(), 15);
    ASSERT_FALSE(returns.empty());
    std::map<int, std::int64_t> before;
    // The holdings of each returned item are noted first, since the player may already own some of
    // them.
    for (const auto& [item_id, count] : returns) before[item_id] = owned(item_id);
    player.tap("bt_buttom_right2").expectShown("MeltResult");
    snapshot("workshop-reset-preview");
    player.tap("MeltResult/btn_1").wait(0.3);
    EXPECT_TRUE(player.sees("panel_1/img_1/gunmelt")) << "the gun's enhancement melts in its slot";
    player.expectShown("BagFen");
    snapshot("workshop-reset-result");
    EXPECT_EQ(player.find<CellView>("BagFen/list")->count(), static_cast<int>(returns.size()));
    EXPECT_EQ(gun->enhance(), 0) << "the record that the weapon manager keeps";
    // The client's record was checked just above; this asks the same of the sandbox's gun.
    sandbox.edit(kVeteran, [&](Role& role) { EXPECT_EQ(role.gun(gun->id()).enhance(), 0); });
    // Each return has to arrive in full on top of what was owned: 20 held and 5 returned make 25.
    for (const auto& [item_id, count] : returns) EXPECT_EQ(owned(item_id), before[item_id] + count) << item_id;
    player.tap("BagFen/bt_sure").expectGone("BagFen");
    EXPECT_FALSE(shop->gun()) << "the gun slot is emptied";
}

TEST_P(BagPictures, AnItemOnItsOwnAndATowerFloorsRewardsOnlyClose) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    const auto pieces = state::item().getBagItems(BagTabType::EQUIP);
    const auto refined =
        std::ranges::find_if(pieces, [](const auto& piece) { return piece->equip_info().refine_lv() > 0; });
    ASSERT_NE(refined, pieces.end());
    // The first star reaches the entry that the iterator stands on, the second the item itself.
    Router::openPopup(BagDetailArgs{**refined});
    player.expectShown("ItemDetail").wait(0.5);
    snapshot("item-detail");
    EXPECT_FALSE(player.sees("panel_equip/btn_sale")) << "nothing to do but close";
    // On its own the attributes take the frame's width, and the bag's panel keeps its own.
    EXPECT_GT(player.find("ItemDetail/img_desc")->size().width, 330);
    player.tap("ItemDetail/btn_ok").expectGone("ItemDetail");
    Router::openPopup(BagDetailArgs{*state::item().getItem(kBox)});
    player.expectShown("ItemDetail").wait(0.5);
    snapshot("item-detail-supply");
    player.tap("ItemDetail/btn_ok").expectGone("ItemDetail");

    Router::openPopup(TowerRewardsArgs{.tower_index = kTowerFloor, .tower = 3});
    player.expectShown("MeltResult").wait(0.5);
    snapshot("tower-rewards");
    // The window is the one that confirms a split, but here it has a single button, which closes
    // it.
    EXPECT_FALSE(player.sees("MeltResult/btn_2"));
    player.tap("MeltResult/btn_1").expectGone("MeltResult");
}

TEST_F(BagJourney, ABlueSplitIsAskedAboutOnceAndCanBeCalledOff) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_workshop");
    player.expectScene("MeltShopScene").wait(1);
    player.tap("panel_item1/img_add").expectShown("BagScene").wait(1);
    const auto& cells = grid()->records();
    const auto blue = std::ranges::find_if(cells, [](const bag::BagCell& cell) {
        // The split asks about quality 20 and above, so a lower piece would go through without the
        // question that this test is about.
        return cell.stack && csv<ItemRow>(cell.stack->item_id())->quality() >= 20;
    });
    ASSERT_NE(blue, cells.end());
    player.tap(fmt::format("panel_content/#{}", blue - cells.begin())).tap("panel_equip/btn_fen");
    // In the chooser this button accepts the picks and goes back to the workshop.
    player.tap("panel_equip/btn_sale").expectGone("BagScene");
    player.tap("bt_buttom_right2").tap("MeltResult/btn_1").expectShown("Alert");
    // The wait gives a request that should not be sent the time to show up before the check.
    player.tap("Alert/btn_2").wait(2);
    EXPECT_TRUE(lastSplit().empty());
}

TEST_F(BagJourney, TheBagLaysOutItsFirstTabFourTenthsAfterItEntersAndChoosesTheStackAskedForThreeTenthsLater) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    // A consumable other than the first, whose cell the tab's own first choice does not show.
    const auto stacks = bag::tabItems(1, {}, state::item().getBagItems(BagTabType::COST));
    ASSERT_GE(stacks.size(), 2U);
    // Has to differ in its item and not just in its stack, because the loop below recognises the
    // choice by item id.
    const auto other =
        std::ranges::find_if(stacks, [&](const auto& stack) { return stack->item_id() != stacks.front()->item_id(); });
    ASSERT_NE(other, stacks.end());
    const int asked = (*other)->item_id();
    // Entered at once, so that the watch starts with the scene's entry.
    Router::enterScene(BagArgs{.selected_item = asked}, {Transition::Kind::None});
    std::optional<int> tab_at;
    std::optional<int> chosen_at;
    for (int frame = 0; frame < 90; ++frame) {
        player.wait(support::Player::kFrame);
        // The scene is fetched anew in every frame rather than kept across them.
        const auto scene = engine::director().scene().as<BagScene>();
        ASSERT_TRUE(scene);
        // Notes the first frame in which the tab stands and leaves it alone afterwards; the choice
        // is noted in the same way.
        if (!tab_at && scene->currentTab() == 1) tab_at = frame;
        const auto& shown = scene->detail()->shown();
        if (!chosen_at && shown && shown->item_id() == asked) chosen_at = frame;
    }
    // Both moments have to have come within the 90 frames, or there is no value to read below.
    ASSERT_TRUE(tab_at && chosen_at);
    // The start comes three tenths after the entry, and the tabs report their first a tenth after that.
    EXPECT_NEAR((*tab_at + 1) * support::Player::kFrame, 0.4, 0.04);
    // Frame 0 is read after one frame has passed, hence the plus one: at 60 frames a second, an
    // index of 35 means 36 frames, or 0.6 s.
    EXPECT_NEAR((*chosen_at + 1) * support::Player::kFrame, 0.6, 0.04);
}

TEST_F(BagJourney, ARefusedUseKeepsThePopUpAndItsCount) {
    openBag();
    tapStack(kBox);
    // Two taps on the plus take the count from one to three, a number that a pop-up built again
    // would not show.
    player.tap("panel_cost/btn_use").expectShown("BagUse").tap("img_plus").tap("img_plus");
    // Set before the confirmation is sent, so the refusal meets this use.
    sandbox.disturb(ITEM_USE, {.refuse = GameError_pb::ERROR_ITEM_USE_FAIL});
    player.tap("BagUse/btn_ok").wait(1).expectShown("BagUse");
    player.expectTextContaining("BagUse/label_input", "3/");
}

// What the items' records say, the grid shows at once where it stands: a count on its cell, an emptied stack gone, and
// the selection still on the stack that it sat on.
TEST_F(BagJourney, TheGridFollowsTheItemsRecords) {
    openBag();
    // Both stacks are held from here on, so the checks below compare the stacks themselves and not
    // what happens to stand in their cells.
    const auto chosen = grid()->record(0).stack;
    const auto stack = grid()->record(1).stack;
    ASSERT_TRUE(chosen && stack);
    player.expectShown("panel_content/#0/img_select");

    // Only the client's record changes; the second cell has to show it with no request and no
    // rebuilding by the test.
    state::item().updateItemByCount(stack->id(), 3);
    player.expectText("panel_content/#1/label_num", "3");

    // A count of zero removes the stack, and whatever followed it moves up into the second cell.
    state::item().updateItemByCount(stack->id(), 0);
    EXPECT_NE(grid()->record(1).stack, stack) << "the emptied stack left the grid";
    EXPECT_EQ(grid()->record(0).stack, chosen);
    player.expectShown("panel_content/#0/img_select");
    // The stack that moved up must not take over the selection from the first cell.
    EXPECT_FALSE(player.sees("panel_content/#1/img_select"));
}

TEST_P(BagPictures, TheSlotChooserPutsTheChosenPieceOn) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    const auto hero = *state::hero().getHeroList().begin();
    const auto helmets = state::item().getBagItems(BagTabType::EQUIP);
    const auto helmet = std::ranges::find_if(helmets, [&](const auto& piece) {
        const auto equip = csv<EquipRow>(piece->item_id());
        // Position 1 is the helmet's, and the level has to be one that the hero has reached, or
        // the piece could not be put on.
        return equip && equip->equip_pos() == 1 && piece->use_level() <= hero->level();
    });
    ASSERT_NE(helmet, helmets.end());
    Router::enterScene(BagArgs{.selected_item = (*helmet)->item_id(),
                               .hero_id = hero->id(),
                               .item_id = (*helmet)->item_id(),
                               .layer_type = 1});
    player.expectScene("BagScene").wait(1);
    tapStack((*helmet)->item_id());
    snapshot("bag-slot-chooser");
    // The id is read from the detail, because tapStack goes by item and may have landed on another
    // piece of the same kind. It is read before the tap that puts the piece on.
    const auto chosen = player.find<BagDetail>("BagDetail")->shown()->id();
    player.tap("panel_wash/btn_wash").wait(1);
    sandbox.edit(kVeteran, [&](Role& role) {
        const auto& worn = role.hero(hero->id()).equip_list().list();
        // Looks in the sandbox's hero, so the change of equipment has to have reached the server.
        EXPECT_TRUE(std::ranges::any_of(worn, [&](const auto& piece) { return piece.id() == chosen; }));
    });
}

TEST_F(BagJourney, TheAccessoryChooserTakesEightInAll) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    const auto hero = *state::hero().getHeroList().begin();
    const auto pieces = state::item().getBagItems(BagTabType::EQUIP);
    const auto watch = std::ranges::find_if(pieces, [](const auto& piece) {
        const auto equip = csv<EquipRow>(piece->item_id());
        // Two units are handed over as already picked, so at least three are needed for one to
        // remain in the grid.
        return equip && equip->equip_pos() == 5 && piece->item_num() >= 3;
    });
    ASSERT_NE(watch, pieces.end());
    Router::enterScene(BagArgs{
        .hero_id = hero->id(), .item_id = (*watch)->item_id(), .is_star_up = true, .has_select = {**watch, **watch}});
    player.expectScene("BagScene").wait(1);
    const auto& cells = grid()->records();
    // Each unit of the stack has a cell of its own here, with the stack's id. A stack of 5 with
    // two picked before leaves 3 cells.
    EXPECT_EQ(std::ranges::count_if(
                  cells, [&](const bag::BagCell& cell) { return cell.stack && cell.stack->id() == (*watch)->id(); }),
              (*watch)->item_num() - 2)
        << "two units were picked before";
    // Eight in all less the two brought along leaves six, so places 0 to 5 are taken and the
    // seventh tap has to be refused.
    for (int place = 0; place < 6; ++place) player.tap(fmt::format("panel_content/#{}", place));
    EXPECT_FALSE(player.sees("EQUIP_SELECT_FULL"));
    player.tap("panel_content/#6").expectText(LANG("EQUIP_SELECT_FULL"));
    // The refusal changes nothing: the sixth pick keeps its frame, and the seventh cell gets none.
    EXPECT_TRUE(player.sees("panel_content/#5/img_select"));
    EXPECT_FALSE(player.sees("panel_content/#6/img_select"));
}

}  // namespace
}  // namespace korvane
