#pragma once

// What the slot panel's detail list shows of a piece: its refine stars, quality, base attributes with the slot's
// enhance bonus, suit and random attributes; of an accessory its bonuses and suit.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/protobuf/logic/Hero.pb.h"
#include "app/protobuf/logic/Item.pb.h"
#include "engine/widget/Widget.h"

namespace korvane {
class PropertyView;
}

namespace korvane::equip_detail {

/// The layout's hidden models of a suit block and of the refine stars.
struct Templates {
    Ref<Widget> suit_block;
    Ref<Widget> star_row;
};

/// The suit that a piece belongs to, among ids 1 to 30, with its members and how many the hero wears.
struct SuitOf {
    int id = 0;
    std::vector<int> members;
    int worn = 0;
};
SuitOf getSuit(int item_id, const LogicMsg_pb::MercenaryInfo& hero);
/// A bonus of `worn` members, or of an accessory suit's tier: empty when it has no attribute.
std::string suitLine(int suit_id, int worn, int bonus, bool rich);
std::string tierLine(int suit_id, int tier, bool rich);

/// A base attribute's name and value: with a slot bonus the name is in orange and the bonus in the quality's
/// colour; without one the name is white, and so is the first attribute's value.
std::pair<std::string, std::string> baseAttrLine(const std::string& name, int value, int bonus,
                                                 const std::string& quality_tag, bool first);
/// The glow behind a piece of this quality: an accessory in its column, a piece about to rise in quality.
std::string qualityGlow(int quality);
/// The picture of an accessory's lit stars by its quality's tier; none for the red tier, which keeps the layout's.
std::optional<std::string> tierStar(int quality);

void fillPiece(PropertyView& list, const LogicMsg_pb::ItemInfo& piece, const LogicMsg_pb::MercenaryInfo& hero, int slot,
               const Templates& templates);
void fillAccessory(PropertyView& list, const LogicMsg_pb::ItemInfo& piece, const LogicMsg_pb::MercenaryInfo& hero,
                   const Templates& templates);

}  // namespace korvane::equip_detail
