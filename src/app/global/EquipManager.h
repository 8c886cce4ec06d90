#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/protobuf/logic/Hero.pb.h"

namespace korvane {

/// Remembers how many pieces of each suit the heroes wear, to tell what a change of equipment has brought.
class EquipManager {
public:
    void setSuitInfor(const LogicMsg_pb::MercenaryInfo& hero);
    /// The bonuses for `count` pieces of a suit as lines of rich text, either as gained or as lost.
    static std::vector<std::string> getSuitAttrs(int suit_id, int count, bool gained);
    /// The bonuses gained, then those lost, since the hero was last remembered; remembers it anew.
    std::vector<std::string> getSuitInfor(const LogicMsg_pb::MercenaryInfo& hero);

private:
    /// Pieces worn, by `mercenary_id` and suit.
    std::map<int, std::map<int, int>> equip_suit_atrr;
};

namespace state {

/// The session's equipment. Throws before the first login.
EquipManager& equip();

}  // namespace state

}  // namespace korvane
