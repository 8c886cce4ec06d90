// The guns from the city's arsenal: the bonuses, making a gun, its star by segments, enhancing, remodelling to the
// caps and past them, its sets shared and opened from chat; and the star-up pop-up of heroes and carriers. The
// holdings are compared with the sandbox's.

#include <algorithm>
#include <limits>

#include <gmock/gmock.h>

#include "app/comm/GunGrowth.h"
#include "app/config/Colors.h"
#include "app/config/Config.h"
#include "app/config/GameConfig.h"
#include "app/config/Lang.h"
#include "app/csv/rows/CarrierRow.h"
#include "app/csv/rows/GunGroupRow.h"
#include "app/csv/rows/GunRemodelRow.h"
#include "app/csv/rows/GunRow.h"
#include "app/face/LoginAccount.h"
#include "app/face/PopupLayer.h"
#include "app/face/Router.h"
#include "app/global/CarrierManager.h"
#include "app/global/HeroManager.h"
#include "app/global/ItemManager.h"
#include "app/global/PlayerManager.h"
#include "app/global/WeaponManager.h"
#include "app/helper/links/ArsenalArgs.h"
#include "app/module/gun/GunScene.h"
#include "engine/widget/Button.h"
#include "engine/widget/CellView.h"
#include "engine/widget/ListView.h"
#include "engine/widget/PageView.h"
#include "engine/widget/Text.h"
#include "sandbox/Faults.h"
#include "sandbox/Feature.h"
#include "sandbox/rules/Economy.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/player/Screen.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using LogicMsg_pb::GunInfo;
using sandbox::kVeteran;
using sandbox::Role;

/// A gun whose third star comes in two segments.
constexpr int kSegmentedStar = 2;

template <class Base>
class GunFixture : public Base {
protected:
    explicit GunFixture(support::GameOptions options = {}) : Base(std::move(options)) {}
    using Base::player;
    using Base::sandbox;

    void openStore() {
        player.logIn(kVeteran).expectScene("MainScene").wait(1);
        player.tap("img_gunstore");
        player.expectScene("GunStoreScene").wait(2);
    }

    /// The veteran's first gun, or the one gun of the table that it lacks.
    int ownedGun() {
        int gun_id = 0;
        sandbox.edit(kVeteran, [&](Role& role) { gun_id = role.guns()[0].gun_id(); });
        return gun_id;
    }
    int missingGun() {
        int missing = 0;
        sandbox.edit(kVeteran, [&](Role& role) {
            for (const auto& row : csvAll<GunRow>()) {
                if (row->star() != 1 || row->item_id() == 0 || row->gun_group_type() < 0) continue;
                if (!sandbox::findBy(role.guns(), &GunInfo::gun_id, row->id())) missing = row->id();
            }
        });
        return missing;
    }
    /// Changes the veteran's gun before the client reads it.
    void editGun(int gun_id, const std::function<void(GunInfo&)>& change) {
        sandbox.edit(kVeteran, [&](Role& role) {
            for (auto& gun : role.guns()) {
                if (gun.gun_id() == gun_id) change(gun);
            }
        });
    }
    GunInfo sandboxGun(int gun_id) {
        GunInfo found;
        sandbox.edit(kVeteran, [&](Role& role) {
            if (const auto* gun = sandbox::findBy(role.guns(), &GunInfo::gun_id, gun_id)) found = *gun;
        });
        return found;
    }

    std::string cell(int gun_id) { return fmt::format("gun_{}", gun_id); }
    void openDetail(int gun_id) { player.tap(cell(gun_id)).expectShown("gun_detail").wait(1); }

    /// Every after text of the star-up tab's lines, which never shows a loss.
    std::vector<std::string> afterTexts() {
        std::vector<std::string> texts;
        const auto list = player.template find<ListView>("GunUpstar/listview");
        // The first item is the row of stars.
        for (int place = 1; place < list->itemCount(); ++place) {
            texts.push_back(player.text(fmt::format("GunUpstar/listview/#{}/label_next", place)));
        }
        EXPECT_FALSE(texts.empty());
        return texts;
    }

    void expectHoldingsAgree(std::vector<int> items) {
        player.waitFor("the holdings", [&] {
            if (state::player().money() != sandbox.account(kVeteran).money()) return false;
            return std::ranges::all_of(
                items, [&](int item) { return state::item().getItemNum(item) == sandbox.amountOwned(kVeteran, item); });
        });
    }
};

struct GunPictures : GunFixture<BilingualJourney> {
    GunPictures() : GunFixture({.check_layouts = true}) {}
};
struct GunJourney : GunFixture<Journey> {
    GunJourney() : GunFixture({.check_layouts = true}) {}
};
/// By the side where the edition's text starts.
struct GunEditions : GunFixture<Journey>, testing::WithParamInterface<const char*> {
    GunEditions() : GunFixture({.check_layouts = true}) {}
};
INSTANTIATE_TEST_SUITE_P(, GunEditions, testing::Values("left", "right"),
                         [](const auto& info) { return std::string(info.param); });
INSTANTIATE_TEST_SUITE_P(, GunPictures, support::kBothLanguages, support::languageName);

TEST_P(GunPictures, TheArsenalMakesAGunAndItGrowsByStarsEnhanceAndRemodel) {
    const int gun_id = ownedGun();
    const int missing = missingGun();
    ASSERT_GT(missing, 0);
    editGun(gun_id, [](GunInfo& gun) { gun.set_star(kSegmentedStar); });
    openStore();
    // The help button's light rests a second between its passes.
    EXPECT_GE(player.hiddenFor(player.template find<Node>("help_panel/help_btn")->children().back(), 2.4), 0.8);
    this->snapshot("gun-store");
    player.tap("btn_unlock_add").expectShown("GunUnlockAdd").wait(1);
    this->snapshot("gun-unlock-add");
    player.tap("GunUnlockAdd/btn_ok").expectGone("GunUnlockAdd");

    // Making the gun that the veteran lacks, from its pieces.
    const auto piece = csv<GunRow>(missing, 1)->piece_id();
    openDetail(missing);
    player.expectShown("make_panel");
    // On the desktop, holding the piece tells its id.
    player.press("make_panel/piece").wait(0.5).expectText(std::to_string(piece));
    player.release().wait(0.5);
    this->snapshot("gun-detail-make");
    player.tap("btn_make").expectShown("down_panel").wait(1);
    EXPECT_EQ(sandboxGun(missing).star(), 1);
    player.tap("btn_back").wait(1);
    EXPECT_FALSE(player.template find<Node>(cell(missing))->child("lock")->visible());
    expectHoldingsAgree({piece});

    // Its star: a segment previewed, then pieces put in.
    openDetail(gun_id);
    this->snapshot("gun-detail");
    player.tap("up_star_btn").expectShown("GunUpstar").wait(1.5);
    player.tap("panel_nodes/segment_2").wait(0.5);
    this->snapshot("gun-upstar-preview");
    player.tap("img_question").expectShown("GunUpstarDetail").wait(1);
    this->snapshot("gun-upstar-detail");
    player.tap("GunUpstarDetail/btn_ok").expectGone("GunUpstarDetail");
    player.tap("GunUpstar/btn_up").wait(2);
    for (const auto& text : afterTexts()) EXPECT_THAT(text, testing::Not(testing::HasSubstr("+-"))) << text;
    EXPECT_EQ(state::weapon().getGun(gun_id)->star_exp(), sandboxGun(gun_id).star_exp());

    // Enhancing, by hand and then automatically until stopped.
    player.tap("btn_enhance").expectShown("GunEnhance").wait(1);
    const int before = sandboxGun(gun_id).enhance();
    // Each cost's cell shines once over the enhance, and the shine goes.
    const auto shining = [&] {
        const auto costs = player.template find<ListView>("GunEnhance/consume_panel/listview_cost")->items();
        return std::ranges::count_if(costs, [](const auto& cost) {
            const auto children = cost->children();
            return std::ranges::any_of(children, [](const auto& icon) { return bool(icon->child("cost_light")); });
        });
    };
    player.tap("GunEnhance/enhance");
    player.waitFor("the costs to shine", [&] { return shining() > 0; });
    player.wait(1);
    EXPECT_EQ(shining(), 0);
    EXPECT_EQ(sandboxGun(gun_id).enhance(), before + 1);
    player.tap("auto_enhance").wait(1.6);
    this->snapshot("gun-enhance-auto");
    player.tap("auto_enhance").wait(1);
    EXPECT_GT(sandboxGun(gun_id).enhance(), before + 1);
    EXPECT_EQ(state::weapon().getGun(gun_id)->enhance(), sandboxGun(gun_id).enhance());

    player.tap("btn_remodel").expectShown("GunRemodel").wait(1.5);
    // The rules button's light rests a second between its passes.
    EXPECT_GE(player.hiddenFor(player.find<Node>("GunRemodel/img_rule")->children().back(), 2.4), 0.8);
    this->snapshot("gun-remodel");
    player.tap("GunRemodel/btn_remodel").wait(1.5);
    expectHoldingsAgree({GameConfig::COMM_GUN_PIECE_ID, csv<GunRemodelRow>(gun_id, 1)->stuff_id()});

    // Back to the detail, which shows the new level, then its sets.
    player.tap("GunStrengthen/btn_back").expectGone("GunStrengthen").wait(0.5);
    player.expectTextContaining("down_panel/label_name", "+" + std::to_string(sandboxGun(gun_id).enhance()));
    player.tap("gun_parts").expectShown("GunGroup").wait(1);
    this->snapshot("gun-group");
    // The back and help buttons keep to the screen's top corners, however wide it is.
    const auto back = player.find<Node>("GunGroup/top_panel/btn_back")->worldBox();
    const auto help = player.find<Node>("GunGroup/top_panel/btn_helper")->worldBox();
    EXPECT_NEAR(back.x, 10, 0.5);
    EXPECT_NEAR(help.right(), screenSize().width - 10, 0.5);
    EXPECT_NEAR(help.top(), screenSize().height - 10, 0.5);
    // The sets' rules are a pop-up of the scene over the sets, which a tap on its mask closes.
    player.tap("GunGroup/top_panel/btn_helper").expectShown("CommProperty").wait(0.5);
    const auto rules = player.find<Node>("CommProperty");
    EXPECT_EQ(rules->parent(), player.find<Node>("GunGroup")->parent()) << "the rules stand beside the sets";
    EXPECT_GE(rules->zOrder(), kPopupLevelZ);
    player.tapAt({5, 5}).expectGone("CommProperty").expectShown("GunGroup");
    player.tap("img_share").wait(1);
    EXPECT_FALSE(sandbox.requests(GUN_GROUP_CHAT_SEND).empty());
}

// The growth tabs follow the weapon manager, and their prices and counts the coins and items that pay for them: a gun
// or a holding written by a push, a reply or another screen shows at once on the open tab, where each tab drew only
// on its own reply or on its opening.
TEST_P(GunPictures, TheGrowthTabsFollowTheGunAndWhatPaysForIt) {
    const int gun_id = ownedGun();
    openStore();
    openDetail(gun_id);
    const auto write = [&](const std::function<void(GunInfo&)>& change) {
        auto gun = *state::weapon().getGun(gun_id);
        change(gun);
        state::weapon().updateData(gun);
    };
    const auto hold = [&](int item_id, int count) {
        const auto stack = state::item().getItem(item_id);
        ASSERT_TRUE(stack) << "the veteran holds item " << item_id;
        state::item().updateItemByCount(stack->id(), count);
    };

    // The enhance tab: the level and its price.
    player.tap("enhance_btn").expectShown("GunEnhance").wait(1);
    const int level = state::weapon().getGun(gun_id)->enhance();
    write([&](GunInfo& gun) { gun.set_enhance(level + 3); });
    player.wait(0.1);
    EXPECT_THAT(player.text("GunEnhance/panel_left/title"), testing::HasSubstr(std::to_string(level + 3)));
    const auto coin = [&] {
        const auto cells = player.template find<ListView>("GunEnhance/consume_panel/listview_cost")->items();
        return cells.front()->children().front()->template child<Text>("label_num");
    };
    ASSERT_NE(coin()->color(), COLOR_RED) << "the veteran has plenty";
    const int money = state::player().money();
    state::player().editPlayerInfo([](auto& info) { info.set_money(0); });
    player.wait(0.1);
    EXPECT_EQ(coin()->color(), COLOR_RED) << "the coins run short";
    this->snapshot("gun-enhance-short");
    state::player().editPlayerInfo([&](auto& info) { info.set_money(money); });
    player.wait(0.1);
    EXPECT_NE(coin()->color(), COLOR_RED) << "the coins come back";

    // The remodel tab: the chosen part's price, then its values, which roll up to the written ones.
    player.tap("btn_remodel").expectShown("GunRemodel").wait(1.5);
    std::vector<int> stuffs;
    for (int position = 1; position <= 4; ++position) {
        if (const auto row = csv<GunRemodelRow>(gun_id, position)) stuffs.push_back(row->stuff_id());
    }
    std::ranges::sort(stuffs);
    stuffs.erase(std::ranges::unique(stuffs).begin(), stuffs.end());
    ASSERT_FALSE(stuffs.empty());
    for (const int stuff : stuffs) hold(stuff, 777);
    player.wait(0.1);
    EXPECT_THAT(player.text("GunRemodel/panel_cost/cost_cell"), testing::HasSubstr("777"));
    write([](GunInfo& gun) {
        for (auto& part : *gun.mutable_mod_values()) {
            if (part.array_size() > 0) part.set_array(0, 999);
        }
    });
    player.wait(1.2);
    EXPECT_EQ(player.text("GunRemodel/img_effect/panel_1/attr_value"), "+999");
    this->snapshot("gun-remodel-written");

    // The star-up tab: the pieces put in and the pieces held.
    player.tap("btn_upstar").expectShown("GunUpstar").wait(1.5);
    const auto gun = *state::weapon().getGun(gun_id);
    write([](GunInfo& written) { written.set_star_exp(written.star_exp() + 3); });
    player.wait(0.1);
    EXPECT_EQ(player.text("GunUpstar/panel_nodes/img_indicate/label"), std::to_string(gun.star_exp() + 3));
    const auto next = csv<GunRow>(gun_id, nextKey(gun.star()));
    ASSERT_TRUE(next);
    hold(next->piece_id(), 555);
    player.wait(0.1);
    EXPECT_EQ(player.text("GunUpstar/label_item_num"), "x555");
    this->snapshot("gun-upstar-written");
}

// The detail follows the player's guns and items: an owned gun written there shows its new level on its page at once,
// and so do the pieces towards a gun not owned, where the page kept what it drew until the growth pop-up closed.
TEST_P(GunPictures, TheDetailFollowsTheGunAndThePieces) {
    const int gun_id = ownedGun();
    const int missing = missingGun();
    ASSERT_GT(missing, 0);
    openStore();
    openDetail(gun_id);
    auto gun = *state::weapon().getGun(gun_id);
    gun.set_enhance(gun.enhance() + 4);
    state::weapon().updateData(gun);
    player.wait(0.1);
    player.expectTextContaining("down_panel/label_name", "+" + std::to_string(gun.enhance()));
    this->snapshot("gun-detail-written");
    player.tap("btn_back").wait(1);

    openDetail(missing);
    const auto row = csv<GunRow>(missing, 1);
    const auto pieces = state::item().getItem(row->piece_id());
    ASSERT_TRUE(pieces) << "the veteran holds pieces of the gun that he lacks";
    ASSERT_GT(row->need_exp(), 1);
    state::item().updateItemByCount(pieces->id(), 1);
    player.wait(0.1);
    EXPECT_EQ(player.text("make_panel/text"), fmt::format("1/{}", row->need_exp()));
    EXPECT_FALSE(player.find<Node>("make_panel/btn_make")->child("middle_btn_light")) << "no light while short";
    state::item().updateItemByCount(pieces->id(), row->need_exp());
    player.wait(0.1);
    EXPECT_TRUE(player.find<Node>("make_panel/btn_make")->child("middle_btn_light")) << "the make is lit";
}

// The sets follow the player's guns: a gun that takes its stars shows them in its slot at once, where the sets drew
// what they read at their opening.
TEST_P(GunPictures, TheSetsFollowTheGuns) {
    const int gun_id = ownedGun();
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    Router::openPopup(GunGroupArgs{.id = gun_id});
    player.expectShown("GunGroup").wait(1);
    // The showing fifth stars of the slots.
    const auto top_stars = [] { return support::screen::find("GunGroup/star/star_5").size(); };
    ASSERT_EQ(top_stars(), 0u) << "no gun of the sets at five stars";
    auto gun = *state::weapon().getGun(gun_id);
    gun.set_star(5);
    state::weapon().updateData(gun);
    player.wait(0.1);
    EXPECT_GT(top_stars(), 0u);
    this->snapshot("gun-group-written");
}

// The segments' table follows the gun: a gun that takes a star shows the table of its next one at once, where the
// table drew the star that the gun had at its opening.
TEST_P(GunPictures, TheSegmentsTableFollowsTheGun) {
    const int gun_id = ownedGun();
    openStore();
    openDetail(gun_id);
    player.tap("up_star_btn").expectShown("GunUpstar").wait(1.5);
    player.tap("img_question").expectShown("GunUpstarDetail").wait(1);
    auto gun = *state::weapon().getGun(gun_id);
    ASSERT_LT(gun.star(), 4);
    const auto star = fmt::format("GunUpstarDetail/img_bg/stars/star{}", gun.star() + 1);
    EXPECT_FALSE(player.sees(star));
    gun.set_star(gun.star() + 1);
    state::weapon().updateData(gun);
    player.wait(0.1);
    EXPECT_TRUE(player.sees(star));
    this->snapshot("gun-upstar-detail-written");
}

TEST_P(GunPictures, HeroesAndCarriersTakeAStarInTheStarUpPopup) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    const auto hero = **state::hero().getHeroList().begin();
    Router::openPopup(UpStarArgs{.id = hero.id(), .kind = UpStarKind::Hero});
    player.expectShown("UpStar").wait(1);
    this->snapshot("upstar-hero");
    player.tap("UpStar/btn_up").expectGone("UpStar");
    player.waitFor("the hero's star", [&] { return state::hero().getHero(hero.id())->star() == hero.star() + 1; });
    EXPECT_EQ(sandbox.account(kVeteran).money(), state::player().money());

    const auto carrier = *state::carrier().getCarrierList().begin();
    const int star = carrier->star();
    int raised = 0;
    Router::openPopup(UpStarArgs{.id = carrier->id(),
                                 .kind = UpStarKind::Carrier,
                                 .on_star_up = owned(applicationOwner(), [&](std::int64_t) { ++raised; })});
    player.expectShown("UpStar").wait(1);
    this->snapshot("upstar-carrier");
    player.tap("UpStar/btn_up").expectGone("UpStar");
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(state::carrier().getCarrierInfo(carrier->id())->star(), star + 1);
}

// The star-up pop-up follows its unit's manager and the pieces held: a hero or a carrier written there shows its new
// power at once, and the pieces count again, where the pop-up drew what it read at its opening.
TEST_P(GunPictures, TheStarUpPopupFollowsItsUnitAndThePieces) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    const auto power = [&] { return player.text("UpStar/img_bg/power_bg/atlas_now"); };
    auto hero = **state::hero().getHeroList().begin();
    Router::openPopup(UpStarArgs{.id = hero.id(), .kind = UpStarKind::Hero});
    player.expectShown("UpStar").wait(1);
    hero.mutable_attrs()->set_power(123456);
    LogicMsg_pb::MercenaryInfoList heroes;
    *heroes.add_list() = hero;
    state::hero().changeHeroList(heroes);
    player.wait(0.1);
    EXPECT_EQ(power(), "123456") << "the hero";
    player.tap("UpStar/img_bg/btn_close").expectGone("UpStar");

    auto carrier = **state::carrier().getCarrierList().begin();
    Router::openPopup(UpStarArgs{.id = carrier.id(), .kind = UpStarKind::Carrier});
    player.expectShown("UpStar").wait(1);
    carrier.mutable_total_attrs()->set_power(654321);
    state::carrier().updateCarrierList(carrier);
    player.wait(0.1);
    EXPECT_EQ(power(), "654321") << "the carrier";
    const auto next = csv<CarrierRow>(carrier.carrier_id(), nextKey(carrier.star()), carrier.quality());
    ASSERT_TRUE(next);
    const auto pieces = state::item().getItem(next->piece_id());
    ASSERT_TRUE(pieces) << "the veteran holds the carrier's pieces";
    state::item().updateItemByCount(pieces->id(), 3);
    player.wait(0.1);
    EXPECT_EQ(player.text("UpStar/img_bg/label_percent"), fmt::format("3/{}", next->need_exp()));
    this->snapshot("upstar-carrier-written");
}

TEST_P(GunPictures, TheGunListBrowsesIntoTheDetailAndPicksAGunForAHand) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    Router::enterScene(GunListArgs{});
    player.expectScene("GunScene").wait(1.5);
    this->snapshot("gun-list");
    const auto& mains = state::weapon().getAllGunList()->main;
    ASSERT_FALSE(mains.empty());
    // A gun that a hero wears shows his portrait over a sparkle; the others neither.
    const auto list = player.find<CellView>("page_main/listview");
    int worn = 0;
    for (int place = list->firstPlace(); list->cellAt(place); ++place) {
        const auto cell = list->cellAt(place);
        const bool wearer = cell->child("avator")->visible();
        worn += wearer ? 1 : 0;
        EXPECT_EQ(static_cast<bool>(cell->child("avator_light")), wearer) << place;
    }
    EXPECT_GT(worn, 0) << "the veteran's heroes wear guns";
    player.tap("page_main/listview/#0").expectShown("gun_detail").wait(1);
    const auto first = player.text("down_panel/label_name");
    // A page for each gun of the list, the arrow turning to the next.
    const auto pages = player.template find<PageView>("gun_detail/pageview");
    ASSERT_GT(pages->itemCount(), 1);
    player.expectGone("to_left").tap("to_right").wait(0.6).expectShown("to_left");
    EXPECT_EQ(pages->page(), 1);
    EXPECT_DOUBLE_EQ(pages->offset().x, pages->size().width) << "the view rests on the second page";
    EXPECT_NE(player.text("down_panel/label_name"), first);
    player.drag("pageview", {300, 0}).wait(0.5).expectText("down_panel/label_name", first);
    player.tap("btn_back").expectGone("gun_detail").expectShown("page_main/listview/#0/image_select");
    player.tap("btn2").expectShown("page_vice").wait(1);
    this->snapshot("gun-list-vice");

    const auto hero = **state::hero().getHeroList().begin();
    std::int64_t picked = 0;
    Router::openPopup(GunListArgs{.mode = GunListType::SELECT,
                                  .is_main = true,
                                  .id_hero = hero.id(),
                                  .on_pick = owned(applicationOwner(), [&](std::int64_t id) { picked = id; })});
    player.wait(1).tap("GunScene/page_main/listview/#0");
    EXPECT_EQ(picked, state::weapon().getGun(mains.front()->gun_id)->id());
}

// The list follows the player's guns: a gun that grows stronger while it stands open moves to the front.
TEST_P(GunPictures, TheGunListRedrawsWhenAGunChanges) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    Router::enterScene(GunListArgs{});
    player.expectScene("GunScene").wait(1.5);
    const auto cells = player.find<GunScene::Cells>("page_main/listview");
    ASSERT_GE(cells->records().size(), 2u);
    const int strongest = cells->records().front().power;
    auto grown = *state::weapon().getGun(cells->records().back().gun_id);
    grown.set_power(strongest + 1000);
    LogicMsg_pb::GunInfoList pushed;
    *pushed.add_list() = grown;
    state::weapon().changeGunList(pushed);
    player.wait(0.5);
    EXPECT_EQ(cells->records().front().gun_id, grown.gun_id());
    EXPECT_EQ(cells->records().front().power, grown.power());
}

TEST_F(GunJourney, EachGunsPictureAndStarsFadeInAfterThoseBeforeIt) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    Router::openPopup(GunListArgs{});
    player.wait(0.1);
    const auto fourth = player.find<Node>("GunScene/page_main/listview/#3");
    for (const auto* part : {"icon", "listview_stars"}) EXPECT_EQ(fourth->child(part)->opacity(), 0) << part;
    player.wait(1);
    for (const auto* part : {"icon", "listview_stars"}) EXPECT_EQ(fourth->child(part)->opacity(), 255) << part;
}

TEST_F(GunJourney, MeltingListsOnlyEnhancedGunsAndBackPicksNothing) {
    const int gun_id = ownedGun();
    sandbox.edit(kVeteran, [&](Role& role) {
        for (auto& gun : role.guns()) gun.set_enhance(gun.gun_id() == gun_id ? 5 : 0);
    });
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    std::int64_t picked = 0;
    Router::openPopup(GunListArgs{.mode = GunListType::FEN,
                                  .on_pick = owned(applicationOwner(), [&](std::int64_t id) { picked = id; })});
    player.wait(1);
    const auto cells = player.find<GunScene::Cells>("listview");
    ASSERT_EQ(cells->records().size(), 1u);
    EXPECT_EQ(cells->records().front().gun_id, gun_id);
    player.expectGone("btn2").tap("GunScene/btn_back").expectGone("GunScene");
    EXPECT_EQ(picked, 0);
}

TEST_F(GunJourney, AHandsGunOpensStraightOnItsDetailAndBackClosesTheWholeList) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    const auto gun = *state::weapon().guns().begin();
    int back_with = 0;
    Router::openPopup(
        GunListArgs{.is_main = csv<GunRow>(gun->gun_id(), gun->star())->is_main() == 1,
                    .id_gun = gun->id(),
                    .to_detail_now = true,
                    .on_detail_back = owned(applicationOwner(), [&](int gun_id) { back_with = gun_id; })});
    player.expectShown("GunScene/gun_detail").wait(1).expectGone("to_right").expectGone("to_left");
    player.tap("GunScene/btn_back").expectGone("GunScene");
    EXPECT_EQ(back_with, gun->gun_id());
}

TEST_F(GunJourney, APreviewedSegmentIsForgottenOncePiecesPassIt) {
    const int gun_id = ownedGun();
    editGun(gun_id, [](GunInfo& gun) { gun.set_star(3); });
    // The sandbox's tables: the client reads its own only once it has logged in.
    sandbox.edit(kVeteran, [&](Role& role) {
        const auto next = csv<GunRow>(gun_id, 4);
        ASSERT_EQ(next->segments(), 3);
        const int segment = GunGrowth::segmentSize(next);
        sandbox::pay(role, next->piece_id(), sandbox::amountOwned(role, next->piece_id()) - 2 * segment);
        sandbox::pay(role, GameConfig::COMM_GUN_PIECE_ID, sandbox::amountOwned(role, GameConfig::COMM_GUN_PIECE_ID));
    });
    openStore();
    openDetail(gun_id);
    player.tap("up_star_btn").expectShown("GunUpstar").wait(1.5);
    player.tap("panel_nodes/segment_1").wait(0.5);
    player.tap("GunUpstar/btn_up").wait(2);
    ASSERT_EQ(sandboxGun(gun_id).segment(), 2);
    for (const auto& text : afterTexts()) EXPECT_THAT(text, testing::Not(testing::HasSubstr("+-"))) << text;
}

TEST_F(GunJourney, InTheRightToLeftEditionTheStarUpGainRisesRightOfItsValue) {
    config().game.STRING_ORDER = "right";
    const int gun_id = ownedGun();
    editGun(gun_id, [](GunInfo& gun) { gun.set_star(3); });
    sandbox.edit(kVeteran, [&](Role& role) {
        const auto next = csv<GunRow>(gun_id, 4);
        sandbox::pay(role, next->piece_id(),
                     sandbox::amountOwned(role, next->piece_id()) - GunGrowth::segmentSize(next));
    });
    openStore();
    openDetail(gun_id);
    player.tap("up_star_btn").expectShown("GunUpstar").wait(1.5);
    player.tap("GunUpstar/btn_up");
    Ref<Node> risen;
    player.waitFor("a value's gain to rise", [&] {
        risen = player.find<Node>("GunUpstar/listview/#1/label_now")->child("pop_value");
        return static_cast<bool>(risen);
    });
    EXPECT_GT(risen->px(), risen->parent()->size().width / 2) << "right of the value";
}

TEST_F(GunJourney, InTheRightToLeftEditionASetsBonusesShowTheirSignsAfterTheAmounts) {
    config().game.STRING_ORDER = "right";
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    Router::openPopup(GunGroupArgs{.id = csvAll<GunGroupRow>().front()->gun_ids().front()});
    player.expectShown("GunGroup").wait(1);
    const auto bonuses = player.text("infor_bg");
    EXPECT_THAT(bonuses, testing::ContainsRegex("[0-9%]\\+")) << bonuses;
    EXPECT_THAT(bonuses, testing::Not(testing::ContainsRegex("\\+[0-9]"))) << bonuses;
}

TEST_F(GunJourney, AMakeAnsweredBeforeItsPushShowsTheGunOwned) {
    const int missing = missingGun();
    openStore();
    sandbox.disturb(GUN_MAKE, {.reply_first = true});
    openDetail(missing);
    player.tap("btn_make").expectShown("down_panel");
    EXPECT_TRUE(state::weapon().getGun(missing));
    player.expectShown("left_panel/attributes");
}

// The arsenal follows the player's guns: a gun that they take redraws its own cell, not the one tapped last, and
// the count of those owned.
TEST_F(GunJourney, AGunTakenRedrawsTheCellThatItNamesNotTheOneTappedLast) {
    const int owned = ownedGun();
    const int missing = missingGun();
    openStore();
    openDetail(owned);
    player.tap("btn_back").wait(1);
    const auto locked = [&](int gun_id) { return player.find<Node>(cell(gun_id))->child("lock")->visible(); };
    EXPECT_TRUE(locked(missing));
    const auto count = [&] { return player.text("help_panel/label_num"); };
    const auto counted = count();
    GunInfo made;
    made.set_id(1 << 30);
    made.set_gun_id(missing);
    made.set_star(1);
    LogicMsg_pb::GunInfoList taken;
    *taken.add_list() = made;
    state::weapon().changeGunList(taken);
    player.wait(0.5);
    EXPECT_FALSE(locked(missing));
    EXPECT_FALSE(locked(owned));
    EXPECT_NE(count(), counted);
}

TEST_F(GunJourney, ARemodelThatReachesTheCapsOffersTheirRaiseAtOnce) {
    const int gun_id = ownedGun();
    editGun(gun_id, [](GunInfo& gun) {
        auto& values = *gun.mutable_mod_values(0);
        for (int i = 0; i < values.array_size(); ++i) values.set_array(i, gun.mod_limits(0).array(i) - 1);
    });
    openStore();
    openDetail(gun_id);
    player.tap("remodel_btn").expectShown("GunRemodel").wait(1.5);
    player.tap("GunRemodel/panel_1/icon").wait(0.3);
    player.expectText("panel_cost/btn_remodel", LANG("GUN_REMODEL_REMODEL"));
    player.tap("panel_cost/btn_remodel").wait(1.5);
    player.expectText("panel_cost/btn_remodel", LANG("GUN_REMODEL_LIMIT"));
    player.tap("panel_cost/btn_remodel").wait(1.5);
    EXPECT_EQ(sandboxGun(gun_id).mod_limit_ups().array(0), 1);
    player.expectText("panel_cost/btn_remodel", LANG("GUN_REMODEL_REMODEL"));
}

TEST_F(GunJourney, ASetSharedInChatShowsTheSharersGunsAndAnUnknownOneStaysBlank) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    const auto account = sandbox.account(kVeteran).account_id();
    const int group = csvAll<GunGroupRow>().front()->group_id();
    Router::openPopup(GunGroupArgs{.id = group, .account_id = account});
    player.expectShown("GunGroup/content_panel").expectGone("GunGroup/img_share").wait(1);
    player.tapAt({5, 5}).wait(1).expectGone("GunGroup");
    Router::openPopup(GunGroupArgs{.id = 987654, .account_id = account});
    player.wait(1).expectGone("GunGroup/content_panel");
}

TEST_F(GunJourney, AutoEnhanceWaitsForVipTwoAndStopsAtThePlayersLevel) {
    const int gun_id = ownedGun();
    sandbox.edit(kVeteran, [](Role& role) {
        role.player().set_vip(1);
        role.player().set_level(20);
    });
    editGun(gun_id, [](GunInfo& gun) { gun.set_enhance(18); });
    openStore();
    openDetail(gun_id);
    player.tap("enhance_btn").expectShown("GunEnhance").wait(1);
    player.tap("auto_enhance").wait(0.5);
    EXPECT_TRUE(sandbox.requests(GUN_ENHANCE).empty());
    sandbox.edit(kVeteran, [](Role& role) { role.player().set_vip(2); });
    state::player().editPlayerInfo([&](auto& info) { info.set_vip(2); });
    player.tap("auto_enhance").wait(3);
    EXPECT_EQ(sandboxGun(gun_id).enhance(), 20);
    player.expectText("auto_enhance", LANG("GUN_AUTO_ENHANCE"));
    EXPECT_EQ(sandbox.requests(GUN_ENHANCE).size(), 2u);
}

// Each line's gain rises beside its value, between it and the attribute's name, where it rose from the middle of
// the value through its figures and, during an automatic run, into the line above.
TEST_P(GunEditions, AnEnhancesGainsRiseBesideTheirValues) {
    config().game.STRING_ORDER = GetParam();
    const bool from_left = std::string_view(GetParam()) == "left";
    const int gun_id = ownedGun();
    openStore();
    openDetail(gun_id);
    player.tap("enhance_btn").expectShown("GunEnhance").wait(1);
    // An automatic run, which plays no banner over the lines.
    player.tap("GunEnhance/auto_enhance");
    player.waitFor("the gains", [] { return !support::screen::find("GunEnhance/panel_left/pop_value").empty(); });
    player.wait(0.1);
    player.snapshot(fmt::format("gun-enhance-gains-{}", GetParam()));
    const auto gains = support::screen::find("GunEnhance/panel_left/pop_value");
    ASSERT_FALSE(gains.empty());
    for (const auto& gain : gains) {
        const auto value = gain->parent()->worldBox();
        const auto box = gain->worldBox();
        EXPECT_TRUE(from_left ? box.right() < value.x : box.x > value.right()) << box.x << " of " << value.x;
    }
    player.tap("GunEnhance/auto_enhance");
}

// The enhance tab follows the gun, so the push before the reply raises the gains; the reply that repeats it draws
// nothing again, which would have cut them short and floated a gain of nothing on every line.
TEST_F(GunJourney, TheReplyAfterItsPushLeavesTheGainsThatThePushRaised) {
    const int gun_id = ownedGun();
    openStore();
    openDetail(gun_id);
    player.tap("enhance_btn").expectShown("GunEnhance").wait(1);
    const int level = state::weapon().getGun(gun_id)->enhance();
    player.tap("GunEnhance/enhance");
    player.waitFor("the reply", [&] { return state::weapon().getGun(gun_id)->enhance() > level; }).wait(0.1);
    const auto gains = support::screen::find("GunEnhance/panel_left/pop_value");
    ASSERT_FALSE(gains.empty());
    for (const auto& gain : gains) {
        Inspection shown;
        gain->inspect(shown);
        for (const auto& words : shown.texts) EXPECT_NE(words.text, "+0.0");
    }
}

TEST_F(GunJourney, AnEnhanceAtTheTopOfItsRangeAsksForTheNextLevelAndSendsNothing) {
    const int gun_id = ownedGun();
    constexpr int kTop = std::numeric_limits<int>::max();
    editGun(gun_id, [](GunInfo& gun) { gun.set_enhance(kTop); });
    openStore();
    openDetail(gun_id);
    player.tap("enhance_btn").expectShown("GunEnhance").wait(1);
    player.tap("GunEnhance/enhance").wait(1);
    EXPECT_TRUE(sandbox.requests(GUN_ENHANCE).empty());
    player.expectShown("GunEnhance");
}

}  // namespace
}  // namespace korvane
