/*
 * Builds item cells, equipment tips and gun sheets in both languages and checks their labels, tags
 * and log lines. Cells are laid out on a grid by the fixture, and a tip is reached by pressing or
 * tapping the icon inside a named cell. Expected words are mostly taken from the language and item
 * tables, so the same checks hold for either language. Tests about owned things log in with a
 * player's data before they look at the tips, since these show the values of the player's own
 * copy.
 */
#include <algorithm>
#include <regex>

#include <gmock/gmock.h>

#include "app/component/GunDisplay.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/RichText.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/helper/ui/TipHelper.h"
#include "app/text/MyString.h"
#include "engine/layout/Layout.h"
#include "tests/support/base/Capture.h"
#include "tests/support/kit/KitTest.h"
#include "tests/support/player/Screen.h"

namespace korvane::helper {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr int kCoins = 1;
constexpr int kSteelLevel3 = 12006;
constexpr int kSteelLevel9 = 12024;
constexpr int kGlovesOfASet = 7007;
constexpr int kWatch = 8011;
constexpr int kGunItem = 5406;

class ItemDisplayTest : public support::BilingualKitTest {
protected:
    // The background goes in before any cell, so it is the first child that a test adds to the
    // scene.
    ItemDisplayTest() { logic::addMapSprite(scene, "comm_full_bg.jpg", {.full_screen = true}); }

    Ref<Image> place(const std::string& name, int item_id, const ItemIconOptions& options) {
        const auto cell = component::createItemIcon(item_id, options);
        // Seven cells fill a row, 116 apart, and the next row lies 170 lower. The eighth cell,
        // with placed at 7, lands at 130, 350.
        cell->name(name).pos(130 + 116 * (placed % 7), 520 - 170 * (placed / 7)).addTo(scene);
        ++placed;
        return cell;
    }

    int placed = 0;
};
INSTANTIATE_TEST_SUITE_P(, ItemDisplayTest, support::kBothLanguages, support::languageName);

TEST_P(ItemDisplayTest, CellsShowCountsNamesAndLevels) {
    using enum ItemIconOptions::Light;
    // The two cells hold the same count, but item 1 shows it shortened and item 2 in full.
    place("coins", kCoins, {.count = 250000, .name = true});
    place("many", 2, {.count = 250000, .name = true});
    place("none", kSteelLevel3, {.count = 0, .max = 10, .name = true, .cost_animation = true});
    place("range", kSteelLevel9, {.count = "1~3", .light = Strong, .name = true});
    // These six share a name and pass no count, and the check below expects no count label on
    // them.
    for (const int id : {kGlovesOfASet, 7034, kWatch, 8038, kGunItem, 5308})
        place("more", id, {.light = Normal, .name = true});
    component::createItemSelect()->pos(place("price", kCoins, {.count = 12345678, .max = 99999})->pos()).addTo(scene);
    const auto stars = make<Panel>();
    GunUtil::addHexStar(3, stars->size(200, 44).pos(480, 120).addTo(scene));

    player.expectText("coins/label_num", mystring::numberToWrodZore(250000)).expectText("many/label_num", "250000");
    player.expectText("none/label_num", "0/10").expectText("range/label_num", "1~3").wait(0.5);
    EXPECT_FALSE(scene->child("more/label_num"));
    // The panel was bare, so all eight children were put there by addHexStar for a level of 3.
    EXPECT_EQ(stars->children().size(), 8);
    snapshot("item-cells");
}

TEST_P(ItemDisplayTest, RefillingACellReplacesItsLevelTag) {
    const auto cell = place("cell", kSteelLevel3, {.count = 4});
    const auto parts = cell->children().size();
    component::addItemIcon(cell, kSteelLevel9, {.count = 5});
    // The same number of children means that the old tag and the other parts were replaced or
    // reused, not piled up.
    EXPECT_EQ(cell->children().size(), parts);
    EXPECT_THAT(cell->child<Sprite>("level_tag")->picture().name, HasSubstr("roman9"));
    // The refill passes a count of 5, yet the label keeps the 4 with which the cell was made.
    EXPECT_EQ(cell->child<Text>("label_num")->text(), "4");
    // Coins have no level, so the tag of the item before them must go.
    component::addItemIcon(cell, kCoins);
    EXPECT_FALSE(cell->child("level_tag"));
}

// The shine of a cost passes over its cell once, one at a time however often the cell is filled, and goes.
TEST_P(ItemDisplayTest, ACostsShinePassesOverItsCellOnceAndGoes) {
    const auto cell = place("cell", kSteelLevel3, {.count = 0, .max = 10, .name = true, .cost_animation = true});
    const auto shines = [&] {
        return std::ranges::count_if(cell->children(), [](const auto& child) { return child->name() == "cost_light"; });
    };
    ASSERT_EQ(shines(), 1);
    // The shine lies over the other parts on purpose and carries a state that says so; without it
    // the overlap would count against the layout. The lookup can return null, hence the test
    // before the read.
    const auto* word = cell->child("cost_light")->findState<engine::DeliberateOverlap>();
    EXPECT_TRUE(word && word->passing) << "the layout is read without it";
    // The first shine is still under way here, so this refill must not start a second one.
    component::addItemIcon(cell, kSteelLevel3, {.count = 1, .max = 10, .cost_animation = true});
    EXPECT_EQ(shines(), 1);
    player.wait(1);
    EXPECT_EQ(shines(), 0);
    component::addItemIcon(cell, kSteelLevel3, {.count = 2, .max = 10, .cost_animation = true});
    EXPECT_EQ(shines(), 1) << "a new cost shines again";
}

TEST_P(ItemDisplayTest, AnUnknownItemIsLoggedAndCostsOnlyItsPicture) {
    // Made before the first cell, so that the lines logged while it is built are captured.
    support::CapturedLog log;
    const auto cell = place("cell", 987654, {.count = 2, .tip = true, .name = true});
    player.expectText("cell/label_num", "2");
    EXPECT_THAT(log.lines, Contains(HasSubstr("item config lose.987654")));
    EXPECT_FALSE(player.sees("addItemIcon: item config lose.987654")) << "words for developers";
    // Filling an existing cell with an unknown id returns false and tells the player in plain
    // words, while the id stays in the log.
    EXPECT_FALSE(component::addItemIcon(cell, 987654));
    player.expectText(LANG("ITEM_CONFIG_MISSING"));

    // The bare picture stays, empty, where its caller puts it.
    const auto picture = component::createItemImg(987654);
    ASSERT_TRUE(picture);
    EXPECT_FALSE(picture->picture());
    EXPECT_THAT(log.lines, Contains(HasSubstr("there is no item 987654")));
}

TEST_P(ItemDisplayTest, EquipmentTellsOfItsSetAndOfThePlayersOwnCopy) {
    // Asked before the login, when there is no copy whose random properties could be listed.
    EXPECT_THAT(tip::item(kGlovesOfASet).text, Not(HasSubstr(LANG("RANDOM_PROPERTY"))));
    logIn({.items = R"(list { id: 1 item_id: 7007 item_num: 1 equip_info {
        refine_lv: 2 attrs { list { type: 6 value: 31 } } attrs_close { list { type: 5 value: 420 } } } })"});
    place("coins", kCoins, {.tip = true});
    place("watch", kWatch, {.tip = true});
    place("gloves", kGlovesOfASet, {.tip = true});

    // These tips last only while the finger is down, so each press has to be released before the
    // next.
    player.press("coins/img_icon").expectTextContaining("bubble", csv<ItemRow>(kCoins)->des1());
    player.expectTextContaining("bubble", csv<ItemRow>(kCoins)->name() + " #1");
    snapshot("tip-item");
    player.release().expectGone("bubble").press("watch/img_icon").expectTextContaining("bubble", "%");
    snapshot("tip-accessory");
    // The owned gloves carry a refine level of 2 and a value of 31, and both have to appear in the
    // line.
    player.release().press("gloves/img_icon").expectTextContaining("bubble", LANG("CRIT") + "(Lv.2)+31");
    player.expectTextContaining("bubble", LANG("EQUIP_SUIT_TITLE2", {{"num", 2}}) + LANG("MAX_HP") + "+1%");
    snapshot("tip-equipment");
    EXPECT_EQ(tip::getSuitAttrs({.suit_id = 1, .count = 2, .number = 2}), "");
}

TEST_P(ItemDisplayTest, AGunsSheetStaysOpenAndMarksTheBonusesThatItsSetHasReached) {
    logIn({.guns = R"(list { id: 71 gun_id: 5000 star: 3 enhance: 12 total_attrs {
                          list { type: 6 value: 77 } list { type: 20 value: 5 } list { type: 1 value: 432 } } }
                      list { id: 72 gun_id: 5045 star: 2 })"});
    place("cell", kGunItem, {.tip = true});
    // A tap is enough here: the sheet stays open after the finger lifts, until the tap at 20, 20
    // beside it.
    player.tap("cell/img_icon").expectTextContaining("present", LANG("GUN_BASE_PROPERTY"));
    snapshot("tip-gun");
    // A gun at its last star has grown as far as it can, and must not seem to have passed that.
    const std::string growth = player.text("growth");
    // Finds pairs such as 3.5/4.0: the first group is the growth reached, the second its limit,
    // with or without a decimal.
    const std::regex fraction(R"((\d+\.\d)/(\d+(\.\d)?))");
    int fractions = 0;
    for (std::sregex_iterator match(growth.begin(), growth.end(), fraction), end; match != end; ++match, ++fractions) {
        EXPECT_LE(std::stod((*match)[1]), std::stod((*match)[2])) << growth;
    }
    // Without this the test would also pass if the text held no pair at all and the loop never
    // ran.
    EXPECT_GT(fractions, 0) << growth;
    player.wheel("gun_tip/text", -20);
    snapshot("tip-gun-set-missing");
    player.tapAt({20, 20}).expectGone("bubble");

    // Binds a new sheet to the same icon, now for the player's own gun 71, whose enhance value of
    // 12 shows as its level.
    bubble(scene->child("cell/img_icon"), tip::gun(5000, 3, {.owned_id = 71}));
    player.tap("cell/img_icon").expectTextContaining("gun_tip/name", "Lv.12");
    // The login data lists 432 last, but the sheet puts it first: the rows have an order of their
    // own.
    player.expectText("present/#1", LANG("PHY_ATK") + "+432").expectText("present/#2", LANG("CRIT") + "+77");
    player.expectText("present/#3", LANG("GUN_BULLET_MAX") + LANG("GUN_BULLET_NO_LIMIT"));
    // The last piece of a row holds the colour that tells whether its bonus is reached.
    const auto colorOfBonus = [&](int index) {
        const auto row = player.find<ListView>("sets/panel/panel/bonuses")->item(index);
        return row->child<RichText>("text")->pieces().back()->color();
    };
    // The player owns two guns, 5000 and 5045, so the bonus at index 1 is marked and the next one
    // is not.
    EXPECT_EQ(colorOfBonus(1), COLOR_GREEN);
    EXPECT_NE(colorOfBonus(2), COLOR_GREEN);
    // The gun is named by its row for star 2, the star of the player's own copy.
    player.press("sets/img_2").expectText(csv<GunRow>(5045, 2)->name());
    snapshot("tip-gun-set-owned");
    // For star 9 the content comes back without a builder, so there is no sheet to open.
    EXPECT_FALSE(tip::gun(5000, 9).build);
}

}  // namespace
}  // namespace korvane::helper
