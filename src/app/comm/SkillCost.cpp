/*
 * Turns a row of a skill table into a single price, trying diamonds, then an item, then coins, and
 * compares it with what the player holds.
 */
#include "app/comm/SkillCost.h"

#include "app/comm/PicturePaths.h"
#include "app/protobuf/config/ConfigEnums.pb.h"

namespace korvane::helper::logic {

SkillCost getSkillCost(const Row& level, const Holdings& holdings) {
    using enum SkillCost::Type;
    // Asks the holdings for the very item that is paid, so the test serves all three kinds;
    // holding exactly the count is enough.
    const auto cost = [&](SkillCost::Type type, int item_id, int count, std::string icon, double scale) {
        return SkillCost{type, item_id, count, holdings(item_id) >= count, std::move(icon), scale};
    };
    // The first positive column wins: a row with both a diamond price and an item asks for
    // diamonds alone.
    if (const int diamonds = level.cell("lvup_diamond").integerOr(0); diamonds > 0) {
        return cost(Diamond, ConfigMsg_pb::REWARD_TYPE_POINT, diamonds, "#ui/public/diamond_small.png", 1);
    }
    if (const int item_id = level.cell("lvup_item_id").integerOr(0); item_id > 0) {
        return cost(Item, item_id, level.cell("item_count").integer(), getItemPath(item_id), 0.4);
    }
    const int coins = level.cell("lvup_consume").integer();
    return cost(Coin, ConfigMsg_pb::REWARD_TYPE_MONEY, coins, "#ui/public/coin_small.png", 1);
}

}  // namespace korvane::helper::logic
