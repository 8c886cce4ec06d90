/*
 * Compares the suit counts remembered for a hero with those worn now and turns the differences
 * into lines of text. `setSuitInfor` must have stored the hero before the change, or
 * `getSuitInfor` has nothing to compare and returns no lines.
 */
#include "app/global/EquipManager.h"

#include <algorithm>
#include <iterator>

#include "app/config/Lang.h"
#include "app/csv/rows/EquipSuitRow.h"
#include "engine/base/CheckedFormat.h"

namespace korvane {
namespace {

constexpr int kBonusesPerCount = 4;

}  // namespace

void EquipManager::setSuitInfor(const LogicMsg_pb::MercenaryInfo& hero) {
    auto& counts = equip_suit_atrr[hero.mercenary_id()];
    // Without this a suit taken off completely would keep its old count.
    counts.clear();
    for (const auto& suit : hero.suit_list().array()) counts[suit.id()] = suit.value();
}

std::vector<std::string> EquipManager::getSuitAttrs(int suit_id, int count, bool gained) {
    const auto suit = csv<EquipSuitRow>(suit_id);
    if (!suit) return {};
    std::vector<std::string> lines;
    for (int k = 1; k <= kBonusesPerCount; ++k) {
        const int attr = suit->cell("count{}_{}", count, k).integerOr(0);
        const auto name = attributeName(attr);
        if (name.empty()) continue;
        const auto head = fmt::format("<w>{}{}{}{}{}", suit->name(), LANG("EQUIP_TAO_PROPERTY_2"),
                                      gained ? "<g>" : "<r>", name, gained ? '+' : '-');
        const int value = suit->cell("count{}_{}_value", count, k).integer();
        // The cell counts hundredths of a percent: 250 becomes 2.5.
        const double percent = suit->cell("count{}_{}_percent", count, k).integer() / 100.0;
        if (value > 0) lines.push_back(fmt::format("{}{}", head, value));
        if (percent > 0) lines.push_back(fmt::format("{}{}%", head, numberText(percent)));
    }
    return lines;
}

std::vector<std::string> EquipManager::getSuitInfor(const LogicMsg_pb::MercenaryInfo& hero) {
    if (!equip_suit_atrr.contains(hero.mercenary_id())) return {};
    std::vector<std::string> lines;
    const auto add = [&](int suit_id, int count, bool gained) {
        std::ranges::move(getSuitAttrs(suit_id, count, gained), std::back_inserter(lines));
    };
    // A copy, from which suits that kept or raised their count are struck out; what remains is
    // lost. With {7: 2, 8: 4} remembered and {7: 4, 8: 2} worn, suit 7 is reported as gained at 4
    // pieces and suit 8 as lost at 4, its old count.
    auto lost = equip_suit_atrr.at(hero.mercenary_id());
    for (const auto& suit : hero.suit_list().array()) {
        const auto before = lost.find(suit.id());
        if (before == lost.end() || before->second > suit.value()) continue;
        if (before->second < suit.value()) add(suit.id(), suit.value(), true);
        lost.erase(before);
    }
    for (const auto& [suit_id, count] : lost) add(suit_id, count, false);
    // Comes last, since it overwrites the counts compared above.
    setSuitInfor(hero);
    return lines;
}

}  // namespace korvane
