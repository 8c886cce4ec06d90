// The equipment screen from the city's gun button: a slot enhanced by hand and automatically, refined, compared,
// changed, taken off once in vain and once for good, composed into and an accessory starred up, with the sandbox's
// records to match.

#include <array>

#include <gmock/gmock.h>

#include "app/comm/EquipRules.h"
#include "app/comm/PicturePaths.h"
#include "app/component/RecordView.h"
#include "app/config/Config.h"
#include "app/csv/CSVTables.h"
#include "app/csv/rows/EquipRow.h"
#include "app/csv/rows/GunRow.h"
#include "app/csv/rows/ItemRow.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/face/Net.h"
#include "app/global/HeroManager.h"
#include "app/global/WeaponManager.h"
#include "app/hints/guide/GuideLayer.h"
#include "app/hints/guide/GuideManager.h"
#include "app/module/equip/EquipAll.h"
#include "app/module/equip/HeroSingleLayer.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "engine/scene/Director.h"
#include "engine/widget/CellView.h"
#include "engine/widget/Image.h"
#include "engine/widget/RichFlow.h"
#include "sandbox/Feature.h"
#include "sandbox/rules/Economy.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/journey/ListFilling.h"
#include "tests/support/net/ChannelDoor.h"
#include "tests/support/player/Screen.h"

namespace korvane {
namespace {

using namespace GameCmd_pb;
using namespace GameError_pb;
using sandbox::kVeteran;
using sandbox::Role;

/// The tutorial's step of enhancing the main gun.
constexpr int kEnhanceStep = 152;

/// In the gallery's four looks: the slot windows are laid out for the narrowest screen and the widest alike.
class EquipPictures : public testing::WithParamInterface<support::Look>, public Journey {
protected:
    // Language and screen size both come from the look under test, so one journey body serves all
    // the looks it is instantiated with. No text or coordinate in these tests should assume one
    // language.
    EquipPictures() : Journey({.language = GetParam().language, .size = GetParam().size}) {}

    // The look's name is appended, so the same step taken in two looks gives two pictures and
    // neither overwrites the other. The index 0 just fills the parameter info that lookName takes.
    void snapshot(std::string_view name) {
        player.snapshot(fmt::format("{}-{}", name, support::lookName({GetParam(), 0})));
    }

    /// The veteran's first hero, who wears a piece in every slot.
    LogicMsg_pb::MercenaryInfo firstHero() {
        // The hero is copied out of the sandbox's record inside the edit and returned by value. A
        // copy taken before a tap keeps the old values, which is why the tests call this again
        // after each change.
        LogicMsg_pb::MercenaryInfo hero;
        sandbox.edit(kVeteran, [&](Role& role) { hero = role.heroes()[0]; });
        return hero;
    }
    // Reads the sandbox's record, not the label on the screen. A slot with no entry in the list
    // counts as level 0, so a first enhancement would read as 0 to 1.
    int slotLevel(int slot) {
        // The copy needs a name: the loop below walks a list inside it, and a list reached through
        // a temporary could be gone before the loop's first step.
        const auto hero = firstHero();
        for (const auto& pos : hero.equip_pos_list().list()) {
            if (pos.pos() == slot) return pos.lv();
        }
        return 0;
    }
    // Finds the piece by the slot its table row names, since the list itself is not keyed by slot.
    // Pieces without a row are passed over, and an empty result means that nothing is worn there.
    // Slot 1 is the one opened by equip_head_bg.
    std::optional<LogicMsg_pb::ItemInfo> worn(int slot) {
        std::optional<LogicMsg_pb::ItemInfo> found;
        sandbox.edit(kVeteran, [&](Role& role) {
            for (const auto& piece : role.heroes()[0].equip_list().list()) {
                const auto row = csv<EquipRow>(piece.item_id());
                if (row && row->equip_pos() == slot) found = piece;
            }
        });
        return found;
    }
    // Counts the requests of one command that the sandbox has recorded. The tests mostly take the
    // count before a tap and compare after it, so requests from earlier steps do not disturb the
    // result.
    std::size_t sent(int cmd) { return sandbox.requests(cmd).size(); }
    // Looked up anew at each call, because the panel is closed and opened again within a journey
    // and a kept reference could point to the old one.
    Ref<EquipAll> panel() { return player.find<EquipAll>("EquipAll"); }

    void openSlot(std::string_view slot) { player.tap(slot).expectShown("EquipAll").wait(1); }
};
INSTANTIATE_TEST_SUITE_P(, EquipPictures, support::kFourLooks, support::lookName);

class EquipJourney : public Journey {
protected:
    EquipJourney() : Journey({.check_layouts = true}) {}
};

// The steps build on each other: the levels, request counts and worn piece checked at the end rest
// on what the earlier taps left behind. A step put in between must be counted in the later
// expectations.
TEST_P(EquipPictures, ASlotIsEnhancedRefinedComparedChangedAndTakenOff) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_gun");
    player.expectScene("EquipScene").wait(2);
    player.expectShown("equip_head_bg/icon");
    snapshot("equip-sheet");

    openSlot("equip_head_bg");
    player.tap("equip_qiang").wait(1);
    ASSERT_EQ(panel()->shownPanel(), EquipAll::Tab::Enhance);
    snapshot("equip-enhance");
    // Level and coins are noted before the tap and compared as differences, so the test holds
    // whatever level and purse the veteran starts with.
    const int level = slotLevel(1);
    const auto coins = sandbox.account(kVeteran).money();
    player.tap("panel_up/panel_buttom/Button_10").wait(1);
    EXPECT_EQ(slotLevel(1), level + 1);
    EXPECT_LT(sandbox.account(kVeteran).money(), coins);
    player.expectTextContaining("equip_pos/title", fmt::format("Lv.{}", level + 1));

    // Stopped in its pause, the automatic enhance spends nothing more.
    const auto before_auto = sent(HERO_EQUIP_POS_UP);
    player.tap("Button_11");
    EXPECT_TRUE(panel()->autoEnhancing());
    player.tap("Button_11").wait(3);
    EXPECT_FALSE(panel()->autoEnhancing());
    EXPECT_EQ(sent(HERO_EQUIP_POS_UP), before_auto + 1);
    EXPECT_EQ(slotLevel(1), level + 2);

    // A panel switch in the automatic mode ends it too.
    player.tap("Button_11").tap("equip_up").wait(2);
    EXPECT_FALSE(panel()->autoEnhancing());
    EXPECT_EQ(sent(HERO_EQUIP_POS_UP), before_auto + 2);
    EXPECT_EQ(panel()->shownPanel(), EquipAll::Tab::Refine);
    snapshot("equip-refine");
    const int refine_lv = worn(1)->equip_info().refine_lv();
    player.tap("panel_jin/panel_buttom/Button").expectShown("EquipPop").wait(1);
    EXPECT_EQ(worn(1)->equip_info().refine_lv(), refine_lv + 1);
    snapshot("equip-refined");
    player.tap("EquipPop/btn_close").expectGone("EquipPop");

    player.tap("equip_wash").wait(1);
    snapshot("equip-detail");
    // The worn piece's ribbon carries its word.
    EXPECT_EQ(player.find<Image>("list/#1/ribbon")->picture().name, "ui/public/pay_double.png");
    player.expectShown("list/#1/ribbon/word");
    // The first candidate, after the compose cell and the worn piece, which stands one to a stack and shows no count.
    player.tap("list/#2").wait(1).expectGone("list/#2/item/label_num");
    player.tap("bt_1/Button_2").expectShown("BagCompise").wait(1);
    snapshot("equip-compare");
    player.tap("btn_back").expectGone("BagCompise").expectShown("EquipAll");

    // Kept before the change, since the chosen piece is a matter of the panel's state and that
    // state moves on once the piece is worn.
    const auto candidate = panel()->choose_item_info();
    ASSERT_TRUE(candidate);
    // The buttons differ by what is chosen. For a candidate bt_1 is used, where Button_1 puts it
    // on and Button_2 compares; for the worn piece bt_2 is used, where Button_1 takes it off.
    player.tap("bt_1/Button_1").wait(1);
    // Compared by the piece's own id and not by its item id, so that another piece of the same
    // kind would not pass for the chosen one.
    EXPECT_EQ(worn(1)->id(), candidate->id());

    // A refused take-off leaves the panel, and back closes only it.
    player.tap("list/#1").wait(1);
    // Taking off goes by the same command as putting on, so the refusal is set after the change
    // above has gone through. It meets one request: the same button succeeds further down without
    // being reset.
    sandbox.disturb(ITEM_PUT_ON, {.refuse = ERROR_REQUEST_PARAM_ERROR});
    player.tap("bt_2/Button_1").wait(1);
    player.expectShown("EquipAll");
    EXPECT_TRUE(worn(1));
    player.tap("btn_back").expectGone("EquipAll");
    player.expectScene("EquipScene");

    // The same take-off again, this time answered. Success closes the panel by itself, where the
    // refusal left it open, and the slot shows its img_add once nothing is worn.
    openSlot("equip_head_bg");
    player.tap("equip_wash").wait(1).tap("list/#1").wait(1).tap("bt_2/Button_1").wait(1);
    player.expectGone("EquipAll");
    EXPECT_FALSE(worn(1));
    player.expectShown("equip_head_bg/img_add");
    snapshot("equip-taken-off");
    player.tap("btn_back");
    player.expectScene("MainScene");
}

TEST_P(EquipPictures, FragmentsAreComposedAndAnAccessoryIsStarredUp) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_gun");
    player.expectScene("EquipScene").wait(2);
    // Another portrait shows another hero, and the first one comes back.
    const auto first_name = player.text("img_name/label_name");
    player.tap("list_head/#1").wait(1);
    EXPECT_NE(player.text("img_name/label_name"), first_name);
    player.tap("list_head/#0").wait(1);
    EXPECT_EQ(player.text("img_name/label_name"), first_name);

    // The empty vice hand takes a gun from the gun list, which closes after the one pick.
    const auto puts = sent(GUN_PUT);
    player.tap("panel_vice/btn_change").expectShown("GunScene").wait(1);
    player.tap("GunScene/page_vice/listview/#0").expectGone("GunScene").wait(1);
    EXPECT_EQ(sent(GUN_PUT), puts + 1);
    player.expectShown("panel_vice/img_star1");
    snapshot("equip-gun-put");
    // Held, the gun just put on tells what it is.
    player.press("panel_vice/img_icon").wait(0.5);
    snapshot("equip-gun-tip");
    // The sheet stays until a tap takes it away.
    player.release().tap("bubble/mask").expectGone("bubble");
    openSlot("equip_body_bg");
    player.tap("equip_wash").wait(1);
    // The rows come one a frame as the pop-up opens, watched from the moment of the tap.
    support::expectARowAFrame(support::rowCountsAfterTap(player, "list/#0", "EquipCompise/list"), 3);
    player.expectShown("EquipCompise").expectGone("EquipAll").wait(2);
    snapshot("equip-compose");
    const auto combos = sent(ITEM_COMBO);
    player.tap("list/#0/btn_compise").expectShown("ItemPop").wait(1);
    EXPECT_EQ(sent(ITEM_COMBO), combos + 1);
    player.tap("ItemPop/btn_close").expectGone("ItemPop");
    // Opening the compose pop-up hid the slot panel; back brings it in again. A second back is
    // therefore needed to reach the sheet.
    player.tap("btn_back").expectGone("EquipCompise").expectShown("EquipAll");
    player.tap("btn_back").expectGone("EquipAll");

    // equip_special_1 holds the item id of the accessory worn. It is kept for two later uses: to
    // see that the star-up changed it, and to put the old one back in the client's record.
    const int accessory = firstHero().equip_special_1();
    openSlot("equip_medal_bg");
    snapshot("equip-accessory");
    // A stack of accessories shows its count, as the bag does; the worn one and the compose cell, which hold only the
    // worn item, show none.
    player.tap("list/#2").wait(1);
    ASSERT_TRUE(panel()->choose_item_info());
    player.expectText("list/#2/item/label_num", std::to_string(panel()->choose_item_info()->item_num()));
    player.expectGone("list/#0/item/label_num").expectGone("list/#1/item/label_num");
    // The choice goes back to the worn accessory in the second cell, so that the star-up opens for
    // it and not for the stack chosen above.
    player.tap("list/#1").wait(1);
    player.tap("up_btn").expectShown("AccUpgrade").wait(1);
    // A function and not a value, because the label is read three times: before the star-up, after
    // it, and after the record is set back.
    const auto stars = [&] { return support::screen::textOf(player.find("AccUpgrade/panel_top/stars/num_now")); };
    const auto first_stars = stars();
    player.tap("btn_all").wait(1);
    snapshot("equip-star-up");
    player.tap("bt_grade");
    // The fed units leap into the accessory and are gone.
    player.expectShown("AccUpgrade/flying");
    // The remodel's light plays over the accessory drawn again for its new star.
    player.expectShown("AccUpgrade/panel_top/frame/icon/remodel");
    player.wait(2).expectGone("AccUpgrade/flying");
    // An absolute count, unlike the others, as nothing earlier in this journey stars up an
    // accessory.
    EXPECT_EQ(sent(ITEM_EQUIP_STAR_UP), 1u);
    const auto grown = firstHero();
    // A star-up replaces the accessory's item id by another; the star is not a number kept beside
    // the same id. Hence the comparison of ids.
    EXPECT_NE(grown.equip_special_1(), accessory);
    EXPECT_NE(stars(), first_stars);
    // The pop-up follows the hero's record: the accessory that the record takes shows in it.
    auto held = *state::hero().getHero(grown.id());
    held.set_equip_special_1(accessory);
    LogicMsg_pb::MercenaryInfoList pushed;
    *pushed.add_list() = held;
    state::hero().changeHeroList(pushed);
    // Read with no wait in between: the pop-up has to answer the change of the record at once.
    EXPECT_EQ(stars(), first_stars);
    player.tap("bt_close").expectGone("AccUpgrade");
}

// The slot panel follows the hero's record and the bag, which the pushes before each reply keep: a stack's new count,
// an accessory grown and a piece refined show at once, whoever wrote them.
TEST_P(EquipPictures, TheSlotPanelShowsWhatTheHerosRecordAndTheBagHold) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_gun");
    player.expectScene("EquipScene").wait(2);
    const auto id = firstHero().id();
    // Changes a copy of the client's hero and hands it in the way a list of heroes is taken in,
    // without any request. The sandbox's record stays as it was, so checks after it must look at
    // the client, not at firstHero.
    const auto push = [&](const std::function<void(LogicMsg_pb::MercenaryInfo&)>& change) {
        auto held = *state::hero().getHero(id);
        change(held);
        LogicMsg_pb::MercenaryInfoList pushed;
        *pushed.add_list() = held;
        state::hero().changeHeroList(pushed);
        player.wait(0.5);
    };

    openSlot("equip_medal_bg");
    // The chosen stack keeps its frame as its count changes.
    player.tap("list/#2").wait(1);
    ASSERT_TRUE(panel()->choose_item_info());
    // A copy of the stack as it was before the grant. With 3 in the stack, the label must read 8
    // afterwards; reading the count anew from the panel would compare the change with itself.
    const auto stack = *panel()->choose_item_info();
    sandbox.edit(kVeteran, [&](Role& role) { sandbox::grant(role, stack.item_id(), 5); });
    player.wait(0.5);
    player.expectText("list/#2/item/label_num", std::to_string(stack.item_num() + 5)).expectShown("list/#2/select");

    // The row of the worn accessory names the item it grows into. The check above zero makes sure
    // that there is such an item before it is put into the record.
    const int grown = csv<EquipRow>(firstHero().equip_special_1())->update_id();
    ASSERT_GT(grown, 0);
    push([&](auto& hero) { hero.set_equip_special_1(grown); });
    ASSERT_TRUE(panel()->choose_item_info());
    // The write reaches the panel's own choice as well as its pictures: the piece it now holds as
    // chosen is the one the record names.
    EXPECT_EQ(panel()->choose_item_info()->item_id(), grown);
    player.expectTextContaining("text_title", csv<ItemRow>(grown)->name());
    player.tap("btn_back").expectGone("EquipAll");

    openSlot("equip_head_bg");
    player.tap("equip_up").wait(1);
    ASSERT_EQ(panel()->shownPanel(), EquipAll::Tab::Refine);
    // Counts the children star_1, star_2 and so on until one is missing. With two stars shown,
    // star_3 is not found and the count ends at 2, so a star beyond the level must not exist at
    // all, not merely be dimmed.
    const auto stars = [&] {
        int lit = 0;
        while (player.find<Node>("panel_jin/img_left/star_1")->child(fmt::format("star_{}", lit + 1))) ++lit;
        return lit;
    };
    // Up, further up, then down: 3 followed by 2 shows that a surplus star is taken away, which a
    // rising row of levels would not prove.
    for (const int level : {1, 3, 2}) {
        push([&](auto& hero) {
            for (auto& piece : *hero.mutable_equip_list()->mutable_list()) {
                // The write touches the piece of the open slot alone; the hero's other pieces keep
                // their refine levels.
                if (EquipRules::slotOf(piece.item_id()) == 1) piece.mutable_equip_info()->set_refine_lv(level);
            }
        });
        EXPECT_EQ(stars(), level);
    }
}

// The grid follows the hero's level as it follows the bag: a write of the hero that leaves the worn piece as it was
// still takes out the candidates above his level, and his level back brings them in, the chosen one still chosen.
TEST_P(EquipPictures, TheGridHoldsTheCandidatesWithinTheLevelThatTheHerosRecordHolds) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_gun");
    player.expectScene("EquipScene").wait(2);
    openSlot("equip_head_bg");
    player.tap("equip_wash").wait(1).tap("list/#2").wait(1);
    const auto chosen = panel()->choose_item_info();
    ASSERT_TRUE(chosen);
    // Reads the records behind the grid, so cells scrolled out of view count too. The worn piece,
    // the compose cell and cells with item id 0 are left out. The ids keep the grid's order, so
    // comparing two of these lists compares the order as well.
    const auto candidates = [&] {
        std::vector<std::int64_t> ids;
        for (const auto& cell : player.find<RecordView<EquipAll::Cell>>("list")->records()) {
            if (!cell.worn && !cell.plus && cell.piece.item_id() != 0) ids.push_back(cell.piece.id());
        }
        return ids;
    };
    const auto before = candidates();
    const auto level = state::hero().getHero(firstHero().id())->level();
    // The next step sets the hero one level below what the piece asks for, and a piece asking for
    // less than 1 would give a negative level.
    ASSERT_GE(chosen->use_level(), 1);
    const auto setLevel = [&](int to) {
        auto held = *state::hero().getHero(firstHero().id());
        held.set_level(to);
        LogicMsg_pb::MercenaryInfoList pushed;
        *pushed.add_list() = held;
        state::hero().changeHeroList(pushed);
        player.wait(0.5);
    };
    // The highest level that still shuts the piece out. For a piece of level 30 the hero becomes
    // 29; the pieces he may still wear stay in the grid.
    setLevel(chosen->use_level() - 1);
    EXPECT_THAT(candidates(), testing::Not(testing::Contains(chosen->id())));
    EXPECT_FALSE(panel()->choose_item_info()) << "the chosen piece is no longer one to put on";
    setLevel(level);
    // The whole list must come back as it was, in the same order, not just the chosen piece.
    EXPECT_EQ(candidates(), before);
    ASSERT_TRUE(panel()->choose_item_info());
    EXPECT_EQ(panel()->choose_item_info()->id(), chosen->id());
    // The candidates start at the third cell, after the compose cell and the worn piece. A chosen
    // piece at place 3 among the candidates is thus list/#5.
    player.expectShown(fmt::format("list/#{}/select", std::ranges::find(before, chosen->id()) - before.begin() + 2));
}

// The sheet's strip of portraits follows the heroes: one whose row the tables lack shows the default hero's portrait,
// not a picture that is not there, and one who joins while the sheet is open takes his place in it.
TEST_P(EquipPictures, TheStripOfPortraitsFollowsTheHeroesAndFallsBackToTheDefaultPortrait) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    const auto& held = state::hero().getHeroList();
    ASSERT_GE(held.size(), 2U);
    const auto pushed = [&](LogicMsg_pb::MercenaryInfo hero) {
        LogicMsg_pb::MercenaryInfoList list;
        *list.add_list() = std::move(hero);
        state::hero().changeHeroList(list);
    };
    auto unknown = **std::next(held.begin());
    // The record keeps its id, by which it is looked up in the strip below. What changes is the
    // number that leads to a table row, which no longer finds one.
    unknown.set_mercenary_id(987654);
    // This change comes before the sheet is opened and the joining hero comes after, so the test
    // covers both how the strip is built and how it is kept up.
    pushed(unknown);
    player.tap("img_gun");
    player.expectScene("EquipScene").wait(2);
    // Gives the hero's place among the strip's records, or -1 if he is not in it. Places are asked
    // for afresh, since a hero who joins may move the others.
    const auto placeOf = [&](std::int64_t hero_id) {
        const auto& shown = player.find<RecordView<HeroListRow>>("list_head")->records();
        const auto at = std::ranges::find(shown, hero_id, &HeroListRow::id_hero);
        return at == shown.end() ? -1 : static_cast<int>(at - shown.begin());
    };
    const auto portrait = [&](std::int64_t hero_id) {
        // A hero who is absent gives the word none, so the comparison fails with a readable value.
        // One who is present is scrolled to first, because his cell may lie outside the strip's
        // view.
        const int place = placeOf(hero_id);
        if (place < 0) return std::string("none");
        player.find<RecordView<HeroListRow>>("list_head")->scrollToPlace(place);
        player.wait(0.5);
        return player.find<Image>(fmt::format("list_head/#{}/img_head", place))->picture().name;
    };
    EXPECT_EQ(portrait(unknown.id()), helper::logic::getHeroPortrait("", false));
    snapshot("equip-default-portrait");

    const auto kinds = csvAll<MercenaryRow>();
    // Looks for a row whose id equals its own hero_type and of whose type the veteran has no hero
    // yet, so that the one who joins is new in kind as well as in id.
    const auto missing = std::ranges::find_if(kinds, [](const MercenaryRow& row) {
        return row->id() == row->hero_type() && !state::hero().getHeroByType(row->id());
    });
    ASSERT_NE(missing, kinds.end());
    // The newcomer is the first hero's record under another id and kind. The id must differ, or
    // the list would take him for the first hero himself.
    auto joined = **held.begin();
    joined.set_id(joined.id() + 1000000);
    joined.set_mercenary_id((*missing)->id());
    pushed(joined);
    player.wait(0.5);
    EXPECT_EQ(portrait(joined.id()), helper::logic::getHeroPortrait((*missing)->pic(), false));
    player.tap(fmt::format("list_head/#{}", placeOf(joined.id()))).wait(1);
    EXPECT_EQ(player.find<HeroSingleLayer>("HeroSingleLayer")->heroId(), joined.id());
}

TEST_P(EquipPictures, APurplePieceRisesAndTheQualityUpClosedByItsMaskLeavesTheSheetAlone) {
    constexpr int kPurple = 7021, kGolden = 7025;
    // Set before the login, so the client meets the purple piece from its first load.
    // describePiece runs after the new item id is in, as it works on the piece as it then stands.
    sandbox.edit(kVeteran, [](Role& role) {
        for (auto& piece : *role.heroes()[0].mutable_equip_list()->mutable_list()) {
            if (csv<EquipRow>(piece.item_id())->equip_pos() != 1) continue;
            piece.set_item_id(kPurple);
            sandbox::describePiece(piece);
        }
    });
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_gun");
    player.expectScene("EquipScene").wait(2);
    openSlot("equip_head_bg");
    player.tap("equip_wash").wait(1).tap("equip_jin").expectShown("EquipMain").expectGone("EquipAll").wait(1);
    // The attributes run past their well: the arrow that says so bobs in a strip below the rows, not over the last.
    EXPECT_TRUE(player.sees("EquipMain/list_arrow"));
    EXPECT_FALSE(player.sees("EquipMain/down_arrow"));
    snapshot("equip-quality-up");
    // The purple piece stands in the glow of its quality.
    EXPECT_EQ(player.find<Image>("EquipMain/panel_left/light")->picture().name, "icon/state/light_4.png");
    // A tap on the mask closes it, and one back then leaves.
    player.wait(1).tapAt({40, 320}).expectGone("EquipMain");
    player.tap("btn_back");
    player.expectScene("MainScene").wait(1);

    // The second visit goes through with the rise that the first one broke off. Starting again
    // from the main scene shows that the closed pop-up left the slot and its piece usable.
    player.tap("img_gun");
    player.expectScene("EquipScene").wait(2);
    openSlot("equip_head_bg");
    player.tap("equip_wash").wait(1).tap("equip_jin").expectShown("EquipMain").wait(1);
    const auto coins = sandbox.account(kVeteran).money();
    player.tap("bt_get").expectGone("EquipMain").expectShown("EquipPop").wait(1);
    // The rise changes the item id in the same slot, from 7021 to 7025, and is paid for in coins.
    EXPECT_EQ(worn(1)->item_id(), kGolden);
    EXPECT_LT(sandbox.account(kVeteran).money(), coins);
    snapshot("equip-quality-raised");
    player.tap("EquipPop/btn_close").expectGone("EquipPop");
    player.tap("btn_back");
    player.expectScene("MainScene");
}

TEST_P(EquipPictures, TheQualityUpFollowsThePiecesAndCoinsThatComeWhileItIsOpen) {
    constexpr int kPurple = 7021;
    int needed = 0;
    sandbox.edit(kVeteran, [&](Role& role) {
        needed = csv<EquipRow>(kPurple)->need_piece_id().at(0);
        for (auto& piece : *role.heroes()[0].mutable_equip_list()->mutable_list()) {
            if (csv<EquipRow>(piece.item_id())->equip_pos() != 1) continue;
            piece.set_item_id(kPurple);
            sandbox::describePiece(piece);
        }
        // Pays away as many of the needed pieces as the role owns, so that the count starts at 0
        // whatever the veteran's bag holds. The piece's id must have been read from the row before
        // this.
        sandbox::pay(role, needed, sandbox::amountOwned(role, needed));
    });
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_gun");
    player.expectScene("EquipScene").wait(2);
    openSlot("equip_head_bg");
    player.tap("equip_wash").wait(1).tap("equip_jin").expectShown("EquipMain").wait(1);
    // The first entry of the cost list goes with the first entry of the row's need_piece_id and
    // need_piece_count, which is why both are taken at place 0.
    const auto count = [&] {
        return player.find<ListView>("EquipMain/img_bg/panel_cost/list_piece")
            ->item(0)
            ->child<Text>("label_num")
            ->text();
    };
    const int wanted = csv<EquipRow>(kPurple)->need_piece_count().at(0);
    EXPECT_EQ(count(), fmt::format("0/{}", wanted));
    // Pieces bought elsewhere, and coins spent, come by the session's pushes.
    sandbox.edit(kVeteran, [&](Role& role) { sandbox::grant(role, needed, 7); });
    player.wait(0.2);
    EXPECT_EQ(count(), fmt::format("7/{}", wanted));
    sandbox.edit(kVeteran, [](Role& role) { role.player().set_money(0); });
    player.wait(0.2);
    // The label shows the price and not the purse, so its text is the same with no coins left; the
    // lack shows in the red colour.
    EXPECT_EQ(player.text("EquipMain/img_bg/panel_cost/coin/num"),
              std::to_string(csv<EquipRow>(kPurple)->quality_up_money()));
    EXPECT_EQ(player.find<Text>("EquipMain/img_bg/panel_cost/coin/num")->color(), (Color{255, 0, 0}));
}

TEST_F(EquipJourney, TheSlotsBadgesStandFivePointsInAndTheAccessoriesTwentyFive) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_gun");
    player.expectScene("EquipScene").wait(2);
    // The veteran can raise every slot of his first hero.
    const std::pair<const char*, Vec2> slots[] = {
        {"equip_head_bg", {-5, -5}}, {"equip_body_bg", {-5, -5}},    {"equip_leg_bg", {-5, -5}},
        {"equip_foot_bg", {-5, -5}}, {"equip_medal_bg", {-25, -25}}, {"equip_book_bg", {-25, -25}},
    };
    for (const auto& [slot, offset] : slots) {
        const auto panel = player.find<Node>(fmt::format("panel_hero/{}", slot));
        const auto badge = panel->child("RedPoint");
        ASSERT_TRUE(badge) << slot;
        EXPECT_EQ(badge->pos(), Vec2(panel->size().width, panel->size().height) + offset) << slot;
    }
}

TEST_F(EquipJourney, AWorkshopPanelsPartsComeInFromTheSidesAndBelowAFifthOfASecondAfterItsTabAndItsArrowFadesIn) {
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_gun");
    player.expectScene("EquipScene").wait(2);
    player.tap("equip_head_bg").expectShown("EquipAll").wait(1);
    struct Part {
        const char* path;
        Vec2 from;
    };
    // Each entry names the tab, its parts with the offset from which each comes in, and its arrow.
    // The equip_wash panel has no arrow, and the null there skips the arrow's checks.
    const struct {
        const char* tab;
        std::vector<Part> parts;
        const char* arrow;
    } panels[] = {
        {"equip_qiang",
         {{"panel_up/img_left", {-200, 0}}, {"panel_up/img_right", {200, 0}}, {"panel_up/panel_buttom", {0, -500}}},
         "panel_up/Image_77"},
        {"equip_up",
         {{"panel_jin/img_left", {-200, 0}}, {"panel_jin/img_right", {200, 0}}, {"panel_jin/panel_buttom", {0, -500}}},
         "panel_jin/Image"},
        {"equip_wash", {{"panel_infor/img_middle", {-200, 0}}, {"panel_infor/img_right", {200, 0}}}, nullptr},
    };
    for (const auto& [tab, parts, arrow] : panels) {
        // The resting places are read once the panel has settled, a second after its tab. They are
        // the measure for both the start and the end of the movement watched below.
        std::vector<Vec2> homes;
        player.tap(tab).wait(1);
        for (const auto& part : parts) homes.push_back(player.find<Node>(part.path)->pos());
        // The panel must be left before its tab is tapped again, or it would have nothing to bring
        // in. The panel equip_wash cannot be left for itself, so it goes to equip_qiang instead.
        player.tap(tab == std::string_view("equip_wash") ? "equip_qiang" : "equip_wash").wait(1);
        // Touched and let go within one frame, so that the watch starts with the tab's answer.
        const auto aim = player.find<Node>(tab)->worldBox().center();
        // Held before the tap, so that the loop can watch the same nodes frame by frame, also
        // while they are hidden.
        std::vector<Ref<Node>> nodes;
        const auto frame = player.find<Node>("EquipAll/img_bg");
        for (const auto& part : parts) nodes.push_back(frame->child(part.path));
        engine::director().input.press(aim);
        player.wait(support::Player::kFrame);
        engine::director().input.release(aim);
        // Each part waits hidden, comes in on its own side of its place and glides home; the arrow fades in.
        const auto image = arrow ? frame->child(arrow) : Ref<Node>();
        if (image) {
            ASSERT_EQ(image->children().size(), 1U) << "the arrow plays in its place";
            EXPECT_DOUBLE_EQ(image->children().front()->scale(), 0.6);
        }
        std::vector<int> hidden(parts.size());
        std::vector<std::optional<Vec2>> first_seen(parts.size());
        bool faded = false;
        for (int step = 0; step < 60; ++step) {
            faded = faded || (image && image->opacity() < 255);
            for (std::size_t i = 0; i < parts.size(); ++i) {
                const auto& node = nodes[i];
                if (!node->visible()) {
                    ++hidden[i];
                } else if (hidden[i] > 0 && !first_seen[i]) {
                    first_seen[i] = node->pos();
                }
            }
            player.wait(support::Player::kFrame);
        }
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const auto& part = parts[i];
            // Hidden frames times the length of a frame give the wait. At 60 frames a second, 12
            // hidden frames make 0.2, while 8 make 0.13 and fall outside the tolerance.
            EXPECT_NEAR(hidden[i] * support::Player::kFrame, 0.2, 0.05) << part.path << " waits a fifth of a second";
            ASSERT_TRUE(first_seen[i]) << part.path;
            // It shows first at its offset from its place, on its own side, and ends at its place.
            EXPECT_NEAR(first_seen[i]->x, homes[i].x + part.from.x, 0.01) << part.path;
            EXPECT_NEAR(first_seen[i]->y, homes[i].y + part.from.y, 0.01) << part.path;
            EXPECT_EQ(player.find<Node>(part.path)->pos(), homes[i]) << part.path;
        }
        if (image) {
            EXPECT_TRUE(faded) << arrow;
            EXPECT_EQ(image->opacity(), 255);
        }
    }
}

TEST_F(EquipJourney, TheShownHerosPortraitIsLitTheOthersAreNotAndHisPlateIsOfHisRowsQuality) {
    // Every hero past his eighth layer, whose row is of a purple quality.
    constexpr int kEighthLayer = 8;
    sandbox.edit(kVeteran, [](Role& role) {
        for (auto& hero : *role.get(sandbox::kHeroes).mutable_list()) {
            // Rounds the id down to its hundred and adds one, which gives the hero's first layer
            // whatever layer he is on. From 1203 it makes 1201, and the eighth added gives 1209.
            const int type = hero.mercenary_id() - hero.mercenary_id() % 100 + 1;
            hero.set_mercenary_id(type + kEighthLayer);
        }
    });
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_gun");
    player.expectScene("EquipScene").wait(2);
    const auto picture = [&](int place) {
        return player.find<engine::Image>(fmt::format("list_head/#{}/img_head", place))->picture().name;
    };
    EXPECT_THAT(picture(0), testing::EndsWith("_light.png"));
    EXPECT_THAT(picture(1), testing::EndsWith("_normal.png"));
    player.tap("list_head/#1").wait(1);
    EXPECT_THAT(picture(0), testing::EndsWith("_normal.png"));
    EXPECT_THAT(picture(1), testing::EndsWith("_light.png"));
    const auto shown = state::hero().getHero(player.find<HeroSingleLayer>("HeroSingleLayer")->heroId());
    ASSERT_TRUE(shown);
    const auto row = csv<MercenaryRow>(shown->mercenary_id());
    // Makes sure that the raised layers did reach a row of high quality, so that the plate below
    // is not checked against a plain one.
    ASSERT_GE(row->quality(), 10);
    EXPECT_EQ(player.find<engine::Image>("panel_hero/img_name")->picture().name,
              fmt::format("icon/quality/hero_quality_bg_{}.png", row->quality()));
}

TEST_F(EquipJourney, AFiveStarGunsStarsGlowWhenTheSwitchAsksAndAnEmptyHandsFlagTakesNoTap) {
    // Set before the sheet is opened, so the stars are drawn with the switch on.
    config().game.SHOW_STAR5_EFFECT = true;
    std::int64_t hero_id = 0;
    sandbox.edit(kVeteran, [&](Role& role) {
        hero_id = role.heroes()[0].id();
        for (auto& gun : role.guns()) {
            const auto row = csv<GunRow>(gun.gun_id(), 5);
            // Raises just the first hero's main gun. A gun of another hero, or one without a row
            // for 5, keeps its stars.
            if (gun.id_hero() == hero_id && row && row->is_main() == 1) gun.set_star(5);
        }
    });
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_gun");
    player.expectScene("EquipScene").wait(2);
    // The sheet must have opened on the hero whose gun was changed, or the stars looked at below
    // would be another's.
    ASSERT_EQ(player.find<HeroSingleLayer>("HeroSingleLayer")->heroId(), hero_id);
    for (int star = 1; star <= 5; ++star) {
        EXPECT_TRUE(player.find<Node>(fmt::format("panel_main/img_star{}", star))->child("star5_light")) << star;
    }
    // The veteran's first hero carries no vice gun.
    EXPECT_FALSE(player.find<Node>("panel_vice/img_flag")->touchable());
    EXPECT_TRUE(player.find<Node>("panel_main/img_flag")->touchable());
}

struct SlotBadgeCase {
    // Becomes part of the test's name, where GoogleTest takes letters, digits and underscores
    // only.
    const char* name;
    int worn;
    bool better_in_bag;
    bool at_top_level;
    // One expectation for three badges, so a case has to be set up so that all three conditions
    // hold or none does.
    bool lit;
};
constexpr int kPurplePiece = 7021, kGoldenPiece = 7025;
const SlotBadgeCase kSlotBadgeCases[] = {
    {"PurpleWornGoldenInTheBagSlotBelowThePlayer", kPurplePiece, true, false, true},
    {"GoldenWornNothingInTheBagSlotAtThePlayersLevel", kGoldenPiece, false, true, false},
};
class SlotBadges : public Journey, public testing::WithParamInterface<SlotBadgeCase> {
protected:
    SlotBadges() : Journey({.check_layouts = true}) {}
};
INSTANTIATE_TEST_SUITE_P(, SlotBadges, testing::ValuesIn(kSlotBadgeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(SlotBadges, MarkThePictureWhenItCanRiseTheDetailWhenTheBagHoldsBetterAndTheQualityUpWhenThePieceCanRise) {
    const auto& c = GetParam();
    sandbox.edit(kVeteran, [&](Role& role) {
        // Gives 0 for an item without an equipment row. The bag's other goods therefore never
        // match slot 1 and stay in it.
        const auto slotOf = [](int item_id) {
            const auto row = csv<EquipRow>(item_id);
            return row ? row->equip_pos() : 0;
        };
        auto& bag = role.items();
        // Clearing comes before the grant; the other way round it would take out the golden piece
        // just given. Afterwards the bag holds that one head piece or none.
        bag.erase(
            std::remove_if(bag.begin(), bag.end(), [&](const auto& stack) { return slotOf(stack.item_id()) == 1; }),
            bag.end());
        if (c.better_in_bag) sandbox::grant(role, kGoldenPiece, 1);
        auto& hero = role.heroes()[0];
        for (auto& piece : *hero.mutable_equip_list()->mutable_list()) {
            if (slotOf(piece.item_id()) != 1) continue;
            piece.set_item_id(c.worn);
            piece.set_use_level(csv<ItemRow>(c.worn)->use_level());
            sandbox::describePiece(piece);
        }
        for (auto& place : *hero.mutable_equip_pos_list()->mutable_list()) {
            // In the other case the slot's level is left alone. Raised to the player's level, the
            // slot has no room to rise.
            if (place.pos() == 1 && c.at_top_level) place.set_lv(role.player().level());
        }
    });
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_gun");
    player.expectScene("EquipScene").wait(2);
    player.tap("equip_head_bg").expectShown("EquipAll").wait(1);
    for (const char* name : {"equip_pos", "equip_wash", "equip_jin"}) {
        const auto node = player.find<Node>(fmt::format("img_left/equip/{}", name));
        const auto badge = node->child("RedPoint");
        EXPECT_EQ(bool(badge), c.lit) << name;
        if (badge) {
            EXPECT_EQ(badge->pos(), Vec2(node->size().width, node->size().height)) << name;
        }
    }
    // The second case has nothing in the bag to put on, so there is no change to follow.
    if (!c.better_in_bag) return;
    // Once the golden piece is on, the bag holds nothing better and the piece cannot rise.
    player.tap("equip_wash").wait(1).tap("list/#2").wait(1).tap("bt_1/Button_1").wait(1);
    sandbox.edit(kVeteran, [](Role& role) {
        const auto& worn = role.heroes()[0].equip_list().list();
        EXPECT_TRUE(std::ranges::any_of(worn, [](const auto& piece) { return piece.item_id() == kGoldenPiece; }));
    });
    // The badge on equip_pos is left out here: it goes by the slot's level, which a change of
    // piece does not raise.
    for (const char* name : {"equip_wash", "equip_jin"}) {
        EXPECT_FALSE(player.find<Node>(fmt::format("img_left/equip/{}", name))->child("RedPoint")) << name;
    }
}

TEST_P(EquipPictures, AGunsStarUpEndsTheEnhancingStepOfAGunEnhancedFarEnough) {
    // Lets the tutorial run for the veteran, so that a step can be started by hand further down.
    sandbox.edit(kVeteran, [](Role& role) { role.flags().set_skip_guide(0); });
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_gun");
    player.expectScene("EquipScene").wait(2);
    // The step of enhancing the main gun, met with one that is enhanced past it.
    const auto sheet = player.find<HeroSingleLayer>("HeroSingleLayer");
    const auto gun = state::weapon().getGunsByHero(sheet->heroId(), GunKind::Main);
    ASSERT_TRUE(gun);
    ASSERT_GE(gun->enhance(), 3);
    state::guide().sendGuide(kEnhanceStep, GuideStatusCode::UnOpen);
    state::guide().startGuideById(kEnhanceStep);
    ASSERT_EQ(state::guide().curGuide(), kEnhanceStep);
    // Nothing is lit as the step starts. The spotlight found later must then have come with the
    // answer to the star-up.
    ASSERT_FALSE(state::guide().getGuideLayer()->spotlit());

    // Whatever the star-up's answer, the sheet draws its guns again and leads back out.
    net().send(support::rawSend(), GUN_STAR_UP, PROTO<Base_pb::Int64ID>(gun->id()));
    player.wait(0.5);
    const auto lit = state::guide().getGuideLayer()->spotlit();
    ASSERT_TRUE(lit);
    EXPECT_EQ(lit->name(), "btn_back");
    snapshot("equip-star-up-step");
    // One tap does both: it ends the step and, being the back button, leaves the sheet for the
    // main scene.
    player.tapSpotlit();
    EXPECT_TRUE(state::guide().isGuideEndById(kEnhanceStep));
    player.expectScene("MainScene");
}

}  // namespace
class EquipRows : public Journey, public testing::WithParamInterface<const char*> {
protected:
    EquipRows() : Journey({.check_layouts = true}) {}
};
INSTANTIATE_TEST_SUITE_P(, EquipRows, testing::Values("left", "right"),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(EquipRows, StandTwoCellsTogetherInTheMiddleTenApartAndEighteenAboveTheBottomInEitherEdition) {
    // The edition's order is set before the login, so that the interface is built with it from the
    // start.
    config().game.STRING_ORDER = GetParam();
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_gun");
    player.expectScene("EquipScene").wait(2);
    player.tap("equip_head_bg").expectShown("EquipAll").wait(1);
    player.tap("equip_wash").wait(1);
    auto cells = std::array{player.find<Node>("list/#0"), player.find<Node>("list/#1")};
    // The two cells may stand in either order on the screen, depending on the edition. Sorting
    // them by x lets the measures below speak of a left and a right one.
    if (cells[0]->worldBox().x > cells[1]->worldBox().x) std::swap(cells[0], cells[1]);
    const auto row_x = cells[0]->worldBox().x;
    const auto row = cells[0]->worldBox();
    const auto left = cells[0]->child("i")->worldBox();
    const auto right = cells[1]->child("i")->worldBox();
    EXPECT_DOUBLE_EQ(cells[1]->worldBox().right() - row_x, 214);
    EXPECT_DOUBLE_EQ(right.x - left.right(), 10);
    // Equal margins on both sides of the pair. For instance, pictures 96 wide with 10 between them
    // leave 12 of the 214, which is 6 on each side.
    EXPECT_DOUBLE_EQ(left.x - row_x, row_x + 214 - right.right());
    EXPECT_DOUBLE_EQ(left.y - row.y, 18);
    // Together with the line before, this says that the picture reaches the top of its row: all 18
    // of the spare height lies below it.
    EXPECT_DOUBLE_EQ(row.height - left.height, 18);
}

TEST_P(EquipRows, TheRefineStarsRunFromTheEditionsStartAndTheLastLevelHasNoArrowOn) {
    config().game.STRING_ORDER = GetParam();
    const bool from_left = std::string_view(GetParam()) == "left";
    // The head piece refined to three stars, one below its last level.
    sandbox.edit(kVeteran, [](Role& role) {
        for (auto& piece : *role.heroes()[0].mutable_equip_list()->mutable_list()) {
            const auto row = csv<EquipRow>(piece.item_id());
            // One refinement is left to make, so the single tap further down reaches the last
            // level.
            if (row && row->equip_pos() == 1) piece.mutable_equip_info()->set_refine_lv(row->refine_lv_max() - 1);
        }
    });
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_gun");
    player.expectScene("EquipScene").wait(2);
    player.tap("equip_head_bg").expectShown("EquipAll").wait(1);
    player.tap("equip_up").wait(1);
    const auto row = player.find<Node>("panel_jin/img_left/star_1");
    const auto first = player.find<Node>("panel_jin/img_left/star_1/star_1");
    // The gap is measured at the edge where the edition begins: the left one in the left edition,
    // the right one otherwise. A row starting from the wrong end would show a gap far above 20.
    const double inset =
        from_left ? first->worldBox().x - row->worldBox().x : row->worldBox().right() - first->worldBox().right();
    EXPECT_LT(inset, 20) << "the first star stands at the start of its row";
    EXPECT_TRUE(player.sees("panel_jin/Image"));
    player.tap("panel_jin/panel_buttom/Button").expectShown("EquipPop").tap("EquipPop/btn_close").wait(1);
    EXPECT_FALSE(player.sees("panel_jin/Image")) << "the last level leads nowhere";
}

TEST_P(EquipRows, AnEnhancesGainRisesWithOnePlusOnTheSideWhereTheEditionsTextStarts) {
    config().game.STRING_ORDER = GetParam();
    const bool from_left = std::string_view(GetParam()) == "left";
    player.logIn(kVeteran).expectScene("MainScene").wait(1);
    player.tap("img_gun");
    player.expectScene("EquipScene").wait(2);
    player.tap("equip_head_bg").expectShown("EquipAll").wait(1);
    player.tap("equip_qiang").wait(1);
    const auto button = player.find<Node>("panel_up/panel_buttom/Button_10");
    // Pressed and let go without a wait of its own, so the gain can be caught from its first
    // appearance instead of after a pause in which it might have passed.
    player.press("panel_up/panel_buttom/Button_10");
    director().input.release(button->worldBox().center());
    player.waitFor("the gain", [] { return !support::screen::find("panel_up/img_left/pop_value").empty(); });
    const auto gain = support::screen::find("panel_up/img_left/pop_value").front();
    const auto text = gain.as<RichFlow>()->text();
    EXPECT_EQ(std::ranges::count(text, '+'), 1) << text;
    const auto value = gain->parent()->worldBox();
    const double middle = gain->worldBox().center().x;
    // The gain's middle must lie wholly outside the value's box. With a box from 100 to 160, it is
    // below 100 in the left edition and above 160 in the right one.
    EXPECT_TRUE(from_left ? middle < value.x : middle > value.right()) << middle;
}

}  // namespace korvane
