/*
 * Adds up the base-attribute bonuses of a hero's talents. HeroPropertyData walks the groups and
 * their nodes, and each node's gift row feeds its three slots into one shared vector. That vector
 * stays sorted by attribute type, so each type has a single entry.
 */
#include "app/comm/TalentAnalyseHelper.h"

#include <algorithm>

#include "app/csv/rows/GiftRow.h"
#include "app/protobuf/config/ConfigEnums.pb.h"

namespace korvane::TalentAnalyseHelper {
namespace {

constexpr int kBonusSlots = 3;

void analyseTalentDetail(std::vector<BonusTotal>& totals, const GiftRow& row, int slot) {
    if (row->cell("add_type{}", slot).integer() != ConfigMsg_pb::GIFT_ADD_TYPE_BASE_ATTR) return;
    const int type = row->cell("sub_type{}", slot).integer();
    auto total = std::ranges::lower_bound(totals, type, {}, &BonusTotal::sub_type);
    // Inserting at the lower bound keeps the order that the next binary search relies on. An
    // insertion can move the storage, so its returned iterator replaces the old one.
    if (total == totals.end() || total->sub_type != type) total = totals.insert(total, {type});
    // A cell of 250 adds 2.5 percent.
    total->per += row->cell("per{}", slot).number() / 100;
    total->value += row->cell("value{}", slot).number();
}

void analysePlayerTalent(std::vector<BonusTotal>& totals, const LogicMsg_pb::GiftNode& node) {
    const auto row = csv<GiftRow>(node.id(), node.lv());
    if (node.lv() == 0 || !row) return;
    for (int slot = 1; slot <= kBonusSlots; ++slot) analyseTalentDetail(totals, row, slot);
}

}  // namespace

std::vector<BonusTotal> HeroPropertyData(const LogicMsg_pb::MercenaryInfo& hero) {
    std::vector<BonusTotal> totals;
    for (const auto& group : hero.gifts().list()) {
        for (const auto& node : group.nodes().list()) analysePlayerTalent(totals, node);
    }
    return totals;
}

}  // namespace korvane::TalentAnalyseHelper
