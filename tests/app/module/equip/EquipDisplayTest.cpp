/*
 * Checks the rules that order, compare and describe pieces of equipment, together with the star
 * numbers, experience preview and feeding cells shown beside them. The fixture loads a few item,
 * equip and slot bonus rows, and `piece` builds the held items that refer to them by item id. Base
 * values come from the equip row plus the slot's bonus, while rolled attributes come from the item
 * message itself. Expected numbers can therefore be worked out from the constructor's rows and the
 * text handed to `piece`.
 */
#include <gmock/gmock.h>

#include "app/module/equip/EquipDisplay.h"
#include "tests/support/state/FromText.h"
#include "tests/support/tables/TableFixture.h"

namespace korvane {
namespace {

using namespace equip_display;
using LogicMsg_pb::ItemInfo;
using support::msg;

/// Pieces 7101 to 7104 of slot 1 at qualities 20, 21, 30 and 30; accessories 8001 and 8002 of slot 5.
class EquipDisplayTest : public testing::Test {
protected:
    EquipDisplayTest() {
        for (const auto& [id, quality] : {std::pair{7101, 20}, std::pair{7102, 21}, std::pair{7103, 30},
                                          std::pair{7104, 30}, std::pair{8001, 10}, std::pair{8002, 20}}) {
            tables.add("item", {{"item_id", id}, {"quality", quality}, {"item_lv", id % 10}});
        }
        // Physical defence and health, as a purple piece of the first slot has them.
        for (const int id : {7101, 7102, 7103, 7104}) {
            tables.add("equip", {{"id", id},
                                 {"equip_pos", 1},
                                 {"base_attr", 2},
                                 {"base_attr_value", 100},
                                 {"base_attr_2", 5},
                                 {"base_attr_value_2", id == 7104 ? 300 : 200}});
        }
        // Accessories use the special columns in place of the base ones. Percent values are stored
        // in hundredths, so 250 reads as 2.5, and the absolute value of 40 is taken as it is.
        tables.add("equip", {{"id", 8001},
                             {"equip_pos", 5},
                             {"special_type1", 6},
                             {"special_value1", 250},
                             {"special_absolute_type1", 1},
                             {"special_absolute_value1", 40}});
        tables.add("equip", {{"id", 8002}, {"equip_pos", 5}, {"special_type1", 6}, {"special_value1", 400}});
        // Health before defence, twice defence, and an accessory whose first columns are empty.
        tables.add("item", {{"item_id", 7105}, {"quality", 20}});
        tables.add("item", {{"item_id", 7106}, {"quality", 20}});
        tables.add("item", {{"item_id", 8003}, {"quality", 10}});
        tables.add("equip", {{"id", 7105},
                             {"equip_pos", 1},
                             {"base_attr", 5},
                             {"base_attr_value", 200},
                             {"base_attr_2", 2},
                             {"base_attr_value_2", 100}});
        tables.add("equip", {{"id", 7106},
                             {"equip_pos", 1},
                             {"base_attr", 2},
                             {"base_attr_value", 100},
                             {"base_attr_2", 2},
                             {"base_attr_value_2", 50}});
        tables.add("equip", {{"id", 8003},
                             {"equip_pos", 5},
                             {"special_absolute_type2", 3},
                             {"special_absolute_value2", 30},
                             {"special_type3", 7},
                             {"special_value3", 150}});
        // The bonus columns are named by attribute and by quality in tens. At level 3, slot 1 adds
        // 6 defence and 11 health at quality 20 and 7 defence at quality 30; the row sets no
        // health for 30, which counts as no bonus.
        tables.add("equip_pos_up", {{"pos", 1}, {"lv", 3}, {"phy_def_20", 6}, {"max_hp_20", 11}, {"phy_def_30", 7}});
        tables.load();
    }

    // The id is made of the item id and the use level: 7101 at level 60 becomes 710160. Two pieces
    // alike in both share an id, so the tests tell them apart by score. `attrs` is pasted inside
    // `equip_info` and must be valid message text.
    static ItemInfo piece(int item_id, int use_level, int score = 0, std::string_view attrs = {}) {
        return msg(fmt::format("id: {} item_id: {} use_level: {} equip_info {{ score: {} {} }}",
                               item_id * 100 + use_level, item_id, use_level, score, attrs));
    }

    support::TableFixture tables;
};

TEST_F(EquipDisplayTest, ThePickGoesByQualityAndThePanelByUseLevelEachAStrictWeakOrder) {
    // A higher use level of a lower quality went ahead of a higher quality in one comparison and behind it in another.
    const std::vector<ItemInfo> pieces{piece(7101, 60), piece(7103, 40),    piece(7104, 40, 5), piece(7102, 50),
                                       piece(7103, 50), piece(7104, 40, 5), piece(7101, 60, 9)};
    for (const auto& a : pieces) {
        // Sorting with the standard library needs a strict weak order, and its behaviour is
        // undefined without one. The loops try every triple of the list: no piece goes before
        // itself, no two go before each other, and the order carries over from a to b to c.
        EXPECT_FALSE(betterPiece(a, a));
        for (const auto& b : pieces) {
            EXPECT_FALSE(betterPiece(a, b) && betterPiece(b, a));
            for (const auto& c : pieces) {
                if (betterPiece(a, b) && betterPiece(b, c)) {
                    EXPECT_TRUE(betterPiece(a, c));
                }
                // Two pieces are equivalent when neither goes ahead of the other, and that has to
                // carry over as well. The two identical 7104 pieces make sure that the list holds
                // such a pair.
                const bool ab = !betterPiece(a, b) && !betterPiece(b, a);
                const bool bc = !betterPiece(b, c) && !betterPiece(c, b);
                if (ab && bc) {
                    EXPECT_TRUE(!betterPiece(a, c) && !betterPiece(c, a));
                }
            }
        }
    }
    // Each sort works on its own copy, so both orders start from the same unsorted list. The score
    // is returned with the id because the two 7101 pieces have the same id.
    const auto order = [&](void (*sort)(std::vector<ItemInfo>&, int)) {
        auto sorted = pieces;
        sort(sorted, 1);
        std::vector<std::pair<std::int64_t, int>> keys;
        for (const auto& each : sorted) keys.emplace_back(each.id(), each.equip_info().score());
        return keys;
    };
    using Key = std::pair<std::int64_t, int>;
    // The hero sheet's pick for an empty slot goes by quality first; the better score of two alike leads.
    EXPECT_THAT(order(sortForPick), testing::ElementsAre(Key{710350, 0}, Key{710440, 5}, Key{710440, 5}, Key{710340, 0},
                                                         Key{710250, 0}, Key{710160, 9}, Key{710160, 0}));
    // The slot panel goes by use level first.
    EXPECT_THAT(order(sortForSlot), testing::ElementsAre(Key{710160, 9}, Key{710160, 0}, Key{710350, 0}, Key{710250, 0},
                                                         Key{710440, 5}, Key{710440, 5}, Key{710340, 0}));
}

TEST_F(EquipDisplayTest, AccessoriesGoByQualityAloneKeepingTheBagsOrder) {
    std::vector<ItemInfo> stacks{msg("id: 1 item_id: 8001"), msg("id: 2 item_id: 8002"), msg("id: 3 item_id: 8001")};
    // Slot 5 is an accessory slot. Item 8002 leads by its quality of 20, and the two stacks of
    // 8001 tie, so 1 has to stay ahead of 3 as it was in the bag.
    sortForSlot(stacks, 5);
    // The extra parentheses keep the commas inside the braces from being read as separators of the
    // macro's arguments.
    EXPECT_THAT((std::vector{stacks[0].id(), stacks[1].id(), stacks[2].id()}), testing::ElementsAre(2, 1, 3));
}

TEST_F(EquipDisplayTest, ComparisonValuesBothPiecesInTheWornSlotAndGivesTheCandidatesDifferences) {
    // Attribute type 1 is listed twice, so the two values have to be added up into one line, 30 +
    // 5 = 35.
    const auto worn = piece(7102, 40, 0, "attrs { list { type: 1 value: 30 lv: 2 } list { type: 1 value: 5 lv: 4 } }");
    const auto candidate = piece(7103, 50, 0, "attrs_percent { list { type: 6 value: 250 lv: 1 } }");
    const auto result = compare(worn, candidate, 3);
    // Quality 21 takes the bonus of its whole tens, and 30 has no health column at that level.
    EXPECT_EQ(result.left.groups[0].at(2).num, 106);
    // The row's 200 health plus the slot's 11 for quality 20.
    EXPECT_EQ(result.left.groups[0].at(5).num, 211);
    // The candidate has 100 + 7 defence against the worn piece's 100 + 6. Its health gets no slot
    // bonus, so the next line comes to 200 - 211 = -11.
    EXPECT_EQ(result.right.groups[0].at(2).add, 107 - 106);
    EXPECT_EQ(result.right.groups[0].at(5).add, 200 - 211);
    const auto& summed = result.left.groups[1].at(1);
    EXPECT_EQ(summed.num, 35);
    EXPECT_EQ(summed.lv, 4) << "the level of the later one";
    // The candidate has no attribute of type 1, yet its side still carries a line for it with the
    // value 0. Without that line the loss of 35 would not be shown.
    const auto& lost = result.right.groups[1].at(1);
    EXPECT_EQ(lost.num, 0);
    EXPECT_EQ(lost.add, -35);
    // 250 hundredths are 2.5 percent. The worn piece has nothing of this type, so the difference
    // is the whole value.
    EXPECT_EQ(result.right.groups[2].at(6).num, 2.5);
    EXPECT_EQ(result.right.groups[2].at(6).add, 2.5);

    // A piece compared with itself differs in nothing, and a difference of zero has to give an
    // empty text and not an arrow with 0.
    const auto same = compare(worn, worn, 3);
    for (const auto& group : same.right.groups) {
        for (const auto& [type, line] : group) EXPECT_EQ(differenceText(line.add, line.kind == 3), "") << type;
    }
    // The arrow and the colour carry the sign, so the number is written without a minus.
    EXPECT_EQ(differenceText(2.5, true), "<g>↑2.5%");
    EXPECT_EQ(differenceText(-11, false), "<r>↓11");
}

TEST_F(EquipDisplayTest, AccessoriesCompareTheirSpecialBonusesOnly) {
    const auto result = compare(msg("item_id: 8001"), msg("item_id: 8002"), 0);
    // An accessory's flat and percent bonuses share the third group, which holds only the percent
    // ones when ordinary pieces are compared.
    EXPECT_EQ(result.left.groups[2].at(1).num, 40);
    EXPECT_EQ(result.left.groups[2].at(6).num, 2.5);
    EXPECT_EQ(result.right.groups[2].at(6).add, 4 - 2.5);
    // Item 8002 has no flat bonus, so the 40 of the worn one is lost.
    EXPECT_EQ(result.right.groups[2].at(1).add, -40);
}

TEST_F(EquipDisplayTest, TheWornPiecesRowAttributesKeepTheRowsOrderAndColumnsApart) {
    struct Case {
        ItemInfo piece;
        int slot;
        std::vector<std::tuple<int, double, int, int>> expected;  // type, value, kind, place
    };
    // Turns the attributes into tuples, which can be compared as a whole list, so that order, kind
    // and place are checked in one go.
    const auto listed = [](const std::vector<RowAttribute>& attrs) {
        std::vector<std::tuple<int, double, int, int>> found;
        for (const auto& attr : attrs) found.emplace_back(attr.type, attr.value, attr.kind, attr.place);
        return found;
    };
    // In the first case health is 200 + 11 and defence 100 + 6. In the second the slot's 6 is
    // added to each of the two defence columns, giving 106 and 56, and they are not summed.
    const std::vector<Case> cases{
        // Health first as the row has it, each with the slot's bonus of its quality.
        {piece(7105, 40), 1, {{5, 211, 1, 1}, {2, 106, 1, 2}}},
        // Two columns of one type stay two lines.
        {piece(7106, 40), 1, {{2, 106, 1, 1}, {2, 56, 1, 2}}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(listed(baseAttributes(each.piece, each.slot, 3)), each.expected) << each.piece.item_id();
    }
    // The second flat column and the third percent one keep their places, which stripe the lines.
    EXPECT_EQ(listed(specialAttributes(msg("item_id: 8003"))),
              (std::vector<std::tuple<int, double, int, int>>{{3, 30, 2, 2}, {7, 1.5, 3, 3}}));
    // Place is counted within a kind: the flat bonus and the percent bonus both stand in the first
    // column of their own kind, so both have place 1.
    EXPECT_EQ(listed(specialAttributes(msg("item_id: 8001"))),
              (std::vector<std::tuple<int, double, int, int>>{{1, 40, 2, 1}, {6, 2.5, 3, 1}}));
}

TEST(EquipDisplay, LevelTagsAndAccessoryStars) {
    // The tag changes between levels 2 and 3 and again between 8 and 9, and 12 still has the tag
    // of 9.
    for (const auto& [level, tag] : {std::pair{0, "<w>"}, std::pair{2, "<w>"}, std::pair{3, "<g>"}, std::pair{6, "<b>"},
                                     std::pair{8, "<p>"}, std::pair{9, "<j>"}, std::pair{12, "<j>"}}) {
        EXPECT_EQ(levelTag(level), tag) << level;
    }
    struct Case {
        int star, quality, current;
        std::optional<int> next;
        int current_band, next_band;
    };
    // Stars run in bands of five. Star 7 is the second of its band and the third comes next; after
    // star 5 the count starts again at 1 in the band above. At quality 40 the band stays 4 even
    // after star 15, and star 20 has no next one.
    for (const auto& [star, quality, current, next, current_band, next_band] : {
             Case{1, 10, 1, 2, 1, 1},
             Case{5, 10, 5, 1, 1, 2},
             Case{10, 20, 5, 1, 2, 3},
             Case{7, 40, 2, 3, 4, 4},
             Case{15, 40, 5, 1, 4, 4},
             Case{20, 40, 5, std::nullopt, 4, 4},
             // No accessory is at star 0: none is lit, and the next is the first.
             Case{0, 0, 0, 1, 1, 1},
         }) {
        const auto numbers = starNumbers(star, quality);
        EXPECT_EQ(numbers.current, current) << star;
        EXPECT_EQ(numbers.next, next) << star;
        EXPECT_EQ(numbers.current_band, current_band) << star;
        // The next band has no meaning at the last star, so it is compared only where a next star
        // exists.
        if (next) {
            EXPECT_EQ(numbers.next_band, next_band) << star;
        }
    }
}

TEST(EquipDisplay, ExperiencePreview) {
    EXPECT_EQ(expPreview(30, 50, 60).text, "30+50/60");
    // 30 + 50 is more than the 60 needed, and the bar stops at 100 percent.
    EXPECT_EQ(expPreview(30, 50, 60).percent, 100);
    EXPECT_EQ(expPreview(30, 0, 60).text, "30/60");
    EXPECT_EQ(expPreview(30, 0, 60).percent, 50);
    EXPECT_EQ(expPreview(0, 0, 0).percent, 100) << "the top star needs nothing, and no division by it";
}

TEST_F(EquipDisplayTest, ChooseAllSkipsWhatIsChosenAndFillsTheLowestEmptyCells) {
    const ItemInfo three = msg("id: 51 item_id: 8002 item_num: 3");
    const ItemInfo one = msg("id: 52 item_id: 8001 item_num: 1");
    FeedCells cells(kFeedCells);
    // A cell stands for one unit, whatever the stack's `item_num`. Two cells of stack 51 thus use
    // up two of its three units.
    cells[0] = three;
    cells[2] = three;
    chooseAll(cells, {three, one});
    // The weaker stack first; of the stack of three, one unit is left that is not chosen yet.
    EXPECT_EQ(feedList(cells), "51;1;52;1;51;1;51;1");

    FeedCells full(kFeedCells, one);
    // Stack 52 has a single unit and is repeated here only to leave no cell empty. The list has to
    // stay as it was, though stack 51 has three units to give.
    chooseAll(full, {three});
    EXPECT_EQ(feedList(full), "52;1;52;1;52;1;52;1;52;1;52;1;52;1;52;1") << "no cell is left for more";
}

}  // namespace
}  // namespace korvane
